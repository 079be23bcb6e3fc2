/*
 * Sends made-up wheel and mouse events straight to a list's viewport and counts how often a
 * refresh is asked for. The helpers build single events and a whole drag; a table pairs a gesture
 * with the starting scroll position and the expected count. Each case runs on a new list of 100
 * rows, so no half-finished pull carries over to the next.
 */
#include "lib/ui/PullToRefresh.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

void wheel(QWidget *viewport, int delta)
{
    const QPointF at = viewport->rect().center();
    // Qt gives the wheel angle in eighths of a degree, so 120 is one notch of a common mouse and a
    // positive value turns up. The pixel delta stays empty, as from a plain wheel.
    QWheelEvent event(at, viewport->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(viewport, &event);
}

void mouse(QWidget *viewport, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // Qt expects a move to name no button of its own, while the held buttons tell that a drag is
    // going on. A release names the left button but no longer lists it as held.
    QMouseEvent event(type, at, viewport->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(viewport, &event);
}

void drag(QWidget *viewport, int dy)
{
    const QPoint from(50, 20);
    mouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The way is split in two moves, so the pull is seen growing before it reaches its full
    // length.
    mouse(viewport, QEvent::MouseMove, from + QPoint(0, dy / 2), Qt::LeftButton);
    mouse(viewport, QEvent::MouseMove, from + QPoint(0, dy), Qt::LeftButton);
    mouse(viewport, QEvent::MouseButtonRelease, from + QPoint(0, dy), Qt::NoButton);
}

} // namespace

TEST(PullToRefreshTest, OnlyAPullPastTheTopAsks)
{
    struct Case {
        const char *what;
        bool scrolledDown;
        std::function<void(QWidget *)> pull;
        int refreshes;
    };
    // The wheel cases put the threshold above one notch of 120 and at no more than two, 240. The
    // drag cases put it above half of pullDistance and at no more than the whole.
    const Case cases[] = {
        {"two wheel notches up at the top", false, [](QWidget *v) { wheel(v, 120), wheel(v, 120); }, 1},
        {"one notch", false, [](QWidget *v) { wheel(v, 120); }, 0},
        {"wheel turned on past the first pull", false,
         [](QWidget *v) {
             // Five notches add up to 600, more than twice what one request needs, yet they count
             // as one pull.
             for (int notch = 0; notch < 5; ++notch)
                 wheel(v, 120);
         },
         1},
        {"a notch down between two pulls", false,
         [](QWidget *v) {
             // Down and back up to the top, then a new pull.
             wheel(v, 240), wheel(v, -120), wheel(v, 240), wheel(v, 240);
         },
         2},
        {"wheel up within the content", true, [](QWidget *v) { wheel(v, 240); }, 0},
        {"content dragged down far enough", false, [](QWidget *v) { drag(v, PullToRefresh::pullDistance); },
         1},
        {"a short drag", false, [](QWidget *v) { drag(v, PullToRefresh::pullDistance / 2); }, 0},
        {"a drag within the content", true, [](QWidget *v) { drag(v, 2 * PullToRefresh::pullDistance); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QListWidget list;
        for (int row = 0; row < 100; ++row)
            list.addItem(QString::number(row));
        list.resize(200, 300);
        list.show();
        int refreshes = 0;
        QObject::connect(new PullToRefresh(&list), &PullToRefresh::refreshRequested, [&] { ++refreshes; });
        // Half way down there is still content above, so an upward turn or a downward drag must
        // not count as a pull. The maximum comes from the laid-out rows, which is why the list is
        // filled, sized and shown first.
        if (c.scrolledDown)
            list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum() / 2);
        c.pull(list.viewport());
        EXPECT_EQ(refreshes, c.refreshes);
    }
}
