#pragma once

#include "core/session/IdleRemainingTimeProvider.h"

#include <QLabel>

// One line with the time left before the idle sign-out (the drawer header shows it).
class IdleCountdownWidget : public QLabel {
    Q_OBJECT
public:
    explicit IdleCountdownWidget(QWidget *parent = nullptr);

    // The colour of its text (the drawer's foreground: it sits on the drawer's header).
    void setTextColor(const QColor &color);

private:
    void render();

    QColor m_color;
    Watch<IdleRemainingTimeNotifier> m_remaining;
};
