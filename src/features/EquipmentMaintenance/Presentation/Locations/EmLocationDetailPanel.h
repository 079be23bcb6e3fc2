#pragma once

#include "core/navigation/AppPage.h"
#include "features/EquipmentMaintenance/Model/EmLocationModel.h"
#include "features/EquipmentMaintenance/Presentation/Shared/PlaceDetailPanel.h"

#include <optional>

// One location with its actions (rights of "EQM_EM_LOCATION_MANAGE"): "Back" leads to `returnTo`, or a
// new location list without one; "Edit" opens EmLocationEdit; "Work Order" and "PM Schedule" the forms
// for this location; "Delete" asks, deletes and shows `returnTo`.
class EmLocationDetailPanel : public PlaceDetailPanel {
    Q_OBJECT
public:
    EmLocationDetailPanel(EmLocationModel location, std::optional<AppPage> returnTo, bool embedded,
                          std::function<void()> onClose, QWidget *parent = nullptr);

    const EmLocationModel &location() const { return m_location; }

private:
    EmLocationModel m_location;
};
