// Order Fulfillment as a fulfillment worker opens it in the shell: the stand-in's week around today with
// its counts, moved by week, a day selected and cleared, back to today, by mouse and keyboard.

#include "../Home/ShellScreenFixture.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillmentResponsive.h"
#include "features/OrderFulfillment/Presentation/WidgetWeekSummaryCalendar.h"
#include "features/OrderFulfillment/Presentation/WeekDayCardsModel.h"

#include <QListView>
#include <QTest>
#include <QToolButton>

using TestUtils::waitUntil;

namespace {

class FulfillmentScreen : public ShellScreenFixture {
protected:
    QListView *days()
    {
        return body() ? body()->findChild<QListView *>(QStringLiteral("calendarDays")) : nullptr;
    }
    QAbstractItemModel *cards() { return days()->model(); }
    QDate cardDate(int day) { return cards()->index(day, 0).data(WeekDayCardsModel::DateRole).toDate(); }
    int selectedCard()
    {
        for (int day = 0; day < 7; ++day) {
            if (cards()->index(day, 0).data(WeekDayCardsModel::SelectedRole).toBool())
                return day;
        }
        return -1;
    }
    // Waits until the calendar shows the week starting `monday`.
    bool showsWeek(const QDate &monday)
    {
        return waitUntil([&] { return days() && days()->isVisible() && cardDate(0) == monday; });
    }
    void pressButton(const char *name) { body()->findChild<QToolButton *>(QLatin1String(name))->click(); }
};

} // namespace

TEST_F(FulfillmentScreen, AWorkerSeesTheWeekWithItsCountsAndMovesThroughIt)
{
    signIn(SampleProfiles::fulfillment);
    showPage(AppPage::of<Pages::OrderFulfillment>());
    const QDate today = QDate::currentDate();
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    ASSERT_TRUE(showsWeek(monday));
    const int todayCard = int(monday.daysTo(today));
    // The stand-in's sample orders ship from its start day: 32 on it, one on each other day of the week.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(cards()->index(day, 0).data(WeekDayCardsModel::CountRole).toInt(),
                  day == todayCard ? 32 : 1);
    EXPECT_TRUE(cards()->index(todayCard, 0).data(WeekDayCardsModel::TodayRole).toBool());

    pressButton("calendarNextWeek");
    ASSERT_TRUE(showsWeek(monday.addDays(7)));
    pressButton("calendarPreviousWeek");
    ASSERT_TRUE(showsWeek(monday));

    // By keyboard: the focused strip moves between the cards, Enter selects and selects again to clear.
    days()->setFocus();
    days()->setCurrentIndex(cards()->index(0, 0));
    QTest::keyClick(days(), Qt::Key_Right);
    QTest::keyClick(days(), Qt::Key_Enter);
    EXPECT_EQ(selectedCard(), 1);
    QTest::keyClick(days(), Qt::Key_Enter);
    EXPECT_EQ(selectedCard(), -1);

    pressButton("calendarNextWeek");
    ASSERT_TRUE(showsWeek(monday.addDays(7)));
    pressButton("calendarToday");
    ASSERT_TRUE(showsWeek(monday));
    EXPECT_EQ(selectedCard(), todayCard);
}
