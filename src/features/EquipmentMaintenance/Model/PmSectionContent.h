#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The content of each procedure section type, written and read in one place for the editors and the
// renderer. Written as compact JSON, keys in a fixed order, every value a string, non-ASCII as itself.
// Reading is tolerant: text that is not JSON, or JSON of another shape, reads as empty, and a key that is
// missing or not a string reads as "".
namespace PmSectionContent {

struct Callout {
    QString level = QStringLiteral("info");
    QString text;
};

struct Measurement {
    QString label, expected, unit, note;
};

struct NumberField {
    QString label, unit, min, max;
};

Callout readCallout(const QString &content);
Measurement readMeasurement(const QString &content);
NumberField readNumberField(const QString &content);
// The items of a JSON array of strings; nullopt for anything else.
std::optional<QStringList> readChecklist(const QString &content);

QString write(const Callout &callout);
QString write(const Measurement &measurement);
QString write(const NumberField &field);
QString writeChecklist(const QStringList &items);

// "data:image/<type>;base64,<base64>", "jpeg" when the type is empty.
QString pictureUri(const QString &fileType, const QString &base64);
// The bytes a picture URI carries; nullopt when the text is not a Base64 data URI.
std::optional<QByteArray> pictureBytes(const QString &uri);

// What a measurement or number-field box says: its title, the line under it ("" for none), the note
// ("" for none) and the text of its reading box. Every value trimmed.
struct CaptureText {
    QString title, line, note, box;
};
CaptureText describe(const Measurement &measurement);
CaptureText describe(const NumberField &field);
// The editors' previews stay hidden until there is something to preview.
bool saysSomething(const Measurement &measurement);
bool saysSomething(const NumberField &field);

} // namespace PmSectionContent
