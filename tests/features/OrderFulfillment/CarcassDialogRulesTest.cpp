// The carcass field's dialog rules without a window: the copy it opens with, the mode buttons, register
// fills, the typed weight and what Apply stores or refuses.

#include "features/OrderFulfillment/State/CarcassDialogRules.h"

#include <gtest/gtest.h>

using namespace CarcassDialogRules;
using CarcassCopyMode = CarcassDialogCopy::DialogMode;

namespace {

// A complete beef value, with a register id. Its two weights differ in their decimals, so the
// tests can see how each is turned into text.
BHGCarcassModel storedBeef()
{
    return {.carcassType = QStringLiteral("Beef"),
            .slaughterDate = QStringLiteral("2026-12-01"),
            .serialNumber = QStringLiteral("1234567890"),
            .weightInLbs = 250,
            .customNumber = QStringLiteral("C-7"),
            .capturedWeight = 182.25,
            .zuRivuzeId = 1001};
}

// Carries a serial, a custom number and a carcass number at once, so a test can tell which of them
// a page layout takes over and which it leaves alone.
ZURivuzeModel carcassRecord(const char *animal, qint64 side, double weight, double sideWeight)
{
    ZURivuzeModel r;
    r.ID = 1009;
    r.Serial = 5550001234;
    r.AnimalType = QLatin1String(animal);
    r.SideNumber = side;
    r.Weight = weight;
    r.SideWeight = sideWeight;
    r.DateLogged = QStringLiteral("2026-12-08T08:00:00");
    r.CustomNumber = QStringLiteral("CU-1");
    r.CarcassNumber = QStringLiteral("889");
    return r;
}

} // namespace

TEST(CarcassDialogRules, ModeButtonsFollowTheExactCarcassType)
{
    using enum ModeButton;
    // The outer list holds the rows of buttons, the inner ones the buttons from left to right.
    const QList<QList<ModeButton>> beef{{Search, Barcode}, {ScanOcr, Manual}};
    const QList<QList<ModeButton>> other{{Search, ScanOcr}, {Manual}};
    const struct {
        const char *type;
        QList<QList<ModeButton>> rows;
    } cases[] = {{"Beef", beef}, {"Bison", beef}, {"beef", other}, {"BISON", other}, {"Pork", other}, {"", other}};
    // The match is case-sensitive: "Beef" and "Bison" get the barcode button, "beef" and "BISON"
    // get the buttons of the other types.
    for (const auto &c : cases)
        EXPECT_EQ(buildModeButtons(QLatin1String(c.type)), c.rows) << c.type;
    EXPECT_EQ(modeButtonText(ScanOcr), QStringLiteral("Scan OCR"));
}

TEST(CarcassDialogRules, AStoredCompleteValueOpensEditableAndAppliesUnchanged)
{
    const CarcassDialogCopy opened = showDialog(storedBeef(), QStringLiteral("Beef"));
    EXPECT_EQ(opened.mode, CarcassCopyMode::manual);
    // A whole number gets one decimal (250 becomes "250.0"), while 182.25 keeps both of its own.
    EXPECT_EQ(opened.weight, QStringLiteral("250.0"));
    EXPECT_EQ(opened.capturedWeight, QStringLiteral("182.25"));
    EXPECT_EQ(opened.recordId, 1001);
    EXPECT_TRUE(validateAndSave(opened).isEmpty());
    // The way through the texts and back must lose nothing, or merely opening and applying would
    // change the stored carcass.
    EXPECT_EQ(appliedValue(opened), storedBeef());

    // Incomplete: the mode buttons, and zero weights are empty texts.
    BHGCarcassModel partial = storedBeef();
    // Beef needs a captured weight, so zero there is enough to make the value incomplete.
    partial.capturedWeight = 0;
    const CarcassDialogCopy buttons = showDialog(partial, QStringLiteral("Beef"));
    EXPECT_EQ(buttons.mode, CarcassCopyMode::none);
    EXPECT_EQ(buttons.capturedWeight, QString());
    // The type is known, so the missing input method is the one failure; the fields are not
    // checked before a mode is chosen.
    EXPECT_EQ(validateAndSave(buttons), QStringList{QStringLiteral("Select an input method.")});
}

