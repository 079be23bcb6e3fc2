/*
 * Builds the label, value and tone rows of the product view's detail cards from one item detail
 * record. Stock figures arrive as text, with or without a unit, so they are split or parsed before
 * being formatted and coloured. Each storage area has its own treatment of missing and zero
 * figures. Missing texts and dates become a dash, so a row keeps its place.
 */
#include "ProductDetailRows.h"

#include "core/CCommon.h"
#include "core/utils/DateTimeText.h"

#include <QRegularExpression>

namespace ProductDetailRows {

namespace {

const QString StockPattern = QStringLiteral("#,##0.##");

std::optional<double> number(const QString &text)
{
    // The whole text has to be a number: "12.5" passes, while "12.5 lbs" and "1,200" give nullopt.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Some stores send a stock figure with its unit ("12.5 lbs"): the number at its start, and the rest.
std::pair<QString, QString> splitStock(const QString &figure)
{
    // Accepts an optional sign, then digits with or without a fraction, or a bare fraction such as
    // ".5". "12.5 lbs" splits into "12.5" and "lbs".
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch match = leading.match(figure);
    // Without a leading number the whole text is passed on as the amount, with no unit.
    if (!match.hasMatch())
        return {figure, QString()};
    return {match.captured().trimmed(), figure.mid(match.capturedEnd()).trimmed()};
}

// The figure's number through the stock pattern, its unit after it.
QString stockText(const std::optional<QString> &figure)
{
    const auto [amount, unit] = splitStock(figure.value_or(QString()));
    return CCommon::formatNumber(amount, StockPattern) + unit;
}

QString orMissing(const std::optional<QString> &text)
{
    // Only an absent text becomes the dash; one that is present but empty stays empty.
    return text ? *text : Missing;
}

Row stockRow(const InventoryProductInfo &info, qint64 inventoryTypeId)
{
    switch (inventoryTypeId) {
    case 4:
        // The colour is judged on the number alone, because _stockColor turns red for text that
        // isn't a number: the whole "12.5 lbs" would be red, "12.5" is plain. A missing figure
        // stays nullopt and so plain.
        return {QStringLiteral("Stock (Dry Storage)"), stockText(info.StockQTY_DryStorage),
                _stockColor(info.StockQTY_DryStorage
                                ? std::optional(splitStock(*info.StockQTY_DryStorage).first)
                                : std::nullopt)};
    case 3: {
        // A missing freezer figure counts as zero and shows "Out of Stock" in red, unlike dry
        // storage, where a missing one is plain.
        const QString figure = info.StockQTY_Freezer.value_or(QStringLiteral("0"));
        const std::optional<double> value = number(figure);
        if (!value) // a figure with its unit, as some stores send it: shown as it came
            return {QStringLiteral("Stock (Freezer)"), figure, Tone::Plain};
        // Compared as a number, so "0.00" is out of stock as well.
        if (*value == 0)
            return {QStringLiteral("Stock (Freezer)"), QStringLiteral("Out of Stock"), Tone::Red};
        return {QStringLiteral("Stock (Freezer)"), CCommon::formatNumber(figure, StockPattern), Tone::Green};
    }
    default:
        return {QStringLiteral("Stock (Cooler)"), stockText(info.StockQTY_Cooler), Tone::Plain};
    }
}

} // namespace

Tone _stockColor(const std::optional<QString> &figure)
{
    if (!figure)
        return Tone::Plain;
    const std::optional<double> value = number(*figure);
    return !value || *value == 0 ? Tone::Red : Tone::Plain;
}

QString supplierText(const std::optional<QString> &supplierName)
{
    // An absent name is simply unequal here and goes on to become the dash.
    if (supplierName == QStringLiteral("BHG"))
        return QStringLiteral("Brackett Harvest Group Co. LTD.");
    return orMissing(supplierName);
}

QString shipDateText(const QString &isoDate)
{
    const std::optional<QDateTime> date = DateTimeText::parseIso(isoDate);
    return date ? DateTimeText::format(*date, QStringLiteral("MMM dd, yyyy")) : Missing;
}

QList<Row> productRows(const BHGOrderItemDetailModel &detail, qint64 inventoryTypeId)
{
    // An absent inventory record is read as an empty one, so the rows below need no check of their
    // own.
    const InventoryProductInfo info = detail.inventoryProductInfo.value_or(InventoryProductInfo{});
    QList<Row> rows{{QStringLiteral("Product Code"), orMissing(info.Code)},
                    {QStringLiteral("Supplier"), supplierText(info.SupplierName)},
                    {QStringLiteral("Base Unit"), orMissing(info.BHGUnitName)}};
    // The range check matters because stockRow labels any id other than 3 and 4 as cooler stock;
    // here only 2 gets that far.
    if (inventoryTypeId >= 2 && inventoryTypeId <= 4)
        rows << stockRow(info, inventoryTypeId);
    return rows;
}

QList<Row> shipmentRows(const BHGOrderItemDetailModel &detail)
{
    QList<Row> rows;
    // A record of this type without an ID keeps the row and shows the dash.
    if (detail.ProductTypeID == 1)
        rows << Row{QStringLiteral("Shipment ID"), detail.ID ? QString::number(*detail.ID) : Missing};
    rows << Row{QStringLiteral("Nearest Available"), shipDateText(detail.NearestAvailableShipDate)}
         << Row{QStringLiteral("Next Available"), shipDateText(detail.NextAvailableShipDate)};
    return rows;
}

} // namespace ProductDetailRows
