#include "FirstPaintWatch.h"

#include <QApplication>
#include <QCoroSignal>
#include <QCoroTimer>
#include <QWidget>

FirstPaintWatch::FirstPaintWatch(QWidget *window, std::chrono::milliseconds limit) : m_window(window)
{
    qApp->installEventFilter(this);
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, [this] {
        qApp->removeEventFilter(this);
        emit done();
    });
    m_limit.start(limit);
}

bool FirstPaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == m_window) {
        qApp->removeEventFilter(this);
        m_limit.stop();
        QTimer::singleShot(0, this, &FirstPaintWatch::done);
    }
    return false;
}

QCoro::Task<> FirstPaintWatch::wait(QWidget *window, std::chrono::milliseconds limit)
{
    if (!window)
        co_return;
    FirstPaintWatch watch(window, limit);
    // One signal for both ends: a wait with its own time-out would be resumed by the time-out and then
    // called once more by a paint already queued, after its frame is gone.
    co_await qCoro(&watch, &FirstPaintWatch::done);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}
