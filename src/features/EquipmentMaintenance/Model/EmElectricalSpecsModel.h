#pragma once

#include "core/utils/Json.h"

#include <QString>

// One row of a piece of equipment's electrical data (supply, loads, power, plug).
struct EmElectricalSpecsModel {
    qint64 id = 0;
    qint64 equipmentId = 0;
    qint64 voltageVac = 0;
    qint64 phase = 0;
    qint64 frequencyHz = 0;
    double fullLoadAmps = 0;
    double startupLoadAmps = 0;
    double powerKw = 0;
    double powerHp = 0;
    QString plugType;
    bool vfdInstalled = false;

    // Every key is required, the amps and kW as reals written with a fraction; "power_hp" takes any
    // number and is 0 when missing. Throws JsonUtil::JsonReadError naming the key.
    static EmElectricalSpecsModel fromJson(const Json &json);
    Json toJson() const;

    bool operator==(const EmElectricalSpecsModel &) const = default;
};
