/*
 * Describes one location in the terms of the general PlaceDetailPanel. locationSetup() gathers the
 * texts, pictures, figures and actions into a Setup, which the constructor passes to the base
 * class; the panel adds only the location itself and its object name. The actions capture copies,
 * so they do not depend on the objects they were built from.
 */
#include "EmLocationDetailPanel.h"

#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Model/PlaceFormRules.h"
#include "features/EquipmentMaintenance/State/RecordEditProviders.h"

namespace {

// Holds the location provider while the call runs.
QCoro::Task<BaseResult> deleteLocation(qint64 id)
{
    // The watch lives in the coroutine's frame and is released only after the inner call has
    // finished. Returning the inner task without co_await would drop the watch at once, while the
    // deletion is still running.
    Watch<EquipmentLocation> held = ProviderContainer::current().watch(equipmentLocationProvider);
    co_return co_await held->deleteLocation(id);
}

PlaceDetailPanel::Setup locationSetup(const EmLocationModel &l, const std::optional<AppPage> &returnTo,
                                      bool embedded, std::function<void()> onClose)
{
    // One resolved page serves the back action, the edit form and the step after a deletion, so
    // these agree on where to go.
    const AppPage back = returnTo.value_or(AppPage::of<Pages::EmLocationManage>());
    return {
        .rightsMenu = QStringLiteral("EQM_EM_LOCATION_MANAGE"),
        .embedded = embedded,
        .onClose = std::move(onClose),
        .back = [back] { AppShell::show(back); },
        .edit =
            [back, l] {
                AppShell::show(AppPage::of<Pages::EmLocationEdit>({.returnPage = back, .location = l}));
            },
        .workOrder =
            [l] {
                // The form gets the id and the name only, not the whole record. No return page is
                // given here, unlike for the schedule below.
                AppShell::show(AppPage::of<Pages::EmWorkOrderCreate>(
                    {.place = {.locationId = l.id, .locationName = l.name}}));
            },
        .schedule =
            [l, returnTo] {
                // The optional returnTo is passed on rather than back: when the panel was opened
                // without a page, the schedule form is also told that there is none, instead of
                // being given the location list.
                AppShell::show(AppPage::of<Pages::EmPMScheduleAdd>(
                    {.place = {.locationId = l.id, .locationName = l.name}, .returnPage = returnTo}));
            },
        .deleteTitle = QStringLiteral("Delete Location"),
        .deleteMessage = QStringLiteral("Are you sure you want to delete \"") + l.name +
                         QStringLiteral("\"? This cannot be undone."),
        .remove = [id = l.id] { return deleteLocation(id); },
        .deletedText = QStringLiteral("Location deleted."),
        .afterDelete = [back] { AppShell::show(back); },
        .images = l.imageList,
        .detailsTitle = QStringLiteral("Location Details"),
        .rows = PlaceFormRules::details(l),
        .stats = {{QStringLiteral("meeting_room"), QStringLiteral("Rooms"), QString::number(l.countRooms)},
                  {QStringLiteral("precision_manufacturing"), QStringLiteral("Equipment"),
                   QString::number(l.countEquipments)},
                  {QStringLiteral("warning"), QStringLiteral("Alerts"), QStringLiteral("0")}}};
}

} // namespace

// The base class is initialised before m_location, so locationSetup() still reads the full
// parameter and takes its copies; only then is the parameter moved into the member. Moving it in
// the base's argument list would risk describing an emptied location.
EmLocationDetailPanel::EmLocationDetailPanel(EmLocationModel location, std::optional<AppPage> returnTo,
                                             bool embedded, std::function<void()> onClose, QWidget *parent)
    : PlaceDetailPanel(locationSetup(location, returnTo, embedded, std::move(onClose)), parent),
      m_location(std::move(location))
{
    setObjectName(QStringLiteral("locationDetailPanel"));
}

#include "moc_EmLocationDetailPanel.cpp"
