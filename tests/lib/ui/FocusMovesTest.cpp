// Where the keyboard focus goes when the screen changes under it: a hidden control hands it to the nearest
// control rather than to one that leaves, the user's own Tab still reaches such a control, and Tab follows
// the drawn order of a column once it is threaded.

#include "lib/ui/FocusMoves.h"
#include "TestUtils.h"
#include "lib/ui/FocusKeeper.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using TestUtils::waitUntil;

namespace {

// A page whose close button sits on top but was made after the fields above which it would be reached.
struct Page {
    Page()
    {
        FocusKeeper::markScope(&window);
        auto *column = new QVBoxLayout(&window);
        // Made with their parent, so the focus chain is the order made, not the order laid out.
        first = new QLineEdit(&window);
        second = new QLineEdit(&window);
        close = new QPushButton(QStringLiteral("Close"), &window);
        FocusKeeper::markLeaving(close);
        third = new QLineEdit(&window);
        for (QWidget *widget : {static_cast<QWidget *>(close), static_cast<QWidget *>(first),
                                static_cast<QWidget *>(second), static_cast<QWidget *>(third)})
            column->addWidget(widget);
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(waitUntil([this] { return window.isActiveWindow(); }));
    }
    QWidget window;
    QLineEdit *first;
    QLineEdit *second;
    QPushButton *close;
    QLineEdit *third;
};

} // namespace

TEST(FocusKeeper, AHiddenControlHandsTheFocusToTheNearestNotToAControlThatLeaves)
{
    Page page;
    page.second->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitUntil([&] { return page.second->hasFocus(); }));
    // Qt hands the focus on along its chain: to the close button, made after the field.
    page.second->hide();
    EXPECT_TRUE(waitUntil([&] { return page.third->hasFocus(); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
}

TEST(FocusKeeper, TheUsersOwnTabStillReachesAControlThatLeaves)
{
    Page page;
    page.first->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitUntil([&] { return page.first->hasFocus(); }));
    TestUtils::pressKey(Qt::Key_Tab);
    TestUtils::pressKey(Qt::Key_Tab);
    ASSERT_TRUE(waitUntil([&] { return page.close->hasFocus(); }));
    // Nothing takes it away once the key and what it queued are handled.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    EXPECT_TRUE(page.close->hasFocus());
}

TEST(FocusMoves, TabFollowsTheDrawnOrderOnceTheColumnIsThreaded)
{
    Page page;
    FocusMoves::followDrawnOrder(&page.window);
    page.close->setFocus(Qt::OtherFocusReason);
    QStringList order;
    for (int presses = 0; presses < 3; ++presses) {
        TestUtils::pressKey(Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        order << (focused == page.first    ? "first"
                  : focused == page.second ? "second"
                  : focused == page.third  ? "third"
                                           : "other");
    }
    EXPECT_EQ(order, (QStringList{"first", "second", "third"}));
}

TEST(FocusMoves, TheFirstFieldWithinTakesTheCursor)
{
    Page page;
    page.close->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(FocusMoves::toFirstField(&page.window));
    EXPECT_TRUE(page.first->hasFocus());
    page.first->hide();
    page.second->hide();
    page.third->hide();
    EXPECT_FALSE(FocusMoves::toFirstField(&page.window)) << "no field on show";
}
