// Start-up waits for the root window's first paint or for a limit, whichever comes first. Whichever end
// comes second must touch nothing that the wait has freed, even when both fall due in the same turn of the
// event loop (a first paint that runs past the limit).

#include "app/FirstPaintWatch.h"
#include "lib/zone/Zone.h"

#include "TestUtils.h"

#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A paint of `window` as the platform delivers one, through the application's event filters.
void paint(QWidget &window)
{
    QPaintEvent event(window.rect());
    QCoreApplication::sendEvent(&window, &event);
}

// Keeps the event loop from running until `deadline` has passed, as a long paint does.
void holdUntil(const QDeadlineTimer &deadline)
{
    while (!deadline.hasExpired())
        QThread::msleep(1);
}

// Drains what the loop has due now (posted events and expired timers), without waiting for more.
void drain()
{
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
}

struct Case {
    const char *name;
    bool paintFirst;       // the window paints before the limit runs out
    bool holdBeforeResume; // ... and the limit runs out before the loop gets to the paint's turn
};

TEST(FirstPaintWatchTest, WhicheverEndComesSecondTouchesNothing)
{
    const Case cases[] = {
        {"the paint, with the limit out before the loop turns", true, true},
        {"the paint, then the limit", true, false},
        {"the limit, then the paint", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        const auto limit = 30ms;
        const QDeadlineTimer limitOut(limit + 5ms);
        bool finished = false;
        Zone::spawn([](QWidget *window, std::chrono::milliseconds limit, bool &finished) -> QCoro::Task<> {
            co_await FirstPaintWatch::wait(window, limit);
            finished = true;
        }(&window, limit, finished));

        if (c.paintFirst) {
            paint(window);
            if (c.holdBeforeResume)
                holdUntil(limitOut);
            ASSERT_TRUE(TestUtils::waitUntil([&] { return finished; }));
            holdUntil(limitOut);
            drain();
        } else {
            ASSERT_TRUE(TestUtils::waitUntil([&] { return finished; }));
            paint(window);
            drain();
        }
        EXPECT_TRUE(finished);
    }
}

} // namespace
