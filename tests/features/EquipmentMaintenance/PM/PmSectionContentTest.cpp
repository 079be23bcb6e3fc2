/*
 * Pins down the text format of procedure sections, from writing and reading to the wording and
 * colours drawn from them. The writers are compared byte for byte and the content of new sections
 * is held to the same strings, so a change of key order or spacing fails here. The readers get
 * broken and foreign input and must answer with defaults or with no value, never with an error.
 * The last tests cover the texts for capture boxes and the callout colours, which follow the theme
 * in both light and dark.
 */
#include "features/EquipmentMaintenance/Model/PmSectionContent.h"
#include "core/theme/AppThemeBuilder.h"
#include "features/EquipmentMaintenance/Model/EmPMSectionModel.h"
#include "features/EquipmentMaintenance/Model/PmCalloutLook.h"

#include <gtest/gtest.h>

using namespace PmSectionContent;

namespace {

// Written content, byte for byte, as the schedules and work orders store it.
TEST(PmSectionContentTest, WritesEachTypeByteForByte)
{
    const QByteArray degrees = QStringLiteral("°C").toUtf8();
    const struct {
        QString written;
        QByteArray expected;
    } cases[] = {
        {writeChecklist({}), "[]"},
        {writeChecklist({"Tension", "", "Say \"ok\"\\"}), R"(["Tension","","Say \"ok\"\\"])"},
        {write(Callout{}), R"({"level":"info","text":""})"},
        {write(Callout{"danger", "Line 1\nLine 2"}), R"({"level":"danger","text":"Line 1\nLine 2"})"},
        {write(Measurement{}), R"({"label":"","expected":"","unit":"","note":""})"},
        {write(Measurement{"Belt tension", "50-60", "lbs", QStringLiteral("±5 lbs")}),
         R"({"label":"Belt tension","expected":"50-60","unit":"lbs","note":")" +
             QStringLiteral("±5 lbs").toUtf8() + R"("})"},
        {write(NumberField{}), R"({"label":"","unit":"","min":"","max":""})"},
        {write(NumberField{"Motor temperature", QStringLiteral("°C"), "40", "-5.5"}),
         R"({"label":"Motor temperature","unit":")" + degrees + R"(","min":"40","max":"-5.5"})"},
        {pictureUri("png", "iVBO"), "data:image/png;base64,iVBO"},
        {pictureUri({}, "/9j/"), "data:image/jpeg;base64,/9j/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.written.toUtf8(), c.expected);
}

// A section made by ofType must start with exactly what the writers produce for an empty value.
// Otherwise a new section would differ from the same section written again unchanged.
TEST(PmSectionContentTest, NewSectionsStartWithTheWrittenFormats)
{
    EXPECT_EQ(EmPMSectionModel::ofType("checklist", 1).content, "[]");
    EXPECT_EQ(EmPMSectionModel::ofType("callout", 1).content, R"({"level":"info","text":""})");
    EXPECT_EQ(EmPMSectionModel::ofType("measurement", 1).content,
              R"({"label":"","expected":"","unit":"","note":""})");
    EXPECT_EQ(EmPMSectionModel::ofType("number_input", 1).content,
              R"({"label":"","unit":"","min":"","max":""})");
    EXPECT_EQ(EmPMSectionModel::ofType("header", 1).content, "");
}

TEST(PmSectionContentTest, ReadsToleratingMissingKeysAndOtherShapes)
{
    // A missing level, a level that is not a string, an array and plain text all read as "info"
    // with whatever text can be found. An unknown level such as "critical" is kept as it stands,
    // so reading does not lose it.
    const struct {
        QString content;
        QString level, text;
    } callouts[] = {
        {R"({"level":"warning","text":"Hot"})", "warning", "Hot"},
        {R"({"text":"No level"})", "info", "No level"},
        {R"({"level":"critical"})", "critical", ""},
        {"not json", "info", ""},
        {R"(["info","x"])", "info", ""},
        {R"({"level":3,"text":null})", "info", ""},
    };
    for (const auto &c : callouts) {
        const Callout read = readCallout(c.content);
        EXPECT_EQ(read.level, c.level) << c.content.toStdString();
        EXPECT_EQ(read.text, c.text) << c.content.toStdString();
    }
    const Measurement m = readMeasurement(R"({"unit":"lbs","label":"Belt"})");
    EXPECT_EQ(m.label, "Belt");
    EXPECT_EQ(m.unit, "lbs");
    EXPECT_EQ(m.expected, "");
    // Content that does not parse gives a field with all its parts empty.
    EXPECT_EQ(readNumberField("{").max, "");
    EXPECT_EQ(readNumberField(R"({"min":"40"})").min, "40");

    EXPECT_EQ(readChecklist(R"(["A",""])"), QStringList({"A", ""}));
    EXPECT_EQ(readChecklist("[]"), QStringList());
    // One item that is not a string spoils the whole list. No value is different from the empty
    // list that "[]" gives, so callers can tell an unreadable checklist from one without items.
    EXPECT_EQ(readChecklist("[1,2]"), std::nullopt);
    EXPECT_EQ(readChecklist(R"(["A",2])"), std::nullopt);
    EXPECT_EQ(readChecklist(R"({"a":"b"})"), std::nullopt);
    EXPECT_EQ(readChecklist(""), std::nullopt);

    // QUJD is Base64 for ABC. The same characters without the data prefix give no value, and
    // neither does a payload with characters outside the Base64 alphabet.
    EXPECT_EQ(pictureBytes("data:image/png;base64,QUJD"), QByteArray("ABC"));
    EXPECT_EQ(pictureBytes("QUJD"), std::nullopt);
    EXPECT_EQ(pictureBytes("data:image/png;base64,@@@"), std::nullopt);
}

