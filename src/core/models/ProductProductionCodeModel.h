#pragma once

#include "core/utils/Json.h"

#include <QString>

// The production code of a build row.
struct ProductProductionCodeModel {
    QString month; // the build list stores a month letter
    QString day;
    QString productCode;
    QString batchNumber;

    // All four keys are required texts; throws JsonUtil::JsonReadError naming the key.
    static ProductProductionCodeModel fromMap(const Json &map);
    Json toJson() const;
    static ProductProductionCodeModel empty() { return {}; }
    ProductProductionCodeModel copyWith(QString month, QString day, QString productCode,
                                        QString batchNumber) const;

    bool operator==(const ProductProductionCodeModel &) const = default;
};
