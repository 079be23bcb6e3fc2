/*
 * Shows the state of the idle time provider as text, redrawn by render() at each change the watch
 * reports.
 */
#include "IdleCountdownWidget.h"

#include "core/theme/AppThemeBuilder.h"

IdleCountdownWidget::IdleCountdownWidget(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("idleCountdown"));
    QFont small = font();
    small.setPixelSize(10);
    small.setBold(true);
    setFont(small);
    // render() reads through m_remaining, so the watch must be assigned first. The direct call
    // after it fills the label without waiting for a change.
    m_remaining = ProviderContainer::current().watch(idleRemainingTimeProvider, this, [this] { render(); });
    render();
}

void IdleCountdownWidget::setTextColor(const QColor &color)
{
    m_color = color;
    setStyleSheet(QStringLiteral("color: %1;").arg(AppThemeBuilder::css(color)));
}

void IdleCountdownWidget::render()
{
    const AsyncValue<QString> &value = m_remaining->state();
    // The error is tested first, so it wins over a value if the state has both. With neither, the
    // time is still being worked out.
    if (value.hasError())
        setText(QStringLiteral("Error: ") + value.errorText());
    else if (value.hasValue())
        setText(QStringLiteral("Time until idle: ") + value.value());
    else
        setText(QStringLiteral("Calculating..."));
}

#include "moc_IdleCountdownWidget.cpp"
