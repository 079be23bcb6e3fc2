/*
 * Holds the carcass dialog's logic as functions on a CarcassDialogCopy, which the caller owns and
 * passes along. showDialog() makes the copy; chooseManual(), restore() and populateFromModel()
 * then rewrite it and set its mode, which decides what can be edited. validateAndSave() only
 * reports what is missing, and appliedValue() turns the texts back into a model, so it should run
 * once that report is empty. The carcass type runs through it all: it selects between the beef and
 * bison fields and the plain carcass number.
 */
#include "CarcassDialogRules.h"

#include "core/utils/NumberText.h"
#include "features/OrderFulfillment/State/BuildListRules.h"

#include <QRegularExpression>

namespace {

using CarcassRulesMode = CarcassDialogCopy::DialogMode;

// A weight of zero or less counts as not given and shows as a blank field instead of "0".
QString storedWeightText(double pounds)
{
    return pounds > 0 ? NumberText::shortestReal(pounds) : QString();
}

} // namespace

namespace CarcassDialogRules {

bool isBeefBisonLayout(const QString &carcassType)
{
    return carcassType == QLatin1String("Beef") || carcassType == QLatin1String("Bison");
}

QList<QList<ModeButton>> buildModeButtons(const QString &carcassType)
{
    if (isBeefBisonLayout(carcassType))
        return {{ModeButton::Search, ModeButton::Barcode}, {ModeButton::ScanOcr, ModeButton::Manual}};
    return {{ModeButton::Search, ModeButton::ScanOcr}, {ModeButton::Manual}};
}

QString modeButtonText(ModeButton button)
{
    switch (button) {
    case ModeButton::Search:
        return QStringLiteral("Search");
    case ModeButton::Barcode:
        return QStringLiteral("Barcode");
    case ModeButton::ScanOcr:
        return QStringLiteral("Scan OCR");
    case ModeButton::Manual:
        break;
    }
    return QStringLiteral("Manual");
}

CarcassDialogCopy showDialog(const BHGCarcassModel &current, const QString &carcassType)
{
    CarcassDialogCopy copy;
    copy.carcassType = carcassType;
    copy.carcassNumber = current.carcassNumber;
    restore(copy, current);
    // Must follow restore(), which sets the mode to none; the other way round a complete value
    // would open on the mode buttons.
    copy.mode = current.hasValidData() ? CarcassRulesMode::manual : CarcassRulesMode::none;
    return copy;
}

void chooseManual(CarcassDialogCopy &copy)
{
    // The carcass type is not cleared below, because validateAndSave() and appliedValue() choose
    // their fields by it.
    copy.mode = CarcassRulesMode::manual;
    copy.serialNumber.clear();
    copy.weight.clear();
    copy.customNumber.clear();
    copy.capturedWeight.clear();
    copy.carcassNumber.clear();
    copy.slaughterDate.clear();
    copy.recordId = 0;
    copy.recordWeighed = false;
}

void restore(CarcassDialogCopy &copy, const BHGCarcassModel &current)
{
    copy.recordId = current.zuRivuzeId;
    copy.serialNumber = current.serialNumber;
    copy.slaughterDate = current.slaughterDate;
    copy.weight = storedWeightText(current.weightInLbs);
    copy.customNumber = current.customNumber;
    copy.capturedWeight = storedWeightText(current.capturedWeight);
    copy.mode = CarcassRulesMode::none;
    copy.recordWeighed = false;
}

QString animalName(const QString &animalType)
{
    // Returns the list's own spelling, so "BEEF" becomes "Beef", which the case-sensitive
    // isBeefBisonLayout() recognises.
    for (const char *name : {"Beef", "Bison", "Pork", "Goat", "Lamb", "Llama"}) {
        if (animalType.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QLatin1String(name);
    }
    return {};
}

void populateFromModel(CarcassDialogCopy &copy, const ZURivuzeModel &record, bool beefBisonLayout)
{
    const QString animal = animalName(record.AnimalType);
    copy.recordId = record.ID;
    copy.slaughterDate = record.slaughterDate();
    const double weight = record.partWeight();
    // A record's weight of 612.5 becomes "612.50" and is locked by recordWeighed; with no positive
    // weight the field stays blank and can be typed.
    copy.weight = weight > 0 ? QString::number(weight, 'f', 2) : QString();
    copy.recordWeighed = weight > 0;
    if (beefBisonLayout) {
        copy.serialNumber = QString::number(record.Serial);
        copy.customNumber = record.CustomNumber;
        // The record supplies no captured weight here, and an older one would belong to another
        // carcass; validateAndSave() asks for a new one.
        copy.capturedWeight.clear();
    } else {
        copy.carcassNumber = record.CarcassNumber;
    }
    // An animal outside the known six leaves the dialog's type as it was.
    if (!animal.isEmpty())
        copy.carcassType = animal;
    copy.mode = CarcassRulesMode::filled;
}

QString heldWeight(const QString &typed)
{
    // Every part of the pattern is optional, so it matches any text, if only with nothing: "1.2.3"
    // gives "1.2", ".5" stays, and "kg" or "-5" gives "".
    static const QRegularExpression leading(QStringLiteral("^[0-9]*\\.?[0-9]*"));
    return leading.match(typed).captured(0);
}

bool isWeightEditable(const CarcassDialogCopy &copy)
{
    return copy.mode == CarcassRulesMode::manual || (copy.mode == CarcassRulesMode::filled && !copy.recordWeighed);
}

QStringList validateAndSave(const CarcassDialogCopy &copy)
{
    QStringList failures;
    if (copy.carcassType.isEmpty())
        failures << QStringLiteral("Carcass type is required.");
    // Without an input method there are no fields to fill, so their messages are left out; a
    // missing carcass type is still reported first.
    if (copy.mode == CarcassRulesMode::none)
        return failures << QStringLiteral("Select an input method.");
    if (copy.slaughterDate.isEmpty())
        failures << QStringLiteral("Slaughter date is required.");
    // Blank or unreadable text reads as 0 and fails here too; the negated comparison also refuses
    // a NaN.
    if (!(BuildListRules::readNumber(copy.weight) > 0))
        failures << QStringLiteral("Weight must be greater than 0.");
    // The current type decides, so an empty one falls to the carcass number check as well.
    if (isBeefBisonLayout(copy.carcassType)) {
        if (copy.serialNumber.trimmed().isEmpty())
            failures << QStringLiteral("Serial number is required.");
        if (!(BuildListRules::readNumber(copy.capturedWeight) > 0))
            failures << QStringLiteral("Captured weight must be greater than 0.");
    } else if (copy.carcassNumber.trimmed().isEmpty()) {
        failures << QStringLiteral("Carcass # is required.");
    }
    return failures;
}

BHGCarcassModel appliedValue(const CarcassDialogCopy &copy)
{
    // Fields of the other layout keep the model's defaults, so texts left over in the copy are not
    // stored. Identifiers are trimmed here, matching the blank checks in validateAndSave().
    const bool beefBison = isBeefBisonLayout(copy.carcassType);
    BHGCarcassModel value;
    value.carcassType = copy.carcassType;
    value.slaughterDate = copy.slaughterDate;
    value.weightInLbs = BuildListRules::readNumber(copy.weight);
    value.zuRivuzeId = copy.recordId;
    if (beefBison) {
        value.serialNumber = copy.serialNumber.trimmed();
        value.customNumber = copy.customNumber.trimmed();
        value.capturedWeight = BuildListRules::readNumber(copy.capturedWeight);
    } else {
        value.carcassNumber = copy.carcassNumber.trimmed();
    }
    return value;
}

} // namespace CarcassDialogRules
