#pragma once

#include "BHGOrderItemDetailModel.h"

#include <QList>
#include <QString>

// What the product view's detail cards say: the product rows, the stock row of the product's storage
// area with its colour, and the ship dates.
namespace ProductDetailRows {

enum class Tone { Plain, Red, Green };

struct Row {
    QString label;
    QString value;
    Tone tone = Tone::Plain;
    bool operator==(const Row &) const = default;
};

// "—" for a missing text.
inline const QString Missing = QStringLiteral("—");

// Red when the figure reads as zero or not as a number; plain when it is missing or another number.
Tone _stockColor(const std::optional<QString> &figure);
// The supplier as shown: the company's own products under its full name.
QString supplierText(const std::optional<QString> &supplierName);
// An ISO-8601 date as "MMM dd, yyyy"; "—" when empty or not a date.
QString shipDateText(const QString &isoDate);

// "Product Code", "Supplier", "Base Unit" and the stock row of `inventoryTypeId` (none for fresh meat).
QList<Row> productRows(const BHGOrderItemDetailModel &detail, qint64 inventoryTypeId);
// "Shipment ID" (stock products only), "Nearest Available", "Next Available".
QList<Row> shipmentRows(const BHGOrderItemDetailModel &detail);

} // namespace ProductDetailRows
