/*
 * Checks a list that keeps its rows in pages yet reads, compares and changes as one sequence. Most
 * cases start from the six rows of threePages() and compare the result with a plain QList.
 * Addresses of rows show that pages are shared and not copied, and later changes show that sharing
 * never leaks from one copy to another. The last test records the thread on which the rows die,
 * since a long list must not be freed on the thread that drops it.
 */
#include "core/models/PagedRows.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Three pages: 1 2 | 3 | 4 5 6.
PagedRows<int> threePages()
{
    // The empty page appended after the 3 must add no row: index 3 has to give the 4 that follows
    // it.
    PagedRows<int> rows{1, 2};
    rows.append(QList<int>{3});
    rows.append(QList<int>{});
    rows.append(QList<int>{4, 5, 6});
    return rows;
}

TEST(PagedRows, ReadsAcrossPagesAsOneList)
{
    const PagedRows<int> rows = threePages();
    EXPECT_EQ(rows.size(), 6);
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], i + 1) << i;
    EXPECT_EQ(rows.first(), 1);
    EXPECT_EQ(rows.last(), 6);
    EXPECT_EQ(rows.toList(), QList<int>({1, 2, 3, 4, 5, 6}));
    // Iterators count rows across pages: the 4 opens the last page, and its distance from the
    // beginning is 3.
    EXPECT_EQ(std::find(rows.begin(), rows.end(), 4) - rows.begin(), 3);
    EXPECT_TRUE(PagedRows<int>().isEmpty());
    EXPECT_EQ(PagedRows<int>().begin(), PagedRows<int>().end());
}

TEST(PagedRows, AppendingAPageCopiesNoRowAndCopiesShareThem)
{
    QList<int> page{7, 8};
    PagedRows<int> rows = threePages();
    const PagedRows<int> shown = rows;
    rows.append(page);
    // Without as_const the non-const operator[] of the page would detach it, as its data is shared
    // with the list, and the addresses would differ even though nothing was copied on append.
    EXPECT_EQ(&rows[6], &std::as_const(page)[0]);
    EXPECT_EQ(&rows[0], &shown[0]);
    EXPECT_EQ(shown.size(), 6) << "a copy keeps the rows it had";
}

// A change touches only the list it is made on, however the pages are shared.
TEST(PagedRows, ChangesLeaveEveryOtherCopyAsItWas)
{
    const PagedRows<int> before = threePages();
    // The indexes aim at different places in the pages. Row 1 leaves its page with one row, row 2
    // is the whole of its page, and row 5 is the end of the list. After removeAt(2) the page of
    // the 3 is gone and index 2 must give 4.
    struct Case {
        const char *name;
        void (*change)(PagedRows<int> &);
        QList<int> after;
    } cases[] = {
        {"replace", [](PagedRows<int> &r) { r.replace(3, 40); }, {1, 2, 3, 40, 5, 6}},
        {"append a row", [](PagedRows<int> &r) { r << 7; }, {1, 2, 3, 4, 5, 6, 7}},
        {"remove in a page", [](PagedRows<int> &r) { r.removeAt(1); }, {1, 3, 4, 5, 6}},
        {"remove a page's only row", [](PagedRows<int> &r) { r.removeAt(2); }, {1, 2, 4, 5, 6}},
        {"remove the last", [](PagedRows<int> &r) { r.removeAt(5); }, {1, 2, 3, 4, 5}},
    };
    for (const Case &c : cases) {
        PagedRows<int> changed = before;
        c.change(changed);
        EXPECT_EQ(changed.toList(), c.after) << c.name;
        EXPECT_EQ(changed.size(), c.after.size()) << c.name;
        // Reading by index as well as through toList checks that rows behind the change are still
        // found at their new positions.
        for (qsizetype i = 0; i < changed.size(); ++i)
            EXPECT_EQ(changed[i], c.after[i]) << c.name << " at " << i;
        EXPECT_EQ(before.toList(), QList<int>({1, 2, 3, 4, 5, 6})) << c.name;
    }
    // With no page to add to, the row must open one itself.
    PagedRows<int> first;
    first << 1;
    EXPECT_EQ(first.toList(), QList<int>{1}) << "a row appended to no page starts one";
}

TEST(PagedRows, ListsOfTheSameRowsAreEqualHoweverPaged)
{
    const PagedRows<QString> onePage{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    PagedRows<QString> twoPages{QStringLiteral("a")};
    twoPages.append(QList<QString>{QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(onePage, twoPages);
    EXPECT_EQ(twoPages, QList<QString>({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Up to here the two lists differ in paging alone; now they have the same length and differ in
    // their last row. The comparison after it covers lists of different length.
    twoPages.replace(2, QStringLiteral("d"));
    EXPECT_NE(onePage, twoPages);
    EXPECT_NE(onePage, PagedRows<QString>{QStringLiteral("a")});
}

// Notes the thread that frees it: the rows of a list share one, so it goes with the list's last row.
struct FreedWhere {
    // A promise can be set once. The destructor runs once, when the last shared_ptr to this object
    // goes, and the future then holds the id of the thread that let it go.
    std::promise<std::thread::id> thread;
    ~FreedWhere() { thread.set_value(std::this_thread::get_id()); }
};

struct NotedRow {
    int id = 0;
    std::shared_ptr<FreedWhere> freed;
};

// The limit lies between 999 and 1000 rows: 999 are freed on the thread that drops them, 1000 on
// another.
TEST(PagedRows, TheLastHolderOfALongListFreesItOffTheLoop)
{
    struct Case {
        const char *name;
        int rows;
        std::function<void(PagedRows<NotedRow> &)> drop; // lets the list go
        bool aside;
    };
    // Each drop must leave no holder behind when it returns. In the third case clearing rows frees
    // nothing yet, because shown still shares the page; the rows go when shown leaves the
    // function, so a destructor is tested there and not the assignment.
    const Case cases[] = {
        {"a long list goes", 1000, [](PagedRows<NotedRow> &rows) { PagedRows<NotedRow> gone = std::move(rows); },
         true},
        {"a new search replaces a long list", 1000, [](PagedRows<NotedRow> &rows) { rows = PagedRows<NotedRow>(); },
         true},
        {"a long list shown by a model goes, then the model's copy", 2000,
         [](PagedRows<NotedRow> &rows) {
             PagedRows<NotedRow> shown;
             shown = rows;
             rows = PagedRows<NotedRow>();
         },
         true},
        {"a short list is freed where it goes", 999,
         [](PagedRows<NotedRow> &rows) { PagedRows<NotedRow> gone = std::move(rows); }, false},
    };
    for (const Case &c : cases) {
        auto freed = std::make_shared<FreedWhere>();
        std::future<std::thread::id> where = freed->thread.get_future();
        PagedRows<NotedRow> rows;
        QList<NotedRow> page;
        for (int i = 0; i < c.rows; ++i)
            page.append({i, freed});
        // Moved, so that the list is the page's sole holder. A copy left in page would keep the
        // rows alive beyond the drop.
        rows.append(std::move(page));
        // The test's own share goes before the drop; otherwise the object would outlive the rows
        // and the wait below would run out.
        freed.reset();
        c.drop(rows);
        // The freeing may happen on another thread after drop has returned, so the test waits for
        // it, but for no longer than ten seconds.
        ASSERT_EQ(where.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.name;
        EXPECT_EQ(where.get() != std::this_thread::get_id(), c.aside) << c.name;
    }
}

} // namespace
