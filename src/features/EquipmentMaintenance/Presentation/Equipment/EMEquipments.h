#pragma once

#include "features/EquipmentMaintenance/Model/EmEquipmentModel.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryPage.h"

class EquipmentListModel;
class EquipmentLocationDrpDwnList;
class EquipmentRoomDrpDwnList;
struct EquipmentFilters;

// The equipment register: the equipment matching the search text, location and room (mode kept under
// "em_equipment_view_mode"), page after page as the list view nears its end, with the chosen record's
// panel beside the list in the wide list layout, else on EmEquipmentView. Its toolbar stacks below 700.
class EMEquipments : public RegistryPage {
    Q_OBJECT
public:
    static inline const QString viewModeKey = QStringLiteral("em_equipment_view_mode");

    explicit EMEquipments(QWidget *parent = nullptr);

    EquipmentListModel *model() const;
    std::optional<EmEquipmentModel> selected() const { return selectedAs<EmEquipmentModel>(); }

private:
    EMEquipments(std::shared_ptr<EquipmentFilters> filters, QWidget *parent);

    Watch<EquipmentLocationDrpDwnList> m_locations;
    Watch<EquipmentRoomDrpDwnList> m_rooms;
};
