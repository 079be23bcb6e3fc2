/*
 * Reads and writes how a product is traced, checks that the chosen way is filled in and gives its
 * short text. hasValidData and displayText branch alike, first on selectionType and then on the
 * kind of date, so a new kind has to be handled in both.
 */
#include "NonBHGTrackingModel.h"

NonBHGTrackingModel NonBHGTrackingModel::fromMap(const Json &map)
{
    using namespace JsonUtil;
    requireObject(map, QStringLiteral("NonBHGTrackingModel"));
    NonBHGTrackingModel tracking;
    tracking.selectionType = readInt(map, "selectionType", 0);
    tracking.productionDateType = readInt(map, "productionDateType", 0);
    tracking.dateDescription = readText(map, "dateDescription", QString());
    tracking.selectedDate = readText(map, "selectedDate", QString());
    tracking.serialLotNumber = readText(map, "serialLotNumber", QString());
    return tracking;
}

Json NonBHGTrackingModel::toJson() const
{
    using JsonUtil::toStd;
    Json json = Json::object();
    json["selectionType"] = selectionType;
    json["productionDateType"] = productionDateType;
    json["dateDescription"] = toStd(dateDescription);
    json["selectedDate"] = toStd(selectedDate);
    json["serialLotNumber"] = toStd(serialLotNumber);
    return json;
}

bool NonBHGTrackingModel::hasValidData() const
{
    // Any value other than 0 counts as tracing by number, and the date fields are then ignored.
    if (selectionType != 0)
        return !serialLotNumber.isEmpty();
    switch (productionDateType) {
    case noDate:
        return false;
    case otherDate:
        return !dateDescription.isEmpty();
    // Takes the production and best-before dates, and also any kind not in the enum, such as 5.
    default:
        return !selectedDate.isEmpty();
    }
}

QString NonBHGTrackingModel::displayText() const
{
    // Validity is not checked here: a production date with no selectedDate gives "Prod: " alone,
    // so ask hasValidData first.
    if (selectionType != 0)
        return serialLotNumber;
    switch (productionDateType) {
    case noDate:
        return {};
    case productionDate:
        return QStringLiteral("Prod: ") + selectedDate;
    case otherDate:
        return QStringLiteral("Other: ") + dateDescription;
    default:
        return QStringLiteral("BB: ") + selectedDate;
    }
}
