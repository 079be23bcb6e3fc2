#pragma once

#include "core/models/DropdownItemModel.h"
#include "core/models/ReplyNotifier.h"
#include "core/settings/GeneralSettings.h"
#include "features/EquipmentMaintenance/Data/EMEquipmentService.h"
#include "features/EquipmentMaintenance/Data/EmLocationService.h"
#include "features/EquipmentMaintenance/Data/EmRoomService.h"
#include "lib/state/ProviderContainer.h"

#include <QList>

using DropdownItems = QList<DropdownItemModel>;

// The locations to choose from. A refusal is an empty list; only a reply that cannot be read is an error.
// It loads again when the connection settings change.
class EquipmentLocationDrpDwnList : public ReplyNotifier<DropdownItems> {
public:
    explicit EquipmentLocationDrpDwnList(ProviderContainer &container) : m_container(container) {}
    void onCreated() override;

protected:
    QCoro::Task<DropdownItems> build() override;

private:
    ProviderContainer &m_container;
    Watch<GeneralSettings> m_settings;
    EmLocationService m_service;
};

// The rooms of one location (of location "0" until a form chooses one). The shell makes a page before it
// deletes the one it replaces, so a page that opens may find the picker as the last page left it, with the
// rooms of that page's location: such a page reloads it.
class EquipmentRoomDrpDwnList : public StateNotifier<AsyncValue<DropdownItems>> {
public:
    void onCreated() override;
    // Sends {"ID": location id as text}; a refusal gives an empty list. A reply that is not an array of
    // objects becomes the error value and is raised to the caller. Only the latest call publishes.
    QCoro::Task<DropdownItems> refreshList(QString locationId);
    // refreshList for the pages, which show its outcome from the state (a failure as the error value).
    void reload(const QString &locationId);

private:
    int m_generation = 0;
    EmRoomService m_service;
};

// The equipment to choose from: the first 100 records, or those of one room.
class EquipmentDrpDwnList : public ReplyNotifier<DropdownItems> {
public:
    // A room text that is not a whole number asks for room 0. The state is not set to loading meanwhile;
    // an unreadable reply is raised to the caller and the state kept.
    QCoro::Task<DropdownItems> refreshByRoom(QString roomId);

protected:
    QCoro::Task<DropdownItems> build() override;

private:
    QCoro::Task<DropdownItems> fetch(Json request);

    EMEquipmentService m_service;
};

extern const Provider<EquipmentLocationDrpDwnList> equipmentLocationDrpDwnListProvider;
extern const Provider<EquipmentRoomDrpDwnList> equipmentRoomDrpDwnListProvider;
extern const Provider<EquipmentDrpDwnList> equipmentDrpDwnListProvider;
