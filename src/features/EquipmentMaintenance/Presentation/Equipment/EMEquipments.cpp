#include "EMEquipments.h"

#include "EmEquipmentDetailPanel.h"
#include "EquipmentDelegate.h"
#include "EquipmentToolbar.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/State/EquipmentListModel.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/RegistryListFrame.h"

#include <QPointer>
#include <QVBoxLayout>

EMEquipments::EMEquipments(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emEquipments"));
    ProviderContainer &run = ProviderContainer::current();
    run.read(selectedEquipmentMaintenancePage).selectPageOf(AppPage::of<Pages::EMEquipments>());
    CCommon::autoHideLoadingModal(this);

    m_model = new EquipmentListModel(&run.read(networkImageCacheProvider), this);
    auto *placeholders = new EquipmentListModel(nullptr, this);
    placeholders->setItems(EquipmentListModel::placeholders());

    RegistryListFrame::Setup setup;
    setup.viewModeKey = viewModeKey;
    setup.model = m_model;
    setup.placeholders = placeholders;
    setup.listDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::ListTile);
    setup.gridDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::GridCard);
    setup.tableDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::TableCell);
    setup.tableColumns = {{36, 0}, {0, 3}, {0, 2}, {0, 2}, {0, 2}};
    setup.emptyIcon = QStringLiteral("construction");
    setup.emptyText = QStringLiteral("No equipment found");
    setup.emptyDetailIcon = QStringLiteral("touch_app");
    setup.emptyDetailText = QStringLiteral("Select an equipment to view details");
    m_frame = new RegistryListFrame(setup, this);

    const bool canCreate = CCommon::getUserProfileMenuAccessByMenuCode(
                               QStringLiteral("EQM_EM_EQUIPMENT_MANAGE"), QStringLiteral("EQM"))
                               .canCreate();
    m_toolbar = new EquipmentToolbar(canCreate, m_location, m_room, m_frame);
    m_frame->setToolbar(m_toolbar);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"), QStringLiteral("Equipments"),
                                        nullptr, {m_frame->viewToggle()}, nullptr, this));
    column->addWidget(m_frame, 1);
    // The bar sets the tab itself on a tap.
    column->addWidget(new EMBottomNavbar({}, this));

    connect(m_toolbar, &EquipmentToolbar::searchChanged, this, [this] { _reload(); });
    connect(m_toolbar, &EquipmentToolbar::addRequested, this, Zone::wrap([this] { addEquipment(); }));
    connect(m_toolbar, &EquipmentToolbar::locationChanged, this, [this](const QString &value) {
        m_location = value.isEmpty() ? QStringLiteral("0") : value;
        m_room = QStringLiteral("0");
        m_toolbar->setFilters(m_location, m_room);
        _reload();
    });
    connect(m_toolbar, &EquipmentToolbar::roomChanged, this, [this](const QString &value) {
        m_room = value.isEmpty() ? QStringLiteral("0") : value;
        _reload();
    });
    connect(m_frame, &RegistryListFrame::rowTapped, this, Zone::wrap([this](int row, bool inPanel) {
                if (row < m_model->items().size())
                    Zone::spawn(_onTap(m_model->items().at(row), inPanel));
            }));
    connect(m_frame, &RegistryListFrame::selectionCleared, this, [this] { m_selected.reset(); });
    connect(m_frame, &RegistryListFrame::nearEnd, this, [this] { Zone::spawn(m_list->loadMore(filter())); });

    // A list provider that outlived an earlier screen still holds that screen's rows (or the loading state
    // a save left): a new screen starts from the first page.
    const bool outlived = run.exists(equipmentMainProvider);
    m_list = run.watch(equipmentMainProvider, this, [this] { showState(); });
    if (outlived)
        Zone::spawn(m_list->loadInitial(QStringLiteral("{}")));
    showState();
}

void EMEquipments::showState()
{
    const EmEquipmentPaginatedState &state = m_list->state();
    m_model->setItems(state.isLoading ? QList<EmEquipmentModel>() : state.items);
    m_model->setLoadingMore(!state.isLoading && state.isLoadingMore);
    m_frame->setLoadState(state.isLoading, state.error.value_or(QString()));
    m_frame->setSelectedRow(m_selected ? m_model->rowOf(m_selected->id) : -1);
}

QString EMEquipments::filter() const
{
    return EquipmentMain::filterRequest(m_toolbar->searchText(), m_location, m_room);
}

void EMEquipments::_reload()
{
    Zone::spawn(m_list->loadInitial(filter()));
}

QCoro::Task<> EMEquipments::_onTap(EmEquipmentModel record, bool loadInPanel)
{
    QPointer<EMEquipments> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Loading"));
    Watch<EquipmentMain> list = ProviderContainer::current().watch(equipmentMainProvider);
    const std::optional<EmEquipmentModel> loaded = co_await list->selectById(record.id);
    CCommon::dismissBusyOverlay();
    if (!self || !loaded)
        co_return;
    if (loadInPanel)
        select(*loaded);
    else
        AppShell::show(AppPage::of<Pages::EmEquipmentView>(
            {.returnPage = AppPage::of<Pages::EMEquipments>(), .equipment = *loaded}));
}

void EMEquipments::select(std::optional<EmEquipmentModel> record)
{
    m_selected = std::move(record);
    m_frame->setSelectedRow(m_selected ? m_model->rowOf(m_selected->id) : -1);
    if (!m_selected) {
        m_frame->setDetailPanel(nullptr);
        return;
    }
    m_frame->setDetailPanel(new EmEquipmentDetailPanel(
        *m_selected, AppPage::of<Pages::EMEquipments>(), [this] { select(std::nullopt); }, true));
}

void EMEquipments::addEquipment()
{
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    AppShell::show(AppPage::of<Pages::EmEquipmentAdd>({.returnPage = AppPage::of<Pages::EMEquipments>()}));
    CCommon::dismissBusyOverlay();
}

#include "moc_EMEquipments.cpp"
