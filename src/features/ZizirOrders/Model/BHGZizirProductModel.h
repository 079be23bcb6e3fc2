#pragma once

#include "BHGBuildProductOrder.h"
#include "core/models/ProductScanOptionModel.h"
#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>

// A catalogue product and, once in the cart, an order line with its quantity, pack option and build rows.
struct BHGZizirProductModel {
    qint64 id = 0;
    QString name;
    qint64 inventoryTypeId = 0; // 1 fresh meat, 2 cooler, 3 freezer, 4 dry storage
    QString inventoryTypeName;
    qint64 inventoryTypeSeq = 0;
    qint64 categoryId = 0;
    QString categoryName;
    qint64 categorySequence = 0;
    qint64 productTypeId = 0;
    QString productCode;
    qint64 productBHGUnitID = 0; // a BHGUnitTypes id
    QString productBHGUnitName;
    QString productBHGUnitSymbol;
    QString animalCategory;
    bool isEnabled = false;
    QString createdDate; // ISO-8601 text, kept as the server sent it
    QString createdBy;
    qint64 sequence = 0;
    qint64 recordNumber = 0;
    QString prodImageThumbURL;
    bool hasScanOption = false;
    qint64 selectedScanOptionID = 0;
    std::optional<ProductScanOptionModel> selectedScanOption;
    double enteredQuantity = 0;
    std::optional<QList<BHGBuildProductOrder>> productOrderBuild; // written as null when absent
    QString orderUUID;                                            // the line's identity in its order
    qint64 isProcessedProduct = 0; // 1 production code, 2 other supplier, 3 fresh/frozen, 4 carcass
    QString isProcessedAnimalCategory;
    QString production_code;
    QString nearestAvailableShipDate;
    QString nextAvailableShipDate;
    double stockQty = 0;

    // Replies name five fields "inventoryTypeID", "categoryID", "productTypeID", "created_Date" and
    // "created_By"; the names toJson writes are read too, so a cached cart keeps them (the replies' names
    // win). Missing or null keys give the defaults ("createdDate" the current time); "enteredQuantity" and
    // "stockQty" take any number. Throws JsonUtil::JsonReadError naming the key.
    static BHGZizirProductModel fromJson(const Json &json);
    static QList<BHGZizirProductModel> fromJsonList(const Json &array);
    // The 32 keys with the names the server expects in an order.
    Json toJson() const;
    // A blank line: enabled, ordered by pack option, created now.
    static BHGZizirProductModel empty();

    struct Changes {
        std::optional<double> enteredQuantity{};
        std::optional<QList<BHGBuildProductOrder>> productOrderBuild{};
    };
    // The copy is never ordered by pack option (hasScanOption false).
    BHGZizirProductModel copyWith(const Changes &changes) const;

    bool operator==(const BHGZizirProductModel &) const = default;
};
