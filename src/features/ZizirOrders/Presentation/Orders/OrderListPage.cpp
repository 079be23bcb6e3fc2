/*
 * Builds the shared order list page and moves orders between its model, its frame and the detail
 * panel. List state comes in through showState(), which fills the model, while a tap leaves the
 * frame for _onTap(), which loads the order and hands it to select() or to a pushed page.
 * m_selected is the order in the panel, and select() sets it together with the marked row and the
 * panel. The constructor must not read listState(), which is still pure virtual there, so the
 * derived page makes the first showState() call.
 */
#include "OrderListPage.h"

#include "BottomNavBarZizirOrders.h"
#include "OrderCartButton.h"
#include "OrderDelegate.h"
#include "OrderDetailPanel.h"
#include "ZizirOrderView.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/models/ApiReply.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "features/ZizirOrders/State/OrderListModel.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/RegistryListFrame.h"
#include "widgets/ViewToggleBar.h"

#include <QPointer>
#include <QVBoxLayout>

OrderListPage::OrderListPage(Setup setup, QWidget *parent) : QWidget(parent)
{
    setObjectName(setup.objectName);
    CCommon::autoHideLoadingModal(this);

    m_model = new OrderListModel(this);
    // A second model keeps the placeholder orders apart from the loaded ones, so row numbers in
    // m_model always refer to the page's own list.
    auto *placeholders = new OrderListModel(this);
    placeholders->setItems(setup.placeholders);

    RegistryListFrame::Setup frame;
    frame.model = m_model;
    frame.placeholders = placeholders;
    frame.listDelegate = new OrderDelegate(OrderDelegate::Kind::ListTile);
    frame.gridDelegate = new OrderDelegate(OrderDelegate::Kind::ListTile); // orders have no grid
    frame.tableDelegate = new OrderDelegate(OrderDelegate::Kind::TableCell);
    frame.tableColumns = {{0, 2}, {0, 2}, {0, 2}, {0, 1}, {0, 2}, {0, 2}, {0, 2}};
    frame.tableRowHeight = OrderDelegate::tableRowHeight;
    frame.emptyIcon = QStringLiteral("receipt_long");
    frame.emptyText = QStringLiteral("No orders found");
    frame.emptyDetailIcon = QStringLiteral("touch_app");
    frame.emptyDetailText = QStringLiteral("Select an order to view details");
    frame.listWidth = 380;
    frame.narrowListWidth = 320;
    frame.modes = {RegistryViewMode::list, RegistryViewMode::table};
    m_frame = new RegistryListFrame(frame, this);

    m_toggle = new ViewToggleBar(QStringLiteral("orderView"), this);
    connect(m_toggle, &ViewToggleBar::modeChosen, this, [this](RegistryViewMode mode) {
        setViewMode(mode == RegistryViewMode::table ? OrderViewMode::table : OrderViewMode::list);
    });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarSubPage(QStringLiteral("Zizir Orders"), setup.subtitle, nullptr,
                                        {new OrderCartButton}, nullptr, this));
    if (setup.header)
        column->addWidget(setup.header);
    column->addWidget(m_toggle);
    column->addWidget(m_frame, 1);
    column->addWidget(new BottomNavBarZizirOrders({}, this));

    // The row number is checked against the model as it is now. The order goes to _onTap() by
    // value, so the coroutine keeps its own copy even if the list changes while it waits.
    connect(m_frame, &RegistryListFrame::rowTapped, this, Zone::wrap([this](int row, bool inPanel) {
                if (row < m_model->items().size())
                    Zone::spawn(_onTap(m_model->items().at(row), inPanel));
            }));
    // Drops only the stored order. Going through select() here would call back into the frame that
    // is sending the signal.
    connect(m_frame, &RegistryListFrame::selectionCleared, this, [this] { m_selected.reset(); });
    connect(m_frame, &RegistryListFrame::detailCloseRequested, this, [this] { select(std::nullopt); });
    connect(m_frame, &RegistryListFrame::nearEnd, this, [this] { loadMore(); });
}

void OrderListPage::showState()
{
    const BhgOrderPage &state = listState();
    m_model->showState(state);
    // A failed load shows as the empty list; its text is not shown.
    m_frame->setLoadState(state.isLoading);
    // New state can move the selected order to another row, so its row is looked up again by id;
    // -1 is passed when nothing is selected.
    m_frame->setSelectedRow(m_selected ? m_model->rowOf(m_selected->id) : -1);
}

void OrderListPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_toggle->setVisible(width() >= wideFrom);
}

void OrderListPage::setViewMode(OrderViewMode mode)
{
    m_mode = mode;
    const RegistryViewMode shown =
        mode == OrderViewMode::list ? RegistryViewMode::list : RegistryViewMode::table;
    m_toggle->setMode(shown);
    // Leaving the list mode closes the panel before the frame switches, so no selection is carried
    // into the table.
    if (mode != OrderViewMode::list)
        select(std::nullopt);
    m_frame->setViewMode(shown);
}

// Loads the tapped order by id before showing it, as the panel and the full page take the loaded
// order and not the list's copy. The page can be destroyed during the await, so members are used
// afterwards only once `self` is known to be set.
QCoro::Task<> OrderListPage::_onTap(BhgOrderModel order, bool loadInPanel)
{
    QPointer<OrderListPage> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Loading"));
    BhgOrderModel loaded;
    try {
        // The id is written into a small JSON filter: order 42 asks for {"ID":42}.
        QCoro::Task<BhgOrderModel> loading = ProviderContainer::current()
                                                 .read(bhgOrderViewProvider)
                                                 .loadOrder(QStringLiteral(R"({"ID":%1})").arg(order.id));
        loaded = co_await std::move(loading);
    } catch (const std::exception &e) {
        CCommon::dismissBusyOverlay();
        CCNotifiers(self).showErrorMessage(ApiReply::failureText(e));
        co_return;
    }
    // The overlay comes down before the page check, so it doesn't stay up when the page has gone.
    CCommon::dismissBusyOverlay();
    if (!self)
        co_return;
    // A load can finish without an exception and still be refused: any Status but 1 shows the
    // reply's message and leaves the current selection alone.
    if (loaded.bresp.Status != 1) {
        CCNotifiers(this).showErrorMessage(loaded.bresp.Message);
        co_return;
    }
    if (loadInPanel) {
        select(loaded);
    } else if (Navigator *navigator = AppNavigator::navigatorKey()) {
        navigator->push(new ZizirOrderView(loaded));
    }
}

void OrderListPage::select(std::optional<BhgOrderModel> order)
{
    m_selected = std::move(order);
    m_frame->setSelectedRow(m_selected ? m_model->rowOf(m_selected->id) : -1);
    if (!m_selected) {
        m_frame->setDetailPanel(nullptr);
        return;
    }
    m_frame->setDetailPanel(new OrderDetailPanel(
        *m_selected, [this] { select(std::nullopt); },
        [this] {
            // Runs when the button is pressed, not when the panel is made, so it checks m_selected
            // again: selectionCleared may have emptied it since.
            if (Navigator *navigator = AppNavigator::navigatorKey(); navigator && m_selected)
                navigator->push(new ZizirOrderView(*m_selected));
        }));
}

#include "moc_OrderListPage.cpp"
