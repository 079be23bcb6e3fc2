/*
 * Turns one room record into the setup of a PlaceDetailPanel: its texts, rows and figures, and the
 * callbacks behind its buttons. The setup is complete before the base class is constructed, so its
 * callbacks don't touch the panel; they work on captured copies of the room, its place or the page
 * to show. Buttons that lead elsewhere go through AppShell::show, and deletion goes through the
 * room edit provider.
 */
#include "EmRoomDetailPanel.h"

#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Model/PlaceFormRules.h"
#include "features/EquipmentMaintenance/State/RecordEditProviders.h"

namespace {

// Holds the room provider while the call runs.
QCoro::Task<BaseResult> deleteRoom(qint64 id)
{
    // A local of the coroutine lives in its frame across the co_await, so the watch ends only
    // after the result is in. `id` is taken by value for the same reason.
    Watch<EquipmentRoomEdit> held = ProviderContainer::current().watch(equipmentRoomEditProvider);
    co_return co_await held->deleteRoom(id);
}

PlaceDetailPanel::Setup roomSetup(const EmRoomModel &r, bool embedded, std::function<void()> onClose)
{
    const AppPage list = AppPage::of<Pages::EmRoomManage>();
    // A copy of its own, since `r` is only a reference and the lambdas run long after this
    // function has returned.
    const EmPlace here{
        .locationId = r.locationID, .locationName = r.locationName, .roomId = r.id, .roomName = r.name};
    return {.rightsMenu = QStringLiteral("EQM_EM_ROOMS_MANAGE"),
            .embedded = embedded,
            .onClose = std::move(onClose),
            .back = [list] { AppShell::show(list); },
            .edit =
                [r] {
                    // The return page carries the room as captured here, so the back arrow of the
                    // form leads to a view built from that copy.
                    AppShell::show(AppPage::of<Pages::EmRoomEdit>(
                        {.returnPage = AppPage::of<Pages::EmRoomView>({.room = r}), .room = r}));
                },
            .workOrder = [here] { AppShell::show(AppPage::of<Pages::EmWorkOrderCreate>({.place = here})); },
            .schedule =
                [here, list] {
                    AppShell::show(AppPage::of<Pages::EmPMScheduleAdd>({.place = here, .returnPage = list}));
                },
            .deleteTitle = QStringLiteral("Delete Room"),
            .deleteMessage = QStringLiteral("Are you sure you want to delete \"") + r.name +
                             QStringLiteral("\"? This cannot be undone."),
            .remove = [id = r.id] { return deleteRoom(id); },
            .deletedText = QStringLiteral("Room deleted."),
            .afterDelete = [list] { AppShell::show(list); },
            .images = r.imageList,
            .detailsTitle = QStringLiteral("Room Details"),
            .rows = PlaceFormRules::details(r),
            .stats = {{QStringLiteral("precision_manufacturing"), QStringLiteral("Equipment"),
                       QString::number(r.countEquipment)},
                      {QStringLiteral("warning"), QStringLiteral("Alerts"), QStringLiteral("0")}}};
}

} // namespace

// The base is initialised before m_room, so roomSetup reads `room` while it is still whole; only
// then is it moved into the member.
EmRoomDetailPanel::EmRoomDetailPanel(EmRoomModel room, bool embedded, std::function<void()> onClose,
                                     QWidget *parent)
    : PlaceDetailPanel(roomSetup(room, embedded, std::move(onClose)), parent), m_room(std::move(room))
{
    setObjectName(QStringLiteral("roomDetailPanel"));
}

#include "moc_EmRoomDetailPanel.cpp"
