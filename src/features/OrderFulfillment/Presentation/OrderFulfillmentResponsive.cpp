/*
 * Shows the paged list of fulfillment orders with its calendar, search, filters and footer, and
 * opens the order that is chosen. User input becomes a load, filter or reset call on the list's
 * holder, and the holder's changes come back through showState(), which redraws the form.
 * m_filters is the form's working copy of the holder's filters and is sent by _applyFilters(). The
 * calendar is made by the first setScreenSize(), and its reports start the load for a week or day.
 * The coroutines test a QPointer to the form after their waits.
 */
#include "OrderFulfillmentResponsive.h"

#include "FulfillmentFilterSheet.h"
#include "FulfillmentListHeader.h"
#include "FulfillmentOrderDelegate.h"
#include "OrderFulfillmentOrderView.h"
#include "PaginationFooter.h"
#include "WidgetWeekSummaryCalendar.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/models/ApiReply.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/State/FulfillmentFilterRules.h"
#include "features/OrderFulfillment/State/OrderAssignment.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "features/ZizirOrders/State/OrderListModel.h"
#include "lib/ui/CurvedNavigationBar.h"
#include "lib/ui/SkeletonDelegate.h"
#include "lib/zone/Zone.h"
#include "widgets/ActiveFilterChipsBar.h"
#include "widgets/BrandLook.h"
#include "widgets/FilterToolbar.h"
#include "widgets/ListOpening.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The bottom bar's look, compact below 700 pixels.
struct OFNavStyle {
    static constexpr int compactBelow = 700;
    static CurvedNavigationBar::Metrics metrics(bool isCompact)
    {
        // Chosen for a form width up to 699; from 700 on the larger set below applies. Fields not
        // named keep the defaults of Metrics.
        if (isCompact)
            return {.height = 42,
                    .curveSize = 48,
                    .raise = 15,
                    .iconSize = 18,
                    .activeIconSize = 24,
                    .labelSize = 10};
        return {.height = 50, .curveSize = 80, .raise = 25, .activeIconSize = 40};
    }
};

// The values are page indexes of m_listArea, so buildListArea() must add its pages in this order.
enum ListPage { RowsPage, EmptyPage, ErrorPage };

// The centred message of an empty or failed list: an icon over a text.
QWidget *messagePanel(const QString &icon, QLabel *text, QWidget *extra = nullptr)
{
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->addStretch();
    auto *glyph = new QLabel(panel);
    BrandLook::setGlyph(glyph, icon, 48, BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    text->setParent(panel);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    if (extra)
        column->addWidget(extra, 0, Qt::AlignHCenter);
    column->addStretch();
    return panel;
}

} // namespace