TEST(CarcassDialogRules, ManualForgetsTheRecordAndBackRestoresIt)
{
    CarcassDialogCopy copy = showDialog(storedBeef(), QStringLiteral("Beef"));
    // Goes back to the mode buttons but takes the record id from the stored value, so leaving the
    // fields alone does not lose the link.
    restore(copy, storedBeef());
    EXPECT_EQ(copy.mode, CarcassCopyMode::none);
    EXPECT_EQ(copy.recordId, 1001);
    chooseManual(copy);
    EXPECT_EQ(copy.mode, CarcassCopyMode::manual);
    // A hand-typed carcass must not be stored under the record looked up before.
    EXPECT_EQ(copy.recordId, 0);
    EXPECT_EQ(copy.weight, QString());
    EXPECT_EQ(copy.slaughterDate, QString());
    // The spaces are cut when the value is applied: " 42 " is stored as "42".
    copy.serialNumber = QStringLiteral(" 42 ");
    copy.slaughterDate = QStringLiteral("2026-12-02");
    copy.weight = QStringLiteral("300");
    copy.capturedWeight = QStringLiteral("299.5");
    EXPECT_TRUE(validateAndSave(copy).isEmpty());
    const BHGCarcassModel stored = appliedValue(copy);
    EXPECT_EQ(stored.zuRivuzeId, 0);
    EXPECT_EQ(stored.serialNumber, QStringLiteral("42"));
    // Manual emptied the "C-7" the copy opened with. The custom number is optional, so its absence
    // did not stop validation above.
    EXPECT_EQ(stored.customNumber, QString());

    // Clear / Change after a fill brings the current value's id back, the fill's carcass type stays.
    copy = showDialog(BHGCarcassModel::empty(), QStringLiteral("Beef"));
    // The last argument, not the animal, picks the layout: a pork record is filled here as on a
    // beef/bison page, and "PORK" becomes "Pork".
    populateFromModel(copy, carcassRecord("PORK", 0, 210, 0), true);
    EXPECT_EQ(copy.carcassType, QStringLiteral("Pork"));
    restore(copy, storedBeef());
    EXPECT_EQ(copy.recordId, 1001);
    EXPECT_EQ(copy.carcassType, QStringLiteral("Pork"));
}

