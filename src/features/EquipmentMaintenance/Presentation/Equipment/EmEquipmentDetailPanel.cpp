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
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The action row's buttons, scrolled sideways when they are wider than the panel; as tall as the buttons,
// plus the scroll bar while one is needed.
class ActionStrip : public QScrollArea {
public:
    explicit ActionStrip(QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("equipmentActionStrip"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setStyleSheet(
            QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        if (!widget())
            return;
        const QSize needed = widget()->sizeHint();
        const int bar = needed.width() > width() ? horizontalScrollBar()->sizeHint().height() : 0;
        setFixedHeight(needed.height() + bar);
    }
};

// _SectionHeader
QLabel *sectionHeader(const QString &title)
{
    auto *label = new QLabel(title);
    label->setObjectName(QStringLiteral("sectionHeader"));
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; padding-top: 6px;"));
    return label;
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
    scroll->setWidgetResizable(true);
    scroll->setWidget(content());
    column->addWidget(scroll, 1);
}

QWidget *EmEquipmentDetailPanel::actionRow(bool canDelete)
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("equipmentActions"));
    styleActionStrip(row);
    // Five buttons outgrow a phone's width: the row scrolls sideways instead of widening the page.
    auto *strip = new ActionStrip(row);
    auto *buttons = new QWidget;
    auto *outer = new QHBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(strip);
    auto *layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    QPointer<EmEquipmentDetailPanel> self(this);
    if (m_embedded && m_onClose) {
        auto *close = panelActionButton("closeButton", QStringLiteral("close"), QStringLiteral("Close"),
                                        &AppColorScheme::primary, &AppColorScheme::onPrimary);
        // The close action may drop this panel; it runs after the click.
        connect(close, &QPushButton::clicked, this, [this] {
            QMetaObject::invokeMethod(this, Zone::wrap([this] { m_onClose(); }), Qt::QueuedConnection);
        });
        layout->addWidget(close);
    } else {
        auto *back = panelActionButton("backButton", QStringLiteral("arrow_back"), QStringLiteral("Back"),
                                       &AppColorScheme::primary, &AppColorScheme::onPrimary);
        connect(back, &QPushButton::clicked, this, [this] { AppShell::show(m_returnTo); });
        layout->addWidget(back);
    }
    auto *edit = panelActionButton("editButton", QStringLiteral("edit"), QStringLiteral("Edit"),
                                   &AppColorScheme::primary, &AppColorScheme::onPrimary);
    connect(edit, &QPushButton::clicked, this, [this] {
        AppShell::show(
            AppPage::of<Pages::EmEquipmentEdit>({.returnPage = m_returnTo, .record = m_equipment}));
    });
    layout->addWidget(edit);
    auto *workOrder =
        panelActionButton("workOrderButton", QStringLiteral("build"), QStringLiteral("Work Order"),
                          &AppColorScheme::primary, &AppColorScheme::onPrimary);
    connect(workOrder, &QPushButton::clicked, this, Zone::wrap([this](bool) { openWorkOrder(); }));
    layout->addWidget(workOrder);
    auto *schedule =
        panelActionButton("pmScheduleButton", QStringLiteral("event_repeat"), QStringLiteral("PM Schedule"),
                          &AppColorScheme::primary, &AppColorScheme::onPrimary);
    connect(schedule, &QPushButton::clicked, this,
            [this] { AppShell::show(EquipmentTabs::scheduleAddPage(m_equipment, m_returnTo)); });
    layout->addWidget(schedule);
    if (canDelete) {
        auto *remove = panelActionButton("deleteButton", QStringLiteral("delete"), QStringLiteral("Delete"),
                                         &AppColorScheme::error, &AppColorScheme::onError);
        connect(remove, &QPushButton::clicked, this, Zone::wrap([this](bool) { confirmDelete(); }));
        layout->addWidget(remove);
    }
    layout->addStretch();
    strip->setWidget(buttons);
    return row;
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
        for (const EMImageModel &image : m_equipment.imageList)
            urls << image.imageThumbURL.value_or(QString());
        column->addWidget(new TNPhotoGallery(urls, body), 0, Qt::AlignHCenter);
    }
    column->addWidget(sectionHeader(QStringLiteral("Equipment Details")));
    column->addWidget(new DetailsCard(QStringLiteral("detailsCard"),
                                      EquipmentPanelRules::details(m_equipment),
                                      DetailsCardLooks::equipment));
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
    m_tabs->setFixedHeight(200 + m_tabs->tabBar()->sizeHint().height());
    m_tabs->addTab(EquipmentTabs::workOrders(m_equipment.id, m_returnTo), QStringLiteral("Work Orders"));
    m_tabs->addTab(EquipmentTabs::schedules(m_equipment, m_returnTo), QStringLiteral("Schedule"));
    m_tabs->addTab(EquipmentTabs::emptyTab(QStringLiteral("No parts listed")), QStringLiteral("Parts"));
    column->addWidget(m_tabs);
    column->addStretch();
    return body;
}

void EmEquipmentDetailPanel::openWorkOrder()
{
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    const EmEquipmentModel &e = m_equipment;
    AppShell::show(AppPage::of<Pages::EmWorkOrderCreate>({.equipmentId = e.id,
                                                          .equipmentName = e.name,
                                                          .locationId = e.locationID,
                                                          .locationName = e.locationName,
                                                          .roomId = e.roomID,
                                                          .roomName = e.roomName}));
    CCommon::dismissBusyOverlay();
}

void EmEquipmentDetailPanel::confirmDelete()
{
    CCommon::confirm(
        this, QStringLiteral("Delete Equipment"),
        QStringLiteral("Are you sure you want to delete \"") + m_equipment.name +
            QStringLiteral("\"? This cannot be undone."),
        [self = QPointer(this)] {
            if (self)
                Zone::spawn(self->deleteEquipment());
        },
        QStringLiteral("Delete"), ConfirmKind::Destructive);
}

QCoro::Task<> EmEquipmentDetailPanel::deleteEquipment()
{
    QPointer<EmEquipmentDetailPanel> self(this);
    // Held while the call runs, so the list provider outlives it even where no list watches it.
    Watch<EquipmentMain> list = ProviderContainer::current().watch(equipmentMainProvider);
    const BaseResult result = co_await list->deleteEquipment(m_equipment.id);
    if (!self)
        co_return;
    if (result.Status == 1) {
        CCNotifiers(this).showSuccessMessage(QStringLiteral("Equipment deleted."));
        AppShell::show(AppPage::of<Pages::EMEquipments>());
    } else {
        CCNotifiers(this).showErrorMessage(result.Message);
    }
}

#include "moc_EmEquipmentDetailPanel.cpp"
