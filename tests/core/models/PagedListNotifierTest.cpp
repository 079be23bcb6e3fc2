#include "TestUtils.h"

#include "core/models/PagedListNotifier.h"
#include "core/models/PaginatedState.h"
#include "lib/zone/Zone.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

struct PagedRow {
    qint64 id = 0;
    QString name;
    bool operator==(const PagedRow &) const = default;
};

// Where the list's rows were made, and a gate a case may hold them at.
std::atomic<int> rowPartsOnTheLoop = 0;
std::atomic<int> rowPartsOffTheLoop = 0;
std::atomic<bool> holdReading = false;
QSemaphore readingHeld;
QSemaphore readingGoesOn;

QList<PagedRow> readPagedRows(const Json &rows)
{
    const bool onTheLoop = QThread::currentThread() == qApp->thread();
    ++(onTheLoop ? rowPartsOnTheLoop : rowPartsOffTheLoop);
    if (!onTheLoop && holdReading.exchange(false)) {
        readingHeld.release();
        readingGoesOn.acquire();
    }
    return JsonUtil::readEach<PagedRow>(rows, "apiResponse", [](const Json &row) {
        JsonUtil::requireObject(row, QStringLiteral("row"));
        return PagedRow{JsonUtil::readInt(row, "ID"), JsonUtil::readText(row, "Name")};
    });
}

// A paged list whose server answers with the reply a case sets.
class RowList : public PagedListNotifier<PaginatedState<PagedRow>> {
public:
    RowList() : PagedListNotifier(&readPagedRows) {}
    QCoro::Task<> loadMore() { return loadNextPage(QStringLiteral("{}")); }
    ApiResult reply;

protected:
    QCoro::Task<ApiResult> select(QString) override { co_return reply; }
};

ApiResult pagedReply(qint64 firstId, int count, int status = 1)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back(Json{{"ID", firstId + i}, {"Name", "Blast chiller – Kühlraum " + std::to_string(i)}});
    ApiResult result;
    result.BHGResposneBase = {status, QStringLiteral("OK"), QStringLiteral("The server's own words")};
    result.apiResponse = JsonUtil::dumpUtf8(rows);
    return result;
}

class PagedListNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rowPartsOnTheLoop = 0;
        rowPartsOffTheLoop = 0;
    }
};

// A reply of thousands of rows (hundreds of kilobytes) is made into records on a worker, a first page and a
// further page alike; the rows arrive whole and in order. A page of 20 is read at once.
TEST_F(PagedListNotifierTest, LargeRepliesAreMadeIntoRecordsOffTheLoop)
{
    RowList list;
    list.reply = pagedReply(1, 6000);
    TestUtils::await(list.loadInitial(QStringLiteral("{}")));
    list.reply = pagedReply(6001, 6000);
    // Anything but a page of 20 ends the paging; a full page lets the next one be asked for.
    list.updateState([](PaginatedState<PagedRow> &state) { state.hasMore = true; });
    TestUtils::await(list.loadMore());
    EXPECT_EQ(rowPartsOnTheLoop, 0);
    EXPECT_GT(rowPartsOffTheLoop, 2);
    const PaginatedState<PagedRow> &state = list.state();
    ASSERT_FALSE(state.error.has_value()) << state.error->toStdString();
    ASSERT_EQ(state.items.size(), 12000);
    for (qsizetype i = 0; i < state.items.size(); ++i)
        ASSERT_EQ(state.items.at(i).id, i + 1) << i;
    EXPECT_EQ(state.items.at(11999).name, QStringLiteral("Blast chiller – Kühlraum 5999"));

    rowPartsOffTheLoop = 0;
    list.reply = pagedReply(1, 20);
    TestUtils::await(list.loadInitial(QStringLiteral("{}")));
    EXPECT_EQ(list.state().items.size(), 20);
    EXPECT_TRUE(list.state().hasMore);
    EXPECT_EQ(rowPartsOffTheLoop, 0);
}

// A large refusal or unreadable reply ends as a small one does: the server's words, or the plain sentence.
TEST_F(PagedListNotifierTest, ALargeReplyFailsAsASmallOne)
{
    RowList list;
    list.reply = pagedReply(1, 6000, 0);
    TestUtils::await(list.loadInitial(QStringLiteral("{}")));
    EXPECT_EQ(list.state().error, QStringLiteral("The server's own words"));

    ApiResult unreadable = pagedReply(1, 6000);
    unreadable.apiResponse.chop(1);
    list.reply = unreadable;
    TestUtils::await(list.loadInitial(QStringLiteral("{}")));
    EXPECT_EQ(list.state().error, ApiReply::unreadableReply);
    EXPECT_TRUE(list.state().items.isEmpty());
    EXPECT_FALSE(list.state().isLoading);
}

// The list may go while its rows are made on a worker: the work ends and nothing is published into it.
TEST_F(PagedListNotifierTest, AListGoneWhileItsRowsAreMadeIsLeftAlone)
{
    auto list = std::make_unique<RowList>();
    list->reply = pagedReply(1, 6000);
    holdReading = true;
    bool ended = false;
    Zone::spawn([](RowList &rows, bool &done) -> QCoro::Task<> {
        co_await rows.loadInitial(QStringLiteral("{}"));
        done = true;
    }(*list, ended));
    ASSERT_TRUE(TestUtils::waitUntil([] { return readingHeld.tryAcquire(); }));
    list.reset();
    readingGoesOn.release();
    EXPECT_TRUE(TestUtils::waitUntil([&ended] { return ended; }));
}

} // namespace
