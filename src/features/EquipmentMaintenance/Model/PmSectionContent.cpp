/*
 * Converts the content of procedure sections between JSON text and small structs, and turns
 * pictures into data URIs and back. The object readers share one tolerant path: parse, fall back
 * to an empty object, then take each key as text or its default. Checklists and picture URIs are
 * stricter and give nullopt when the text has the wrong form. The describe functions build the
 * texts for display from the structs, and the saysSomething functions tell whether there is enough
 * filled in to show.
 */
#include "PmSectionContent.h"

#include "core/utils/Json.h"

namespace {

// The object's string entries; empty for text that is not a JSON object.
Json objectOf(const QString &content)
{
    const std::optional<Json> json = JsonUtil::tryParse(content.toUtf8());
    // An array or a bare value parses well but has no keys, so it is treated like unreadable text.
    return json && json->is_object() ? *json : Json::object();
}

QString textAt(const Json &object, const char *key, const QString &fallback = {})
{
    const auto found = object.find(key);
    // The fallback stands in for a missing key or a value that is not a string; a stored empty
    // string is returned as it is.
    return found != object.end() && found->is_string() ? JsonUtil::toQ(found->get<std::string>()) : fallback;
}

QString writeObject(std::initializer_list<std::pair<const char *, QString>> entries)
{
    Json json = Json::object();
    for (const auto &[key, value] : entries)
        json[key] = JsonUtil::toStd(value);
    return JsonUtil::dump(json);
}

QString unitAfter(const QString &text, const QString &unit)
{
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

const QString dash = QStringLiteral("—");

} // namespace

namespace PmSectionContent {

Callout readCallout(const QString &content)
{
    const Json json = objectOf(content);
    // Values fill the struct by position, so their order must follow its declaration, here and in
    // the readers below.
    return {textAt(json, "level", QStringLiteral("info")), textAt(json, "text")};
}

Measurement readMeasurement(const QString &content)
{
    const Json json = objectOf(content);
    return {textAt(json, "label"), textAt(json, "expected"), textAt(json, "unit"), textAt(json, "note")};
}

NumberField readNumberField(const QString &content)
{
    const Json json = objectOf(content);
    return {textAt(json, "label"), textAt(json, "unit"), textAt(json, "min"), textAt(json, "max")};
}

std::optional<QStringList> readChecklist(const QString &content)
{
    const std::optional<Json> json = JsonUtil::tryParse(content.toUtf8());
    // An empty array passes and gives an empty list, which differs from the nullopt for text that
    // is no checklist.
    if (!json || !json->is_array())
        return std::nullopt;
    QStringList items;
    for (const Json &item : *json) {
        if (!item.is_string())
            return std::nullopt;
        items.append(JsonUtil::toQ(item.get<std::string>()));
    }
    return items;
}

QString write(const Callout &callout)
{
    return writeObject({{"level", callout.level}, {"text", callout.text}});
}

QString write(const Measurement &m)
{
    return writeObject({{"label", m.label}, {"expected", m.expected}, {"unit", m.unit}, {"note", m.note}});
}

QString write(const NumberField &f)
{
    return writeObject({{"label", f.label}, {"unit", f.unit}, {"min", f.min}, {"max", f.max}});
}

QString writeChecklist(const QStringList &items)
{
    Json json = Json::array();
    for (const QString &item : items)
        json.push_back(JsonUtil::toStd(item));
    return JsonUtil::dump(json);
}

QString pictureUri(const QString &fileType, const QString &base64)
{
    const QString type = fileType.isEmpty() ? QStringLiteral("jpeg") : fileType;
    return QStringLiteral("data:image/") + type + QStringLiteral(";base64,") + base64;
}

std::optional<QByteArray> pictureBytes(const QString &uri)
{
    // The first comma separates the header from the data; in "data:image/png;base64,AAAA" the
    // header is the part up to "base64".
    const qsizetype comma = uri.indexOf(QLatin1Char(','));
    if (!uri.startsWith(QLatin1String("data:")) || comma < 0 ||
        !uri.left(comma).endsWith(QLatin1String(";base64")))
        return std::nullopt;
    // By default Qt skips characters that are not Base64; this option makes them an error, so
    // damaged data gives nullopt and not wrong bytes. No data after the comma gives an empty
    // array.
    auto decoded = QByteArray::fromBase64Encoding(uri.mid(comma + 1).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

CaptureText describe(const Measurement &m)
{
    const QString label = m.label.trimmed(), expected = m.expected.trimmed(), unit = m.unit.trimmed();
    // The values go by position: title, line, note, box. The line is filled in below only when
    // there is something to say.
    CaptureText text{label.isEmpty() ? QStringLiteral("Measurement") : label,
                     {},
                     m.note.trimmed(),
                     unit.isEmpty() ? dash : unit};
    // A unit alone is enough for a line: expected "5" with "V" reads "Expected: 5 V", and only "V"
    // reads "Expected: — V".
    if (!expected.isEmpty() || !unit.isEmpty())
        text.line = unitAfter(QStringLiteral("Expected: ") + (expected.isEmpty() ? dash : expected), unit);
    return text;
}

CaptureText describe(const NumberField &f)
{
    const QString label = f.label.trimmed(), unit = f.unit.trimmed(), min = f.min.trimmed(),
                  max = f.max.trimmed();
    CaptureText text{label.isEmpty() ? QStringLiteral("Reading") : label,
                     {},
                     {},
                     unit.isEmpty() ? QStringLiteral("value") : unit};
    // Unlike for a measurement, a unit alone makes no line and shows only in the box. A minimum of
    // "10" without a maximum, in psi, reads "Acceptable range: 10 – ? psi".
    if (!min.isEmpty() || !max.isEmpty())
        text.line =
            unitAfter(QStringLiteral("Acceptable range: ") + (min.isEmpty() ? QStringLiteral("?") : min) +
                          QStringLiteral(" – ") + (max.isEmpty() ? QStringLiteral("?") : max),
                      unit);
    return text;
}

bool saysSomething(const Measurement &m)
{
    // A unit or a note alone does not count, although describe would show it.
    return !m.label.trimmed().isEmpty() || !m.expected.trimmed().isEmpty();
}

bool saysSomething(const NumberField &f)
{
    // A unit alone does not count here either; one limit is enough.
    return !f.label.trimmed().isEmpty() || !f.min.trimmed().isEmpty() || !f.max.trimmed().isEmpty();
}

} // namespace PmSectionContent
