#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>

// A stage of inactivity the service can announce: after `after` without interaction.
struct IdleStage {
    std::chrono::milliseconds after{0};
};

// What the service announces when a stage is reached.
struct IdleEvent {
    IdleStage stage;
};

// The record of the last explicit user interaction (the PIN page and the appearance panel report theirs);
// the run's session owns one. It does not drive the idle sign-out: that is the IdleDetector's job.
class IdleService : public QObject {
    Q_OBJECT
public:
    explicit IdleService(QObject *parent = nullptr);

    void registerInteraction();
    QDateTime lastInteraction() const { return m_lastInteraction; }

Q_SIGNALS:
    void idleEvent(const IdleEvent &event);

private:
    void restartTimer();

    QDateTime m_lastInteraction;
    QList<IdleStage> m_stages;
    QTimer m_stageTimer;
    qsizetype m_pendingStage = 0;
};
