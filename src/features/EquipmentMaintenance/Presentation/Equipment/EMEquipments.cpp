/*
 * Sets up the equipment register on top of RegistryPage. equipmentKind describes the page to the
 * base class: its models, delegates, texts, record panel and list request. The constructor then
 * puts the location and room filters on the toolbar, fills them from their providers and adds the
 * bottom tabs. Both steps share one EquipmentFilters, which the request closure reads whenever the
 * list is asked for, so a filter's value must be set before reload() is called.
 */
#include "EMEquipments.h"

#include "EmEquipmentDetailPanel.h"
#include "EquipmentDelegate.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryFilter.h"
#include "features/EquipmentMaintenance/State/EquipmentListModel.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "features/EquipmentMaintenance/State/RegistryPickers.h"
#include "features/EquipmentMaintenance/State/SelectedEquipmentMaintenancePage.h"

namespace {

// Holds the list provider while the record is read.
QCoro::Task<std::optional<EmEquipmentModel>> fetchEquipment(qint64 id, QString *)
{
    Watch<EquipmentMain> list = ProviderContainer::current().watch(equipmentMainProvider);
    co_return co_await list->selectById(id);
}

// Only loaded data yields entries; a provider that is still loading or has failed yields none.
template <typename State> std::optional<DropdownItems> entriesOf(const State &state)
{
    return state.kind() == AsyncValue<DropdownItems>::Kind::Data ? state.valueOrNone() : std::nullopt;
}

} // namespace

// The location and room filters, which the list request reads.
struct EquipmentFilters {
    // Both are null until equipmentKind sets them. The request closure shares ownership of this
    // struct, so it stays valid after the constructor has returned.
    RegistryFilter *location = nullptr;
    RegistryFilter *room = nullptr;
};

namespace {

// Runs while the arguments of the base class are being built, before any member of EMEquipments
// exists, which is why the filters travel in a shared struct and not in members.
RegistryPage::Kind equipmentKind(std::shared_ptr<EquipmentFilters> filters)
{
    ProviderContainer &run = ProviderContainer::current();
    // Marks this page as the selected one before the bottom bar is made, since the bar reads the
    // selected tab in its own constructor.
    run.read(selectedEquipmentMaintenancePage).selectPageOf(AppPage::of<Pages::EMEquipments>());
    auto *model = new EquipmentListModel(&run.read(networkImageCacheProvider));
    // The placeholder rows have a model of their own, so showing the list's state in the real
    // model never touches them.
    auto *placeholders = new EquipmentListModel(nullptr);
    placeholders->setItems(EquipmentListModel::placeholders());
    const AppPage list = AppPage::of<Pages::EMEquipments>();
    // Made before the page, whose first request reads them; the page's toolbar takes them.
    filters->location =
        new RegistryFilter({.label = QStringLiteral("Location"),
                            .addRight = QStringLiteral("EQM_EM_LOCATION_MANAGE"),
                            .addPage = AppPage::of<Pages::EmLocationAdd>({.returnPage = list}),
                            .barWidth = 160});
    filters->room = new RegistryFilter({.label = QStringLiteral("Room"),
                                        .addRight = QStringLiteral("EQM_EM_ROOMS_MANAGE"),
                                        .addPage = AppPage::of<Pages::EmRoomAddnew>({.returnPage = list}),
                                        .barWidth = 140});
    return RegistryPage::Kind{
        .objectName = QStringLiteral("emEquipments"),
        .title = QStringLiteral("Equipments"),
        .rightsMenu = QStringLiteral("EQM_EM_EQUIPMENT_MANAGE"),
        .toolbar = {.name = QStringLiteral("equipment"),
                    .addText = QStringLiteral("Add Equipment"),
                    .searchHint = QStringLiteral("Search equipment..."),
                    .stackWhenNarrow = true},
        .addPage = AppPage::of<Pages::EmEquipmentAdd>({.returnPage = list}),
        .frame = {.viewModeKey = EMEquipments::viewModeKey,
                  .listDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::ListTile),
                  .gridDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::GridCard),
                  .tableDelegate = new EquipmentDelegate(EquipmentDelegate::Kind::TableCell),
                  .tableColumns = {{36, 0}, {0, 3}, {0, 2}, {0, 2}, {0, 2}},
                  .emptyIcon = QStringLiteral("construction"),
                  .emptyText = QStringLiteral("No equipment found"),
                  .emptyDetailText = QStringLiteral("Select an equipment to view details")},
        .list = RegistryPage::listOf<EquipmentMain>(
            equipmentMainProvider, model, placeholders,
            [model](const EquipmentMain &list) { model->showState(list.state()); },
            [model](qint64 id) { return model->rowOf(id); }),
        .records = RegistryPage::recordsOf<EmEquipmentModel>(
            {.fetch = fetchEquipment,
             .panel = [list](const EmEquipmentModel &record, std::function<void()> onClose) -> QWidget * {
                 // Embedded and given a close action, the panel offers "Close" here, while the
                 // same panel on its own page offers "Back".
                 return new EmEquipmentDetailPanel(record, list, std::move(onClose), true);
             },
             .viewPage =
                 [list](const EmEquipmentModel &record) {
                     return AppPage::of<Pages::EmEquipmentView>({.returnPage = list, .equipment = record});
                 }}),
        .request =
            [filters](const QString &search) {
                // The filter values are read at each call, not when the closure is made, so every
                // request carries what is chosen at that moment.
                return EquipmentMain::filterRequest(search, filters->location->value(),
                                                    filters->room->value());
            },
    };
}

} // namespace

