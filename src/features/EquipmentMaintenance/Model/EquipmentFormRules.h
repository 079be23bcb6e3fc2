#pragma once

#include "EmEquipmentModel.h"

#include <QList>
#include <QString>

#include <optional>

// The checks and the record of the equipment add and edit forms.
namespace EquipmentFormRules {

enum class Picker { Location, Room };

// "Please enter a name", "name must be at least 4 characters long"; counted as typed, blanks included.
std::optional<QString> nameError(const QString &name);

// A chosen picker ID as the server's number: a whole number above 0, else none.
std::optional<qint64> chosenId(const QString &id);
// "Please choose a location" / "Please choose a room" unless the picker has its entries (not loading, not
// failed) and the chosen ID is a whole number above 0.
std::optional<QString> pickerError(Picker picker, const QString &chosen, bool pickerReady);

// The location and room a form has chosen ("0": none). Another location clears the room, since the rooms
// of the earlier location are no longer offered.
struct PickerChoice {
    QString locationId = QStringLiteral("0");
    QString roomId = QStringLiteral("0");

    // A choice without an ID counts as "0". True when the location changed.
    bool pickLocation(const QString &id);
    void pickRoom(const QString &id);
};

// What the form holds besides the record it started from.
struct FormValues {
    QString name;
    QString description;
    QString brand;
    QString serial;
    QString model;
    PickerChoice choice;
    QList<EMImageModel> images;
    QList<EmElectricalSpecsModel> electrical;
    QList<EmMechanicalSpecsModel> mechanical;
};

// `base` with the form's values (texts as typed); every other field keeps base's value. Call only once the
// picker checks have passed.
EmEquipmentModel recordToSend(EmEquipmentModel base, const FormValues &values);

} // namespace EquipmentFormRules
