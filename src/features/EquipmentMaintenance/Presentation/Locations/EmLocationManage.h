#pragma once

#include "features/EquipmentMaintenance/Model/EmLocationModel.h"
#include "features/EquipmentMaintenance/State/EquipmentLocationMainList.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class ExpandableFab;
class PlaceListModel;
class PlaceToolbar;
class RegistryListFrame;

// "Manage Locations": the first 20 locations matching the search text as a grid, a list or a table
// (RegistryListFrame, mode kept under "em_location_view_mode"), the chosen location's panel beside the list
// in the wide list layout, else on EmLocationView; a floating button leads to the equipment and room lists.
class EmLocationManage : public QWidget {
    Q_OBJECT
public:
    static inline const QString viewModeKey = QStringLiteral("em_location_view_mode");

    explicit EmLocationManage(QWidget *parent = nullptr);

    RegistryListFrame *frame() const { return m_frame; }
    PlaceListModel *model() const { return m_model; }
    ExpandableFab *fab() const { return m_fab; }
    const std::optional<EmLocationModel> &selected() const { return m_selected; }

private:
    void showState();
    void _reload();
    QCoro::Task<> _onTap(EmLocationModel location, bool loadInPanel);
    void select(std::optional<EmLocationModel> location);
    void addLocation();

    std::optional<EmLocationModel> m_selected;
    Watch<EquipmentLocationMainList> m_list;
    PlaceListModel *m_model;
    RegistryListFrame *m_frame;
    PlaceToolbar *m_toolbar;
    ExpandableFab *m_fab;
};
