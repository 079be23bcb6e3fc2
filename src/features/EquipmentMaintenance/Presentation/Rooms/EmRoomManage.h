#pragma once

#include "features/EquipmentMaintenance/Model/EmRoomModel.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryPage.h"

class PlaceListModel;

// "Manage Rooms": the rooms matching the search text, page after page as the list view nears its end
// (mode kept under "em_room_view_mode"), the chosen room's panel beside the list in the wide list layout,
// else on EmRoomView.
class EmRoomManage : public RegistryPage {
    Q_OBJECT
public:
    static inline const QString viewModeKey = QStringLiteral("em_room_view_mode");

    explicit EmRoomManage(QWidget *parent = nullptr);

    PlaceListModel *model() const;
    std::optional<EmRoomModel> selected() const { return selectedAs<EmRoomModel>(); }
};
