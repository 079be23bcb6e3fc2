#pragma once

// JSON on the wire and in the boxes: nlohmann::ordered_json keeps keys in the order written and tells
// integer literals (2) from real literals (2.0), which the records depend on.

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string_view>

using Json = nlohmann::ordered_json;

struct BaseResult;

namespace JsonUtil {

// A failed read or parse. `key()` names the key that failed ("" for the document itself).
class JsonReadError : public std::runtime_error {
public:
    JsonReadError(const QString &key, const QString &problem);
    const QString &key() const { return m_key; }
    const QString &problem() const { return m_problem; }
    // The same failure seen from the record that holds the value: key "outer.key", or "outer".
    JsonReadError inside(const QString &outer) const;

private:
    QString m_key;
    QString m_problem;
};

inline std::string toStd(const QString &text)
{
    return text.toStdString();
}
inline QString toQ(const std::string &text)
{
    return QString::fromStdString(text);
}

// Parses UTF-8 text; throws JsonReadError on malformed text.
Json parse(const QByteArray &utf8);
Json parse(const QString &text);
std::optional<Json> tryParse(const QByteArray &utf8);

// Compact text, keys in insertion order, reals always with a fraction, non-ASCII written as itself.
QByteArray dumpUtf8(const Json &value);
QString dump(const Json &value);

// Field readers. A missing key or a null value gives `fallback` when one is passed, otherwise the read
// fails; a present value of another JSON type always fails. Failures throw JsonReadError naming the key.
qint64 readInt(const Json &object, std::string_view key, std::optional<qint64> fallback = std::nullopt);
double readReal(const Json &object, std::string_view key, std::optional<double> fallback = std::nullopt);
double readNumber(const Json &object, std::string_view key, std::optional<double> fallback = std::nullopt);
QString readText(const Json &object, std::string_view key, std::optional<QString> fallback = std::nullopt);
bool readBool(const Json &object, std::string_view key, std::optional<bool> fallback = std::nullopt);
// A right or flag granted by `true` or `1`; `false` and other numbers deny it.
bool readFlag(const Json &object, std::string_view key, std::optional<bool> fallback = std::nullopt);
// A list given as a JSON array or as JSON text holding an array.
Json readList(const Json &object, std::string_view key, std::optional<Json> fallback = std::nullopt);
// Texts given as readList takes them; missing or null is empty; an element that is not a text fails.
QStringList readTextList(const Json &object, std::string_view key);
// An object given as itself or as JSON text holding one; nullopt when missing or null; anything else fails.
std::optional<Json> readObjectOrText(const Json &object, std::string_view key);
Json readObject(const Json &object, std::string_view key, std::optional<Json> fallback = std::nullopt);
// The text form of any scalar (a number becomes its decimal text); `fallback` for missing or null.
QString readAsText(const Json &object, std::string_view key, const QString &fallback = {});

// An optional value: nullopt when missing or null; a present value of another type fails.
std::optional<QString> readOptionalText(const Json &object, std::string_view key);
std::optional<qint64> readOptionalInt(const Json &object, std::string_view key);

// The document must be an object (or an array); throws otherwise.
const Json &requireObject(const Json &value, const QString &what = {});
const Json &requireArray(const Json &value, const QString &what = {});

// The value under `key`, or nullptr when it is missing or null. Fails when `object` is not an object.
const Json *findValue(const Json &object, std::string_view key);
// `preferred` when it holds a value, else `otherwise`: for records whose key is spelled two ways.
std::string_view eitherKey(const Json &object, std::string_view preferred, std::string_view otherwise);

// A required ISO-8601 date or date-time text (DateTimeText::parseIso); a text that does not parse fails.
QDateTime readDateTime(const Json &object, std::string_view key);
// As readDateTime, but missing or null gives nullopt.
std::optional<QDateTime> readOptionalDateTime(const Json &object, std::string_view key);
// Any JSON number truncated toward zero; one beyond 64 bits fails.
qint64 readTruncated(const Json &object, std::string_view key, std::optional<qint64> fallback = std::nullopt);
// An outcome object read by BaseResult::fromJson; missing or null is the "no outcome yet" result (Status 2).
BaseResult readOutcome(const Json &object, std::string_view key);

// Lenient conversions: they never fail, whatever the value.
// A JSON integer as is, a real truncated toward zero, a trimmed decimal text; anything else, and any value
// beyond 64 bits, gives `fallback`.
qint64 convertInt(const Json &object, std::string_view key, qint64 fallback = 0);
// A non-blank text that parses as an ISO-8601 date or date-time; anything else gives nullopt.
std::optional<QDateTime> readLenientDate(const Json &object, std::string_view key);
// True for JSON true or a number equal to 1, false for anything else (the text "1" included).
bool readTrueOrOne(const Json &object, std::string_view key);
// An array, or non-blank JSON text holding one, whose elements go through convertInt (0 each); anything
// else gives an empty list.
QList<qint64> readIntList(const Json &object, std::string_view key);
// The text form of any value: a text as is, numbers in decimal (a real keeps its fraction: 7.0), flags as
// true or false, arrays and objects as compact JSON text; missing or null gives `fallback`.
QString readAnyAsText(const Json &object, std::string_view key, const QString &fallback = {});
// The text form of a value, as readAnyAsText gives it.
QString anyAsText(const Json &value);
// The value as read, whatever its type; nullopt when missing or null.
std::optional<Json> readAnyValue(const Json &object, std::string_view key);
// The array held as non-blank JSON text under `key`; nullopt for anything else.
std::optional<Json> arrayInText(const Json &object, std::string_view key);
// An array, or arrayInText; anything else gives an empty array.
Json arrayOrArrayInText(const Json &object, std::string_view key);

// Runs `read` on the value under `key`; a failure inside names "key.innerKey".
template <typename Read> auto readInside(std::string_view key, Read read) -> decltype(read())
{
    try {
        return read();
    } catch (const JsonReadError &e) {
        throw e.inside(QString::fromUtf8(key.data(), qsizetype(key.size())));
    }
}

// A nested record: nullopt when missing or null; an object goes through `read` (failures named as by
// readInside); any other value fails.
template <typename T, typename Read>
std::optional<T> readOptionalRecord(const Json &object, std::string_view key, Read read)
{
    const Json *value = findValue(object, key);
    if (!value)
        return std::nullopt;
    requireObject(*value, QString::fromUtf8(key.data(), qsizetype(key.size())));
    return readInside(key, [&] { return T(read(*value)); });
}

// Record lists: `read(element)` turns one element into a record or throws JsonReadError.
// Reads every element in order; a refused element fails naming "key[index].innerKey".
template <typename T, typename Read> QList<T> readEach(const Json &array, std::string_view key, Read read)
{
    QList<T> records;
    records.reserve(qsizetype(array.size()));
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            records.append(read(array[i]));
        } catch (const JsonReadError &e) {
            throw e.inside(
                QStringLiteral("%1[%2]").arg(QString::fromUtf8(key.data(), qsizetype(key.size()))).arg(i));
        }
    }
    return records;
}

