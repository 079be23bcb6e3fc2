/*
 * Lays out one equipment record as an action row above a scrolling body of pictures, detail cards
 * and tabs. The constructor checks the user's rights once and builds the widgets from the panel's
 * own copy of the record, so later changes to the record do not show in an open panel. The actions
 * lead to other pages through AppShell, passing on the page to return to where the target takes
 * one. Deleting runs from a confirmation to a coroutine that can outlive the panel, so both check
 * that it still exists.
 */
#include "EmEquipmentDetailPanel.h"

#include "EquipmentTabs.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Model/EquipmentPanelRules.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PanelActionButton.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "lib/zone/Zone.h"
#include "widgets/DetailsCard.h"
#include "widgets/TNPhotoGallery.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The label is made without a parent; the layout it is added to places it under the body.
QLabel *sectionHeader(const QString &title)
{
    auto *label = new QLabel(title);
    label->setObjectName(QStringLiteral("sectionHeader"));
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(15);
    label->setFont(font);
    label->setContentsMargins(0, 6, 0, 0);
    return label;
}

// A tab whose page is made the first time it is shown, as a tab view makes its pages: its list asks the
// server only then, and opening the panel builds and styles a quarter fewer widgets.
void addTabWhenShown(QTabWidget *tabs, const QString &label, std::function<QWidget *()> make)
{
    // An empty holder stands in for the page, so the tab and its label exist before the content
    // does.
    auto *holder = new QWidget;
    (new QVBoxLayout(holder))->setContentsMargins(0, 0, 0, 0);
    tabs->addTab(holder, label);
    // The empty layout serves as the "not yet made" mark, so make() runs once and coming back to
    // the tab reuses its page. With holder as the context object, the connection ends when the
    // holder is destroyed.
    QObject::connect(tabs, &QTabWidget::currentChanged, holder,
                     Zone::wrap([tabs, holder, make = std::move(make)](int current) {
                         if (tabs->widget(current) == holder && holder->layout()->isEmpty())
                             holder->layout()->addWidget(make());
                     }));
}

} // namespace

