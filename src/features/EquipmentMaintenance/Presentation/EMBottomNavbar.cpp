/*
 * Shows the module's four tabs in a CurvedNavigationBar and keeps it in step with the
 * selected-page provider. A tap goes to the provider together with the onTap callback, and a
 * change of the provider's state comes back through the watch and moves the bar. The sizes are
 * chosen anew from the widget's width on each resize.
 */
#include "EMBottomNavbar.h"

#include "lib/ui/CurvedNavigationBar.h"

#include <QVBoxLayout>

namespace {

constexpr CurvedNavigationBar::Metrics compactMetrics{.height = 48, .curveSize = 48, .raise = 15};
constexpr CurvedNavigationBar::Metrics fullMetrics{.height = 50, .curveSize = 80, .raise = 25};

// No count stands behind the badges.
const QString badge = QStringLiteral("99+");

} // namespace

EMBottomNavbar::EMBottomNavbar(std::function<void(int)> onTap, QWidget *parent)
    : QWidget(parent), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("emBottomNavbar"));
    // The order matters: a tab's position is the index that taps report and that the provider's
    // state selects.
    m_bar =
        new CurvedNavigationBar({{QStringLiteral("home"), QStringLiteral("Home"), {}},
                                 {QStringLiteral("support_agent"), QStringLiteral("WorkOrders"), badge},
                                 {QStringLiteral("work"), QStringLiteral("Equipments"), {}},
                                 {QStringLiteral("calendar_month"), QStringLiteral("Maintenance"), badge}},
                                this);
    m_bar->setObjectName(QStringLiteral("emBottomNavbarBar"));
    m_bar->setCursor(Qt::PointingHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);

    m_selected = ProviderContainer::current().watch(selectedEquipmentMaintenancePage, this,
                                                    [this] { m_bar->setCurrentIndex(m_selected->state()); });
    // The watch callback serves later changes; this sets the tab that is selected at construction.
    m_bar->setCurrentIndex(m_selected->state());
    connect(m_bar, &CurvedNavigationBar::tapped, this,
            [this](int index) { m_selected->tap(index, m_onTap); });
    applyStyle();
}

void EMBottomNavbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyStyle();
}

void EMBottomNavbar::applyStyle()
{
    const CurvedNavigationBar::Metrics &metrics = navStyle().compact ? compactMetrics : fullMetrics;
    m_bar->setMetrics(metrics);
    // Full size gives 50 + 25 = 75 and compact 48 + 15 = 63. The choice depends on the width
    // alone, so the resize this causes asks for the same height again and settles.
    setFixedHeight(metrics.height + metrics.raise);
}

#include "moc_EMBottomNavbar.cpp"