TEST(PmSectionContentTest, DescribesCaptureBoxes)
{
    // Labels, units and notes are trimmed, so " lbs" gives "lbs" in the box. A missing bound shows
    // as "?", as in "40 – ?", and the line is left out when there is nothing to put in it. With no
    // unit, the box holds a dash for a measurement and "value" for a number field.
    const struct {
        CaptureText text;
        QString title, line, note, box;
    } cases[] = {
        {describe(Measurement{}), "Measurement", "", "", QStringLiteral("—")},
        {describe(Measurement{" Belt tension ", "50-60", " lbs", ""}), "Belt tension", "Expected: 50-60 lbs",
         "", "lbs"},
        {describe(Measurement{"", "", "lbs", " ±5 "}), "Measurement", QStringLiteral("Expected: — lbs"),
         QStringLiteral("±5"), "lbs"},
        {describe(NumberField{}), "Reading", "", "", "value"},
        {describe(NumberField{"Motor temperature", QStringLiteral("°C"), "40", ""}), "Motor temperature",
         QStringLiteral("Acceptable range: 40 – ? °C"), "", QStringLiteral("°C")},
        {describe(NumberField{"", "", "", "80"}), "Reading", QStringLiteral("Acceptable range: ? – 80"), "",
         "value"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.text.title, c.title);
        EXPECT_EQ(c.text.line, c.line);
        EXPECT_EQ(c.text.note, c.note);
        EXPECT_EQ(c.text.box, c.box);
    }
    // A unit or a note alone does not count, and neither does a label of blanks. An expected value
    // is enough for a measurement, and a single bound for a number field.
    EXPECT_FALSE(saysSomething(Measurement{"", " ", "lbs", "note"}));
    EXPECT_TRUE(saysSomething(Measurement{"", "55", "", ""}));
    EXPECT_FALSE(saysSomething(NumberField{" ", "°C", "", ""}));
    EXPECT_TRUE(saysSomething(NumberField{"", "", "", "80"}));
}

TEST(PmSectionContentTest, CalloutLooksComeFromTheThemeRoles)
{
    for (const bool dark : {false, true}) {
        const AppColorScheme c = AppThemeBuilder::build(AppColorPalette::navy, dark).colors;
        // "critical" is not a level with a look of its own and gets the icon and colours of
        // "info". "danger" shares its accent with "warning", but has only a faint tint of the
        // error colour as ground and the full colour on its badge.
        const struct {
            QString level, icon;
            QColor background, accent, message, badge, badgeText;
        } cases[] = {
            {"info", "info_outline", c.secondaryContainer, c.secondary, c.onSecondaryContainer,
             c.secondaryContainer, c.onSecondaryContainer},
            {"note", "edit_note", c.surfaceContainerHighest, c.outline, c.onSurface,
             c.surfaceContainerHighest, c.onSurfaceVariant},
            {"caution", "report_problem", c.tertiaryContainer, c.tertiary, c.onTertiaryContainer,
             c.tertiaryContainer, c.onTertiaryContainer},
            {"warning", "warning_amber", c.errorContainer, c.error, c.onErrorContainer, c.errorContainer,
             c.onErrorContainer},
            {"danger", "dangerous", AppThemeBuilder::withOpacity(c.error, 0.1), c.error, c.onSurface, c.error,
             c.onError},
            {"critical", "info_outline", c.secondaryContainer, c.secondary, c.onSecondaryContainer,
             c.secondaryContainer, c.onSecondaryContainer},
        };
        for (const auto &e : cases) {
            const PmCalloutLook look = PmCalloutLook::of(e.level, c);
            EXPECT_EQ(look.icon, e.icon);
            EXPECT_EQ(look.background, e.background) << e.level.toStdString();
            EXPECT_EQ(look.accent, e.accent);
            EXPECT_EQ(look.message, e.message);
            EXPECT_EQ(look.badgeBackground, e.badge);
            EXPECT_EQ(look.badgeText, e.badgeText);
        }
    }
    // The badge still names the stored level, even though its look falls back to "info".
    EXPECT_EQ(PmCalloutLook::badgeLabel("critical"), "CRITICAL");
    EXPECT_EQ(PmCalloutLook::levels().size(), 5);
}

} // namespace
