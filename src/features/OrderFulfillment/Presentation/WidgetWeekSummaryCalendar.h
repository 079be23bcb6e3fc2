#pragma once

#include "WeekDayCardDelegate.h"
#include "core/utils/ScreenSize.h"
#include "features/OrderFulfillment/State/WidgetPWeekSummaryCalendar.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QListView;
class QStackedWidget;
class QToolButton;
class QVariantAnimation;
class WeekDayCardsModel;

// The week calendar above the fulfillment list: the "Today" strip, the week's seven day cards with their
// order counts between the previous- and next-week buttons. Every state the holder publishes is reported to
// `onWeekChanged` as (week start, selected day). Arrow keys move between the cards, Enter selects one.
class WidgetWeekSummaryCalendar : public QWidget {
    Q_OBJECT
public:
    using WeekChanged =
        std::function<void(std::optional<QDateTime> weekStart, std::optional<QDateTime> selected)>;

    WidgetWeekSummaryCalendar(ScreenSize screenSize, WeekChanged onWeekChanged, QWidget *parent = nullptr);

    // The card width and the names follow the class.
    void setScreenSize(ScreenSize screenSize);
    // The card width on the mobile layout for the calendar's available width.
    static qreal _mobileCardWidth(qreal width);
    // The cards' width and names for a class and the calendar's available width.
    static WeekDayCardDelegate::Look _cardLook(ScreenSize screenSize, qreal width);
    // Scrolls the strip so that day card `index` (0 Monday … 6 Sunday) stands in its middle.
    void scrollToItem(int index);
    const WeekDayCardDelegate::Look &look() const { return m_delegate->look(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPanel();
    QToolButton *arrowButton(const QString &icon, const QString &tip, const char *name);
    void layoutCards();
    void showState();
    void focusCard(int index);
    void select(const QModelIndex &index);

    ScreenSize m_screenSize;
    WeekChanged m_onWeekChanged;
    QPointer<ProviderContainer> m_run;
    WeekDayCardsModel *m_model;
    WeekDayCardDelegate *m_delegate;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_progress = nullptr;
    QWidget *m_panel = nullptr;
    QListView *m_days = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QVariantAnimation *m_scroll = nullptr;
    Watch<WidgetPWeekSummaryCalendar> m_holder;
};
