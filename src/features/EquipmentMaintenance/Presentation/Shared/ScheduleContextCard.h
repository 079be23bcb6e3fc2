#pragma once

#include "features/EquipmentMaintenance/Model/EmPlace.h"
#include "features/EquipmentMaintenance/Presentation/Shared/EmSectionCard.h"
#include "features/EquipmentMaintenance/State/RegistryPickers.h"

#include <QCoroTask>

class QLabel;

namespace ScheduleContextParts {
class ContextField;
}

// Where a schedule or work order is done: location, room and equipment. A new record's card shows what the
// opener fixed (an id above 0) locked and never clears it; the rest is chosen, each list loading when the
// field above it is chosen. A stored record's card offers all three, seeded with the lists of its place,
// which it keeps chosen (also when a list no longer offers it). A new work order's card looks like a new
// schedule's, but opens as a stored record's does: the locations, then the rooms, then the equipment of
// its place, even when these are locked. A reply for an earlier location or room than the one chosen now
// is dropped.
class ScheduleContextCard : public EmSectionCard {
    Q_OBJECT
public:
    enum class Mode { Create, Edit, NewWorkOrder };

    // Create, NewWorkOrder: `context` is what the opener fixed. Edit: the stored record's place.
    explicit ScheduleContextCard(const EmPlace &context, Mode mode = Mode::Create, QWidget *parent = nullptr);

    const EmPlace &chosen() const { return m_chosen; }
    // A stored record's location caption: "Location *" unless set.
    void setLocationCaption(const QString &caption);
    // Refuses a new record without a location (also while the location list loads or has failed).
    bool validate();

Q_SIGNALS:
    // The chosen equipment's name changed.
    void equipmentNameChanged(const QString &name);
    // The user chose a location from the list.
    void locationChosen();

private:
    void openingLoad();
    QCoro::Task<> _seedContext();
    void locationsChanged();
    void showFields();
    void showCreateFields();
    void showEditFields();
    void _onLocationSelected(const QString &id);
    void _onRoomSelected(const QString &id);
    void _onEquipmentSelected(const QString &id);
    QCoro::Task<> _loadRooms(QString locationId);
    QCoro::Task<> _loadEquipment(QString roomId);
    // Load the list; false when the card went or a newer load replaced this one.
    QCoro::Task<bool> fillRooms(QString locationId);
    QCoro::Task<bool> fillEquipment(QString roomId);
    void setEquipment(qint64 id, const QString &name);
    qint64 roomInForce() const;

    Mode m_mode;
    EmPlace m_fixed;
    EmPlace m_chosen;
    DropdownItems m_rooms;
    DropdownItems m_equipment;
    bool m_roomsLoading = false;
    bool m_equipmentLoading = false;
    // Numbers the loads, so only the newest one's reply is shown.
    int m_roomsLoad = 0;
    int m_equipmentLoad = 0;
    bool m_checked = false;
    QString m_locationCaption = QStringLiteral("Location *");
    bool m_seedWaits = false;
    Watch<EquipmentLocationDrpDwnList> m_locations;
    // Held so that a list is not let go while its call is under way.
    Watch<EquipmentRoomDrpDwnList> m_roomList;
    Watch<EquipmentDrpDwnList> m_equipmentList;
    ScheduleContextParts::ContextField *m_location;
    ScheduleContextParts::ContextField *m_room;
    ScheduleContextParts::ContextField *m_equipmentField;
};
