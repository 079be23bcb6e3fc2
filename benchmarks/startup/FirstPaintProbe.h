#pragma once

// Shared by both measured programs: once `window` (any window when null) has painted for the first time,
// prints "painted <CLOCK_REALTIME ns> <peak RSS kB>" and ends the process's event loop. Any widget of the
// window counts: a child that paints all of its area leaves the window itself no paint event.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget *window) : QObject(window), m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            (!m_window || static_cast<QWidget *>(watched)->window() == m_window)) {
            m_seen = true;
            // Report once this paint has been handled and flushed.
            QTimer::singleShot(0, [] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("painted %lld %ld\n", static_cast<long long>(ns), usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    bool m_seen = false;
};
