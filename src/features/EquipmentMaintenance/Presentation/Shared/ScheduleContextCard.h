#pragma once

#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "features/EquipmentMaintenance/State/RegistryPickers.h"

#include <QCoroTask>

class QLabel;

namespace ScheduleContextParts {
class ContextField;
}

// Where a new schedule or work order is done: location, room and equipment. What the opener fixed (an id
// above 0) is shown locked and never cleared; the rest is chosen, each list loading when the field above
// it is chosen. A reply for an earlier location or room than the one chosen now is dropped.
class ScheduleContextCard : public EmSectionCard {
    Q_OBJECT
public:
    struct Context {
        qint64 locationId = 0;
        QString locationName;
        qint64 roomId = 0;
        QString roomName;
        qint64 equipmentId = 0;
        QString equipmentName;
    };

    explicit ScheduleContextCard(const Context &fixed, QWidget *parent = nullptr);

    const Context &chosen() const { return m_chosen; }
    // Refuses a form without a location (also while the location list loads or has failed).
    bool validate();

Q_SIGNALS:
    // The chosen equipment's name changed.
    void equipmentNameChanged(const QString &name);

private:
    void openingLoad();
    void showFields();
    void _onLocationSelected(const QString &id);
    void _onRoomSelected(const QString &id);
    void _onEquipmentSelected(const QString &id);
    QCoro::Task<> _loadRooms(QString locationId);
    QCoro::Task<> _loadEquipment(QString roomId);
    void setEquipment(qint64 id, const QString &name);
    qint64 roomInForce() const;

    Context m_fixed;
    Context m_chosen;
    DropdownItems m_rooms;
    DropdownItems m_equipment;
    bool m_roomsLoading = false;
    bool m_equipmentLoading = false;
    // Numbers the loads, so only the newest one's reply is shown.
    int m_roomsLoad = 0;
    int m_equipmentLoad = 0;
    bool m_checked = false;
    Watch<EquipmentLocationDrpDwnList> m_locations;
    // Held so that a list is not let go while its call is under way.
    Watch<EquipmentRoomDrpDwnList> m_roomList;
    Watch<EquipmentDrpDwnList> m_equipmentList;
    ScheduleContextParts::ContextField *m_location;
    ScheduleContextParts::ContextField *m_room;
    ScheduleContextParts::ContextField *m_equipmentField;
};
