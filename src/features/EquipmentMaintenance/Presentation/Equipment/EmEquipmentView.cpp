#include "EmEquipmentView.h"

#include "EmEquipmentDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "widgets/AppBarSubPage.h"

#include <QVBoxLayout>

EmEquipmentView::EmEquipmentView(const Pages::EmEquipmentView &page, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emEquipmentView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // No leading control: the panel's "Back" leads back.
    auto *noLeading = new QWidget(this);
    noLeading->setFixedWidth(8);
    column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"),
                                        QStringLiteral("View Equipment"), noLeading, {}, nullptr, this));
    m_panel = new EmEquipmentDetailPanel(
        page.equipment, page.returnPage.value_or(AppPage::of<Pages::EMEquipments>()), {}, false, this);
    column->addWidget(m_panel, 1);
    // The tab that was active stays marked.
    column->addWidget(new EMBottomNavbar({}, this));
}

#include "moc_EmEquipmentView.cpp"
