#pragma once

#include "core/utils/Json.h"

#include <QDateTime>
#include <QString>

// One way a product is offered and packed.
struct ProductScanOptionModel {
    qint64 ID = 0;
    qint64 ProductID = 0;
    qint64 OptionUnitID = 0;
    QString OptionUnitName;
    QString OptionUnitSymbol;
    QString Name;
    QString Description;
    double Quantity = 0;
    qint64 isAvailableForCustomer = 0;
    qint64 PerQTYUnitID = 0;
    QString PerQTYUnitName;
    QString PerQTYUnitSymbol;
    qint64 isPrePacked = 0; // 1 yes
    double PrePackedQty = 0;
    qint64 PrePackedUnitID = 0; // a BHGUnitTypes id
    QString PrePackedUnitName;
    QString PrePackedUnitSymbol;
    qint64 PrePackedMeasurementType = 0;
    QDateTime CreatedDate;
    QString CreatedBy;

    // Every key is required with exactly its type: the two quantities any JSON number, "CreatedDate" an
    // ISO-8601 text. Throws JsonUtil::JsonReadError naming the key.
    static ProductScanOptionModel fromJson(const Json &json);
    Json toJson() const;

    bool operator==(const ProductScanOptionModel &) const = default;
};
