// A schedule tile's height follows the rows its chips wrap onto, whatever the delegate measured before.

#include "features/EquipmentMaintenance/Presentation/PMSchedule/ScheduleDelegate.h"
#include "features/EquipmentMaintenance/Presentation/Shared/ChipFlow.h"
#include "features/EquipmentMaintenance/State/PmScheduleListModel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Look {
    const char *name;
    int width;
    qreal fontScale;
};

// The tile's height from its chips measured afresh, as the delegate lays them out.
int expectedHeight(const QStringList &chips, const QFont &font, int width)
{
    const QList<QRectF> boxes = flowChips(chips, QFontMetricsF(RecordDelegate::scaled(font, 0.8)), {},
                                          width - (8 + 16) - (8 + 36), 8, 22, 6);
    const int rows = boxes.isEmpty() ? 1 : int(std::lround(boxes.last().top() / 28)) + 1;
    return ScheduleDelegate::scheduleTileHeight + 28 * (rows - 1);
}

// One delegate through every look in turn: what it kept of one width or font must not answer for another.
TEST(ScheduleDelegateTest, TileHeightFollowsWidthAndFont)
{
    EmPMScheduleModel schedule = EmPMScheduleModel::empty(QDateTime(QDate(2026, 1, 5), QTime(7, 0)));
    schedule.recurrenceType = QStringLiteral("Monthly");
    schedule.estimatedDurationMinutes = 90;
    PmScheduleListModel model;
    model.setItems(QList<EmPMScheduleModel>{schedule});
    const QModelIndex index = model.index(0, 0);
    const QStringList chips = index.data(PmScheduleListModel::ChipsRole).toStringList();
    ASSERT_EQ(chips.size(), 3);
    ScheduleDelegate delegate(ScheduleDelegate::Kind::ListTile);

    const Look looks[] = {{"roomy", 420, 1},
                          {"narrow", 200, 1},
                          {"roomy again", 420, 1},
                          {"roomy, large font", 420, 3},
                          {"narrow, large font", 200, 3},
                          {"roomy, small font", 420, 1}};
    QList<int> heights;
    for (const Look &look : looks) {
        QStyleOptionViewItem option;
        option.font = QApplication::font();
        option.font.setPointSizeF(option.font.pointSizeF() * look.fontScale);
        option.rect = QRect(0, 0, look.width, 96);
        const int height = delegate.sizeHint(option, index).height();
        EXPECT_EQ(height, expectedHeight(chips, option.font, look.width)) << look.name;
        heights << height;
    }
    // The looks do differ: the narrow and large ones wrap.
    EXPECT_EQ(heights[0], ScheduleDelegate::scheduleTileHeight);
    EXPECT_GT(heights[1], heights[0]);
    EXPECT_GT(heights[3], heights[0]);
}

} // namespace
