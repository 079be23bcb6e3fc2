#pragma once

#include "core/models/BHGCarcassModel.h"
#include "core/models/NonBHGTrackingModel.h"
#include "core/models/ProductProductionCodeModel.h"
#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>

// One row of the build list of an order line: units with their weight, box, pallet and tracking data.
struct BHGBuildProductOrder {
    QString uuid;
    qint64 id = 0; // 0 for a new row
    qint64 orderId = 0;
    qint64 orderProductId = 0;
    double unitQuantity = 0;
    qint64 unitId = 0;
    double price = 0;
    double perUnitQty = 0;
    qint64 perUnitQtyUnitId = 0;
    double weightInLbs = 0;
    double weightInKgs = 0;
    qint64 boxNumber = 0;
    qint64 palletNumber = 0;
    ProductProductionCodeModel buildItemProductionCode;
    NonBHGTrackingModel buildItemNonBHGTracking;
    BHGCarcassModel buildItemCarcass;

    // Every scalar key is required: "uuid" a text, the reals any JSON number, the others JSON integers. A
    // missing or null tracking record is blank. Throws JsonUtil::JsonReadError naming the key.
    static BHGBuildProductOrder fromJson(const Json &json);
    static QList<BHGBuildProductOrder> fromJsonList(const Json &array);
    Json toJson() const;
    static BHGBuildProductOrder empty() { return {}; }

    struct Changes {
        std::optional<double> perUnitQty{};
        std::optional<qint64> perUnitQtyUnitId{};
        std::optional<double> weightInLbs{};
        std::optional<double> weightInKgs{};
    };
    BHGBuildProductOrder copyWith(const Changes &changes) const;

    bool operator==(const BHGBuildProductOrder &) const = default;
};
