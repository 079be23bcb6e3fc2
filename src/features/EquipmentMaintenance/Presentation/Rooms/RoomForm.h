#pragma once

#include "features/EquipmentMaintenance/Presentation/Shared/PlaceForm.h"
#include "features/EquipmentMaintenance/State/EquipmentRoomMainList.h"
#include "features/EquipmentMaintenance/State/RegistryPickers.h"

#include <optional>

class FilterDropdownField;

// The room add and edit forms (EmRoomAddnew, EmRoomEdit): the location picked from the loaded locations
// (the ID of the entry picked is sent; none picked, or none loaded, sends nothing), the name, the
// description and up to three pictures, which go at once when deleted.
class RoomForm : public PlaceForm {
    Q_OBJECT
public:
    // `room` set: the edit form of that room.
    RoomForm(std::optional<AppPage> returnTo, std::optional<EmRoomModel> room, QWidget *parent);

private:
    bool isEdit() const { return m_room.has_value(); }
    void refreshPicker();
    bool validate(QString &barText) override;
    QCoro::Task<BaseResult> send() override;
    void saved() override;

    std::optional<AppPage> m_returnTo;
    std::optional<EmRoomModel> m_room;
    QString m_locationId = QStringLiteral("0");
    Watch<EquipmentRoomMainList> m_main;
    Watch<EquipmentRoomAdd> m_added;
    Watch<EquipmentLocationDrpDwnList> m_locations;
    FilterDropdownField *m_location = nullptr;
    FormTextField *m_name = nullptr;
    FormTextField *m_description = nullptr;
};
