#include "lib/ui/RowMeasure.h"

#include "TestUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr int rows = 300;

int heightOf(int row)
{
    return 20 + (row % 3) * 10;
}

// Rows of three heights, each slow to measure, as a tile that shapes its chips: the list takes several
// turns to measure.
class SlowRows : public QStyledItemDelegate {
public:
    mutable int measures = 0;
    qint64 costNs = 200'000;
    std::function<void(const QModelIndex &)> painting;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        ++measures;
        QElapsedTimer spent;
        spent.start();
        while (spent.nsecsElapsed() < costNs) {
        }
        return {200, heightOf(index.row())};
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (painting)
            painting(index);
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// Notes its layouts, its paints and each turn of the loop, in order.
class NotedView : public QListView {
public:
    QStringList *notes = nullptr;
    void doItemsLayout() override
    {
        if (notes)
            *notes << QStringLiteral("layout");
        QListView::doItemsLayout();
    }

protected:
    bool viewportEvent(QEvent *event) override
    {
        if (notes && event->type() == QEvent::Paint)
            *notes << QStringLiteral("paint");
        return QListView::viewportEvent(event);
    }
};

struct RowMeasureFixture : ::testing::Test {
    QStringListModel model{QStringList(rows, QStringLiteral("row"))};
    SlowRows rowsDelegate;
    NotedView view;
    QStringList notes;

    void SetUp() override
    {
        view.setModel(&model);
        view.setItemDelegate(new RowMeasure(&rowsDelegate, &view, &view));
        view.resize(240, 400);
    }
    bool allMeasured()
    {
        for (int row = 0; row < rows; ++row)
            if (view.visualRect(model.index(row)).height() != heightOf(row))
                return false;
        return true;
    }
};

TEST_F(RowMeasureFixture, EveryRowEndsAtItsOwnHeightInOrder)
{
    view.show();
    ASSERT_TRUE(TestUtils::waitUntil([this] { return allMeasured(); }));
    for (int row = 1; row < rows; ++row)
        EXPECT_EQ(view.visualRect(model.index(row)).top(),
                  view.visualRect(model.index(row - 1)).bottom() + 1);
}

TEST_F(RowMeasureFixture, ASliceIsLaidOutInATurnApartFromAPaintQueuedBeforeIt)
{
    // Something keeps a paint queued on every turn, as the busy overlay's ring over a page does.
    QTimer ring;
    ring.setInterval(0);
    QObject::connect(&ring, &QTimer::timeout, &view, [this] { view.viewport()->update(); });
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, &view, [this] { notes << QStringLiteral("turn"); });
    view.notes = &notes;
    view.show();
    ring.start();
    ticker.start();
    ASSERT_TRUE(TestUtils::waitUntil([this] { return allMeasured(); }));
    ASSERT_GE(notes.count(QStringLiteral("layout")), 3) << "the list was measured in one turn";

    // After the first layout, which the view makes itself: each one waits for a turn before a paint.
    bool laidOut = false;
    int layouts = 0;
    int paintedWithALayout = 0;
    for (const QString &note : std::as_const(notes)) {
        if (note == QStringLiteral("layout"))
            laidOut = ++layouts > 1;
        else if (note == QStringLiteral("turn"))
            laidOut = false;
        else if (std::exchange(laidOut, false))
            ++paintedWithALayout;
    }
    EXPECT_EQ(paintedWithALayout, 0) << notes.join(QLatin1Char(' ')).toStdString();
}

// A list scrolled by pixels, as every list of the client is, draws a change as soon as the rows on show are
// measured: a new page of 300 rows is not measured whole before its first paint.
TEST_F(RowMeasureFixture, AChangeIsDrawnOnceTheRowsOnShowAreMeasured)
{
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Quick enough that a turn's time would measure them all.
    rowsDelegate.costNs = 5'000;
    view.show();
    ASSERT_TRUE(TestUtils::waitUntil([this] { return allMeasured(); }));

    // Drawn now: no paint of the old rows is left queued to count as the new rows' first.
    view.viewport()->repaint();
    int measuredBeforePaint = -1;
    rowsDelegate.measures = 0;
    rowsDelegate.painting = [&](const QModelIndex &index) {
        if (measuredBeforePaint < 0 && index.data().toString() == QLatin1String("page"))
            measuredBeforePaint = rowsDelegate.measures;
    };
    model.setStringList(QStringList(rows, QStringLiteral("page")));
    ASSERT_TRUE(TestUtils::waitUntil([&] { return measuredBeforePaint >= 0 && allMeasured(); }));
    // Rows of 20 to 40 px in a view 400 px high: the rows on show and a view height below them.
    EXPECT_GT(measuredBeforePaint, 0);
    EXPECT_LE(measuredBeforePaint, 45);
    for (int row = 1; row < rows; ++row)
        EXPECT_EQ(view.visualRect(model.index(row)).top(),
                  view.visualRect(model.index(row - 1)).bottom() + 1);
}

// Rows as high as their text says.
class HeightFromText : public QStyledItemDelegate {
public:
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        return {200, index.data().toString().toInt()};
    }
};

// Every paged list puts a page in front of its progress row: the sizes kept stay with their rows when rows
// come or go in the middle.
TEST(RowMeasureRows, RowsInsertedOrRemovedInTheMiddleKeepTheirOwnHeights)
{
    QStringList heights;
    for (int row = 0; row < 60; ++row)
        heights << QString::number(heightOf(row));
    QStringListModel model(heights);
    HeightFromText byText;
    QListView view;
    view.setModel(&model);
    view.setItemDelegate(new RowMeasure(&byText, &view, &view));
    view.resize(240, 400);
    view.show();
    const auto ownHeights = [&] {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (view.visualRect(model.index(row)).height() != model.index(row).data().toString().toInt())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(TestUtils::waitUntil(ownHeights));

    ASSERT_TRUE(model.insertRows(25, 5));
    for (int row = 25; row < 30; ++row)
        model.setData(model.index(row), QStringLiteral("50"));
    ASSERT_TRUE(TestUtils::waitUntil([&] {
        for (int row = 25; row < 30; ++row)
            if (view.visualRect(model.index(row)).height() != 50)
                return false;
        return true;
    }));
    EXPECT_TRUE(ownHeights()) << "after an insertion";

    ASSERT_TRUE(model.removeRows(10, 4));
    QCoreApplication::processEvents();
    view.doItemsLayout();
    EXPECT_TRUE(ownHeights()) << "after a removal";
}

} // namespace
