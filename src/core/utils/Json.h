#pragma once

// JSON on the wire and in the boxes: nlohmann::ordered_json keeps keys in the order written and tells
// integer literals (2) from real literals (2.0), which the records depend on.

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string_view>

using Json = nlohmann::ordered_json;

namespace JsonUtil {

// A failed read or parse. `key()` names the key that failed ("" for the document itself).
class JsonReadError : public std::runtime_error {
public:
    JsonReadError(const QString &key, const QString &problem);
    const QString &key() const { return m_key; }

private:
    QString m_key;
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
Json readObject(const Json &object, std::string_view key, std::optional<Json> fallback = std::nullopt);
// The text form of any scalar (a number becomes its decimal text); `fallback` for missing or null.
QString readAsText(const Json &object, std::string_view key, const QString &fallback = {});

// An optional value: nullopt when missing or null; a present value of another type fails.
std::optional<QString> readOptionalText(const Json &object, std::string_view key);
std::optional<qint64> readOptionalInt(const Json &object, std::string_view key);

// The document must be an object (or an array); throws otherwise.
const Json &requireObject(const Json &value, const QString &what = {});
const Json &requireArray(const Json &value, const QString &what = {});

} // namespace JsonUtil
