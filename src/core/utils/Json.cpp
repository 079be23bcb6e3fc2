#include "Json.h"

namespace JsonUtil {

namespace {

QString keyText(std::string_view key)
{
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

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
    if (!object.is_object())
        throw JsonReadError(keyText(key), QStringLiteral("not read from a JSON object"));
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

template <typename T> T missing(std::string_view key, const std::optional<T> &fallback)
{
    if (!fallback)
        throw JsonReadError(keyText(key), QStringLiteral("missing"));
    return *fallback;
}

} // namespace

JsonReadError::JsonReadError(const QString &key, const QString &problem)
    : std::runtime_error((key.isEmpty() ? problem : key + QStringLiteral(": ") + problem).toStdString()),
      m_key(key)
{
}

Json parse(const QByteArray &utf8)
{
    try {
        return Json::parse(utf8.constBegin(), utf8.constEnd());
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
    const Json *v = find(object, key);
    if (!v)
        return missing(key, fallback);
    if (!accepts(*v))
        fail(key, expected, *v);
    return convert(*v);
}

} // namespace

qint64 readInt(const Json &object, std::string_view key, std::optional<qint64> fallback)
{
    return readTyped(
        object, key, fallback, "integer", [](const Json &v) { return v.is_number_integer(); },
        [key](const Json &v) {
            if (v.is_number_unsigned() && v.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
                throw JsonReadError(keyText(key), QStringLiteral("integer out of range"));
            return v.get<qint64>();
        });
}

double readReal(const Json &object, std::string_view key, std::optional<double> fallback)
{
    return readTyped(
        object, key, fallback, "real", [](const Json &v) { return v.is_number_float(); },
        [](const Json &v) { return v.get<double>(); });
}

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
            Json inner = Json::parse(v.get_ref<const std::string &>(), nullptr, false);
            if (!inner.is_array())
                throw JsonReadError(keyText(key), QStringLiteral("text does not hold a JSON array"));
            return inner;
        });
}

Json readObject(const Json &object, std::string_view key, std::optional<Json> fallback)
{
    return readTyped(
        object, key, fallback, "object", [](const Json &v) { return v.is_object(); },
        [](const Json &v) { return v; });
}

QString readAsText(const Json &object, std::string_view key, const QString &fallback)
{
    const Json *v = find(object, key);
    if (!v)
        return fallback;
    if (v->is_string())
        return toQ(v->get_ref<const std::string &>());
    if (v->is_structured())
        fail(key, "scalar", *v);
    return toQ(v->dump());
}

std::optional<QString> readOptionalText(const Json &object, std::string_view key)
{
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

} // namespace JsonUtil
