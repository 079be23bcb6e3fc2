/*
 * One form serves both adding and editing; whether m_room is set decides the starting values, the
 * texts, the source of the pictures and the call that saves. The chosen location lives in
 * m_locationId as text, "0" meaning none, and refreshPicker rebuilds the drop-down from it after a
 * pick or a change of the loaded locations. For a save, validate checks the input, send builds the
 * record and makes the call, and saved leaves the page.
 */
#include "RoomForm.h"

#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Shared/FilterDropdownField.h"
#include "widgets/FormTextField.h"

RoomForm::RoomForm(std::optional<AppPage> returnTo, std::optional<EmRoomModel> room, QWidget *parent)
    : PlaceForm(parent), m_returnTo(std::move(returnTo)), m_room(std::move(room))
{
    ProviderContainer &run = ProviderContainer::current();
    m_main = run.watch(equipmentRoomMainListProvider, this);
    // Only the add form keeps its pictures in this provider; when editing, m_added stays empty and
    // build gets a null pointer and the room's own images instead.
    if (!isEdit())
        m_added = run.watch(equipmentRoomAddProvider, this, [this] { refreshImages(); });
    m_locations = run.watch(equipmentLocationDrpDwnListProvider, this, [this] { refreshPicker(); });
    // Starts from the stored location, so that its entry is preselected once the locations are
    // loaded: ID 7 becomes "7".
    if (isEdit())
        m_locationId = QString::number(m_room->locationID);

    m_location = new FilterDropdownField(QStringLiteral("locationPicker"));
    connect(m_location, &FilterDropdownField::picked, this, [this](const QString &id) {
        m_locationId = id;
        refreshPicker();
        // A new choice makes an earlier message about the missing location outdated.
        m_location->showError(std::nullopt);
    });
    m_name = nameField(QStringLiteral("Enter Name"), {}, PlaceFormRules::roomName,
                       isEdit() ? m_room->name : QString());
    m_description =
        textField("descriptionField", QStringLiteral("notes"), QStringLiteral("Enter Description"), {},
                  isEdit() ? m_room->description : QString());
    // Stays an empty function without a return page, and the form then has no back arrow.
    std::function<void()> back;
    if (m_returnTo)
        back = [page = *m_returnTo] { AppShell::show(page); };
    build({.objectName = isEdit() ? QStringLiteral("emRoomEdit") : QStringLiteral("emRoomAddnew"),
           .caption = QStringLiteral("Equipment Maintenance | Rooms"),
           .title = isEdit() ? QStringLiteral("Edit Room") : QStringLiteral("Add New Room"),
           .back = std::move(back),
           .detailsIcon = QStringLiteral("meeting_room"),
           .detailsTitle = QStringLiteral("Room Details"),
           .added = isEdit() ? nullptr : m_added.get(),
           .images = isEdit() ? m_room->imageList : QList<EMImageModel>(),
           .imagesTitle = [](qsizetype n) { return QStringLiteral("Images (%1/3)").arg(n); },
           .saveText = isEdit() ? QStringLiteral("Save Changes") : QStringLiteral("Add Room"),
           .saveIcon = QStringLiteral("check"),
           .duplicateMarker = PlaceFormRules::roomDuplicateMarker},
          {m_location, m_name, m_description});
    // First fill of the drop-down, with whatever state the locations have by now.
    refreshPicker();
}

void RoomForm::refreshPicker()
{
    // The locations are watched before the field is created, so a callback in between would find a
    // null pointer.
    if (!m_location)
        return;
    // The first entry has the ID "0", the starting value of m_locationId, so it is the one shown
    // while nothing has been picked.
    m_location->setEntries(
        m_locations->state(),
        DropdownItemModel{QStringLiteral("Select Location"), QStringLiteral("0"), QStringLiteral("0")},
        m_locationId);
}

bool RoomForm::validate(QString &barText)
{
    // Runs before the location check and regardless of its outcome, so a bad name and a missing
    // location are reported in one go.
    const bool fields = PlaceForm::validate(barText);
    if (PlaceFormRules::pickedLocation(m_locationId, m_location->showsField()))
        return fields;
    // While the locations load or after they failed, the drop-down is hidden and showError would
    // display nothing, so the message goes to the bar text instead.
    if (m_location->showsField())
        m_location->showError(PlaceFormRules::chooseLocation);
    else
        barText = PlaceFormRules::chooseLocation;
    return false;
}

QCoro::Task<BaseResult> RoomForm::send()
{
    // A new room is sent with ID 0, an edited one with its own. The location is judged by the same
    // pickedLocation call as in validate; value() below would throw if no record came back.
    const std::optional<EmRoomModel> record = PlaceFormRules::roomToSend(
        {.id = isEdit() ? m_room->id : 0,
         .locationId = PlaceFormRules::pickedLocation(m_locationId, m_location->showsField()),
         .name = m_name->text(),
         .description = m_description->text(),
         .images = images()});
    // The checks passed, so a location is chosen.
    const QString json = JsonUtil::dump(record.value().toJson());
    return isEdit() ? m_main->updateRoom(json) : m_main->saveRoom(json);
}

void RoomForm::saved()
{
    if (isEdit()) {
        evictPictures(m_room->imageThumbURL.value_or(QString()));
        // An edit doesn't go back to m_returnTo, which may be a view holding the room as it was
        // before the save; a new list is shown instead.
        leaveWithSuccess(AppPage::of<Pages::EmRoomManage>(), QStringLiteral("Room updated successfully."));
    } else {
        leaveWithSuccess(m_returnTo.value_or(AppPage::of<Pages::EmRoomManage>()),
                         QStringLiteral("Room created successfully."));
    }
}

#include "moc_RoomForm.cpp"
