#pragma once

#include "features/EquipmentMaintenance/Model/EmLocationModel.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryPage.h"

class ExpandableFab;
class PlaceListModel;

// "Manage Locations": the first 20 locations matching the search text (mode kept under
// "em_location_view_mode"), the chosen location's panel beside the list in the wide list layout, else on
// EmLocationView; a floating button leads to the equipment and room lists.
class EmLocationManage : public RegistryPage {
    Q_OBJECT
public:
    static inline const QString viewModeKey = QStringLiteral("em_location_view_mode");

    explicit EmLocationManage(QWidget *parent = nullptr);

    PlaceListModel *model() const;
    ExpandableFab *fab() const { return m_fab; }
    std::optional<EmLocationModel> selected() const { return selectedAs<EmLocationModel>(); }

private:
    ExpandableFab *m_fab;
};
