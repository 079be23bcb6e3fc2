#pragma once

#include "core/utils/Json.h"

#include <QString>

// One row of a piece of equipment's mechanical data (speed, pressure, air, loads, throughput).
struct EmMechanicalSpecsModel {
    qint64 id = 0;
    qint64 equipmentId = 0;
    qint64 rpm = 0;
    qint64 maxPsi = 0;
    double cfmRequired = 0;
    qint64 staticWeight = 0;
    qint64 dynamicLoad = 0;
    double capacityThroughput = 0;
    QString unitOfMeasure;

    // Every key is required, the two reals written with a fraction; throws JsonUtil::JsonReadError.
    static EmMechanicalSpecsModel fromJson(const Json &json);
    Json toJson() const;

    bool operator==(const EmMechanicalSpecsModel &) const = default;
};
