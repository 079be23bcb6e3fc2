#pragma once

#include "RoomForm.h"
#include "core/CCommon.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

// "Add New Room": the pictures live in equipmentRoomAddProvider until the form goes. A back arrow only
// with `returnTo`; a save shows `returnTo`, or a new room list without one.
class EmRoomAddnew : public RoomForm {
    Q_OBJECT
public:
    explicit EmRoomAddnew(const Pages::EmRoomAddnew &page, QWidget *parent = nullptr)
        : RoomForm(page.returnPage, std::nullopt, parent)
    {
        CCommon::autoHideLoadingModal(this);
    }
};
