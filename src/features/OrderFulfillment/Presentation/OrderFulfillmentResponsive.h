#pragma once

#include "core/utils/ScreenSize.h"
#include "features/Auth/Model/MobileUserModel.h"
#include "features/OrderFulfillment/State/WidgetPWeekSummaryList.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

class ActiveFilterChipsBar;
class CurvedNavigationBar;
class FilterToolbar;
class FulfillmentListHeader;
class FulfillmentOrderDelegate;
class OrderListModel;
class PaginationFooter;
class QLabel;
class QListView;
class QStackedWidget;
class SkeletonDelegate;
class WidgetWeekSummaryCalendar;

// The fulfillment list's one form: the week calendar, the search row with "Filters", the active filter
// chips, the line naming the shown week or day, the page's orders (a table from 900 wide, compact rows
// below), the page footer and the curved bottom bar. The list itself, its filters and its page live in
// the holder (WidgetPWeekSummaryList); the form keeps the screen's copy of the filters, which it hands
// over on every change. While the holder's last load failed, the list area shows that error and a retry.
class OrderFulfillmentResponsive : public QWidget {
    Q_OBJECT
public:
    explicit OrderFulfillmentResponsive(QWidget *parent = nullptr);
    ~OrderFulfillmentResponsive() override;

    // The first width class makes the calendar, later ones it follows; the list's own switches measure
    // the width it gets.
    void setScreenSize(ScreenSize screenSize);
    WidgetWeekSummaryCalendar *calendar() const { return m_calendar; }
    const WeekSummaryListFilters &filters() const { return m_filters; }
    QString listScopeLabel() const { return m_listScopeLabel; }
    // Tests shorten the wait after the last keystroke.
    void setSearchDelay(std::chrono::milliseconds delay) { m_searchDebounce.setInterval(delay); }

    void _applyFilters();
    void _clearFilters();
    void _goToPage(int page);
    int _activeFilterCount() const;
    QCoro::Task<> _loadAssignableUsers();
    QCoro::Task<> _showFilterSheet();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildListArea();
    void _onSearchChanged();
    void _onWeekChanged(std::optional<QDateTime> weekStart, std::optional<QDateTime> selected);
    void _buildActiveChips();
    void showState();
    QCoro::Task<> openOrder(BhgOrderModel order);

    WeekSummaryListFilters m_filters; // the screen's copy; its search text is the field's
    QList<MobileUserModel> m_assignableUsers;
    bool m_isLoadingUsers = false;
    bool m_sheetOpen = false;
    QString m_listScopeLabel;
    QTimer m_searchDebounce;
    Watch<WidgetPWeekSummaryList> m_holder;

    WidgetWeekSummaryCalendar *m_calendar = nullptr;
    FilterToolbar *m_toolbar;
    ActiveFilterChipsBar *m_chips;
    QWidget *m_scopeLine;
    QLabel *m_scopeText;
    QStackedWidget *m_listArea;
    FulfillmentListHeader *m_header;
    QListView *m_rows;
    OrderListModel *m_model;
    OrderListModel *m_placeholders;
    FulfillmentOrderDelegate *m_delegate;
    SkeletonDelegate *m_skeleton;
    QLabel *m_errorText;
    PaginationFooter *m_footer;
    CurvedNavigationBar *m_bar;
};
