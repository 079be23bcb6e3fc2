#pragma once

#include "RoomForm.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"

#include <QWidget>

// "Edit Room" of the page's room (an empty page without one): a save shows a new room list, the back
// arrow `returnTo`.
class EmRoomEdit : public QWidget {
    Q_OBJECT
public:
    explicit EmRoomEdit(const Pages::EmRoomEdit &page, QWidget *parent = nullptr);
};
