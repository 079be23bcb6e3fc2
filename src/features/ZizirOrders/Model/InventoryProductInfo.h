#pragma once

#include "core/utils/Json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The inventory record of a product, as the item detail carries it. Every field may be absent.
struct InventoryProductInfo {
    std::optional<qint64> ID, CategoryID, BHGUnitID, default_StockUnitID, ProductStatus;
    std::optional<qint64> LeadTimeDaysSupplier, LeadTimeDaysProductOverride;
    // Storage areas the product is kept in (1 yes).
    std::optional<qint64> Is_inDryStorage, Is_inFreezer, Is_inCooler, Is_inRTE, Is_inOthers;
    std::optional<qint64> isProcessedProduct;
    std::optional<QString> Code, Name, Description, CategoryName, SupplierID, SupplierName, BHGUnitName,
        BHGUnitSymbol, CreatedBy, InventoryLocation, ProductStatusName;
    // Stock per storage area, as display text.
    std::optional<QString> StockQTY_NotAssigned, StockQTY_DryStorage, StockQTY_Freezer, StockQTY_Cooler,
        StockQTY_RTE, StockQTY_Others;
    std::optional<QString> productionCode;
    std::optional<double> PerUnitCost, StockQty, default_StockUnitPrice, minStockLevel, maxStockLevel;
    std::optional<QDateTime> CreatedDate;

    // Missing or null keys leave a field absent; "IsProcessedProduct" and "ProductionCode" win over their
    // lower-case spellings; the reals take any number. A value of another type throws
    // JsonUtil::JsonReadError naming the key.
    static InventoryProductInfo fromJson(const Json &json);
    // Every key, absent fields as null.
    Json toJson() const;

    bool operator==(const InventoryProductInfo &) const = default;
};
