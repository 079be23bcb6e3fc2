#include "TestUtils.h"

#include "core/models/ApiException.h"
#include "core/models/ApiReply.h"
#include "lib/state/AsyncNotifier.h"
#include "lib/state/ProviderContainer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

struct Row {
    qint64 id = 0;
    QString name;
    bool operator==(const Row &) const = default;
};

QList<Row> readRows(const Json &rows)
{
    return JsonUtil::readEach<Row>(rows, "apiResponse", [](const Json &row) {
        JsonUtil::requireObject(row, QStringLiteral("row"));
        return Row{JsonUtil::readInt(row, "ID"), JsonUtil::readText(row, "Name")};
    });
}

Json rowsJson(int count)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back(
            Json{{"ID", i + 1}, {"Name", "Blast chiller " + std::to_string(i + 1) + " – Kühlraum"}});
    return rows;
}

ApiResult reply(const Json &rows, int status = 1)
{
    ApiResult result;
    result.BHGResposneBase = {status, QStringLiteral("OK"), QStringLiteral("The server's own words")};
    result.apiResponse = JsonUtil::dumpUtf8(rows);
    return result;
}

QList<Row> records(const ApiResult &result, ApiReply::Refusal refusal = ApiReply::Refusal::Raise)
{
    return TestUtils::await(ApiReply::records(result, refusal, readRows));
}

// A few rows are read at once; thousands (a reply of megabytes) on a worker. Both come back whole.
TEST(ApiReplyRecords, RowsArriveIntactAndInOrder)
{
    for (const int count : {0, 3, 20000}) {
        const QList<Row> rows = records(reply(rowsJson(count)));
        ASSERT_EQ(rows.size(), count);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(rows[i], (Row{i + 1, QStringLiteral("Blast chiller %1 – Kühlraum").arg(i + 1)})) << i;
    }
}

TEST(ApiReplyRecords, LargeReplyIsConvertedWhileTheLoopRuns)
{
    QSemaphore loopRan;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&loopRan] { loopRan.release(); });
    tick.start(1);
    int parts = 0;
    int partsOffTheLoop = 0;
    const auto convert = [&](const Json &json) {
        // On the loop's own thread this would wait in vain: no tick can come while it waits.
        ++parts;
        if (QThread::currentThread() != qApp->thread() && loopRan.tryAcquire(2, 30000))
            ++partsOffTheLoop;
        return readRows(json);
    };
    const QList<Row> rows =
        TestUtils::await(ApiReply::records(reply(rowsJson(5000)), ApiReply::Refusal::Raise, convert));
    EXPECT_GT(parts, 1);
    EXPECT_EQ(partsOffTheLoop, parts);
    EXPECT_EQ(rows.size(), 5000);
}

// A bad large reply gives the same plain error as a small one, raised where the caller awaits.
TEST(ApiReplyRecords, ErrorsOfALargeReplyAreThoseOfASmallOne)
{
    for (const int count : {2, 20000}) {
        SCOPED_TRACE(count);
        Json notObject = rowsJson(count);
        notObject[count / 2] = "not a row";
        const QString rowError = [&] {
            try {
                readRows(notObject);
            } catch (const JsonUtil::JsonReadError &e) {
                return QString::fromUtf8(e.what());
            }
            return QString();
        }();
        ASSERT_FALSE(rowError.isEmpty());
        try {
            records(reply(notObject));
            ADD_FAILURE() << "a bad row was read";
        } catch (const JsonUtil::JsonReadError &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), rowError);
        }

        ApiResult notJson = reply(rowsJson(count));
        notJson.apiResponse.chop(1);
        EXPECT_THROW(records(notJson), JsonUtil::JsonReadError);
        ApiResult notArray = reply(Json{{"rows", rowsJson(count)}});
        EXPECT_THROW(records(notArray), JsonUtil::JsonReadError);

        const ApiResult refused = reply(rowsJson(count), 0);
        try {
            records(refused);
            ADD_FAILURE() << "a refusal was read";
        } catch (const ApiException &e) {
            EXPECT_EQ(e.message(), QStringLiteral("The server's own words"));
        }
        EXPECT_TRUE(records(refused, ApiReply::Refusal::NoRows).isEmpty());
    }
}

// A list whose conversion is held until the test lets it go.
struct Held {
    QSemaphore started;
    QSemaphore release;
    std::atomic<bool> holding = false;
    std::atomic<bool> converted = false;
};

class HeldList : public AsyncNotifier<QList<Row>> {
public:
    explicit HeldList(std::shared_ptr<Held> held) : m_held(std::move(held)) {}

protected:
    QCoro::Task<QList<Row>> build() override
    {
        const auto convert = [held = m_held](const Json &json) {
            // The rows come in parts: the first holds the conversion.
            if (!held->holding.exchange(true)) {
                held->started.release();
                held->release.acquire();
            }
            QList<Row> rows = readRows(json);
            held->converted = true;
            return rows;
        };
        ApiResult large = reply(rowsJson(5000));
        co_return co_await ApiReply::records(std::move(large), ApiReply::Refusal::Raise, convert);
    }

private:
    std::shared_ptr<Held> m_held;
};

// The screen that watched the list closes while its reply is converted: the list's state goes with it, and
// the rows that come back later touch nothing (the sanitizer build catches any touch).
TEST(ApiReplyRecords, ListClosedWhileItsReplyIsConvertedIsNotTouched)
{
    ProviderContainer container;
    auto held = std::make_shared<Held>();
    const Provider<HeldList> heldProvider{
        "heldList", [held](ProviderContainer &) { return std::make_unique<HeldList>(held); }};
    QPointer<HeldList> closed;
    {
        auto list = container.watch(heldProvider);
        closed = list.operator->();
        ASSERT_TRUE(TestUtils::waitUntil([&] { return held->started.available() > 0; }));
        EXPECT_TRUE(list->state().isLoading());
    }
    EXPECT_FALSE(container.exists(heldProvider));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(closed.isNull());
    held->release.release();
    ASSERT_TRUE(TestUtils::waitUntil([&] { return held->converted.load(); }));
    QThreadPool::globalInstance()->waitForDone();

    // A new watch builds afresh and gets the rows. The first result reached the loop before this one did.
    held->holding = false;
    held->release.release();
    auto again = container.watch(heldProvider);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return again->state().hasValue(); }));
    EXPECT_EQ(again->state().value().size(), 5000);
}

} // namespace
