/*
 * Writes a scan result as a JSON object with the keys "Type" and "BarCode".
 */
#include "BarCodeScanResultModel.h"

Json BarCodeScanResultModel::toJson() const
{
    Json json = Json::object();
    json["Type"] = JsonUtil::toStd(type);
    json["BarCode"] = JsonUtil::toStd(barCode);
    return json;
}
