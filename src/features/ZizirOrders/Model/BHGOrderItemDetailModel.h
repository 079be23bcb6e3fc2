#pragma once

#include "InventoryProductInfo.h"
#include "core/models/ProductScanOptionModel.h"
#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>

// One product's detail as the product view shows it: its pack options, its stock and when it can ship.
struct BHGOrderItemDetailModel {
    std::optional<qint64> ID;
    std::optional<QString> Name;
    std::optional<QList<ProductScanOptionModel>> ScanOptionList; // absent: the lookup failed
    std::optional<InventoryProductInfo> inventoryProductInfo;    // key "InventoryProductInfo"
    qint64 SelectedScanOptionID = 0;
    qint64 InventoryTypeID = 0;
    qint64 CategoryID = 0;
    qint64 ProductTypeID = 0;
    QString ProductCode;
    QString AnimalCategory;
    bool IsEnabled = false;
    QString NearestAvailableShipDate; // ISO-8601 date or ""
    QString NextAvailableShipDate;
    qint64 isProcessedProduct = 0; // the tracking kind
    QString productionCode;

    // Missing or null keys give 0, "", false and an empty pack-option list; "ScanOptionList" and
    // "InventoryProductInfo" may come as JSON text; "IsProcessedProduct" and "ProductionCode" win over
    // their lower-case spellings. A value of another type throws JsonUtil::JsonReadError naming the key.
    static BHGOrderItemDetailModel fromJson(const Json &json);
    Json toJson() const;
    // No ID, name, pack options or inventory information.
    static BHGOrderItemDetailModel empty() { return {}; }

    bool operator==(const BHGOrderItemDetailModel &) const = default;
};
