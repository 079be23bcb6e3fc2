// Where the keyboard focus goes when the screen changes under it: a hidden control hands it to the nearest
// control rather than to one that leaves, the user's own Tab still reaches such a control, and Tab follows
// the window as it is drawn.

#include "lib/ui/FocusMoves.h"
#include "TestUtils.h"
#include "lib/ui/FocusKeeper.h"

#include <QApplication>
#include <QHBoxLayout>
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
    page.third->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitUntil([&] { return page.third->hasFocus(); }));
    // From the last field round to the close button drawn above the first.
    TestUtils::pressKey(Qt::Key_Tab);
    ASSERT_TRUE(waitUntil([&] { return page.close->hasFocus(); }));
    // Nothing takes it away once the key and what it queued are handled.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    EXPECT_TRUE(page.close->hasFocus());
}

// A hand-over the chain made is settled once the change is over; the user's own key pressed before that
// stands, even where it lands on a control that leaves.
TEST(FocusKeeper, TheUsersKeyPressedBeforeAHandOverIsSettledStands)
{
    Page page;
    page.third->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(waitUntil([&] { return page.third->hasFocus(); }));
    // The chain hands the focus round to the first field.
    page.third->hide();
    ASSERT_TRUE(page.first->hasFocus());
    // In the same turn, before the hand-over is settled: back to the close button drawn above.
    TestUtils::pressKey(Qt::Key_Backtab);
    ASSERT_TRUE(page.close->hasFocus());
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    EXPECT_TRUE(page.close->hasFocus());
}

namespace {

QLineEdit *field(const char *name, QWidget *parent)
{
    auto *made = new QLineEdit(parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Two columns side by side whose fields were made across them, row by row; a footer made first.
struct Columns {
    Columns()
    {
        auto *page = new QVBoxLayout(&window);
        auto *footer = field("footer", &window);
        auto *row = new QHBoxLayout;
        left = new QWidget(&window);
        auto *right = new QWidget(&window);
        auto *leftColumn = new QVBoxLayout(left);
        auto *rightColumn = new QVBoxLayout(right);
        leftColumn->addWidget(field("left1", left));
        rightColumn->addWidget(field("right1", right));
        leftColumn->addWidget(field("left2", left));
        rightColumn->addWidget(field("right2", right));
        row->addWidget(left);
        row->addWidget(right);
        page->addLayout(row);
        page->addWidget(footer);
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(waitUntil([this] { return window.isActiveWindow(); }));
    }
    // The names of the controls Tab (or Backtab) reaches from `from`.
    QStringList walk(const char *from, int presses, Qt::Key key = Qt::Key_Tab)
    {
        window.findChild<QWidget *>(QString::fromLatin1(from))->setFocus(Qt::OtherFocusReason);
        QStringList order;
        for (int press = 0; press < presses; ++press) {
            QWidget *focused = TestUtils::pressKey(key);
            order << (focused ? focused->objectName() : QStringLiteral("none"));
        }
        return order;
    }
    QWidget window;
    QWidget *left;
};

} // namespace

// Qt's Tab order is the order the controls were made; Tab follows the window as drawn instead: top to
// bottom, a column read whole before the one beside it, a control added later in its drawn place.
TEST(FocusMoves, TabFollowsTheWindowAsItIsDrawn)
{
    Columns page;
    EXPECT_EQ(page.walk("footer", 5), (QStringList{"left1", "left2", "right1", "right2", "footer"}));
    EXPECT_EQ(page.walk("footer", 2, Qt::Key_Backtab), (QStringList{"right2", "right1"}));
    QLineEdit *added = field("added", page.left);
    static_cast<QVBoxLayout *>(page.left->layout())->insertWidget(1, added);
    added->show();
    EXPECT_EQ(page.walk("left1", 3), (QStringList{"added", "left2", "right1"}));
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
