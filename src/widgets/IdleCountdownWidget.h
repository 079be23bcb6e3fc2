#pragma once

#include "core/session/IdleRemainingTimeProvider.h"

#include <QLabel>

// One line with the time left before the idle sign-out (the drawer header shows it).
class IdleCountdownWidget : public QLabel {
    Q_OBJECT
public:
    explicit IdleCountdownWidget(QWidget *parent = nullptr);

private:
    void render();

    Watch<IdleRemainingTimeNotifier> m_remaining;
};
