#include "lib/zone/AfterQueuedPaints.h"

#include "TestUtils.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `onEvent` for each event of type User it gets.
class Receiver : public QObject {
public:
    explicit Receiver(std::function<void()> onEvent) : m_onEvent(std::move(onEvent)) {}

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_onEvent();
        return true;
    }

private:
    std::function<void()> m_onEvent;
};

// A paint queued before the wait (at the priority of Qt's update requests) is handled in an earlier pass
// of the loop than the wait's end: what the paint posts (a layout it asked for) comes before the wait ends.
TEST(AfterQueuedPaintsTest, ResumesInAPassAfterTheOneThatHandlesWhatWasQueued)
{
    QStringList order;
    Receiver posted([&] { order << QStringLiteral("posted by the paint"); });
    Receiver paint([&] {
        order << QStringLiteral("paint");
        QCoreApplication::postEvent(&posted, new QEvent(QEvent::User));
    });
    QCoreApplication::postEvent(&paint, new QEvent(QEvent::User), Qt::LowEventPriority);
    bool done = false;
    TestUtils::await([](QStringList &order, bool &done) -> QCoro::Task<> {
        co_await AfterQueuedPaints();
        order << QStringLiteral("resumed");
        done = true;
    }(order, done));
    ASSERT_TRUE(done);
    EXPECT_EQ(order, (QStringList{QStringLiteral("paint"), QStringLiteral("posted by the paint"),
                                  QStringLiteral("resumed")}));
}

TEST(AfterQueuedPaintsTest, RunsNothingForAContextDeletedBefore)
{
    bool ranForTheDeleted = false;
    bool ranForTheLiving = false;
    auto *gone = new QObject;
    QObject living;
    AfterQueuedPaints::call(gone, [&] { ranForTheDeleted = true; });
    AfterQueuedPaints::call(&living, [&] { ranForTheLiving = true; });
    delete gone;
    ASSERT_TRUE(TestUtils::waitUntil([&] { return ranForTheLiving; }));
    EXPECT_FALSE(ranForTheDeleted);
}

} // namespace
