/*
 * Defines the providers of the add forms' notifiers; each factory makes a notifier whose state
 * starts as the empty record of its type.
 */
#include "RecordAddProviders.h"

const Provider<EquipmentAdd> equipmentAddProvider{
    "equipmentAddProvider", [](ProviderContainer &) { return std::make_unique<EquipmentAdd>(); }};
const Provider<EquipmentLocationAdd> equipmentLocationAddProvider{
    "equipmentLocationAddProvider",
    [](ProviderContainer &) { return std::make_unique<EquipmentLocationAdd>(); }};
const Provider<EquipmentRoomAdd> equipmentRoomAddProvider{
    "equipmentRoomAddProvider", [](ProviderContainer &) { return std::make_unique<EquipmentRoomAdd>(); }};
