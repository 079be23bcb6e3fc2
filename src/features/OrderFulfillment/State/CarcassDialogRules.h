#pragma once

#include "core/models/BHGCarcassModel.h"
#include "features/OrderFulfillment/Model/ZURivuzeModel.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the carcass field's dialog edits: its own copy of the value, as texts, until Apply.
struct CarcassDialogCopy {
    // none: the mode buttons; manual: editable fields; filled: a register record, locked.
    enum class DialogMode { none, manual, filled };

    DialogMode mode = DialogMode::none;
    QString carcassType;
    QString slaughterDate; // "yyyy-MM-dd" or ""
    qint64 recordId = 0;   // the zuRivuzeId Apply stores
    QString serialNumber;
    QString weight;
    QString customNumber;
    QString capturedWeight;
    QString carcassNumber;
    bool recordWeighed = false; // the register record filled the weight

    bool operator==(const CarcassDialogCopy &) const = default;
};

// The carcass field's dialog without a window: opening, the mode buttons, register fills and Apply.
namespace CarcassDialogRules {

// Serial number and captured weight instead of the carcass number; letter case counts.
bool isBeefBisonLayout(const QString &carcassType);

enum class ModeButton { Search, Barcode, ScanOcr, Manual };
// The mode buttons two to a line; only beef and bison are read by barcode.
QList<QList<ModeButton>> buildModeButtons(const QString &carcassType);
QString modeButtonText(ModeButton button);

// The copy a dialog opens with: a complete value straight into editable fields, else the mode buttons.
CarcassDialogCopy showDialog(const BHGCarcassModel &current, const QString &carcassType);
// "Manual": blank fields, and no register record: a typed carcass is no record's.
void chooseManual(CarcassDialogCopy &copy);
// "Back" and "Clear / Change": the current value's record and texts again, the carcass type kept.
void restore(CarcassDialogCopy &copy, const BHGCarcassModel &current);

// The first of "Beef", "Bison", "Pork", "Goat", "Lamb", "Llama" that equals `animalType` in any case; "".
QString animalName(const QString &animalType);
// A record chosen on a lookup page; `beefBisonLayout` is the layout in force when the page opened.
void populateFromModel(CarcassDialogCopy &copy, const ZURivuzeModel &record, bool beefBisonLayout);

// The typed weight cut to its leading digits, one point and digits ("12.5kg" keeps "12.5").
QString heldWeight(const QString &typed);
// Locked in a filled dialog, unless the record brought no weight: it could never be applied otherwise.
bool isWeightEditable(const CarcassDialogCopy &copy);

// What blocks Apply, in order; nothing when the copy can be applied.
QStringList validateAndSave(const CarcassDialogCopy &copy);
// The value Apply stores; only the fields of the copy's layout are kept.
BHGCarcassModel appliedValue(const CarcassDialogCopy &copy);

} // namespace CarcassDialogRules
