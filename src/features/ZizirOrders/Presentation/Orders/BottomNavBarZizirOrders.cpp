/*
 * Builds a row of navigation tabs whose highlight and count badges follow shared provider state.
 * The constructor takes the tab list once, lays out the bar, then watches the page selection and
 * those order lists whose tabs exist. Later changes arrive through the watch callbacks, while taps
 * go back into the selection state. Each resize picks the metrics again and fixes the height to
 * match.
 */
#include "BottomNavBarZizirOrders.h"

#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/State/ZizirOrdersMenus.h"
#include "lib/zone/Zone.h"

#include <QVBoxLayout>

namespace {

// Matches by page type and gives the first hit; -1 means there is no such tab, which the
// constructor uses to skip watching that list.
int positionOf(const QList<ZizirOrderTab> &tabs, const AppPage &page)
{
    for (int i = 0; i < tabs.size(); ++i)
        if (tabs[i].page.sameType(page))
            return i;
    return -1;
}

// The total is read off the first order, so an empty list has none to read and gives an empty
// text; a total of 12 gives " 12 ".
QString countOf(const BhgOrderPage &list)
{
    return list.items.isEmpty()
               ? QString()
               : BottomNavBarZizirOrders::badgeWidget(QString::number(list.items.first().totalRecordCount));
}

} // namespace

BottomNavBarZizirOrders::BottomNavBarZizirOrders(std::function<void(int)> onTap, QWidget *parent)
    : QWidget(parent), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("bottomNavBarZizirOrders"));
    // Returning here leaves m_bar null, which is why applyStyle checks it on every later resize.
    if (PagesUtility::pagesListZizirOrders().size() < 2) {
        setFixedSize(0, 0);
        return;
    }
    m_tabs = SelectedZizirOrderPage::tabs();
    QList<CurvedNavigationBar::Item> items;
    for (const ZizirOrderTab &tab : m_tabs)
        items.append({tab.icon, tab.label, {}});
    m_bar = new CurvedNavigationBar(items, this);
    m_bar->setObjectName(QStringLiteral("zizirOrdersBar"));
    m_bar->setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);

    ProviderContainer &run = ProviderContainer::current();
    m_selected = run.watch(selectedZizirOrderPage, this,
                           [this] { m_bar->setCurrentIndex(m_selected->highlightedTab(m_bar->count())); });
    m_bar->setCurrentIndex(m_selected->highlightedTab(m_bar->count()));
    // Watching the lists keeps them, and their counts, alive while a bar is shown.
    if (positionOf(m_tabs, AppPage::of<Pages::ZizirOrderPending>()) >= 0)
        m_pending = run.watch(bhgOrderPendingListProvider, this, [this] { showBadges(); });
    if (positionOf(m_tabs, AppPage::of<Pages::ZizirOrderShipped>()) >= 0)
        m_shipped = run.watch(bhgOrderShippedListProvider, this, [this] { showBadges(); });
    showBadges();
    connect(m_bar, &CurvedNavigationBar::tapped, this,
            Zone::wrap([this](int index) { m_selected->tap(index, m_onTap); }));
    applyStyle();
}

QString BottomNavBarZizirOrders::badgeWidget(const QString &count)
{
    return QLatin1Char(' ') + count + QLatin1Char(' ');
}

void BottomNavBarZizirOrders::showBadges()
{
    // A watch is set only when its tab was found, so the position passed here is never -1.
    if (m_pending)
        m_bar->setBadge(positionOf(m_tabs, AppPage::of<Pages::ZizirOrderPending>()),
                        countOf(m_pending->state()));
    if (m_shipped)
        m_bar->setBadge(positionOf(m_tabs, AppPage::of<Pages::ZizirOrderShipped>()),
                        countOf(m_shipped->state()));
}

void BottomNavBarZizirOrders::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyStyle();
}

void BottomNavBarZizirOrders::applyStyle()
{
    if (!m_bar)
        return;
    const CurvedNavigationBar::Metrics &metrics =
        width() < wideFrom ? StyleBotNavBarSmall::metrics : StyleBotNavBarWide::metrics;
    m_bar->setMetrics(metrics);
    // The raise is added to the height, so the widget is 57 pixels high when small and 75 when
    // wide.
    setFixedHeight(metrics.height + metrics.raise);
}

#include "moc_BottomNavBarZizirOrders.cpp"
