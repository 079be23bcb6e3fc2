#include "OrderFulfillmentResponsive.h"

#include "WidgetWeekSummaryCalendar.h"

#include <QResizeEvent>
#include <QVBoxLayout>

OrderFulfillmentResponsive::OrderFulfillmentResponsive(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderFulfillment"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
}

void OrderFulfillmentResponsive::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const ScreenSize size = screenSizeOf(event->size().width());
    if (m_calendar) {
        m_calendar->setScreenSize(size);
        return;
    }
    m_calendar =
        new WidgetWeekSummaryCalendar(size, [](std::optional<QDateTime>, std::optional<QDateTime>) {});
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_calendar);
}

#include "moc_OrderFulfillmentResponsive.cpp"
