/*
 * Checks the value that holds the equipment list's records, paging, filter and error: its
 * defaults, copying, comparison, and its JSON and text forms. The cases start from a default state
 * or from filteredState(), which fills several fields with other values so that a lost one shows.
 * The total count stands apart: copies, comparison and JSON all leave it out. Reading is lenient
 * about keys that are missing but strict about values of the wrong type, and an error names the
 * key at fault.
 */
#include "RecordTestSupport.h"
#include "features/EquipmentMaintenance/Model/EmEquipmentPaginatedState.h"

#include <gtest/gtest.h>

using namespace RecordTest;

namespace {

// The fixed time makes two separately built records equal; the comparisons of whole states below
// depend on that.
EmEquipmentModel equipment(qint64 id, const QString &name)
{
    auto item = EmEquipmentModel::empty(fixedNow());
    item.id = id;
    item.name = name;
    return item;
}

EmEquipmentPaginatedState filteredState()
{
    EmEquipmentPaginatedState state;
    state.items = {equipment(1, QStringLiteral("Saw")), equipment(2, QStringLiteral("Grinder"))};
    state.page = 2;
    state.error = QStringLiteral("Server down");
    state.selectedLocation = 3;
    state.searchKey = QStringLiteral("saw");
    return state;
}

} // namespace

TEST(EmEquipmentPaginatedStateTest, Defaults)
{
    const EmEquipmentPaginatedState state;
    EXPECT_TRUE(state.items.isEmpty());
    EXPECT_FALSE(state.isLoadingMore);
    EXPECT_TRUE(state.hasMore);
    EXPECT_EQ(state.page, 1);
    EXPECT_FALSE(state.error.has_value());
    EXPECT_EQ(state.totalCount, 0);
    EXPECT_EQ(state.selectedLocation, 0);
    EXPECT_EQ(state.selectedRoom, 0);
    EXPECT_EQ(state.searchKey, QString());
}

TEST(EmEquipmentPaginatedStateTest, CopyKeepsErrorUnlessOneIsGiven)
{
    auto before = filteredState();
    before.totalCount = 40;
    // Fields not named in the argument keep their values. The total count is the exception and
    // falls from 40 to 0, yet the copy still equals its source because comparison ignores that
    // field.
    const auto kept = before.copyWith({.isLoading = false});
    EXPECT_EQ(kept.error, QStringLiteral("Server down"));
    EXPECT_EQ(kept.totalCount, 0);
    EXPECT_EQ(kept, before);

    const auto changed =
        before.copyWith({.page = 1, .error = QStringLiteral("Timed out"), .selectedRoom = 9});
    EXPECT_EQ(changed.error, QStringLiteral("Timed out"));
    EXPECT_EQ(changed.page, 1);
    EXPECT_EQ(changed.selectedRoom, 9);
    EXPECT_EQ(changed.selectedLocation, 3);
    EXPECT_EQ(changed.items, before.items);
}

TEST(EmEquipmentPaginatedStateTest, EqualityAndHashIgnoreTotalCountOnly)
{
    auto a = filteredState();
    auto b = filteredState();
    b.totalCount = 99;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    // Each change is made to a fresh state, so it alone must cause the difference. Swapping the
    // two rows counts as one: the order of the records matters.
    const std::function<void(EmEquipmentPaginatedState &)> changes[] = {
        [](auto &s) {
            EmEquipmentModel renamed = s.items[1];
            renamed.name = QStringLiteral("Mixer");
            s.items.replace(1, renamed);
        },
        [](auto &s) {
            QList<EmEquipmentModel> rows = s.items.toList();
            rows.swapItemsAt(0, 1);
            s.items = rows;
        },
        [](auto &s) { s.isLoading = true; },
        [](auto &s) { s.error.reset(); },
        [](auto &s) { s.selectedRoom = 1; },
        [](auto &s) { s.searchKey.clear(); },
    };
    for (const auto &change : changes) {
        auto other = filteredState();
        change(other);
        // Hashes are not compared here, since unequal values may share one.
        EXPECT_NE(a, other);
    }
}

