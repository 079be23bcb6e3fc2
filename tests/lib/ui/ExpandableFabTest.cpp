/*
 * Checks a floating button that opens a column of items over a dimmed page. The fixture records
 * which item's action ran and how often the button behind was clicked, so each test can tell a
 * choice, a plain close and a click that fell through to the page apart. Keys are sent to
 * whichever widget has the focus, so the tests also follow the focus from the main button to the
 * items and back.
 */
#include "lib/ui/ExpandableFab.h"

#include "TestUtils.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A page with a button in its top-left corner and the floating button with two items.
struct FabFixture : ::testing::Test {
    QWidget page;
    // Both widgets are children of the page, which deletes them.
    QPushButton *behind = new QPushButton(QStringLiteral("Behind"), &page);
    ExpandableFab *fab = new ExpandableFab(&page);
    QStringList chosen;
    int behindClicks = 0;

    void SetUp() override
    {
        behind->setObjectName(QStringLiteral("behind"));
        behind->setGeometry(10, 10, 120, 30);
        QObject::connect(behind, &QPushButton::clicked, [this] { ++behindClicks; });
        fab->addItem(
            QStringLiteral("fabAddEquipment"), QStringLiteral("+ Add Equipment"), QStringLiteral("add"),
            [] { return std::pair<QColor, QColor>(Qt::darkGreen, Qt::white); },
            [this] { chosen << choice(QStringLiteral("equipment")); });
        fab->addItem(
            QStringLiteral("fabRooms"), QStringLiteral("Manage Rooms"), QStringLiteral("meeting_room"),
            [] { return std::pair<QColor, QColor>(Qt::darkBlue, Qt::white); },
            [this] { chosen << choice(QStringLiteral("rooms")); });
        page.resize(600, 500);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    // An action run while the button is still open is marked.
    QString choice(const QString &name) const
    {
        // Read at the moment the action runs: "rooms" in the list means the items closed first,
        // "rooms (open)" that the action came before the close.
        return fab->isOpen() ? name + QStringLiteral(" (open)") : name;
    }

    bool itemsShown() const { return fab->items().first()->isVisible() && fab->items().last()->isVisible(); }
};

TEST_F(FabFixture, MainButtonOpensItemsAboveItAndEscClosesThem)
{
    EXPECT_FALSE(itemsShown());
    // The button is 56 px wide and high and sits 16 px from the right and bottom edges: on a page
    // of 600 x 500 its corner is at (528, 428).
    EXPECT_EQ(fab->mainButton()->mapTo(&page, QPoint(0, 0)), QPoint(600 - 16 - 56, 500 - 16 - 56));

    QTest::mouseClick(fab->mainButton(), Qt::LeftButton);
    ASSERT_TRUE(fab->isOpen());
    EXPECT_TRUE(itemsShown());
    const int mainTop = fab->mainButton()->mapTo(&page, QPoint(0, 0)).y();
    const QWidget *first = fab->items().first();
    const QWidget *second = fab->items().last();
    EXPECT_LT(first->mapTo(&page, QPoint(0, 0)).y(), second->mapTo(&page, QPoint(0, 0)).y());
    // Maps the bottom edge of the lower item, so the whole item has to lie above the main button,
    // not just its top.
    EXPECT_LT(second->mapTo(&page, QPoint(0, second->height())).y(), mainTop);
    EXPECT_TRUE(first->hasFocus()) << "the keyboard starts at the first item";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(fab->isOpen());
    EXPECT_FALSE(itemsShown());
    // Closing by key returns the focus to the main button, from where the keyboard can open the
    // items again.
    EXPECT_TRUE(fab->mainButton()->hasFocus());
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(FabFixture, ClickOutsideClosesWithoutReachingThePage)
{
    QTest::mouseClick(behind, Qt::LeftButton);
    EXPECT_EQ(behindClicks, 1) << "closed, the page takes its clicks";

    QTest::mouseClick(fab->mainButton(), Qt::LeftButton);
    ASSERT_TRUE(fab->isOpen());
    // Finds the topmost widget at that point, as a real click would. Sending the click to the
    // button behind would bypass whatever covers it.
    QWidget *under = page.childAt(behind->geometry().center());
    ASSERT_TRUE(under);
    // The click position is relative to the widget that takes it, hence the mapping from page
    // coordinates.
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&page, behind->geometry().center()));
    EXPECT_FALSE(fab->isOpen());
    EXPECT_EQ(behindClicks, 1) << "the dimmed page is not clicked through";
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(FabFixture, KeyboardPicksAnItemWhichClosesFirst)
{
    fab->mainButton()->setFocus();
    QTest::keyClick(fab->mainButton(), Qt::Key_Space);
    ASSERT_TRUE(fab->isOpen());
    // The focus is already on the first item, so Up must leave it there rather than wrap round to
    // the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), fab->items().first()) << "nothing above the first item";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), fab->items().last());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The entry is unmarked, so the items were closed by the time the action ran.
    EXPECT_EQ(chosen, QStringList{QStringLiteral("rooms")});
    EXPECT_FALSE(fab->isOpen());

    // A second round with the mouse shows that the button opens again after a choice and that
    // clicking an item closes it too.
    QTest::mouseClick(fab->mainButton(), Qt::LeftButton);
    QTest::mouseClick(fab->items().first(), Qt::LeftButton);
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("rooms"), QStringLiteral("equipment")}));
    EXPECT_FALSE(fab->isOpen());
}

TEST_F(FabFixture, FollowsThePageSize)
{
    page.resize(420, 380);
    // On 420 x 380 the corner moves to (348, 308). No wait comes before the check, so the button
    // has to follow within the resize itself.
    EXPECT_EQ(fab->mainButton()->mapTo(&page, QPoint(0, 0)), QPoint(420 - 16 - 56, 380 - 16 - 56));
    QTest::mouseClick(fab->mainButton(), Qt::LeftButton);
    EXPECT_EQ(fab->geometry(), page.rect()) << "open, it dims the whole page";
}

} // namespace
