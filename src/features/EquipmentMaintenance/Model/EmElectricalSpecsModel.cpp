/*
 * Converts one electrical data row between JSON and the struct, using the same keys in both
 * directions. EmEquipmentModel hands fromJson to its list reader for each row under
 * "ElectricalSpecification", so an exception here comes up while a whole piece of equipment is
 * being read.
 */
#include "EmElectricalSpecsModel.h"

EmElectricalSpecsModel EmElectricalSpecsModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EmElectricalSpecsModel"));
    EmElectricalSpecsModel row;
    row.id = readInt(json, "id");
    row.equipmentId = readInt(json, "equipment_id");
    row.voltageVac = readInt(json, "voltage_vac");
    row.phase = readInt(json, "phase");
    row.frequencyHz = readInt(json, "frequency_hz");
    row.fullLoadAmps = readNumber(json, "full_load_amps");
    row.startupLoadAmps = readNumber(json, "startup_load_amps");
    row.powerKw = readNumber(json, "power_kw");
    row.powerHp = readNumber(json, "power_hp", 0.0);
    row.plugType = readText(json, "plug_type");
    row.vfdInstalled = readBool(json, "vfd_installed");
    return row;
}

Json EmElectricalSpecsModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["equipment_id"] = equipmentId;
    json["voltage_vac"] = voltageVac;
    json["phase"] = phase;
    json["frequency_hz"] = frequencyHz;
    // The amps and kW go in as doubles, so a whole value such as 12 is still stored as a real, the
    // form fromJson asks for.
    json["full_load_amps"] = fullLoadAmps;
    json["startup_load_amps"] = startupLoadAmps;
    json["power_kw"] = powerKw;
    json["power_hp"] = powerHp;
    json["plug_type"] = JsonUtil::toStd(plugType);
    json["vfd_installed"] = vfdInstalled;
    return json;
}
