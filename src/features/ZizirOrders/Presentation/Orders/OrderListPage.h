#pragma once

#include "features/ZizirOrders/Model/BhgOrderEnums.h"
#include "features/ZizirOrders/State/BhgOrderListProviders.h"
#include "lib/zone/Zone.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class OrderListModel;
class ViewToggleBar;
class RegistryListFrame;

// The order list that the four store-order list pages share: under the app bar ("Zizir Orders" over the
// page's subtitle, the cart button) the page's header, the "List" / "Table" switch from a width of 700,
// then the orders of the page's list state: a list below 700; from 700 a list (320 wide, 380 from 900)
// beside the selected order's panel, or a table. The first page loads under the skeleton; a further page
// is asked for near the end and shows as a last loading row. A tap loads the order in full and shows it
// in the panel (wide list) or on ZizirOrderView above the shell. The store-order bar closes the page.
class OrderListPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideFrom = 700;

    struct Setup {
        QString objectName;
        QString subtitle;
        QList<BhgOrderModel> placeholders;
        QWidget *header = nullptr; // the page takes it
    };

    RegistryListFrame *frame() const { return m_frame; }
    OrderListModel *model() const { return m_model; }
    ViewToggleBar *viewToggleBar() const { return m_toggle; }
    OrderViewMode viewMode() const { return m_mode; }
    const std::optional<BhgOrderModel> &selected() const { return m_selected; }

protected:
    explicit OrderListPage(Setup setup, QWidget *parent = nullptr);

    virtual const BhgOrderPage &listState() const = 0;
    virtual void loadMore() = 0;
    // Shows the list state; the pages call it on every change.
    void showState();

    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> _onTap(BhgOrderModel order, bool loadInPanel);
    void select(std::optional<BhgOrderModel> order);
    void setViewMode(OrderViewMode mode);

    OrderViewMode m_mode = OrderViewMode::list;
    std::optional<BhgOrderModel> m_selected;
    OrderListModel *m_model;
    RegistryListFrame *m_frame;
    ViewToggleBar *m_toggle;
};

// An order list page over the list of `provider`.
template <typename List> class OrderListPageOf : public OrderListPage {
public:
    OrderListPageOf(const Provider<List> &provider, Setup setup, QWidget *parent = nullptr)
        : OrderListPage(std::move(setup), parent)
    {
        m_list = ProviderContainer::current().watch(provider, this, [this] { showState(); });
        showState();
    }

protected:
    const BhgOrderPage &listState() const override { return m_list->state(); }
    // In the first page's order.
    void loadMore() override { Zone::spawn(m_list->loadMore(m_list->filter())); }

private:
    Watch<List> m_list;
};
