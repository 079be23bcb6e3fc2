#pragma once

#include "core/models/ProductScanOptionModel.h"
#include "core/utils/Json.h"

#include <QString>

#include <memory>

// The choices on the product view (pack option and quantity), kept inside the order in progress.
struct BHGProductViewSession {
    bool hasScanOption = false;
    qint64 selectedScanOptionID = 0;
    // Shared, not copied: two sessions are the same choice only when they hold the very same option.
    std::shared_ptr<const ProductScanOptionModel> selectedScanOption;
    double enteredQuantity = 0;

    static BHGProductViewSession empty() { return {false, 0, nullptr, 1.0}; }

    // The four keys; the option as its object or null.
    Json toMap() const;
    // toMap as compact JSON text.
    QString toJson() const;
    // Missing keys give false, 0, no option and 0.0; the ID and quantity take any number; a present
    // option must be a whole ProductScanOptionModel. Throws JsonUtil::JsonReadError naming the key.
    static BHGProductViewSession fromMap(const Json &map);
    // The text must hold an object.
    static BHGProductViewSession fromJson(const QString &text);

    bool operator==(const BHGProductViewSession &other) const;
};
