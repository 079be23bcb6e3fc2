/*
 * Reads typed values out of JSON objects and writes them back. Most strict readers share
 * readTyped: find looks the key up and treats null as missing, missing supplies the fallback or
 * throws, and a wrong type goes to fail, so the error carries its key. The lenient readers also
 * start at find, but turn an unusable value into a fallback, nullopt or an empty list. Some
 * readers also accept JSON text held in a string and parse it a second time; asJsonText writes
 * that form.
 */
#include "Json.h"

#include "core/models/BaseResult.h"
#include "core/utils/DateTimeText.h"

#include <cmath>

namespace JsonUtil {

namespace {

// The size is passed along because a string_view need not end in a zero byte.
QString keyText(std::string_view key)
{
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

// The library calls integers and reals alike "number"; telling them apart here lets a message say
// "expected integer, found real".
const char *typeName(const Json &value)
{
    if (value.is_number_integer())
        return "integer";
    if (value.is_number_float())
        return "real";
    return value.type_name();
}

[[noreturn]] void fail(std::string_view key, const char *expected, const Json &found)
{
    throw JsonReadError(
        keyText(key),
        QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), QLatin1String(typeName(found))));
}

// The value under `key`, or nullptr when the key is missing or null. The container must be an object.
const Json *find(const Json &object, std::string_view key)
{
    // Checked before the lookup, so a fallback never hides a container of the wrong type; this
    // holds for the lenient readers too, since they also come through here.
    if (!object.is_object())
        throw JsonReadError(keyText(key), QStringLiteral("not read from a JSON object"));
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    // Points into the caller's document: valid only while that document lives and is not changed.
    return &*it;
}

template <typename T> T missing(std::string_view key, const std::optional<T> &fallback)
{
    if (!fallback)
        throw JsonReadError(keyText(key), QStringLiteral("missing"));
    return *fallback;
}

} // namespace

// what() joins key and problem as "key: problem", while the two parts are also kept separately so
// that inside can build a longer key without taking the message apart.
JsonReadError::JsonReadError(const QString &key, const QString &problem)
    : std::runtime_error((key.isEmpty() ? problem : key + QStringLiteral(": ") + problem).toStdString()),
      m_key(key), m_problem(problem)
{
}

// A failure at "price" seen from "items[2]" becomes "items[2].price"; a failure without a key of
// its own takes the outer name alone.
JsonReadError JsonReadError::inside(const QString &outer) const
{
    return JsonReadError(m_key.isEmpty() ? outer : outer + QLatin1Char('.') + m_key, m_problem);
}

Json parse(const QByteArray &utf8)
{
    // parse_error derives from exception, so its handler has to stay first; otherwise the general
    // one would catch it and pass on the library's text.
    try {
        return Json::parse(utf8.constBegin(), utf8.constEnd());
    } catch (const Json::parse_error &e) {
        // Where the text breaks, not what it says: the library's message quotes it, and a reply may hold a
        // session token.
        throw JsonReadError({}, QStringLiteral("not valid JSON at byte %1").arg(e.byte));
    } catch (const Json::exception &e) {
        throw JsonReadError({}, QString::fromUtf8(e.what()));
    }
}

Json parse(const QString &text)
{
    return parse(text.toUtf8());
}

