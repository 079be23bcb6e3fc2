// The cart button of the ordering pages: the press runs the action by mouse and keyboard.

#include "features/ZizirOrders/Presentation/Shared/CartIconAction.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(CartIconAction, PressRunsTheActionByMouseAndKeyboard)
{
    int presses = 0;
    CartIconAction button(QStringLiteral("0"), [&presses] { ++presses; });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(presses, 2);
}
