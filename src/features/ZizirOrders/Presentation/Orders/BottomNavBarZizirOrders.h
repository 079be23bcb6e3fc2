#pragma once

#include "features/ZizirOrders/State/BhgOrderListProviders.h"
#include "features/ZizirOrders/State/SelectedZizirOrderPage.h"
#include "lib/ui/CurvedNavigationBar.h"

#include <QWidget>

#include <functional>

// The tab styles of the store-order bar: small below 700, wide from 700.
struct StyleBotNavBarSmall {
    static constexpr CurvedNavigationBar::Metrics metrics{
        .height = 42, .curveSize = 48, .raise = 15, .iconSize = 18, .activeIconSize = 24, .labelSize = 10};
};
struct StyleBotNavBarWide {
    static constexpr CurvedNavigationBar::Metrics metrics{
        .height = 50, .curveSize = 80, .raise = 25, .iconSize = 20, .activeIconSize = 40, .labelSize = 15};
};

// The bottom bar of the store-order pages: one tab per store-order page the profile may view up to the
// completed list (SelectedZizirOrderPage::tabs), "Pending" and "Shipped" badged with the server's count of
// their orders. With fewer than two store-order pages it is an empty box of no size. The highlighted tab
// follows selectedZizirOrderPage (the first tab for a page without one); a tap shows its page.
class BottomNavBarZizirOrders : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideFrom = 700;

    explicit BottomNavBarZizirOrders(std::function<void(int)> onTap = {}, QWidget *parent = nullptr);

    // The badge text of a count: one blank on each side.
    static QString badgeWidget(const QString &count);

    // Null when the bar is the empty box.
    CurvedNavigationBar *bar() const { return m_bar; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyStyle();
    void showBadges();

    std::function<void(int)> m_onTap;
    QList<ZizirOrderTab> m_tabs;
    Watch<SelectedZizirOrderPage> m_selected;
    Watch<BhgOrderPendingList> m_pending;
    Watch<BhgOrderShippedList> m_shipped;
    CurvedNavigationBar *m_bar = nullptr;
};
