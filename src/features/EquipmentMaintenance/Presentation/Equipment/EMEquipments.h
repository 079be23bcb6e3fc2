#pragma once

#include "features/EquipmentMaintenance/Model/EmEquipmentModel.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class EquipmentListModel;
class EquipmentMain;
class EquipmentToolbar;
class RegistryListFrame;

// The equipment register: the equipment matching the search text, location and room, as a grid, a list
// or a table (RegistryListFrame, mode kept under "em_equipment_view_mode"), with the chosen record's panel
// beside the list in the wide list layout, else on EmEquipmentView. Every new screen starts from the whole
// list and no selection. As in the room list, the list view asks for further pages near its end; the grid
// and the table show the rows loaded so far.
class EMEquipments : public QWidget {
    Q_OBJECT
public:
    static inline const QString viewModeKey = QStringLiteral("em_equipment_view_mode");

    explicit EMEquipments(QWidget *parent = nullptr);

    RegistryListFrame *frame() const { return m_frame; }
    EquipmentListModel *model() const { return m_model; }
    const std::optional<EmEquipmentModel> &selected() const { return m_selected; }

private:
    void showState();
    // The filter of the search text, location and room as the list request takes it.
    QString filter() const;
    void _reload();
    QCoro::Task<> _onTap(EmEquipmentModel record, bool loadInPanel);
    void select(std::optional<EmEquipmentModel> record);
    void addEquipment();

    QString m_location = QStringLiteral("0");
    QString m_room = QStringLiteral("0");
    std::optional<EmEquipmentModel> m_selected;
    Watch<EquipmentMain> m_list;
    EquipmentListModel *m_model;
    RegistryListFrame *m_frame;
    EquipmentToolbar *m_toolbar;
};
