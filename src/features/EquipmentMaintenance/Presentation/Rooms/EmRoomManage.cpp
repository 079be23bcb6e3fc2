#include "EmRoomManage.h"

#include "EmRoomDetailPanel.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceDelegate.h"
#include "features/EquipmentMaintenance/State/EquipmentRoomMainList.h"
#include "features/EquipmentMaintenance/State/PlaceListModel.h"
#include "features/EquipmentMaintenance/State/RecordEditProviders.h"

namespace {

// Holds the room provider while the record is read.
QCoro::Task<std::optional<EmRoomModel>> fetchRoom(qint64 id, QString *error)
{
    Watch<EquipmentRoomEdit> held = ProviderContainer::current().watch(equipmentRoomEditProvider);
    const EquipmentRoomEdit::Fetched fetched = co_await held->fetchById(id);
    *error = fetched.error;
    co_return fetched.record;
}

RegistryPage::Kind roomKind()
{
    ProviderContainer &run = ProviderContainer::current();
    auto *model = new PlaceListModel(PlaceListModel::roomColumns(), &run.read(networkImageCacheProvider));
    auto *placeholders = new PlaceListModel(PlaceListModel::roomColumns());
    placeholders->setRows(PlaceListModel::rowsOf(PlaceListModel::roomPlaceholders()));
    return {
        .objectName = QStringLiteral("emRoomManage"),
        .title = QStringLiteral("Manage Rooms"),
        .backButton = false,
        .rightsMenu = QStringLiteral("EQM_EM_ROOMS_MANAGE"),
        .toolbar = {.name = QStringLiteral("room"),
                    .addText = QStringLiteral("Add Room"),
                    .searchHint = QStringLiteral("Search rooms...")},
        .addPage = AppPage::of<Pages::EmRoomAddnew>({.returnPage = AppPage::of<Pages::EmRoomManage>()}),
        .frame = {.viewModeKey = EmRoomManage::viewModeKey,
                  .listDelegate = new PlaceDelegate(PlaceDelegate::Kind::ListTile),
                  .gridDelegate = new PlaceDelegate(PlaceDelegate::Kind::GridCard),
                  .tableDelegate = new PlaceDelegate(PlaceDelegate::Kind::TableCell),
                  .tableColumns = {{36, 0}, {0, 3}, {0, 2}, {0, 1}},
                  .emptyIcon = QStringLiteral("meeting_room"),
                  .emptyText = QStringLiteral("No rooms found"),
                  .emptyDetailText = QStringLiteral("Select a room to view details")},
        .list = RegistryPage::listOf<EquipmentRoomMainList>(
            equipmentRoomMainListProvider, model, placeholders,
            [model](const EquipmentRoomMainList &list) { model->showState(list.state()); },
            [model](qint64 id) { return model->rowOfId(id); }),
        .records = RegistryPage::recordsOf<EmRoomModel>(
            {.fetch = fetchRoom,
             .panel = [](const EmRoomModel &room, std::function<void()> onClose) -> QWidget * {
                 return new EmRoomDetailPanel(room, true, std::move(onClose));
             },
             .viewPage =
                 [](const EmRoomModel &room) { return AppPage::of<Pages::EmRoomView>({.room = room}); }}),
    };
}

} // namespace

EmRoomManage::EmRoomManage(QWidget *parent) : RegistryPage(roomKind(), parent) {}

PlaceListModel *EmRoomManage::model() const
{
    return static_cast<PlaceListModel *>(listModel());
}

#include "moc_EmRoomManage.cpp"
