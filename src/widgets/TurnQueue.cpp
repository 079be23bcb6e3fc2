#include "TurnQueue.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

// A zero-interval timer started while the loop runs timers fires on its next pass, after the timers and
// events already waiting; a queued call would run before them.
class Steps : public QObject {
public:
    explicit Steps(QObject *parent) : QObject(parent)
    {
        m_turn.setSingleShot(true);
        m_turn.setInterval(0);
        connect(&m_turn, &QTimer::timeout, this, &Steps::runNext);
    }

    void post(QObject *context, std::function<void()> step)
    {
        m_steps.append({context, std::move(step)});
        m_turn.start();
    }

private:
    void runNext()
    {
        while (!m_steps.isEmpty()) {
            auto [context, step] = m_steps.takeFirst();
            if (!context)
                continue;
            if (!m_steps.isEmpty())
                m_turn.start();
            step();
            return;
        }
    }

    QTimer m_turn;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_steps;
};

} // namespace

void TurnQueue::post(QObject *context, std::function<void()> step)
{
    static QPointer<Steps> steps;
    if (!steps)
        steps = new Steps(QCoreApplication::instance());
    steps->post(context, std::move(step));
}