TEST(CarcassDialogRules, ARegisterRecordFillsTheDialogByTheLayoutOfThePage)
{
    const struct {
        const char *what;
        const char *type;
        ZURivuzeModel record;
        // Picks the fields the fill writes: serial and custom number when true, carcass number
        // when false. "kept" in the columns below marks a field it must not touch.
        bool beefBison;
        QString carcassType, weight, serial, custom, carcassNumber;
    } cases[] = {
        {"BEEF names Beef", "", carcassRecord("BEEF", 0, 612.5, 0), true, "Beef", "612.50", "5550001234", "CU-1", "kept"},
        {"a side weighs its side", "Bison", carcassRecord("Bison", 2, 620, 310.4), true, "Bison", "310.40", "5550001234",
         "CU-1", "kept"},
        {"an unknown animal keeps the type", "Pork", carcassRecord("Yak", 0, 100, 0), false, "Pork", "100.00", "kept",
         "kept", "889"},
        {"no weight leaves it empty", "Lamb", carcassRecord("lamb", 0, 0, 0), false, "Lamb", "", "kept", "kept", "889"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CarcassDialogCopy copy = showDialog(BHGCarcassModel::empty(), QLatin1String(c.type));
        // Values the record does not contain, so a field that was left alone can be told from one
        // that was filled.
        copy.serialNumber = copy.customNumber = copy.carcassNumber = QStringLiteral("kept");
        copy.capturedWeight = QStringLiteral("180");
        populateFromModel(copy, c.record, c.beefBison);
        EXPECT_EQ(copy.mode, CarcassCopyMode::filled);
        EXPECT_EQ(copy.recordId, 1009);
        // The day part of the logged time "2026-12-08T08:00:00".
        EXPECT_EQ(copy.slaughterDate, QStringLiteral("2026-12-08"));
        EXPECT_EQ(copy.carcassType, c.carcassType);
        // Filled weights have two decimals. Side number 2 takes the side's 310.4 as "310.40" and
        // not the 620 of the whole; side number 0 takes the whole weight; a weight of zero gives
        // an empty text.
        EXPECT_EQ(copy.weight, c.weight);
        EXPECT_EQ(copy.serialNumber, c.serial);
        EXPECT_EQ(copy.customNumber, c.custom);
        EXPECT_EQ(copy.carcassNumber, c.carcassNumber);
        // Every beef/bison fill waits for the scale reading.
        EXPECT_EQ(copy.capturedWeight, c.beefBison ? QString() : QStringLiteral("180"));
        // A record without weight can still be completed by hand.
        EXPECT_EQ(isWeightEditable(copy), c.weight.isEmpty());
    }
}

TEST(CarcassDialogRules, ApplyListsEveryFailureInOrder)
{
    // The wording is compared exactly, and the lists below also fix the order in which failures
    // are shown.
    const QString type = QStringLiteral("Carcass type is required."),
                  date = QStringLiteral("Slaughter date is required."),
                  weight = QStringLiteral("Weight must be greater than 0."),
                  serial = QStringLiteral("Serial number is required."),
                  captured = QStringLiteral("Captured weight must be greater than 0."),
                  number = QStringLiteral("Carcass # is required.");
    // An empty carcass of the given type with "Manual" already chosen, so the checks of the single
    // fields apply.
    const auto manual = [](const char *carcassType) {
        CarcassDialogCopy copy = showDialog(BHGCarcassModel::empty(), QLatin1String(carcassType));
        chooseManual(copy);
        return copy;
    };
    CarcassDialogCopy untyped = manual("");
    CarcassDialogCopy blanks = manual("Bison");
    // Three ways of having no usable value: spaces are a missing serial, a lone point is no
    // number, and zero is not greater than 0.
    blanks.serialNumber = QStringLiteral("  ");
    blanks.weight = QStringLiteral(".");
    blanks.capturedWeight = QStringLiteral("0");
    // Stays on the mode buttons, so date, weight and number are not asked for; the type is checked
    // in any mode.
    CarcassDialogCopy noType = showDialog(BHGCarcassModel::empty(), QString());
    CarcassDialogCopy pork = manual("Pork");
    pork.slaughterDate = QStringLiteral("2026-12-01");
    pork.weight = QStringLiteral("12.5");
    // A space counts as no carcass number. Serial and captured weight are empty too, but pork does
    // not need them, so one failure is expected.
    pork.carcassNumber = QStringLiteral(" ");
    const struct {
        const char *what;
        CarcassDialogCopy copy;
        QStringList failures;
    } cases[] = {
        {"manual without a type", untyped, {type, date, weight, number}},
        {"no input method", noType, {type, QStringLiteral("Select an input method.")}},
        {"blank bison, a lone point", blanks, {date, weight, serial, captured}},
        {"pork needs its number", pork, {number}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(validateAndSave(c.copy), c.failures) << c.what;

    pork.carcassNumber = QStringLiteral(" 4471 ");
    // Fields that pork does not use. They pass validation, yet applying drops them: the serial is
    // stored empty and the captured weight as 0.
    pork.serialNumber = QStringLiteral("9");
    pork.capturedWeight = QStringLiteral("5");
    EXPECT_TRUE(validateAndSave(pork).isEmpty());
    const BHGCarcassModel stored = appliedValue(pork);
    EXPECT_EQ(stored.carcassNumber, QStringLiteral("4471"));
    EXPECT_EQ(stored.serialNumber, QString());
    EXPECT_EQ(stored.capturedWeight, 0);
    EXPECT_EQ(stored.weightInLbs, 12.5);
}

TEST(CarcassDialogRules, TheWeightKeepsItsLeadingNumber)
{
    const struct {
        // The longest start that can still be a number is kept: "1.2.3" gives "1.2", "-3" gives
        // nothing as a sign is not accepted. A lone point stays, or ".5" could not be typed, and
        // leading zeros stay as typed.
        const char *typed, *held;
    } cases[] = {{"12.5kg", "12.5"}, {".", "."}, {"1.2.3", "1.2"}, {"abc", ""}, {"007", "007"}, {"-3", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(heldWeight(QLatin1String(c.typed)), QLatin1String(c.held)) << c.typed;
}
