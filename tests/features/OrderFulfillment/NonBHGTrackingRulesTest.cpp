// The date-or-serial tracking without a window: the one failure Apply reports and what it keeps.

#include "features/OrderFulfillment/State/NonBHGTrackingRules.h"

#include <gtest/gtest.h>

using namespace NonBHGTrackingRules;

// A row with a failure text must yield exactly that one message, and its empty stored model is not
// looked at. A row without one must yield no message and exactly the stored model, so a field that
// should have been dropped shows up as a difference.
TEST(NonBHGTrackingRules, ApplyReportsOneFailureOrKeepsOnlyTheChosenKind)
{
    // A draft lists choice, type, date, description and serial, while the model puts the
    // description before the date. Its leading number is 0 for a date and 1 for a serial.
    const struct {
        const char *name;
        Draft draft;
        QString failure;
        NonBHGTrackingModel stored;
    } cases[] = {
        {"nothing chosen", {}, "Please select a date type.", {}},
        {"a type without its date", {byDate, 1, "", "", "L-1"}, "Please select a date.", {}},
        {"a description of blanks",
         {byDate, 9, "2026-03-14", "   ", ""},
         "Date description is required.",
         {}},
        {"a serial of blanks", {bySerialLot, 1, "2026-03-14", "x", " \t"}, "Serial / Lot # is required.", {}},
        {"best before keeps the date alone",
         {byDate, 2, "2026-04-01", "fresh", "L-9"},
         "",
         NonBHGTrackingModel{0, 2, "", "2026-04-01", ""}},
        {"others keep the description, trimmed, and no date",
         {byDate, 9, "2026-04-01", "  thaw day ", "L-9"},
         "",
         NonBHGTrackingModel{0, 9, "thaw day", "", ""}},
        {"a serial keeps only the number, trimmed",
         {bySerialLot, 2, "2026-04-01", "fresh", "  LOT-7 "},
         "",
         NonBHGTrackingModel{1, 0, "", "", "LOT-7"}},
        // A stored type the list lacks is checked like any dated type.
        {"an unlisted type needs its date", {byDate, 5, "", "", ""}, "Please select a date.", {}},
        {"an unlisted type keeps its date",
         {byDate, 5, "2026-01-02", "", ""},
         "",
         NonBHGTrackingModel{0, 5, "", "2026-01-02", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList found = failures(c.draft);
        // Whole lists are compared, so a second message beside the expected one fails the row too.
        EXPECT_EQ(found, c.failure.isEmpty() ? QStringList() : QStringList{c.failure});
        if (c.failure.isEmpty()) {
            EXPECT_EQ(applied(c.draft), c.stored);
            EXPECT_TRUE(applied(c.draft).hasValidData());
        }
    }
}

TEST(NonBHGTrackingRules, TheDialogStartsFromTheValueAndOffersAnUnlistedType)
{
    // Each field has its own value, so a mix-up between two of them is seen. The type, date and
    // description must reach the draft although the serial is the chosen kind.
    const Draft draft = Draft::of(NonBHGTrackingModel{1, 2, "words", "2026-04-01", "L-3"});
    EXPECT_EQ(draft.selection, bySerialLot);
    EXPECT_EQ(draft.dateType, 2);
    EXPECT_EQ(draft.date, QStringLiteral("2026-04-01"));
    EXPECT_EQ(draft.description, QStringLiteral("words"));
    EXPECT_EQ(draft.serialLot, QStringLiteral("L-3"));

    // Code and label are joined into one text, so a single comparison covers codes, labels and
    // their order.
    const auto labels = [](qint64 stored) {
        QStringList shown;
        for (const DateTypeChoice &choice : dateTypeChoices(stored))
            shown << QString::number(choice.code) + QLatin1Char(' ') + choice.label;
        return shown;
    };
    const QStringList listed{"0 — None Selected —", "1 Production Date", "2 Best Before", "9 Others"};
    EXPECT_EQ(labels(9), listed);
    // 9 is in the list already and adds nothing, whereas 5 is not and gets one extra choice at the
    // end, labelled with its code.
    EXPECT_EQ(labels(5), listed + QStringList{"5 Date type 5"});
    EXPECT_EQ(dateText(QDate(2026, 3, 4)), QStringLiteral("2026-03-04"));
}
