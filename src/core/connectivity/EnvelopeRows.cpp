#include "EnvelopeRows.h"

#include <string>
#include <string_view>
#include <utility>

namespace EnvelopeRows {

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char *skipJsonSpace(const char *p, const char *end)
{
    while (p != end && isJsonSpace(*p))
        ++p;
    return p;
}

// The closing quote of a string whose content starts at `p`, or nullptr when it has none.
const char *closingQuote(const char *p, const char *end)
{
    while (p != end) {
        if (*p == '"')
            return p;
        if (*p == '\\' && ++p == end)
            return nullptr;
        ++p;
    }
    return nullptr;
}

// Past the value starting at `p` (a scalar ends where the next delimiter begins), or nullptr when it never
// ends. It only finds the value's bounds; the JSON parser checks the value itself later.
const char *pastValue(const char *p, const char *end)
{
    int depth = 0;
    while (p != end) {
        const char c = *p;
        if (c == '"') {
            p = closingQuote(p + 1, end);
            if (!p)
                return nullptr;
            ++p;
            if (depth == 0)
                return p;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return p;
            if (--depth == 0)
                return p + 1;
        } else if (depth == 0 && (c == ',' || isJsonSpace(c))) {
            return p;
        }
        ++p;
    }
    return depth == 0 ? p : nullptr;
}

int hexDigit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits at `p` as a number, or -1.
int hexQuad(const unsigned char *p, const unsigned char *end)
{
    if (end - p < 4)
        return -1;
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(p[i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// The length of the well-formed UTF-8 sequence starting at `p` (a byte of 0x80 or more), or 0.
int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    const unsigned char lead = *p;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

// Decodes the content of a JSON string as strictly as the JSON parser does (no control characters, known
// escapes only, paired surrogates, well-formed UTF-8) and gives its length, or -1 when it is invalid. With
// `out` it also writes the text there; `out` may be where the content starts, since no escape decodes
// longer than it is written.
qsizetype decodeJsonString(const char *from, const char *to, char *out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(from);
    const auto *end = reinterpret_cast<const unsigned char *>(to);
    qsizetype length = 0;
    const auto put = [out, &length](unsigned char byte) {
        if (out)
            out[length] = char(byte);
        ++length;
    };
    while (p != end) {
        const unsigned char c = *p;
        if (c >= 0x20 && c < 0x80 && c != '\\') {
            put(c);
            ++p;
            continue;
        }
        if (c < 0x20)
            return -1;
        if (c >= 0x80) {
            const int sequence = utf8SequenceLength(p, end);
            if (sequence == 0)
                return -1;
            for (int i = 0; i < sequence; ++i)
                put(p[i]);
            p += sequence;
            continue;
        }
        if (end - p < 2)
            return -1;
        const unsigned char escaped = p[1];
        p += 2;
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            put(escaped);
            continue;
        case 'b':
            put('\b');
            continue;
        case 'f':
            put('\f');
            continue;
        case 'n':
            put('\n');
            continue;
        case 'r':
            put('\r');
            continue;
        case 't':
            put('\t');
            continue;
        case 'u':
            break;
        default:
            return -1;
        }
        const int unit = hexQuad(p, end);
        if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF))
            return -1;
        p += 4;
        char32_t point = char32_t(unit);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (end - p < 6 || p[0] != '\\' || p[1] != 'u')
                return -1;
            const int trail = hexQuad(p + 2, end);
            if (trail < 0xDC00 || trail > 0xDFFF)
                return -1;
            p += 6;
            point = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(trail) - 0xDC00);
        }
        if (point < 0x80) {
            put(point);
        } else if (point < 0x800) {
            put(0xC0 | (point >> 6));
            put(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            put(0xE0 | (point >> 12));
            put(0x80 | ((point >> 6) & 0x3F));
            put(0x80 | (point & 0x3F));
        } else {
            put(0xF0 | (point >> 18));
            put(0x80 | ((point >> 12) & 0x3F));
            put(0x80 | ((point >> 6) & 0x3F));
            put(0x80 | (point & 0x3F));
        }
    }
    return length;
}

bool namesRows(const char *from, const char *to)
{
    constexpr std::string_view rowsKey = "apiResponse";
    // An escaped key is never shorter than it reads.
    if (to - from < qsizetype(rowsKey.size()) || to - from > 6 * qsizetype(rowsKey.size()))
        return false;
    std::string key(std::size_t(to - from), '\0');
    const qsizetype length = decodeJsonString(from, to, key.data());
    return length >= 0 && std::string_view(key.data(), std::size_t(length)) == rowsKey;
}

} // namespace

std::optional<Parts> split(QByteArray &body)
{
    const char *const begin = body.constData();
    const char *const end = begin + body.size();
    const char *p = skipJsonSpace(begin, end);
    if (p == end || *p != '{')
        return std::nullopt;
    p = skipJsonSpace(p + 1, end);
    const char *rowsBegin = nullptr;
    const char *rowsEnd = nullptr;
    // Only the top level's keys are looked at; a nested or quoted "apiResponse" is part of another value.
    while (p != end && *p == '"') {
        const char *keyEnd = closingQuote(p + 1, end);
        if (!keyEnd)
            return std::nullopt;
        const bool isRows = namesRows(p + 1, keyEnd);
        p = skipJsonSpace(keyEnd + 1, end);
        if (p == end || *p != ':')
            return std::nullopt;
        p = skipJsonSpace(p + 1, end);
        if (isRows) {
            if (rowsBegin || p == end || *p != '"')
                return std::nullopt;
            rowsBegin = p + 1;
            rowsEnd = closingQuote(rowsBegin, end);
            if (!rowsEnd)
                return std::nullopt;
            p = rowsEnd + 1;
        } else if (!(p = pastValue(p, end))) {
            return std::nullopt;
        }
        p = skipJsonSpace(p, end);
        if (p == end || *p != ',')
            break;
        p = skipJsonSpace(p + 1, end);
    }
    if (!rowsBegin)
        return std::nullopt;
    const qsizetype rowsLength = decodeJsonString(rowsBegin, rowsEnd, nullptr);
    if (rowsLength < 0)
        return std::nullopt;
    // The rest, with the rows' string left empty, is the JSON parser's to check.
    std::optional<Json> rest =
        JsonUtil::tryParse(QByteArray(begin, rowsBegin - begin) + QByteArray(rowsEnd, end - rowsEnd));
    if (!rest)
        return std::nullopt;
    const qsizetype start = rowsBegin - begin;
    const qsizetype escapedLength = rowsEnd - rowsBegin;
    char *const data = body.data();
    decodeJsonString(data + start, data + start + escapedLength, data);
    body.truncate(rowsLength);
    return Parts{std::move(*rest), std::exchange(body, QByteArray())};
}

} // namespace EnvelopeRows
