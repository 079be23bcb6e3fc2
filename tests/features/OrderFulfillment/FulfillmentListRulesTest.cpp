// The fulfillment list's page footer and its filters as the screen and the sheet show and change them:
// page ranges, footer controls, chips and their count, and the sheet's chip taps.

#include "features/OrderFulfillment/Model/PaginationFooterState.h"
#include "features/OrderFulfillment/State/FulfillmentFilterRules.h"

#include <gtest/gtest.h>

using namespace FulfillmentFilterRules;

namespace {

// Checks the rules behind the list as plain functions, without a window or a server. The footer is
// worked out from page, total and loading state; gap marks the places in its page range where
// pages are left out. The filter part goes from WeekSummaryListFilters to chips and their count,
// and back through removeChip() and the sheet's taps, which change the values they are given.
constexpr int gap = PaginationFooterState::gap;

} // namespace

TEST(FulfillmentListRules, PageRangeShowsEveryPageUpToSevenThenTheEndsAndNeighboursWithGaps)
{
    const struct {
        int current, total;
        // Above seven pages the first, the last, the current page and its neighbours stay. A gap
        // may stand for a single page: 4 of 8 leaves out just page 2 on the left.
        QList<int> range;
    } cases[] = {
        {3, 7, {1, 2, 3, 4, 5, 6, 7}},       {1, 10, {1, 2, gap, 10}},  {2, 10, {1, 2, 3, gap, 10}},
        {5, 10, {1, gap, 4, 5, 6, gap, 10}}, {10, 10, {1, gap, 9, 10}}, {4, 8, {1, gap, 3, 4, 5, gap, 8}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PaginationFooterState::_pageRange(c.current, c.total), c.range)
            << c.current << "/" << c.total;
}

TEST(FulfillmentListRules, FooterCountsTheShownOrdersAndTurnsItsControlsOffWhileLoading)
{
    const struct {
        int page, total;
        bool loading;
        // Compared as a whole, so a field left out here must hold its default. At 30 orders a
        // page, 31 orders make 2 pages, and page 2 holds order 31 alone with the next button off.
        PaginationFooterState footer;
    } cases[] = {
        {1, 0, false, {.pages = {1}}},
        {2,
         31,
         false,
         {.summary = QStringLiteral("Showing 31–31 of 31 orders"),
          .pages = {1, 2},
          .currentPage = 2,
          .totalPages = 2,
          .previousEnabled = true}},
        {2,
         90,
         true,
         {.summary = QStringLiteral("Showing 31–60 of 90 orders"),
          .pages = {1, 2, 3},
          .currentPage = 2,
          .totalPages = 3,
          .pagesEnabled = false}},
        {1, 0, true, {.visible = false, .pages = {1}, .pagesEnabled = false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PaginationFooterState::of(c.page, c.total, c.loading), c.footer)
            << c.page << "/" << c.total;
}

TEST(FulfillmentListRules, ChipsNameEachActiveFilterInOrderAndCountIt)
{
    const MobileUserModel ann{
        .ID = 3110, .FirstName = QStringLiteral("Ann"), .LastName = QStringLiteral("Lee")};
    const struct {
        // Filters left at their defaults give no chip. A priority of 0 does count as set, while an
        // empty assignedToFilter does not; an ID with no matching user is shown as it is.
        WeekSummaryListFilters filters;
        QList<MobileUserModel> users;
        QStringList labels;
    } cases[] = {
        {{}, {}, {}},
        {{.orderStatusFilter = {1, 2}}, {}, {"Status: Order Placed, Assigned"}},
        {{.sortDirection = "ASC", .sortField = "shipDate"}, {}, {"Sort: Ship Date ↑"}},
        {{.sortField = "unknownField"}, {}, {"Sort: unknownField ↓"}},
        {{.assignedToFilter = "3110"}, {}, {"Assigned: 3110"}},
        {{.assignedToFilter = "3110"}, {ann}, {"Assigned: Ann Lee"}},
        {{.assignedToFilter = ""}, {ann}, {}},
        {{.assignedToFilter = "7",
          .priorityFilter = 0,
          .shipMethodFilter = 9,
          .sortDirection = "ASC",
          .orderStatusFilter = {1, 2, 3, 4, 5, 6}},
         {ann},
         {"Truck: Not Assigned",
          "Status: Order Placed, Assigned, Re-Assigned, Processing, Order Shipped, Completed",
          "Priority: None", "Assigned: 7", "Sort: Date Created ↑"}},
    };
    for (const auto &c : cases) {
        QStringList labels;
        for (const Chip &chip : activeChips(c.filters, c.users))
            labels << chip.label;
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(activeFilterCount(c.filters), c.labels.size()) << c.labels.join(" | ").toStdString();
    }
}

TEST(FulfillmentListRules, RemovingAChipPutsOnlyItsFilterBack)
{
    // All five chip filters are set, plus the search text, which has no chip. Taking one away must
    // leave 4 and the search untouched; for sort, field and direction both have to go back.
    const WeekSummaryListFilters all{.assignedToFilter = "7",
                                     .priorityFilter = 2,
                                     .searchText = "x",
                                     .shipMethodFilter = 1,
                                     .sortDirection = "ASC",
                                     .sortField = "priority",
                                     .orderStatusFilter = {4}};
    for (const ChipKind kind :
         {ChipKind::shipMethod, ChipKind::status, ChipKind::priority, ChipKind::assignedTo, ChipKind::sort}) {
        WeekSummaryListFilters filters = all;
        removeChip(filters, kind);
        EXPECT_EQ(activeFilterCount(filters), 4);
        QList<ChipKind> left;
        for (const Chip &chip : activeChips(filters, {}))
            left << chip.kind;
        EXPECT_FALSE(left.contains(kind));
        EXPECT_EQ(filters.searchText, QStringLiteral("x"));
    }
}

TEST(FulfillmentListRules, SheetTapsKeepOneStatusAtLeastAndAllStandsForTheSixOffered)
{
    // "All" narrows to status 1 only when the six offered ones are all chosen; otherwise it
    // selects exactly those six, so {0, 1, 7} loses 0 and 7. The last status left cannot be tapped
    // away.
    const struct {
        QList<qint64> before;
        qint64 tapped; // 0: "All"
        QList<qint64> after;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, {1}},
        {{1}, 0, {1, 2, 3, 4, 5, 6}},
        {{0, 1, 7}, 0, {1, 2, 3, 4, 5, 6}},
        {{1}, 1, {1}},
        {{1, 2}, 1, {2}},
        {{2}, 5, {2, 5}},
    };
    for (const auto &c : cases) {
        QList<qint64> statuses = c.before;
        if (c.tapped == 0)
            tapAllStatuses(statuses);
        else
            tapStatus(statuses, c.tapped);
        EXPECT_EQ(statuses, c.after);
    }
    // Extra statuses outside the six do not matter, but a missing one does.
    EXPECT_TRUE(allOfferedStatuses({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(allOfferedStatuses({1, 2, 3, 4, 5}));

    // A priority of 0 is a choice of its own, distinct from none; tapping the chosen value again
    // clears it.
    std::optional<qint64> priority;
    tapChoice(priority, 0);
    EXPECT_EQ(priority, 0);
    tapChoice(priority, 2);
    EXPECT_EQ(priority, 2);
    tapChoice(priority, 2);
    EXPECT_EQ(priority, std::nullopt);
}
