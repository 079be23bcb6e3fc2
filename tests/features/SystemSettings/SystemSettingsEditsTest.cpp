/*
 * Checks the rules for unsaved connection edits without any window. An edit object holds optional
 * pending values over the stored address and path; the stored pair is passed in on each call, and
 * the shown address, the unsaved state and the test URL all follow from the two together. Parsing
 * of the auto logout time is checked from a table of typed texts.
 */
#include "features/SystemSettings/Model/SystemSettingsEdits.h"

#include <gtest/gtest.h>

namespace {

const QString storedAddress = QStringLiteral("10.0.0.5");
const QString storedPath = QStringLiteral("/MobileApi/api");

TEST(SystemSettingsEdits, ShowsStoredValuesUntilEdited)
{
    SystemSettingsEdits edits;
    EXPECT_EQ(edits.shownAddress(storedAddress), storedAddress);
    EXPECT_FALSE(edits.hasUnsavedChanges(storedAddress, storedPath));
    EXPECT_EQ(edits.testUrl(storedAddress, storedPath), QStringLiteral("https://10.0.0.5/MobileApi/api"));

    edits.pendingAddress = QStringLiteral("10.0.0.9");
    EXPECT_EQ(edits.shownAddress(storedAddress), QStringLiteral("10.0.0.9"));
    EXPECT_TRUE(edits.hasUnsavedChanges(storedAddress, storedPath));
    EXPECT_EQ(edits.testUrl(storedAddress, storedPath), QStringLiteral("https://10.0.0.9/MobileApi/api"));

    edits.clear();
    // Clearing drops the pending value itself, so the stored address shows again.
    EXPECT_FALSE(edits.pendingAddress);
    EXPECT_FALSE(edits.hasUnsavedChanges(storedAddress, storedPath));
}

TEST(SystemSettingsEdits, PendingValueEqualToStoredIsNoUnsavedChange)
{
    SystemSettingsEdits edits;
    // Changes are judged by value: typing the stored text again leaves nothing to save.
    edits.pendingAddress = storedAddress;
    edits.pendingPath = storedPath;
    EXPECT_FALSE(edits.hasUnsavedChanges(storedAddress, storedPath));
}

TEST(SystemSettingsEdits, EmptyAddressHasNothingToTestAndEmptyPathIsAllowed)
{
    SystemSettingsEdits edits;
    // An empty string is still a pending edit. It hides the stored address, so there is no URL to
    // test, unlike an unset optional, which falls back to the stored value.
    edits.pendingAddress = QString();
    EXPECT_FALSE(edits.testUrl(storedAddress, storedPath));
    EXPECT_EQ(SystemSettingsEdits::tileValue(edits.shownAddress(storedAddress)),
              QStringLiteral("Not configured"));

    edits.pendingAddress = QStringLiteral("h");
    // An empty path adds nothing after the host, not even a slash.
    edits.pendingPath = QString();
    EXPECT_EQ(edits.testUrl(storedAddress, storedPath), QStringLiteral("https://h"));
}

TEST(SystemSettingsEdits, AutoLogoutTakesOnlyAPositiveWholeNumber)
{
    // 900 is the fallback passed in, returned for whatever is not a positive whole number. Twenty
    // nines overflow qint64 and fall back, while eleven nines exceed 32 bits but fit and are kept.
    // Surrounding blanks and a plus sign are accepted.
    const struct {
        const char *typed;
        qint64 expected;
    } cases[] = {{"60", 60},
                 {" 120 ", 120},
                 {"+30", 30},
                 {"abc", 900},
                 {"0", 900},
                 {"-5", 900},
                 {"", 900},
                 {"1.5", 900},
                 {"12a", 900},
                 {"99999999999999999999", 900},
                 {"99999999999", 99999999999},
                 {"1", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(SystemSettingsEdits::parseAutoLogout(QString::fromLatin1(c.typed), 900), c.expected)
            << c.typed;
}

} // namespace
