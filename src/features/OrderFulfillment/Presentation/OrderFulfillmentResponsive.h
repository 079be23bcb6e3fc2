#pragma once

#include <QWidget>

class WidgetWeekSummaryCalendar;

// The fulfillment screen: for now the week calendar alone, at the top, made once the page has its width
// (its names follow the layout class it is made in).
class OrderFulfillmentResponsive : public QWidget {
    Q_OBJECT
public:
    explicit OrderFulfillmentResponsive(QWidget *parent = nullptr);

    WidgetWeekSummaryCalendar *calendar() const { return m_calendar; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    WidgetWeekSummaryCalendar *m_calendar = nullptr;
};
