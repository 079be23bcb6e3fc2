/*
 * Checks the holiday list from its JSON record up to its provider, with calls answered by the
 * simulated gateway. Reading the provider through the container starts the first load, so a test
 * that needs that load to fail sets its fault beforehand. Later steps await a load, add or delete,
 * then compare the held state, the last error and the number of list calls. Those call counts tell
 * a reload from a change made only to the local list.
 */
#include "features/EquipmentMaintenance/State/EmHolidayList.h"
#include "EmGatewayFixture.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString HolidayList = QStringLiteral("dbo.sp_holiday_list");
const QString HolidayInsert = QStringLiteral("dbo.sp_holiday_insert");
const QString HolidayDelete = QStringLiteral("dbo.sp_holiday_delete");

TEST(EmHolidayModelTest, NullAndMissingKeysReadAsDefaultsAndOtherTypesFail)
{
    // The null title reads as an empty string, while the absent year and description read as 0 and
    // an empty string.
    const auto holiday =
        EmHolidayModel::fromJson(RecordTest::doc(R"({"id":3,"title":null,"month":12,"day":25})"));
    EXPECT_EQ(holiday, (EmHolidayModel{3, QString(), 0, 12, 25, QString()}));
    EXPECT_EQ(JsonUtil::dump(holiday.toJson()),
              QStringLiteral(R"({"id":3,"title":"","year":0,"month":12,"day":25,"description":""})"));
    // A year sent as the string "2026" is not converted to a number; reading fails and names the
    // key.
    EXPECT_EQ(RecordTest::failingKey([] { EmHolidayModel::fromJson(RecordTest::doc(R"({"year":"2026"})")); }),
              QStringLiteral("year"));
}

class EmHolidayListTest : public EmGatewayFixture {
protected:
    EmHolidayList &holidays() { return container.read(emHolidayListProvider); }
    bool waitForList()
    {
        return TestUtils::waitUntil([&] { return holidays().hasLoaded(); });
    }
};

TEST_F(EmHolidayListTest, LoadsOnceSplitDatesAndKeepsTheListWhenALaterLoadFails)
{
    ASSERT_TRUE(waitForList());
    EXPECT_EQ(lastArgument(HolidayList), QStringLiteral("{}"));
    const QList<EmHolidayModel> loaded = holidays().state();
    ASSERT_EQ(loaded.size(), 11);
    EXPECT_EQ(loaded[6].title, QStringLiteral("Christmas Day"));
    EXPECT_TRUE(holidays().isHoliday(QDate(2026, 12, 25)));
    EXPECT_FALSE(holidays().isHoliday(QDate(2026, 12, 27)));

    // Forced only after the first load has finished, so the refusal hits the second call and there
    // is a loaded list to keep.
    forceReply(HolidayList, ApiEnvelope::refusal(0, QStringLiteral("Calendar offline")));
    TestUtils::await(holidays().loadHolidays());
    EXPECT_EQ(holidays().state(), loaded);
    EXPECT_EQ(holidays().lastError(), QStringLiteral("Calendar offline"));
    // Once a load has succeeded, readers do not ask again.
    holidays().ensureLoaded();
    // The two calls are the first load and the refused one; ensureLoaded adds none, even though
    // the latest load failed.
    EXPECT_EQ(callsOf(HolidayList), 2);
}

TEST_F(EmHolidayListTest, AFailedFirstLoadIsRetriedByTheNextReader)
{
    sim.setFault(HolidayList, GatewaySim::Fault::dropped());
    EmHolidayList &list = holidays();
    ASSERT_TRUE(TestUtils::waitUntil([&] { return list.lastError().has_value(); }));
    EXPECT_TRUE(list.state().isEmpty());
    EXPECT_FALSE(list.hasLoaded());

    // The fault goes before the retry so that ensureLoaded reaches the sample handler.
    sim.clearFaults();
    list.ensureLoaded();
    ASSERT_TRUE(waitForList());
    EXPECT_EQ(list.state().size(), 11);
    EXPECT_FALSE(list.lastError().has_value());
}

TEST_F(EmHolidayListTest, AddReloadsAndDeleteTrimsOnlyWhenAccepted)
{
    ASSERT_TRUE(waitForList());
    const EmHolidayList::Fields fields{{"title", "Founders Day"},
                                       {"holiday_date", "2026-09-14"},
                                       {"description", "Plant closed"},
                                       {"created_by", "Marta Kovac"}};
    EXPECT_EQ(TestUtils::await(holidays().addHoliday(fields)).Status, 1);
    EXPECT_EQ(
        lastArgument(HolidayInsert),
        QStringLiteral(
            R"({"title":"Founders Day","holiday_date":"2026-09-14","description":"Plant closed","created_by":"Marta Kovac"})"));
    // The 11 sample holidays plus the new one. The reloaded row carries id 12, and "2026-09-14"
    // comes back split into 2026, 9 and 14.
    ASSERT_EQ(holidays().state().size(), 12);
    const EmHolidayModel added = holidays().state().back();
    EXPECT_EQ(added, (EmHolidayModel{12, QStringLiteral("Founders Day"), 2026, 9, 14,
                                     QStringLiteral("Plant closed")}));

    forceReply(HolidayDelete, ApiEnvelope::refusal(0, QStringLiteral("In use"), QStringLiteral("HOL-1")));
    EXPECT_EQ(TestUtils::await(holidays().deleteHoliday(added.id)),
              (BaseResult{0, QStringLiteral("HOL-1"), QStringLiteral("In use")}));
    EXPECT_EQ(holidays().state().size(), 12);

    sim.clearFaults();
    // Counted before the accepted delete: an unchanged count afterwards shows that the row was
    // dropped locally, without another list call.
    const int loads = callsOf(HolidayList);
    EXPECT_EQ(TestUtils::await(holidays().deleteHoliday(added.id)).Status, 1);
    EXPECT_EQ(lastArgument(HolidayDelete), QStringLiteral(R"({"id":12})"));
    EXPECT_EQ(holidays().state().size(), 11);
    EXPECT_FALSE(holidays().isHoliday(QDate(2026, 9, 14)));
    EXPECT_EQ(callsOf(HolidayList), loads);

    // A refused add leaves the list as it was and does not reload.
    forceReply(HolidayInsert, ApiEnvelope::refusal(0, QStringLiteral("Invalid holiday date")));
    EXPECT_EQ(TestUtils::await(holidays().addHoliday(fields)).Message,
              QStringLiteral("Invalid holiday date"));
    EXPECT_EQ(callsOf(HolidayList), loads);
}

TEST_F(EmHolidayListTest, TheListOutlivesItsWatchers)
{
    {
        auto watch = container.watch(emHolidayListProvider);
        ASSERT_TRUE(waitForList());
    }
    // The condition never holds, so this just runs the event loop for 50 ms, giving a disposal
    // after the watcher's end time to happen.
    TestUtils::waitUntil([] { return false; }, 50);
    // Asks with exists, because a read would create the provider again and hide its disposal.
    EXPECT_TRUE(container.exists(emHolidayListProvider));
}

} // namespace
