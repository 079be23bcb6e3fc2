#pragma once

#include "features/EquipmentMaintenance/Model/EmRoomModel.h"
#include "features/EquipmentMaintenance/State/EquipmentRoomMainList.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class PlaceListModel;
class PlaceToolbar;
class RegistryListFrame;

// "Manage Rooms": the rooms matching the search text, page after page as the list view nears its end, as
// a grid, a list or a table (RegistryListFrame, mode kept under "em_room_view_mode"), the chosen room's
// panel beside the list in the wide list layout, else on EmRoomView.
class EmRoomManage : public QWidget {
    Q_OBJECT
public:
    static inline const QString viewModeKey = QStringLiteral("em_room_view_mode");

    explicit EmRoomManage(QWidget *parent = nullptr);

    RegistryListFrame *frame() const { return m_frame; }
    PlaceListModel *model() const { return m_model; }
    const std::optional<EmRoomModel> &selected() const { return m_selected; }

private:
    void showState();
    QString filter() const;
    void _reload();
    QCoro::Task<> _onTap(EmRoomModel room, bool loadInPanel);
    void select(std::optional<EmRoomModel> room);
    void addRoom();

    std::optional<EmRoomModel> m_selected;
    Watch<EquipmentRoomMainList> m_list;
    PlaceListModel *m_model;
    RegistryListFrame *m_frame;
    PlaceToolbar *m_toolbar;
};
