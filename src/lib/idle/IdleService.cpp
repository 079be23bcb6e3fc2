#include "IdleService.h"

#include "lib/zone/Zone.h"

using std::chrono::milliseconds;

IdleService::IdleService(QObject *parent) : QObject(parent), m_lastInteraction(QDateTime::currentDateTime())
{
    m_stageTimer.setSingleShot(true);
    connect(&m_stageTimer, &QTimer::timeout, this, [this] {
        Zone::guard([this] {
            Q_EMIT idleEvent(IdleEvent{m_stages.at(m_pendingStage)});
            restartTimer();
        });
    });
}

void IdleService::registerInteraction()
{
    m_lastInteraction = QDateTime::currentDateTime();
    restartTimer();
}

// Waits for the first stage not yet reached since the last interaction.
void IdleService::restartTimer()
{
    m_stageTimer.stop();
    const milliseconds elapsed(m_lastInteraction.msecsTo(QDateTime::currentDateTime()));
    for (qsizetype i = 0; i < m_stages.size(); ++i) {
        if (m_stages.at(i).after > elapsed) {
            m_pendingStage = i;
            m_stageTimer.start(m_stages.at(i).after - elapsed);
            return;
        }
    }
}

#include "moc_IdleService.cpp"
