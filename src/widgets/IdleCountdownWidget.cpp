#include "IdleCountdownWidget.h"

IdleCountdownWidget::IdleCountdownWidget(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("idleCountdown"));
    m_remaining = ProviderContainer::current().watch(idleRemainingTimeProvider, this, [this] { render(); });
    render();
}

void IdleCountdownWidget::render()
{
    const AsyncValue<QString> &value = m_remaining->state();
    if (value.hasError()) {
        setStyleSheet({});
        setText(QStringLiteral("Error: ") + value.errorText());
    } else if (value.hasValue()) {
        setStyleSheet(QStringLiteral("color: white; font-size: 10px; font-weight: 700;"));
        setText(QStringLiteral("Time until idle: ") + value.value());
    } else {
        setStyleSheet({});
        setText(QStringLiteral("Calculating..."));
    }
}