OrderFulfillmentResponsive::OrderFulfillmentResponsive(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("orderFulfillment"));
    ProviderContainer &run = ProviderContainer::current();
    m_holder = run.watch(widgetPWeekSummaryListProvider, this, [this] { showState(); });
    // The holder's filters and search come back; the list keeps its page until the calendar reports.
    m_filters = m_holder->filters();
    // Each start() begins the 400 ms again, so keys pressed 100 ms apart lead to one request, 400
    // ms after the last of them.
    m_searchDebounce.setSingleShot(true);
    m_searchDebounce.setInterval(400);
    connect(&m_searchDebounce, &QTimer::timeout, this, [this] { _applyFilters(); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_toolbar = new FilterToolbar(
        QStringLiteral("Search orders…"), [this](const QString &) { _onSearchChanged(); },
        [this] { Zone::spawn(_showFilterSheet()); }, [this] { _clearFilters(); }, this);
    m_toolbar->searchField()->setText(m_filters.searchText);
    column->addWidget(m_toolbar);
    m_chips = new ActiveFilterChipsBar(this);
    column->addWidget(m_chips);

    m_scopeLine = new QWidget(this);
    auto *scopeRow = new QHBoxLayout(m_scopeLine);
    scopeRow->setContentsMargins(16, 4, 16, 4);
    auto *scopeIcon = new QLabel(m_scopeLine);
    BrandLook::setGlyph(scopeIcon, QStringLiteral("filter_list"), 16,
                        BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    scopeRow->addWidget(scopeIcon);
    m_scopeText = BrandLook::label({}, BrandLook::textFont(13, QFont::DemiBold),
                                   &AppColorScheme::onSurfaceVariant, this);
    m_scopeText->setObjectName(QStringLiteral("listScopeLabel"));
    scopeRow->addWidget(m_scopeText, 1);
    column->addWidget(m_scopeLine);

    column->addWidget(buildListArea(), 1);
    m_footer = new PaginationFooter(this);
    connect(m_footer, &PaginationFooter::pageChosen, this, [this](int page) { _goToPage(page); });
    column->addWidget(m_footer);

    m_bar = new CurvedNavigationBar({{QStringLiteral("home"), QStringLiteral("Home"), {}},
                                     {QStringLiteral("checklist"), QStringLiteral("My Tasks"), {}},
                                     {QStringLiteral("add"), QStringLiteral("Add"), {}}},
                                    this);
    m_bar->setObjectName(QStringLiteral("fulfillmentBottomBar"));
    connect(m_bar, &CurvedNavigationBar::tapped, this,
            [](int index) { qDebug().noquote() << QStringLiteral("click index=%1").arg(index); });
    column->addWidget(m_bar);
    // Draws the holder's present state at once. It must follow the building of the list, chips,
    // scope line, toolbar and footer, as it writes to all of them.
    showState();
}

OrderFulfillmentResponsive::~OrderFulfillmentResponsive()
{
    m_searchDebounce.stop();
}

QWidget *OrderFulfillmentResponsive::buildListArea()
{
    m_listArea = new QStackedWidget(this);
    m_listArea->setObjectName(QStringLiteral("fulfillmentListArea"));

    auto *rowsPage = new QWidget;
    auto *rowsColumn = new QVBoxLayout(rowsPage);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    m_header = new FulfillmentListHeader(rowsPage);
    rowsColumn->addWidget(m_header);
    m_rows = new QListView(rowsPage);
    m_rows->setObjectName(QStringLiteral("fulfillmentOrders"));
    m_rows->setFrameShape(QFrame::NoFrame);
    m_rows->setMouseTracking(true);
    // The view measures one row and takes that size for the rest, so the delegate must give all
    // rows the same height.
    m_rows->setUniformItemSizes(true);
    m_rows->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rows->viewport()->setCursor(Qt::PointingHandCursor);
    m_model = new OrderListModel(this);
    m_placeholders = new OrderListModel(this);
    m_placeholders->setItems(OrderListModel::placeholders(2));
    // The delegate gets a function, not a number, so it reads the page that is current when it
    // asks.
    m_delegate = new FulfillmentOrderDelegate([this] { return m_holder->state().page; }, this);
    // The skeleton wraps the real delegate and is the one the view knows, so showState() can
    // switch between the two looks with setActive() alone.
    m_skeleton = new SkeletonDelegate(m_delegate, this);
    m_skeleton->attach(m_rows);
    m_rows->setItemDelegate(m_skeleton);
    m_rows->setModel(m_model);
    ListOpening::follow(m_rows, [this](const QModelIndex &index) {
        // During a load the view shows placeholder rows, whose index says nothing about m_model;
        // at() could then pick a wrong order or go out of range.
        if (!m_skeleton->isActive())
            Zone::spawn(openOrder(m_model->items().at(index.row())));
    });
    // The header is told whether rows have moved beneath it: a value of 0 means the list is at its
    // top.
    connect(m_rows->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { m_header->setScrolledUnder(value > 0); });
    rowsColumn->addWidget(m_rows, 1);
    m_listArea->addWidget(rowsPage);

    auto *empty =
        BrandLook::label(QStringLiteral("No Orders Found"), BrandLook::textFont(22, QFont::DemiBold),
                         &AppColorScheme::onSurfaceVariant);
    empty->setObjectName(QStringLiteral("noOrdersLabel"));
    m_listArea->addWidget(messagePanel(QStringLiteral("inbox"), empty));

    m_errorText = BrandLook::label({}, BrandLook::textFont(15), &AppColorScheme::error);
    m_errorText->setObjectName(QStringLiteral("listErrorText"));
    auto *retry = new QPushButton(QStringLiteral("Retry"));
    retry->setObjectName(QStringLiteral("listRetryButton"));
    retry->setProperty("role", "outlined");
    // The page number is read at the press, so the retry asks for the page the state holds then.
    connect(retry, &QPushButton::clicked, this,
            [this] { Zone::spawn(m_holder->loadPage(m_holder->state().page)); });
    m_listArea->addWidget(messagePanel(QStringLiteral("error_outline"), m_errorText, retry));
    return m_listArea;
}

// The first call creates the calendar; later ones only pass the new width class on to it.
void OrderFulfillmentResponsive::setScreenSize(ScreenSize screenSize)
{
    if (m_calendar) {
        m_calendar->setScreenSize(screenSize);
        return;
    }
    // The calendar picks its day and month names once, so it waits for the page's first width class.
    m_calendar = new WidgetWeekSummaryCalendar(
        screenSize, [this](auto weekStart, auto selected) { _onWeekChanged(weekStart, selected); }, this);
    // Index 0 puts the calendar above the toolbar, which was added first. The cast relies on the
    // constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_calendar);
}

// Redraws everything that depends on the holder's state or on m_filters. It is called by the watch
// and also directly, after a change that the state does not know of.
void OrderFulfillmentResponsive::showState()
{
    const PaginatedState<BhgOrderModel> &state = m_holder->state();
    const bool loading = state.isLoading;
    m_skeleton->setActive(loading);
    m_rows->setModel(loading ? m_placeholders : m_model);
    // The real rows are refreshed only when no load is running; until then m_model keeps the
    // earlier ones, out of sight behind the placeholders.
    if (!loading)
        m_model->setItems(state.items, state.revision);
    // A failed load's rows belong to the scope before it: the error stands in their place.
    if (loading)
        m_listArea->setCurrentIndex(RowsPage);
    else if (state.error)
        m_listArea->setCurrentIndex(ErrorPage);
    else
        m_listArea->setCurrentIndex(state.items.isEmpty() ? EmptyPage : RowsPage);
    m_errorText->setText(state.error.value_or(QString()));
    m_scopeText->setText(m_listScopeLabel);
    // The line is absent during a load and until the calendar has reported a first week or day.
    m_scopeLine->setVisible(!loading && !m_listScopeLabel.isEmpty());
    PaginationFooterState footer = PaginationFooterState::of(state.page, int(state.totalCount), loading);
    // The footer counts the rows: it goes with them.
    footer.visible = footer.visible && m_listArea->currentIndex() != ErrorPage;
    m_footer->setState(footer);
    m_toolbar->setActiveFilterCount(_activeFilterCount());
    _buildActiveChips();
}

void OrderFulfillmentResponsive::_buildActiveChips()
{
    QList<QWidget *> chips;
    for (const FulfillmentFilterRules::Chip &chip :
         FulfillmentFilterRules::activeChips(m_filters, m_assignableUsers)) {
        // Copied because the handler runs long after `chip`, which lives for one turn of the loop.
        // Removing a filter changes m_filters first and then sends the whole set.
        const FulfillmentFilterRules::ChipKind kind = chip.kind;
        chips << new ActiveFilterChip(chip.label, [this, kind] {
            FulfillmentFilterRules::removeChip(m_filters, kind);
            _applyFilters();
        });
    }
    m_chips->setChips(chips);
}

int OrderFulfillmentResponsive::_activeFilterCount() const
{
    return FulfillmentFilterRules::activeFilterCount(m_filters);
}

// Sends the filters together with the text now in the search field. Stopping the timer keeps a
// pending search from sending the same text again, and words typed just before a filter change go
// along with it.
void OrderFulfillmentResponsive::_applyFilters()
{
    m_searchDebounce.stop();
    m_filters.searchText = m_toolbar->searchField()->text();
    Zone::spawn(m_holder->applyFilters(m_filters));
}

void OrderFulfillmentResponsive::_onSearchChanged()
{
    m_searchDebounce.start();
}

// Clears the form's own copy and the search field as well, so that neither brings an old filter
// back with the next _applyFilters().
void OrderFulfillmentResponsive::_clearFilters()
{
    m_filters = {};
    m_toolbar->searchField()->clear();
    Zone::spawn(m_holder->resetFilters());
}

void OrderFulfillmentResponsive::_goToPage(int page)
{
    Zone::spawn(m_holder->loadPage(page));
    // With no start value set, the scroll begins wherever the list stands and runs to the top in
    // 300 ms. The animation deletes itself when it stops, or goes with m_rows.
    auto *toTop = new QPropertyAnimation(m_rows->verticalScrollBar(), "value", m_rows);
    toTop->setDuration(300);
    toTop->setEasingCurve(QEasingCurve::OutCubic);
    toTop->setEndValue(0);
    toTop->start(QAbstractAnimation::DeleteWhenStopped);
}

// Turns the calendar's choice into a request and a scope label. Dates go out as yyyy-MM-dd,
// without a time, and a missing one is left out of the request.
void OrderFulfillmentResponsive::_onWeekChanged(std::optional<QDateTime> weekStart,
                                                std::optional<QDateTime> selected)
{
    Json params = Json::object();
    if (weekStart)
        params["dateWeekStart"] = JsonUtil::toStd(weekStart->toString(QStringLiteral("yyyy-MM-dd")));
    if (selected)
        params["selectedDate"] = JsonUtil::toStd(selected->toString(QStringLiteral("yyyy-MM-dd")));
    // With neither a week nor a day there is nothing to ask for: the list and its label stay as
    // they are.
    if (!weekStart && !selected)
        return;
    Zone::spawn(m_holder->loadInitial(JsonUtil::dump(params)));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // A chosen day decides the label even when a week came with it, though the request has both. 4
    // March 2025 reads "Tue, Mar 4" whatever the system's language.
    if (selected) {
        m_listScopeLabel =
            QStringLiteral("Showing list for ") + english.toString(selected->date(), "ddd, MMM d");
    } else {
        // The year is that of the week's seventh day, as a week can straddle the new year: Monday
        // 30 December 2024 plus 6 days is 5 January 2025, and its ISO week number is 1, so the
        // label reads "2025 (Week #1)".
        const QDate start = weekStart->date();
        m_listScopeLabel = QStringLiteral("Showing list for %1 (Week #%2)")
                               .arg(start.addDays(6).year())
                               .arg(start.weekNumber());
    }
    // The label is the form's own and not part of the holder's state, so setting it triggers no
    // redraw by itself.
    showState();
}

// Loads the chosen order into the shared state that the order page watches, then pushes that page.
// The order is taken by value because the list's rows may be replaced during the wait.
QCoro::Task<> OrderFulfillmentResponsive::openOrder(BhgOrderModel order)
{
    QPointer<OrderFulfillmentResponsive> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Loading"));
    BhgOrderModel loaded;
    QString failure;
    try {
        const QString request = JsonUtil::dump(Json{{"ID", order.id}});
        QCoro::Task<BhgOrderModel> loading =
            ProviderContainer::current().read(bhgOrderViewProvider).loadOrder(request);
        loaded = co_await std::move(loading);
        // A reply can arrive and still be a refusal: any status but 1 has its message shown in
        // place of the page.
        if (loaded.bresp.Status != 1)
            failure = loaded.bresp.Message;
    } catch (const std::exception &e) {
        failure = ApiReply::failureText(e);
    }
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    if (!failure.isNull()) {
        CCNotifiers(this).showErrorMessage(failure);
        co_return;
    }
    // If the reply has another id, such as the 0 of a blank order, the page is opened with the
    // list's own order. It then finds no match in the state and shows that the order was not
    // found.
    if (Navigator *navigator = AppNavigator::navigatorKey())
        navigator->push(new OrderFulfillmentOrderView(loaded.id == order.id ? loaded : order));
}

QCoro::Task<> OrderFulfillmentResponsive::_loadAssignableUsers()
{
    // A list that has once arrived is kept for the form's life. An empty one is asked for again,
    // unless a request is already on its way.
    if (!m_assignableUsers.isEmpty() || m_isLoadingUsers)
        co_return;
    QPointer<OrderFulfillmentResponsive> self(this);
    m_isLoadingUsers = true;
    QList<MobileUserModel> users;
    try {
        QCoro::Task<QList<MobileUserModel>> listing = OrderAssignment::assignableUsers();
        users = co_await std::move(listing);
    } catch (const std::exception &) {
        // A refused or unreadable list offers "All users" alone; the next opening asks again.
    }
    if (!self)
        co_return;
    m_assignableUsers = users;
    m_isLoadingUsers = false;
    // The chips take the users as input, so they are built again now that the list is there.
    _buildActiveChips();
}

QCoro::Task<> OrderFulfillmentResponsive::_showFilterSheet()
{
    // One sheet at a time: a press while the users load or a sheet is open opens nothing more.
    if (m_sheetOpen)
        co_return;
    QPointer<OrderFulfillmentResponsive> self(this);
    // Set before the first wait, so a second press during the loading of the users already finds
    // it.
    m_sheetOpen = true;
    co_await _loadAssignableUsers();
    if (!self || !isVisible()) {
        // The form is still there but hidden, so the flag must be cleared; otherwise the early
        // return above would block the sheet from then on.
        if (self)
            m_sheetOpen = false;
        co_return;
    }
    QCoro::Task<std::optional<WeekSummaryListFilters>> sheet =
        FulfillmentFilterSheet::show(this, m_filters, m_assignableUsers);
    const std::optional<WeekSummaryListFilters> applied = co_await std::move(sheet);
    if (!self)
        co_return;
    m_sheetOpen = false;
    // No value means the sheet was left without applying, so the filters stay and nothing is
    // loaded.
    if (!applied)
        co_return;
    // The sheet's answer replaces m_filters as a whole, so the search text is carried over;
    // _applyFilters() then refreshes it from the field.
    const QString search = m_filters.searchText;
    m_filters = *applied;
    m_filters.searchText = search;
    _applyFilters();
}

void OrderFulfillmentResponsive::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Goes by the form's own width at each resize, independently of the width class given to
    // setScreenSize().
    m_bar->setMetrics(OFNavStyle::metrics(width() < OFNavStyle::compactBelow));
}

#include "moc_OrderFulfillmentResponsive.cpp"