EmEquipmentDetailPanel::EmEquipmentDetailPanel(EmEquipmentModel equipment, AppPage returnTo,
                                               std::function<void()> onClose, bool embedded, QWidget *parent)
    : QWidget(parent), m_equipment(std::move(equipment)), m_returnTo(std::move(returnTo)),
      m_onClose(std::move(onClose)), m_embedded(embedded)
{
    setObjectName(QStringLiteral("equipmentDetailPanel"));
    const UserProfileAccessModel rights = CCommon::getUserProfileMenuAccessByMenuCode(
        QStringLiteral("EQM_EM_EQUIPMENT_MANAGE"), QStringLiteral("EQM"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (rights.canEdit())
        column->addWidget(actionRow(rights.canDelete()));
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("equipmentDetailScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the width of the viewport; without it the body would keep its own size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content());
    column->addWidget(scroll, 1);
}

QWidget *EmEquipmentDetailPanel::actionRow(bool canDelete)
{
    // Exactly one of the close and back actions is set. An embedded panel without a close action
    // falls back to "Back", so the row still offers a way out.
    const bool beside = m_embedded && m_onClose;
    return panelActionStrip(
        QStringLiteral("equipmentActions"),
        {.close = beside ? m_onClose : nullptr,
         .back = beside ? nullptr : std::function<void()>([this] { AppShell::show(m_returnTo); }),
         .edit =
             [this] {
                 AppShell::show(
                     AppPage::of<Pages::EmEquipmentEdit>({.returnPage = m_returnTo, .record = m_equipment}));
             },
         .workOrder = [this] { openWorkOrder(); },
         .schedule = [this] { AppShell::show(EquipmentTabs::scheduleAddPage(m_equipment, m_returnTo)); },
         .remove = canDelete ? std::function<void()>([this] { confirmDelete(); }) : nullptr});
}

QWidget *EmEquipmentDetailPanel::content()
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("equipmentDetailBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(10);
    if (!m_equipment.imageList.isEmpty()) {
        QStringList urls;
        // A picture without a thumbnail address adds an empty text, so the gallery gets one entry
        // for each image, in the same order.
        for (const EMImageModel &image : m_equipment.imageList)
            urls << image.imageThumbURL.value_or(QString());
        column->addWidget(new TNPhotoGallery(urls, body), 0, Qt::AlignHCenter);
    }
    column->addWidget(sectionHeader(QStringLiteral("Equipment Details")));
    column->addWidget(new DetailsCard(QStringLiteral("detailsCard"),
                                      EquipmentPanelRules::details(m_equipment),
                                      DetailsCardLooks::equipment));
    // A heading appears only when there is at least one specification, and each specification gets
    // a card of its own under it.
    if (!m_equipment.electricalSpecification.isEmpty()) {
        column->addWidget(sectionHeader(QStringLiteral("Electrical Specifications")));
        for (const EmElectricalSpecsModel &spec : m_equipment.electricalSpecification)
            column->addWidget(new DetailsCard(QStringLiteral("electricalCard"),
                                              EquipmentPanelRules::electrical(spec),
                                              DetailsCardLooks::equipment));
    }
    if (!m_equipment.mechanicalSpecification.isEmpty()) {
        column->addWidget(sectionHeader(QStringLiteral("Mechanical Specifications")));
        for (const EmMechanicalSpecsModel &spec : m_equipment.mechanicalSpecification)
            column->addWidget(new DetailsCard(QStringLiteral("mechanicalCard"),
                                              EquipmentPanelRules::mechanical(spec),
                                              DetailsCardLooks::equipment));
    }
    m_tabs = new QTabWidget(body);
    m_tabs->setObjectName(QStringLiteral("equipmentTabs"));
    // The height is fixed because the tabs sit in a scrolling body: long lists scroll inside their
    // tab and do not stretch the panel.
    m_tabs->setFixedHeight(200 + m_tabs->tabBar()->sizeHint().height());
    // This tab is filled at once because the first tab added becomes the current one during
    // addTab, before addTabWhenShown could connect to the signal. A lazily made tab in first place
    // would therefore stay empty until the user left it and came back.
    m_tabs->addTab(EquipmentTabs::workOrders(m_equipment.id, m_returnTo), QStringLiteral("Work Orders"));
    addTabWhenShown(m_tabs, QStringLiteral("Schedule"),
                    [this] { return EquipmentTabs::schedules(m_equipment, m_returnTo); });
    addTabWhenShown(m_tabs, QStringLiteral("Parts"),
                    [] { return EquipmentTabs::emptyTab(QStringLiteral("No parts listed")); });
    column->addWidget(m_tabs);
    // The scroll area stretches the body to at least its own height, and the stretch takes up the
    // spare room below the tabs so that the parts above keep together.
    column->addStretch();
    return body;
}

// The new order is given only the equipment's place, not the record or a return page. Nothing
// after show() uses the panel's members, so the change of page may remove the panel.
void EmEquipmentDetailPanel::openWorkOrder()
{
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    AppShell::show(AppPage::of<Pages::EmWorkOrderCreate>({.place = m_equipment.place()}));
    CCommon::dismissBusyOverlay();
}

void EmEquipmentDetailPanel::confirmDelete()
{
    CCommon::confirm(
        this, QStringLiteral("Delete Equipment"),
        QStringLiteral("Are you sure you want to delete \"") + m_equipment.name +
            QStringLiteral("\"? This cannot be undone."),
        [self = QPointer(this)] {
            // The question can be answered after the panel is gone, for instance when the page has
            // changed; the delete is then dropped.
            if (self)
                Zone::spawn(self->deleteEquipment());
        },
        QStringLiteral("Delete"), ConfirmKind::Destructive);
}

QCoro::Task<> EmEquipmentDetailPanel::deleteEquipment()
{
    // The panel may be destroyed while the server call is awaited, so no member may be used after
    // the co_await until this pointer has been checked. The id is read before the coroutine
    // suspends.
    QPointer<EmEquipmentDetailPanel> self(this);
    // Held while the call runs, so the list provider outlives it even where no list watches it.
    Watch<EquipmentMain> list = ProviderContainer::current().watch(equipmentMainProvider);
    const BaseResult result = co_await list->deleteEquipment(m_equipment.id);
    if (!self)
        co_return;
    // Status 1 means deleted. Any other status shows the result's message and leaves the panel
    // open, so the user can try again.
    if (result.Status == 1) {
        // Shown before the page changes, as the notifier is built on this panel. The register is
        // opened whatever the return page was, since that page might belong to the deleted record.
        CCNotifiers(this).showSuccessMessage(QStringLiteral("Equipment deleted."));
        AppShell::show(AppPage::of<Pages::EMEquipments>());
    } else {
        CCNotifiers(this).showErrorMessage(result.Message);
    }
}

#include "moc_EmEquipmentDetailPanel.cpp"