TEST(EmEquipmentPaginatedStateTest, MapAndJsonForms)
{
    EmEquipmentPaginatedState state;
    state.isLoading = true;
    state.selectedLocation = 3;
    state.searchKey = QStringLiteral("saw");
    state.totalCount = 5;
    // The total count of 5 is missing from this text. The state read back therefore lacks it and
    // still compares equal.
    const QString text = QStringLiteral(
        R"({"items":[],"isLoading":true,"isLoadingMore":false,"hasMore":true,"page":1,"error":null,)"
        R"("selectedLocation":3,"selectedRoom":0,"searchKey":"saw"})");
    EXPECT_EQ(state.toJson(), text);
    EXPECT_EQ(EmEquipmentPaginatedState::fromJson(text), state);

    const auto loaded = filteredState();
    const auto back = EmEquipmentPaginatedState::fromJson(loaded.toJson());
    ASSERT_EQ(back.items.size(), 2);
    EXPECT_EQ(back.items[1].name, QStringLiteral("Grinder"));
    EXPECT_EQ(back.error, QStringLiteral("Server down"));
    EXPECT_EQ(back.toJson(), loaded.toJson());
}

TEST(EmEquipmentPaginatedStateTest, ReadingTheMapForm)
{
    // A whole number written as 2.0 is accepted for the page. The missing "hasMore" reads as
    // false, although a new state starts with true.
    const auto paged = EmEquipmentPaginatedState::fromJson(QStringLiteral(R"({"items":[],"page":2.0})"));
    EXPECT_EQ(paged.page, 2);
    EXPECT_FALSE(paged.hasMore);
    EXPECT_EQ(paged.searchKey, QString());

    // The filter as sent to the server can be read too. Its room 0.9 is cut to 0, where rounding
    // would give 1.
    const auto filter = EmEquipmentPaginatedState::fromJson(QStringLiteral(
        R"({"searchKey":"saw","selectedLocation":3,"selectedRoom":0.9,"paging_page":1,"paging_limit":20})"));
    EXPECT_EQ(filter.selectedLocation, 3);
    EXPECT_EQ(filter.selectedRoom, 0);
    EXPECT_EQ(filter.page, 1);
    EXPECT_TRUE(filter.items.isEmpty());

    // Text is not turned into numbers, nor 1 into true. 3000000000 is a whole number but exceeds
    // the 32-bit limit of 2147483647. An error inside a record gives its path, "items[0].ID";
    // valid JSON of the wrong shape gives the type's name, and broken JSON an empty key.
    struct Case {
        const char *text;
        const char *failing;
    } cases[] = {
        {R"({"selectedLocation":"3"})", "selectedLocation"},
        {R"({"page":"2"})", "page"},
        {R"({"page":1e30})", "page"},
        {R"({"page":3000000000})", "page"},
        {R"({"hasMore":1})", "hasMore"},
        {R"({"error":5})", "error"},
        {R"({"items":{}})", "items"},
        {R"({"items":[{}]})", "items[0].ID"},
        {"[]", "EmEquipmentPaginatedState"},
        {"{", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(failingKey([&] { EmEquipmentPaginatedState::fromJson(QLatin1String(c.text)); }),
                  QLatin1String(c.failing))
            << c.text;
    }
}

TEST(EmEquipmentPaginatedStateTest, TextForm)
{
    EmEquipmentPaginatedState state;
    state.isLoading = true;
    // A missing error is written as null, while an empty search key leaves nothing after its
    // colon.
    EXPECT_EQ(state.toString(), QStringLiteral("EmEquipmentPaginatedState(items: [], isLoading: true, "
                                               "isLoadingMore: false, hasMore: true, page: 1, error: null, "
                                               "selectedLocation: 0, selectedRoom: 0, searchKey: )"));
    const QString withItems = filteredState().toString();
    // Records appear in their JSON form inside the otherwise plain text.
    EXPECT_TRUE(withItems.contains(QStringLiteral(R"("Name":"Grinder")"))) << withItems.toStdString();
    EXPECT_TRUE(withItems.endsWith(QStringLiteral("error: Server down, selectedLocation: 3, selectedRoom: 0, "
                                                  "searchKey: saw)")));
}