// Delegating lets one filters object reach both the base class initializer and the constructor
// body.
EMEquipments::EMEquipments(QWidget *parent) : EMEquipments(std::make_shared<EquipmentFilters>(), parent) {}

EMEquipments::EMEquipments(std::shared_ptr<EquipmentFilters> filters, QWidget *parent)
    : RegistryPage(equipmentKind(filters), parent)
{
    toolbar()->addFilter(filters->location, 200);
    toolbar()->addFilter(filters->room, 180);
    // The room goes back to "0" before the reload, because the request reads both filters;
    // otherwise the new location would be combined with a room chosen under the old one.
    connect(filters->location, &RegistryFilter::chosen, this, [this, filters] {
        filters->room->setValue(QStringLiteral("0"));
        reload();
    });
    connect(filters->room, &RegistryFilter::chosen, this, [this] { reload(); });

    ProviderContainer &run = ProviderContainer::current();
    m_locations = run.watch(equipmentLocationDrpDwnListProvider, this, [this, filters] {
        filters->location->setEntries(entriesOf(m_locations->state()));
    });
    // Must be asked before the watch below, which itself brings the provider into being. True
    // means that the provider was already alive and may hold the rooms of a single location.
    const bool roomsOutlived = run.exists(equipmentRoomDrpDwnListProvider);
    m_rooms = run.watch(equipmentRoomDrpDwnListProvider, this,
                        [this, filters] { filters->room->setEntries(entriesOf(m_rooms->state())); });
    // The room filter offers every room, whatever location the form before chose.
    if (roomsOutlived)
        m_rooms->reload(QStringLiteral("0"));
    // The watch callbacks handle later changes only; lists that are already loaded have to be put
    // into the filters here.
    filters->location->setEntries(entriesOf(m_locations->state()));
    filters->room->setEntries(entriesOf(m_rooms->state()));

    // The bar sets the tab itself on a tap.
    addBelow(new EMBottomNavbar({}, this));
}

EquipmentListModel *EMEquipments::model() const
{
    // The cast relies on listModel() handing back the model that equipmentKind supplied, which is
    // an EquipmentListModel. Changing the model's type there means changing this too.
    return static_cast<EquipmentListModel *>(listModel());
}

#include "moc_EMEquipments.cpp"
