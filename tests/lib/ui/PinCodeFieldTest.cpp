/*
 * Types, erases and pastes in a four-place field whose pattern accepts digits and points, then
 * checks the text that is left and how often completion is signalled. The fixture gives each test
 * a fresh field, with the spy attached before any input, then shows and focuses it so that the key
 * events reach it.
 */
#include "lib/ui/PinCodeField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace {

struct PinCodeFieldTest : ::testing::Test {
    PinCodeField field{4, QRegularExpression(QStringLiteral("[0-9.]"))};
    QSignalSpy completed{&field, &PinCodeField::completed};

    void SetUp() override
    {
        field.show();
        field.setFocus();
    }
};

TEST_F(PinCodeFieldTest, AcceptsDigitsAndPointOnlyUpToFour)
{
    // The letter, the minus and the space are dropped, so 1, point, 2 and 3 fill the four places.
    // The final 4 finds the field full.
    QTest::keyClicks(&field, QStringLiteral("1a.-2 34"));
    EXPECT_EQ(field.text(), QStringLiteral("1.23"));
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed.at(0).at(0).toString(), QStringLiteral("1.23"));
    QTest::keyClicks(&field, QStringLiteral("5"));
    EXPECT_EQ(field.text(), QStringLiteral("1.23"));
    EXPECT_EQ(completed.count(), 1);
}

TEST_F(PinCodeFieldTest, BackspaceRemovesTheLastCharacter)
{
    QTest::keyClicks(&field, QStringLiteral("12"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("1"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    // The field is already empty here, so this key must do nothing.
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QString());
}

TEST_F(PinCodeFieldTest, PasteKeepsTheAcceptedCharacters)
{
    QApplication::clipboard()->setText(QStringLiteral("pin: 9 8-7.6 5"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    // The accepted characters are 9, 8, 7, point, 6 and 5; the first four stay and the rest are
    // cut.
    EXPECT_EQ(field.text(), QStringLiteral("987."));
    EXPECT_EQ(completed.count(), 1);
}

} // namespace
