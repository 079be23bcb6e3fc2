// A column of tiles of different heights, reordered by a tile's drag handle and by the keyboard.

#include "lib/ui/ReorderableColumn.h"
#include "TestUtils.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Holds a column of three tiles, 40, 160 and 70 px high, each with a line edit to take the focus
// and a handle to drag by. The unequal heights make a drop depend on the tile's real middle and
// not on an even row height.
class ReorderableColumnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 600);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(column);
        layout->addStretch();
        QList<QWidget *> tiles;
        for (const int height : {40, 160, 70}) {
            auto *tile = new QWidget;
            tile->setFixedHeight(height);
            auto *row = new QHBoxLayout(tile);
            row->addWidget(new QLineEdit(tile), 1);
            auto *handle = new QToolButton(tile);
            // The name is what handle() searches for inside a tile.
            handle->setObjectName(QStringLiteral("handle"));
            row->addWidget(handle);
            column->addHandle(handle);
            tiles << tile;
        }
        column->setItems(tiles);
        window.show();
        // The drags aim at the tiles' geometry, which is settled only once the window is laid out
        // and on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Looks the row up in the column's present order, so the same number can give another widget
    // after setItems.
    QWidget *tile(int row) { return column->items()[row]; }
    QToolButton *handle(int row) { return tile(row)->findChild<QToolButton *>("handle"); }
    // Drags tile `row` by its handle to `y` in the column.
    void drag(int row, int y)
    {
        // The pressed handle keeps the pointer until it lets go, as the window gives it.
        QToolButton *grabber = handle(row);
        QTest::mousePress(grabber, Qt::LeftButton);
        // QTest takes positions relative to the widget that gets the event, so the column's y is
        // turned into the handle's own coordinates. The result may well lie outside the handle.
        const QPoint to = grabber->mapFrom(column, QPoint(column->width() / 2, y));
        QTest::mouseMove(grabber, to);
        // The line has to be checked between the move and the release, as it is hidden again once
        // the drag ends.
        EXPECT_TRUE(column->findChild<QWidget *>("reorderDropLine")->isVisible());
        QTest::mouseRelease(grabber, Qt::LeftButton, {}, to);
    }

    QWidget window;
    // The layout in SetUp makes the window its parent, so the window deletes it.
    ReorderableColumn *column = new ReorderableColumn;
};

// The second number of a request is a gap between tiles, from 0 above the first to 3 below the
// last, counted with the dragged tile still in place. Tile 0 dropped below everything therefore
// gives 3, although it ends in row 2.
TEST_F(ReorderableColumnTest, DragsCountTheDropBeforeTheTileIsTakenOut)
{
    const struct {
        int row;
        // The values -1 and -2 are marks for places worked out from tile 1 at run time.
        int y; // where the pointer lets go, from the tiles' own places
        std::optional<std::pair<int, int>> move;
    } cases[] = {
        {0, 10000, std::pair{0, 3}}, // below the last tile
        {2, 0, std::pair{2, 0}},     // above the first
        {0, -1, std::pair{0, 2}},    // just under the tall tile's middle
        {1, -2, std::nullopt},       // onto itself
    };
    for (const auto &c : cases) {
        // A new spy starts each case at zero. The test does not act on the requests, so the rows
        // of later cases still count from the starting order.
        QSignalSpy moves(column, &ReorderableColumn::moveRequested);
        // Five pixels below the middle of the 160 px tile is past its half, so the drop goes to
        // gap 2. The 10000 is cut to the column's last pixel row.
        const int y = c.y == -1   ? tile(1)->geometry().center().y() + 5
                      : c.y == -2 ? tile(1)->geometry().center().y()
                                  : std::min(c.y, column->height() - 1);
        drag(c.row, y);
        ASSERT_EQ(moves.size(), c.move ? 1 : 0) << c.row << " to " << y;
        if (c.move) {
            EXPECT_EQ(std::pair(moves[0][0].toInt(), moves[0][1].toInt()), *c.move);
        }
        EXPECT_FALSE(column->findChild<QWidget *>("reorderDropLine")->isVisible());
        // With no drag going on the drop position reads -1.
        EXPECT_EQ(column->dropPosition(), -1);
    }
}

// Alt+Down on row 1 asks for gap 3, not 2, because gap 2 is the tile's own lower edge. At either
// end there is nowhere to go, and without Alt the arrow asks for nothing.
TEST_F(ReorderableColumnTest, AltUpAndDownMoveTheTileHoldingTheFocus)
{
    const struct {
        int row;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<std::pair<int, int>> move;
    } cases[] = {
        {1, Qt::Key_Up, Qt::AltModifier, std::pair{1, 0}},
        {1, Qt::Key_Down, Qt::AltModifier, std::pair{1, 3}},
        {0, Qt::Key_Up, Qt::AltModifier, std::nullopt},
        {2, Qt::Key_Down, Qt::AltModifier, std::nullopt},
        {1, Qt::Key_Down, Qt::NoModifier, std::nullopt},
    };
    for (const auto &c : cases) {
        QSignalSpy moves(column, &ReorderableColumn::moveRequested);
        auto *field = tile(c.row)->findChild<QLineEdit *>();
        field->setFocus();
        ASSERT_TRUE(TestUtils::waitUntil([field] { return field->hasFocus(); }));
        // The key goes to the line edit inside the tile, so the column has to notice keys pressed
        // in a tile's children.
        QTest::keyClick(field, c.key, c.modifiers);
        ASSERT_EQ(moves.size(), c.move ? 1 : 0) << c.row;
        if (c.move) {
            EXPECT_EQ(std::pair(moves[0][0].toInt(), moves[0][1].toInt()), *c.move);
        }
    }
}

TEST_F(ReorderableColumnTest, SetItemsShowsTheNewOrderKeepingTheWidgets)
{
    // The pointers are taken before the change, since tile(0) names another widget afterwards.
    QWidget *first = tile(0), *last = tile(2);
    column->setItems({last, tile(1), first});
    // The layout moves the tiles in a later turn of the event loop, so the check is repeated until
    // it holds.
    QTRY_VERIFY(last->geometry().top() < first->geometry().top());
    EXPECT_EQ(last->parentWidget(), column);
}

} // namespace
