// The bottom sheet the carcass pages share: dragged within its bounds, settled on the nearest snap, moved
// by animation, and kept at its share when the host resizes.

#include "widgets/DraggableSheet.h"

#include "TestUtils.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

#include <gtest/gtest.h>

using TestUtils::waitUntil;

namespace {

// Drags by `dy` pixels from the middle of the handle; a negative `dy` pulls the sheet up and makes
// it taller.
void drag(QWidget *handle, int dy)
{
    const QPoint start = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, start + QPoint(0, dy));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(0, dy));
}

} // namespace

TEST(DraggableSheet, SettlesOnTheNearestSnapWithinItsBounds)
{
    QWidget host;
    host.resize(400, 1000);
    auto *sheet = new DraggableSheet(&host, {.min = 0.12, .start = 0.12, .max = 0.75, .snaps = {0.45, 0.75}});
    auto *handle = DraggableSheet::grabBar(sheet);
    sheet->addDragHandle(handle);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // Sizes are shares of the host's height: 0.12 of 1000 is 120, which puts the top at 880.
    EXPECT_EQ(sheet->geometry(), QRect(0, 880, 400, 120));
    QSignalSpy sizes(sheet, &DraggableSheet::sizeChanged);

    const struct {
        int dy;
        double settled;
    } cases[] = {{-300, 0.45}, {-200, 0.75}, {-400, 0.75}, {200, 0.45}, {280, 0.12}, {2000, 0.12}};
    for (const auto &c : cases) {
        drag(handle, c.dy);
        EXPECT_DOUBLE_EQ(sheet->size(), c.settled) << c.dy;
    }
    EXPECT_FALSE(sizes.isEmpty());

    // Moves one after another: each goes straight from where the sheet is, never back and forth.
    const auto moves = [&](double to) {
        sizes.clear();
        sheet->animateTo(to, std::chrono::milliseconds(1));
        // Compared exactly, so the animation must end on the target itself and not just near it.
        EXPECT_TRUE(waitUntil([&] { return sheet->size() == to; }));
        QList<double> seen;
        for (const QList<QVariant> &size : sizes)
            seen << size[0].toDouble();
        return seen;
    };
    for (const double to : {0.75, 0.45, 0.12, 0.45}) {
        const double from = sheet->size();
        const QList<double> seen = moves(to);
        // The order is chosen by direction, rising or falling. Equal neighbours pass; one step
        // backwards fails.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end(),
                                   [&](double a, double b) { return from < to ? a < b : a > b; }))
            << from << " to " << to;
    }
    // The last move left the sheet at 0.45, and 0.45 of 600 is 270, so the top goes to 330.
    host.resize(400, 600);
    ASSERT_TRUE(waitUntil([&] { return sheet->geometry() == QRect(0, 330, 400, 270); }));
}

TEST(DraggableSheet, NeverLowerThanItsContentNeedsAndStillAtTheHostsFoot)
{
    QWidget host;
    host.resize(400, 300);
    auto *sheet = new DraggableSheet(&host, {.min = 0.1, .start = 0.1, .max = 0.75});
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    auto *header = new QWidget(sheet);
    header->setMinimumHeight(60);
    column->addWidget(header);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // 10 % of 300 would cut the 60 px header.
    EXPECT_EQ(sheet->geometry(), QRect(0, 240, 400, 60));
    // The share stays 0.1 although 60 of 300 is really 0.2: the content's minimum raises the
    // height only. At 1000 the share gives 100, more than the header needs, and decides the height
    // again.
    EXPECT_DOUBLE_EQ(sheet->size(), 0.1);
    host.resize(400, 1000);
    ASSERT_TRUE(waitUntil([&] { return sheet->geometry() == QRect(0, 900, 400, 100); }));
}
