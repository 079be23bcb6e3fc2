/*
 * Carries a tracking record through its dialog: Draft::of copies the record's fields, failures
 * checks the draft and applied builds a new record from it. Both failures and applied branch on
 * the selection first and on the date type second, so the entry one requires is the entry the
 * other stores. applied checks nothing itself, so it needs a draft for which failures gave an
 * empty list.
 */
#include "NonBHGTrackingRules.h"

#include <algorithm>

namespace NonBHGTrackingRules {

Draft Draft::of(const NonBHGTrackingModel &value)
{
    return {value.selectionType, value.productionDateType, value.selectedDate, value.dateDescription,
            value.serialLotNumber};
}

QList<DateTypeChoice> dateTypeChoices(qint64 stored)
{
    QList<DateTypeChoice> choices{{NonBHGTrackingModel::noDate, QStringLiteral("— None Selected —")},
                                  {NonBHGTrackingModel::productionDate, QStringLiteral("Production Date")},
                                  {NonBHGTrackingModel::bestBeforeDate, QStringLiteral("Best Before")},
                                  {NonBHGTrackingModel::otherDate, QStringLiteral("Others")}};
    const bool offered = std::any_of(choices.cbegin(), choices.cend(),
                                     [stored](const DateTypeChoice &c) { return c.code == stored; });
    if (!offered)
        choices.append({stored, QStringLiteral("Date type %1").arg(stored)});
    return choices;
}

QDate firstDate()
{
    return {2000, 1, 1};
}

QDate lastDate()
{
    return {2100, 1, 1};
}

QString dateText(QDate date)
{
    // An invalid date gives an empty text, which is also how a draft says that no date is set.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QStringList failures(const Draft &draft)
{
    // Anything but byDate counts as serial, here and in applied.
    if (draft.selection != byDate) {
        if (draft.serialLot.trimmed().isEmpty())
            return {QStringLiteral("Serial / Lot # is required.")};
        return {};
    }
    if (draft.dateType == NonBHGTrackingModel::noDate)
        return {QStringLiteral("Please select a date type.")};
    if (draft.dateType == NonBHGTrackingModel::otherDate) {
        if (draft.description.trimmed().isEmpty())
            return {QStringLiteral("Date description is required.")};
        return {};
    }
    // Reached by an unlisted stored type too, so that one also needs a date.
    if (draft.date.isEmpty())
        return {QStringLiteral("Please select a date.")};
    return {};
}

NonBHGTrackingModel applied(const Draft &draft)
{
    // Starting from a blank record is what drops the other kind's entries: a draft by date that
    // still holds the serial "A1" gives a record without it.
    NonBHGTrackingModel value;
    if (draft.selection != byDate) {
        value.selectionType = bySerialLot;
        value.serialLotNumber = draft.serialLot.trimmed();
        return value;
    }
    value.selectionType = byDate;
    value.productionDateType = draft.dateType;
    if (draft.dateType == NonBHGTrackingModel::otherDate)
        value.dateDescription = draft.description.trimmed();
    else
        value.selectedDate = draft.date;
    return value;
}

} // namespace NonBHGTrackingRules