std::optional<Json> tryParse(const QByteArray &utf8)
{
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which must not leave this function as if it were JSON.
    Json value = Json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

QByteArray dumpUtf8(const Json &value)
{
    // Strings reaching here come from QString or from parsed UTF-8, so replacement never triggers in
    // practice; it keeps a stray byte from throwing out of a writer.
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

QString dump(const Json &value)
{
    return QString::fromUtf8(dumpUtf8(value));
}

namespace {

// The shared shape of the typed readers: fallback for missing or null, a type check, a conversion.
template <typename T, typename Accepts, typename Convert>
T readTyped(const Json &object, std::string_view key, const std::optional<T> &fallback, const char *expected,
            Accepts accepts, Convert convert)
{
    // The order matters: null is settled as missing before the type check, so it gives the
    // fallback rather than a type error. The fallback itself is returned without passing accepts
    // or convert.
    const Json *v = find(object, key);
    if (!v)
        return missing(key, fallback);
    if (!accepts(*v))
        fail(key, expected, *v);
    return convert(*v);
}

// Reals beyond this magnitude do not fit 64 bits (2^63 is exact as a double).
constexpr double twoTo63 = 9223372036854775808.0;

// Expects a number of any kind; callers check that first. Gives nullopt when the value does not
// fit a signed 64-bit integer.
std::optional<qint64> truncated(const Json &value)
{
    // Has to come before the general integer test, which is true for unsigned values as well.
    // Without the comparison, 9223372036854775808 (2^63) would turn negative in the conversion.
    if (value.is_number_unsigned()) {
        if (value.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value.get<quint64>());
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    const double real = value.get<double>();
    // The bounds are uneven because -2^63 fits and 2^63 does not. Converting a real outside them,
    // or a NaN, to an integer is undefined, so the test must precede the cast. Within them the
    // cast drops the fraction: -2.7 gives -2.
    if (!std::isfinite(real) || real >= twoTo63 || real < -twoTo63)
        return std::nullopt;
    return qint64(real);
}

// The integer conversion of one value (nullptr for missing or null).
qint64 converted(const Json *value, qint64 fallback)
{
    if (!value)
        return fallback;
    if (value->is_number())
        return truncated(*value).value_or(fallback);
    // Text must be a whole decimal integer: " 42 " gives 42, but "12.5" gives the fallback,
    // although the number 12.5 would give 12.
    if (value->is_string()) {
        bool ok = false;
        const qint64 parsed = toQ(value->get_ref<const std::string &>()).trimmed().toLongLong(&ok, 10);
        return ok ? parsed : fallback;
    }
    return fallback;
}

} // namespace

qint64 readInt(const Json &object, std::string_view key, std::optional<qint64> fallback)
{
    return readTyped(
        object, key, fallback, "integer", [](const Json &v) { return v.is_number_integer(); },
        [key](const Json &v) {
            // An integer can pass the type check and still be too large for qint64. That is an
            // error of its own; the fallback does not cover it.
            const std::optional<qint64> whole = truncated(v);
            if (!whole)
                throw JsonReadError(keyText(key), QStringLiteral("integer out of range"));
            return *whole;
        });
}

// A real literal (2.0, 1e3), as the reply envelope's scalar must be; record fields use readNumber.
double readReal(const Json &object, std::string_view key, std::optional<double> fallback)
{
    return readTyped(
        object, key, fallback, "real", [](const Json &v) { return v.is_number_float(); },
        [](const Json &v) { return v.get<double>(); });
}

// Takes integers and reals alike. An integer beyond 2^53 may be rounded, since a double cannot
// hold each of them exactly.
double readNumber(const Json &object, std::string_view key, std::optional<double> fallback)
{
    return readTyped(
        object, key, fallback, "number", [](const Json &v) { return v.is_number(); },
        [](const Json &v) { return v.get<double>(); });
}

QString readText(const Json &object, std::string_view key, std::optional<QString> fallback)
{
    return readTyped(
        object, key, fallback, "text", [](const Json &v) { return v.is_string(); },
        [](const Json &v) { return toQ(v.get_ref<const std::string &>()); });
}

bool readBool(const Json &object, std::string_view key, std::optional<bool> fallback)
{
    return readTyped(
        object, key, fallback, "boolean", [](const Json &v) { return v.is_boolean(); },
        [](const Json &v) { return v.get<bool>(); });
}

bool readFlag(const Json &object, std::string_view key, std::optional<bool> fallback)
{
    // Numbers are compared as doubles, so 1 and 1.0 both grant.
    return readTyped(
        object, key, fallback, "boolean or number",
        [](const Json &v) { return v.is_boolean() || v.is_number(); },
        [](const Json &v) { return v.is_boolean() ? v.get<bool>() : v.get<double>() == 1.0; });
}

Json readList(const Json &object, std::string_view key, std::optional<Json> fallback)
{
    return readTyped(
        object, key, fallback, "array", [](const Json &v) { return v.is_array() || v.is_string(); },
        [key](const Json &v) {
            if (v.is_array())
                return v;
            // Exceptions are off, so malformed text gives a discarded value. That is not an array
            // either, and both cases end in the same error. Blank text fails here too, whereas
            // arrayInText answers it with nullopt.
            Json inner = Json::parse(v.get_ref<const std::string &>(), nullptr, false);
            if (!inner.is_array())
                throw JsonReadError(keyText(key), QStringLiteral("text does not hold a JSON array"));
            return inner;
        });
}

QStringList readTextList(const Json &object, std::string_view key)
{
    const QList<QString> texts =
        readEach<QString>(readList(object, key, Json::array()), key, [](const Json &v) {
            // The key is left empty because readEach adds the position: a number as the second
            // element of "tags" is reported under "tags[1]".
            if (!v.is_string())
                fail({}, "text", v);
            return toQ(v.get_ref<const std::string &>());
        });
    return QStringList(texts);
}

std::optional<Json> readObjectOrText(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_object())
        return *value;
    if (!value->is_string())
        fail(key, "object", *value);
    // As in readList, malformed text and text holding something other than an object fail alike.
    Json inner = Json::parse(value->get_ref<const std::string &>(), nullptr, false);
    if (!inner.is_object())
        throw JsonReadError(keyText(key), QStringLiteral("text does not hold a JSON object"));
    return inner;
}

Json readObject(const Json &object, std::string_view key, std::optional<Json> fallback)
{
    return readTyped(
        object, key, fallback, "object", [](const Json &v) { return v.is_object(); },
        [](const Json &v) { return v; });
}

QString readAsText(const Json &object, std::string_view key, const QString &fallback)
{
    // Arrays and objects are refused here because readAnyAsText would write them out as JSON text.
    // Missing and null pass through to its fallback.
    const Json *v = find(object, key);
    if (v && v->is_structured())
        fail(key, "scalar", *v);
    return readAnyAsText(object, key, fallback);
}

std::optional<QString> readOptionalText(const Json &object, std::string_view key)
{
    // Looking first leaves readText without a missing case, so it can fail only on a wrong type.
    // readOptionalInt works the same way.
    if (!find(object, key))
        return std::nullopt;
    return readText(object, key);
}

std::optional<qint64> readOptionalInt(const Json &object, std::string_view key)
{
    if (!find(object, key))
        return std::nullopt;
    return readInt(object, key);
}

// Hands back the reference it was given, so the check can sit inside an expression; the result
// lives no longer than the argument. An empty `what` stands for the document itself.
const Json &requireObject(const Json &value, const QString &what)
{
    if (!value.is_object())
        throw JsonReadError(
            what, QStringLiteral("expected a JSON object, found %1").arg(QLatin1String(typeName(value))));
    return value;
}

const Json &requireArray(const Json &value, const QString &what)
{
    if (!value.is_array())
        throw JsonReadError(
            what, QStringLiteral("expected a JSON array, found %1").arg(QLatin1String(typeName(value))));
    return value;
}

const Json *findValue(const Json &object, std::string_view key)
{
    return find(object, key);
}

// When neither key holds a value the answer is `otherwise`, so a later "missing" error names that
// spelling.
std::string_view eitherKey(const Json &object, std::string_view preferred, std::string_view otherwise)
{
    return findValue(object, preferred) ? preferred : otherwise;
}

QDateTime readDateTime(const Json &object, std::string_view key)
{
    const std::optional<QDateTime> value = readOptionalDateTime(object, key);
    if (!value)
        throw JsonReadError(keyText(key), QStringLiteral("missing"));
    return *value;
}

std::optional<QDateTime> readOptionalDateTime(const Json &object, std::string_view key)
{
    // A present value that is not text already fails inside readOptionalText; the check further
    // down concerns text that is no date.
    const std::optional<QString> text = readOptionalText(object, key);
    if (!text)
        return std::nullopt;
    std::optional<QDateTime> value = DateTimeText::parseIso(*text);
    if (!value)
        throw JsonReadError(keyText(key), QStringLiteral("not a date-time text: %1").arg(*text));
    return value;
}

// Differs from readInt in accepting reals: 7.9 gives 7, where readInt would fail.
qint64 readTruncated(const Json &object, std::string_view key, std::optional<qint64> fallback)
{
    return readTyped(
        object, key, fallback, "number", [](const Json &v) { return v.is_number(); },
        [key](const Json &v) {
            const std::optional<qint64> whole = truncated(v);
            if (!whole)
                throw JsonReadError(keyText(key), QStringLiteral("number out of range"));
            return *whole;
        });
}

BaseResult readOutcome(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return BaseResult::empty();
    try {
        return BaseResult::fromJson(*value);
    } catch (const JsonReadError &e) {
        // Unlike inside, this puts the inner key into the problem text: "a: missing" under "b"
        // reads "b: a: missing", and key() is just "b".
        throw JsonReadError(keyText(key), e.what());
    }
}

qint64 convertInt(const Json &object, std::string_view key, qint64 fallback)
{
    return converted(find(object, key), fallback);
}

std::optional<QDateTime> readLenientDate(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value || !value->is_string())
        return std::nullopt;
    const QString text = toQ(value->get_ref<const std::string &>()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return DateTimeText::parseIso(text);
}

// Similar to readFlag, but a missing value is false without a fallback, and text or a list is
// false instead of an error.
bool readTrueOrOne(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    return value->is_number() && value->get<double>() == 1.0;
}

std::optional<Json> arrayInText(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value || !value->is_string())
        return std::nullopt;
    // Trimming also removes spaces that JSON does not allow around a value, such as a no-break
    // space.
    const QString text = toQ(value->get_ref<const std::string &>()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    std::optional<Json> decoded = tryParse(text.toUtf8());
    if (!decoded || !decoded->is_array())
        return std::nullopt;
    return decoded;
}

Json arrayOrArrayInText(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (value && value->is_array())
        return *value;
    // A missing value, a wrong type and unusable text all end in the same empty array, so callers
    // can loop over the result without checking it.
    return arrayInText(object, key).value_or(Json::array());
}

QList<qint64> readIntList(const Json &object, std::string_view key)
{
    QList<qint64> numbers;
    // An unusable element becomes 0 rather than being skipped, so positions and length are kept:
    // [1, null, "3", true] gives 1, 0, 3, 0.
    for (const Json &element : arrayOrArrayInText(object, key))
        numbers.append(converted(element.is_null() ? nullptr : &element, 0));
    return numbers;
}

QString readAnyAsText(const Json &object, std::string_view key, const QString &fallback)
{
    const Json *value = find(object, key);
    return value ? anyAsText(*value) : fallback;
}

QString anyAsText(const Json &value)
{
    // Text is taken directly because dump would put it in quotes and escape it.
    return value.is_string() ? toQ(value.get_ref<const std::string &>()) : dump(value);
}

std::optional<Json> readAnyValue(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    // Returns a copy, which stays valid after the document is gone, unlike the pointer from
    // findValue.
    return *value;
}

Json writeDateTime(const QDateTime &value)
{
    return toStd(DateTimeText::toIso(value));
}

Json writeDateTime(const std::optional<QDateTime> &value)
{
    // An unset value becomes an explicit null, which find later reads as missing.
    return value ? writeDateTime(*value) : Json(nullptr);
}

Json writeText(const std::optional<QString> &value)
{
    return value ? Json(toStd(*value)) : Json(nullptr);
}

Json writeOutcome(const std::optional<BaseResult> &value)
{
    return value.value_or(BaseResult::empty()).toJson();
}

Json asJsonText(const Json &value)
{
    // The list [1,2] becomes the string "[1,2]". When the record around it is dumped, quotes
    // inside that string are escaped; readList and arrayInText undo this with their second parse.
    return toStd(dump(value));
}

} // namespace JsonUtil
