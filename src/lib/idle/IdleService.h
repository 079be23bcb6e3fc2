#pragma once

#include <QDateTime>
#include <QObject>

// The record of the last explicit user interaction (the PIN page and the appearance panel report theirs);
// the run's session owns one. It does not drive the idle sign-out: that is the IdleDetector's job.
class IdleService : public QObject {
    Q_OBJECT
public:
    explicit IdleService(QObject *parent = nullptr);

    void registerInteraction();
    QDateTime lastInteraction() const { return m_lastInteraction; }

private:
    QDateTime m_lastInteraction;
};