// A lenient list: missing or null is empty; an array, or JSON text holding one, is read element by
// element; any other value, or a refused element, fails.
template <typename T, typename Read> QList<T> readRecords(const Json &object, std::string_view key, Read read)
{
    return readEach<T>(readList(object, key, Json::array()), key, read);
}

// Only JSON text holding an array counts: a plain array, other values, text that is not an array and a
// refused element all give an empty list.
template <typename T, typename Read>
QList<T> readRecordsFromText(const Json &object, std::string_view key, Read read)
{
    const std::optional<Json> array = arrayInText(object, key);
    if (!array)
        return {};
    try {
        return readEach<T>(*array, key, read);
    } catch (const JsonReadError &) {
        return {};
    }
}

// JSON text as readRecordsFromText; a plain array is read strictly (a refused element fails); anything
// else gives an empty list.
template <typename T, typename Read>
QList<T> readRecordsLeniently(const Json &object, std::string_view key, Read read)
{
    const Json *value = findValue(object, key);
    if (value && value->is_array())
        return readEach<T>(*value, key, read);
    return readRecordsFromText<T>(object, key, read);
}

// Writers.
// Date-time text with milliseconds, "Z" for a UTC value (DateTimeText::toIso); null when unset.
Json writeDateTime(const QDateTime &value);
Json writeDateTime(const std::optional<QDateTime> &value);
// Null when unset.
Json writeText(const std::optional<QString> &value);
// The held outcome, or the "no outcome yet" result when there is none.
Json writeOutcome(const std::optional<BaseResult> &value);
// A JSON string holding the compact JSON text of `value` (a list sent as text inside the record).
Json asJsonText(const Json &value);
// An array of each record's toJson().
template <typename T> Json writeRecords(const QList<T> &records)
{
    Json array = Json::array();
    for (const T &record : records)
        array.push_back(record.toJson());
    return array;
}

} // namespace JsonUtil
