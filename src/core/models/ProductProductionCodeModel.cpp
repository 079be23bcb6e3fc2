/*
 * Maps a production code to and from a JSON object with four text keys.
 */
#include "ProductProductionCodeModel.h"

ProductProductionCodeModel ProductProductionCodeModel::fromMap(const Json &map)
{
    using JsonUtil::readText;
    JsonUtil::requireObject(map, QStringLiteral("ProductProductionCodeModel"));
    // The values fill the struct in its field order: month, day, productCode, batchNumber. All
    // four are QString, so a swapped pair would still compile.
    return {readText(map, "month"), readText(map, "day"), readText(map, "productCode"),
            readText(map, "batchNumber")};
}

Json ProductProductionCodeModel::toJson() const
{
    using JsonUtil::toStd;
    Json json = Json::object();
    json["month"] = toStd(month);
    json["day"] = toStd(day);
    json["productCode"] = toStd(productCode);
    json["batchNumber"] = toStd(batchNumber);
    return json;
}

ProductProductionCodeModel ProductProductionCodeModel::copyWith(QString month, QString day,
                                                                QString productCode,
                                                                QString batchNumber) const
{
    // Nothing is taken from this object, so pass the current value for a field that should stay.
    return {std::move(month), std::move(day), std::move(productCode), std::move(batchNumber)};
}
