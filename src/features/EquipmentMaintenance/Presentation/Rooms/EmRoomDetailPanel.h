#pragma once

#include "features/EquipmentMaintenance/Model/EmRoomModel.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceDetailPanel.h"

// One room with its actions (rights of "EQM_EM_ROOMS_MANAGE"): "Back" leads to a new room list; "Edit"
// opens EmRoomEdit, which goes back to this room's view; "Work Order" and "PM Schedule" the forms for the
// room and its location; "Delete" asks, deletes and shows a new room list.
class EmRoomDetailPanel : public PlaceDetailPanel {
    Q_OBJECT
public:
    EmRoomDetailPanel(EmRoomModel room, bool embedded, std::function<void()> onClose,
                      QWidget *parent = nullptr);

    const EmRoomModel &room() const { return m_room; }

private:
    EmRoomModel m_room;
};
