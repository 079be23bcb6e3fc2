/*
 * Sets up the general RegistryPage for locations. locationKind() gathers the texts, delegates,
 * models and callbacks: the provider's state goes into the list model, and a chosen row is read by
 * its id through fetchLocation() and then shown in a panel or on its own page. The constructor
 * adds the floating button with its two shortcuts, and model() gives typed access to the list
 * model that was set up here.
 */
#include "EmLocationManage.h"

#include "EmLocationDetailPanel.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceDelegate.h"
#include "features/EquipmentMaintenance/State/EquipmentLocationMainList.h"
#include "features/EquipmentMaintenance/State/PlaceListModel.h"
#include "features/EquipmentMaintenance/State/RecordEditProviders.h"
#include "lib/ui/ExpandableFab.h"

namespace {

// Holds the location provider while the record is read.
QCoro::Task<std::optional<EmLocationModel>> fetchLocation(qint64 id, QString *)
{
    // The watch stays in the coroutine's frame across both awaits, so the provider is held until
    // the record has been read.
    Watch<EquipmentLocation> held = ProviderContainer::current().watch(equipmentLocationProvider);
    // The selection is awaited before the fetch, so the two calls never overlap.
    co_await held->recordSelect(QString::number(id));
    // The run may have ended while the record was selected (the client closing).
    if (!held)
        co_return std::nullopt;
    // Only the record is passed on. The QString pointer in the signature is unnamed and stays
    // unwritten, so a failed read gives the caller no text through it.
    const EquipmentLocation::Fetched fetched = co_await held->fetchById(id);
    co_return fetched.record;
}

RegistryPage::Kind locationKind()
{
    ProviderContainer &run = ProviderContainer::current();
    // Two models share the same columns: this one shows the real rows and gets the image cache,
    // the other holds fixed placeholder rows and needs none. The callbacks below capture this
    // model as a plain pointer, so it must live as long as they can be called.
    auto *model = new PlaceListModel(PlaceListModel::locationColumns(), &run.read(networkImageCacheProvider));
    auto *placeholders = new PlaceListModel(PlaceListModel::locationColumns());
    placeholders->setRows(PlaceListModel::rowsOf(PlaceListModel::locationPlaceholders()));
    // This page is given as the return page to the add form, the panel and the view page, so that
    // all three lead back to the location list.
    const AppPage list = AppPage::of<Pages::EmLocationManage>();
    return {
        .objectName = QStringLiteral("emLocationManage"),
        .title = QStringLiteral("Manage Locations"),
        .rightsMenu = QStringLiteral("EQM_EM_LOCATION_MANAGE"),
        .toolbar = {.name = QStringLiteral("location"),
                    .addText = QStringLiteral("Add Location"),
                    .searchHint = QStringLiteral("Search locations...")},
        .addPage = AppPage::of<Pages::EmLocationAdd>({.returnPage = list}),
        .frame = {.viewModeKey = EmLocationManage::viewModeKey,
                  .listDelegate = new PlaceDelegate(PlaceDelegate::Kind::ListTile),
                  .gridDelegate = new PlaceDelegate(PlaceDelegate::Kind::GridCard),
                  .tableDelegate = new PlaceDelegate(PlaceDelegate::Kind::TableCell),
                  .tableColumns = {{36, 0}, {0, 3}, {0, 1}, {0, 1}, {0, 1}},
                  .emptyIcon = QStringLiteral("location_off"),
                  .emptyText = QStringLiteral("No locations found"),
                  .emptyDetailText = QStringLiteral("Select a location to view details")},
        .list = RegistryPage::listOf<EquipmentLocationMainList>(
            equipmentLocationMainListProvider, model, placeholders,
            [model](const EquipmentLocationMainList &list) { model->showState(list.state()); },
            [model](qint64 id) { return model->rowOfId(id); }),
        .records = RegistryPage::recordsOf<EmLocationModel>(
            {.fetch = fetchLocation,
             .panel = [list](const EmLocationModel &location, std::function<void()> onClose) -> QWidget * {
                 // The panel is made for its place beside the list, hence embedded is true and it
                 // gets the callback that closes it. It is returned without a parent, so the
                 // caller has to place it.
                 return new EmLocationDetailPanel(location, list, true, std::move(onClose));
             },
             .viewPage =
                 [list](const EmLocationModel &location) {
                     // The whole location travels with the page, so the view gets the record that
                     // has just been fetched.
                     return AppPage::of<Pages::EmLocationView>({.returnPage = list, .location = location});
                 }}),
    };
}

} // namespace

EmLocationManage::EmLocationManage(QWidget *parent) : RegistryPage(locationKind(), parent)
{
    // The button is a child of the page and is added after the base class has been built from
    // locationKind(). Its colours are given as functions that read the current theme when called,
    // so they are not fixed to the theme in use at construction.
    m_fab = new ExpandableFab(this);
    m_fab->setObjectName(QStringLiteral("locationFab"));
    m_fab->addItem(
        QStringLiteral("addEquipmentItem"), QStringLiteral("+ Add Equipment"),
        QStringLiteral("precision_manufacturing"),
        [] { return std::pair(currentThemeColors().primary, currentThemeColors().onPrimary); },
        [] { AppShell::show(AppPage::of<Pages::EMEquipments>()); });
    m_fab->addItem(
        QStringLiteral("manageRoomsItem"), QStringLiteral("Manage Rooms"), QStringLiteral("meeting_room"),
        [] { return std::pair(currentThemeColors().tertiary, currentThemeColors().onTertiary); },
        [] { AppShell::show(AppPage::of<Pages::EmRoomManage>()); });
}

PlaceListModel *EmLocationManage::model() const
{
    // The cast is not checked at run time. It relies on locationKind() handing a PlaceListModel to
    // listOf(); another model type there needs a change here too.
    return static_cast<PlaceListModel *>(listModel());
}

#include "moc_EmLocationManage.cpp"
