/*
 * Checks the equipment form's input and builds the record to send from it. Pickers hold ids as
 * text with "0" for no choice, and `chosenId` is the one place where that text becomes a number,
 * for both the error check and the record.
 */
#include "EquipmentFormRules.h"

namespace EquipmentFormRules {

std::optional<QString> nameError(const QString &name)
{
    // Tested before the length, or an empty name would get the length message. "abc" is refused
    // and "abcd" passes.
    if (name.isEmpty())
        return QStringLiteral("Please enter a name");
    if (name.size() < 4)
        return QStringLiteral("name must be at least 4 characters long");
    return std::nullopt;
}

std::optional<qint64> chosenId(const QString &id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // Empty or non-numeric text fails to parse, and "0" parses but means no choice: "12" gives 12,
    // "0" and "abc" give nothing.
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

std::optional<QString> pickerError(Picker picker, const QString &chosen, bool pickerReady)
{
    // A picker that isn't ready gives the error even when an id is already held.
    if (pickerReady && chosenId(chosen))
        return std::nullopt;
    return picker == Picker::Location ? QStringLiteral("Please choose a location")
                                      : QStringLiteral("Please choose a room");
}

bool PickerChoice::pickLocation(const QString &id)
{
    // Normalised before comparing, so going from "0" to an empty id is no change and keeps the
    // room.
    const QString picked = id.isEmpty() ? QStringLiteral("0") : id;
    if (picked == locationId)
        return false;
    locationId = picked;
    // A room belongs to one location, so the old choice can't stay: location 3 with room 7 becomes
    // 5 and "0" when 5 is picked.
    roomId = QStringLiteral("0");
    return true;
}

void PickerChoice::pickRoom(const QString &id)
{
    roomId = id.isEmpty() ? QStringLiteral("0") : id;
}

EmEquipmentModel recordToSend(EmEquipmentModel base, const FormValues &values)
{
    // Fields not set here, such as the id, keep what `base` held.
    base.name = values.name;
    base.description = values.description;
    base.brand = values.brand;
    base.serial = values.serial;
    base.model = values.model;
    base.locationID = chosenId(values.choice.locationId).value_or(0);
    base.roomID = chosenId(values.choice.roomId).value_or(0);
    base.imageList = values.images;
    base.electricalSpecification = values.electrical;
    base.mechanicalSpecification = values.mechanical;
    return base;
}

} // namespace EquipmentFormRules
