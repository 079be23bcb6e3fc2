#include "EmLocationManage.h"

#include "EmLocationDetailPanel.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceDelegate.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceToolbar.h"
#include "features/EquipmentMaintenance/State/PlaceListModel.h"
#include "features/EquipmentMaintenance/State/RecordEditProviders.h"
#include "lib/ui/ExpandableFab.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/RegistryListFrame.h"

#include <QPointer>
#include <QVBoxLayout>

EmLocationManage::EmLocationManage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emLocationManage"));
    ProviderContainer &run = ProviderContainer::current();
    CCommon::autoHideLoadingModal(this);

    m_model =
        new PlaceListModel(PlaceListModel::locationColumns(), &run.read(networkImageCacheProvider), this);
    auto *placeholders = new PlaceListModel(PlaceListModel::locationColumns(), nullptr, this);
    placeholders->setRows(PlaceListModel::rowsOf(PlaceListModel::locationPlaceholders()));

    RegistryListFrame::Setup setup;
    setup.viewModeKey = viewModeKey;
    setup.model = m_model;
    setup.placeholders = placeholders;
    setup.listDelegate = new PlaceDelegate(PlaceDelegate::Kind::ListTile);
    setup.gridDelegate = new PlaceDelegate(PlaceDelegate::Kind::GridCard);
    setup.tableDelegate = new PlaceDelegate(PlaceDelegate::Kind::TableCell);
    setup.tableColumns = {{36, 0}, {0, 3}, {0, 1}, {0, 1}, {0, 1}};
    setup.emptyIcon = QStringLiteral("location_off");
    setup.emptyText = QStringLiteral("No locations found");
    setup.emptyDetailIcon = QStringLiteral("touch_app");
    setup.emptyDetailText = QStringLiteral("Select a location to view details");
    m_frame = new RegistryListFrame(setup, this);

    const bool canCreate = CCommon::getUserProfileMenuAccessByMenuCode(
                               QStringLiteral("EQM_EM_LOCATION_MANAGE"), QStringLiteral("EQM"))
                               .canCreate();
    m_toolbar = new PlaceToolbar(canCreate, QStringLiteral("Add Location"),
                                 QStringLiteral("Search locations..."), QStringLiteral("location"), m_frame);
    m_frame->setToolbar(m_toolbar);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarSubPage(QStringLiteral("Equipment Maintenance"),
                                        QStringLiteral("Manage Locations"), nullptr, {m_frame->viewToggle()},
                                        nullptr, this));
    column->addWidget(m_frame, 1);

    const AppColorScheme &c = run.read(themeProvider).theme().colors;
    m_fab = new ExpandableFab(this);
    m_fab->setObjectName(QStringLiteral("locationFab"));
    m_fab->addItem(QStringLiteral("addEquipmentItem"), QStringLiteral("+ Add Equipment"),
                   QStringLiteral("precision_manufacturing"), c.primary,
                   [] { AppShell::show(AppPage::of<Pages::EMEquipments>()); });
    m_fab->addItem(QStringLiteral("manageRoomsItem"), QStringLiteral("Manage Rooms"),
                   QStringLiteral("meeting_room"), c.tertiary,
                   [] { AppShell::show(AppPage::of<Pages::EmRoomManage>()); });

    connect(m_toolbar, &PlaceToolbar::searchChanged, this, [this] { _reload(); });
    connect(m_toolbar, &PlaceToolbar::addRequested, this, Zone::wrap([this] { addLocation(); }));
    connect(m_frame, &RegistryListFrame::rowTapped, this, Zone::wrap([this](int row, bool inPanel) {
                const QList<EmLocationModel> &items = m_list->state().items;
                if (row < items.size())
                    Zone::spawn(_onTap(items.at(row), inPanel));
            }));
    connect(m_frame, &RegistryListFrame::selectionCleared, this, [this] { m_selected.reset(); });

    // A list provider that outlived an earlier screen still holds that screen's rows: a new screen starts
    // from the whole list.
    const bool outlived = run.exists(equipmentLocationMainListProvider);
    m_list = run.watch(equipmentLocationMainListProvider, this, [this] { showState(); });
    if (outlived)
        Zone::spawn(m_list->loadInitial(QStringLiteral("{}")));
    showState();
}

void EmLocationManage::showState()
{
    const PaginatedState<EmLocationModel> &state = m_list->state();
    m_model->setRows(state.isLoading ? QList<PlaceListModel::Row>() : PlaceListModel::rowsOf(state.items),
                     state.isLoadingMore);
    m_frame->setLoadState(state.isLoading, state.error.value_or(QString()));
    m_frame->setSelectedRow(m_selected ? m_model->rowOfId(m_selected->id) : -1);
}

void EmLocationManage::_reload()
{
    Zone::spawn(
        m_list->loadInitial(JsonUtil::dump(Json{{"SearchKey", JsonUtil::toStd(m_toolbar->searchText())}})));
}

QCoro::Task<> EmLocationManage::_onTap(EmLocationModel location, bool loadInPanel)
{
    QPointer<EmLocationManage> self(this);
    CCommon::showBusyOverlay(QStringLiteral("Loading"));
    Watch<EquipmentLocation> held = ProviderContainer::current().watch(equipmentLocationProvider);
    co_await held->recordSelect(QString::number(location.id));
    const EquipmentLocation::Fetched fetched = co_await held->fetchById(location.id);
    CCommon::dismissBusyOverlay();
    if (!self || !fetched.record)
        co_return;
    if (loadInPanel)
        select(*fetched.record);
    else
        AppShell::show(AppPage::of<Pages::EmLocationView>(
            {.returnPage = AppPage::of<Pages::EmLocationManage>(), .location = *fetched.record}));
}

void EmLocationManage::select(std::optional<EmLocationModel> location)
{
    m_selected = std::move(location);
    m_frame->setSelectedRow(m_selected ? m_model->rowOfId(m_selected->id) : -1);
    if (!m_selected) {
        m_frame->setDetailPanel(nullptr);
        return;
    }
    m_frame->setDetailPanel(new EmLocationDetailPanel(*m_selected, AppPage::of<Pages::EmLocationManage>(),
                                                      true, [this] { select(std::nullopt); }));
}

void EmLocationManage::addLocation()
{
    CCommon::showBusyOverlay(QStringLiteral("Loading..."));
    AppShell::show(AppPage::of<Pages::EmLocationAdd>({.returnPage = AppPage::of<Pages::EmLocationManage>()}));
    CCommon::dismissBusyOverlay();
}

#include "moc_EmLocationManage.cpp"
