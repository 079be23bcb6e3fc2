/*
 * Reads and writes the carcass of a build row and decides whether it is complete enough to show.
 * The carcass type steers the check: isBeefOrBison picks the fields hasValidData asks for, and
 * displayText shows nothing until that check passes.
 */
#include "BHGCarcassModel.h"

BHGCarcassModel BHGCarcassModel::fromMap(const Json &map)
{
    using namespace JsonUtil;
    requireObject(map, QStringLiteral("BHGCarcassModel"));
    BHGCarcassModel carcass;
    carcass.carcassType = readText(map, "carcassType", QString());
    carcass.slaughterDate = readText(map, "slaughterDate", QString());
    carcass.serialNumber = readText(map, "serialNumber", QString());
    carcass.weightInLbs = readNumber(map, "weightInLbs", 0.0);
    carcass.customNumber = readText(map, "customNumber", QString());
    carcass.carcassNumber = readText(map, "carcassNumber", QString());
    carcass.capturedWeight = readNumber(map, "capturedWeight", 0.0);
    carcass.zuRivuzeId = readInt(map, "zuRivuzeId", 0);
    return carcass;
}

Json BHGCarcassModel::toJson() const
{
    using JsonUtil::toStd;
    Json json = Json::object();
    json["carcassType"] = toStd(carcassType);
    json["slaughterDate"] = toStd(slaughterDate);
    json["serialNumber"] = toStd(serialNumber);
    json["weightInLbs"] = weightInLbs;
    json["customNumber"] = toStd(customNumber);
    json["carcassNumber"] = toStd(carcassNumber);
    json["capturedWeight"] = capturedWeight;
    json["zuRivuzeId"] = zuRivuzeId;
    return json;
}

bool BHGCarcassModel::isBeefOrBison() const
{
    return carcassType == QLatin1String("Beef") || carcassType == QLatin1String("Bison");
}

bool BHGCarcassModel::hasValidData() const
{
    // Written as a negated comparison so that a NaN weight fails too, along with zero and negative
    // ones.
    if (carcassType.isEmpty() || slaughterDate.isEmpty() || !(weightInLbs > 0))
        return false;
    // "Beef" at 612.5 lbs with a serial number but a captured weight of 0 is not valid; a "Pork"
    // carcass at that weight needs only its carcass number.
    if (isBeefOrBison())
        return !serialNumber.isEmpty() && capturedWeight > 0;
    return !carcassNumber.isEmpty();
}

QString BHGCarcassModel::displayText() const
{
    if (!hasValidData())
        return {};
    // One decimal, rounded: 612.46 shows as 612.5.
    return carcassType + QStringLiteral(" \u00B7 ") + QString::number(weightInLbs, 'f', 1) +
           QStringLiteral(" lbs");
}
