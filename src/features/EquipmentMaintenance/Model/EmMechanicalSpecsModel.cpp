/*
 * Maps one row of mechanical data to and from JSON, using the same nine snake_case keys both ways.
 * A key renamed in one method has to be renamed in the other, or written rows no longer read back.
 */
#include "EmMechanicalSpecsModel.h"

EmMechanicalSpecsModel EmMechanicalSpecsModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EmMechanicalSpecsModel"));
    EmMechanicalSpecsModel row;
    row.id = readInt(json, "id");
    row.equipmentId = readInt(json, "equipment_id");
    row.rpm = readInt(json, "rpm");
    row.maxPsi = readInt(json, "max_psi");
    // This field and the throughput are doubles read with `readNumber`, so 12.5 keeps its half;
    // the whole-number fields use `readInt`.
    row.cfmRequired = readNumber(json, "cfm_required");
    row.staticWeight = readInt(json, "static_weight");
    row.dynamicLoad = readInt(json, "dynamic_load");
    row.capacityThroughput = readNumber(json, "capacity_throughput");
    row.unitOfMeasure = readText(json, "unit_of_measure");
    return row;
}

Json EmMechanicalSpecsModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["equipment_id"] = equipmentId;
    json["rpm"] = rpm;
    json["max_psi"] = maxPsi;
    json["cfm_required"] = cfmRequired;
    json["static_weight"] = staticWeight;
    json["dynamic_load"] = dynamicLoad;
    json["capacity_throughput"] = capacityThroughput;
    json["unit_of_measure"] = JsonUtil::toStd(unitOfMeasure);
    return json;
}
