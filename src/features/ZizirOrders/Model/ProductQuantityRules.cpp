/*
 * Decides how a product's quantity is entered and turns the text into numbers, totals and finally
 * a cart line. formOf picks the entry form, which in turn settles the unit and, through it, what a
 * free field accepts. The quantity lives as text between steps: stepped and quantityText write it,
 * readQuantity reads it back, and cartLine stores the number. Nothing is remembered between calls.
 */
#include "ProductQuantityRules.h"

#include "core/CCommon.h"

#include <algorithm>
#include <cmath>

namespace ProductQuantityRules {

QuantityForm formOf(const BHGOrderItemDetailModel &detail, const BHGProductViewSession &view)
{
    // An absent option list and an empty one are treated alike.
    const bool hasOptions = detail.ScanOptionList && !detail.ScanOptionList->isEmpty();
    if (detail.ProductTypeID == 1 && hasOptions && view.selectedScanOptionID > 0)
        return QuantityForm::Option;
    if (detail.ProductTypeID == 1 && !hasOptions)
        return QuantityForm::FreeStock;
    if (detail.ProductTypeID == 2 && !hasOptions)
        return QuantityForm::FreeMadeToOrder;
    // Reached, for example, by a stock product that has options but none chosen yet, and by a
    // made-to-order product with options.
    return QuantityForm::None;
}

QString freeUnitName(QuantityForm form, const BHGOrderItemDetailModel &detail,
                     const BHGZizirProductModel &product)
{
    if (form == QuantityForm::FreeStock)
        return detail.inventoryProductInfo ? detail.inventoryProductInfo->BHGUnitName.value_or(QString())
                                           : QString();
    if (form == QuantityForm::FreeMadeToOrder)
        return product.productBHGUnitName;
    return {};
}

QString freeInputPattern(const QString &unitName)
{
    // Every part of the pattern is optional, so half-typed text such as "" or "2." isn't blocked
    // while the user is typing.
    return CCommon::isBHGUnitInteger(unitName) ? QStringLiteral(R"(\d*)")
                                               : QStringLiteral(R"((\d+)?\.?\d{0,4})");
}

double readQuantity(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QString stepped(const QString &quantityText, int step)
{
    const double current = quantityText.isEmpty() ? 1 : readQuantity(quantityText);
    // The fraction is cut after the step: "2.5" goes to 3 on increase and 1 on decrease, and "0"
    // stays 0. Limiting before the cast below keeps the value within qint64.
    const double next = std::clamp(std::trunc(current + step), 0.0, maxQuantity);
    return QString::number(qint64(next));
}

double freeQuantity(const QString &typed)
{
    return std::clamp(readQuantity(typed), 0.0, maxQuantity);
}

QString quantityText(double quantity)
{
    // Twelve significant digits hold 999,999 with four decimals without an exponent; the default
    // of six would shorten 12345.25.
    return QString::number(quantity, 'g', 12);
}

OptionTotals optionTotals(const ProductScanOptionModel &option, double enteredQuantity)
{
    // Three cases of 1 × 35 lbs give 3 units and 105 lbs. Only the unit count is rounded; the
    // packed total uses the quantity as entered.
    return {
        QStringLiteral("Total %1: %2").arg(option.OptionUnitName).arg(qint64(std::round(enteredQuantity))),
        QStringLiteral("Total %1: %2")
            .arg(option.PrePackedUnitSymbol,
                 CCommon::formatNumber(enteredQuantity * option.Quantity * option.PrePackedQty))};
}

QString optionPackText(const ProductScanOptionModel &option)
{
    return CCommon::formatNumber(option.Quantity) + QStringLiteral(" × ") +
           CCommon::formatNumber(option.PrePackedQty) + option.PrePackedUnitSymbol + QStringLiteral(" / ") +
           option.PerQTYUnitSymbol;
}

bool acceptsQuantity(double quantity)
{
    return quantity > 0;
}

BHGZizirProductModel cartLine(BHGZizirProductModel product, const BHGProductViewSession &view,
                              const BHGOrderItemDetailModel &detail, const QString &quantityText)
{
    // The product was passed by value, so the caller's own stays unchanged and fields not set here
    // carry over.
    product.hasScanOption = view.hasScanOption;
    product.selectedScanOptionID = view.selectedScanOptionID;
    // A view without an option clears one the product may already have.
    product.selectedScanOption =
        view.selectedScanOption ? std::optional(*view.selectedScanOption) : std::nullopt;
    // Text that isn't a number becomes 0, which acceptsQuantity turns down.
    product.enteredQuantity = readQuantity(quantityText);
    product.nearestAvailableShipDate = detail.NearestAvailableShipDate;
    product.nextAvailableShipDate = detail.NextAvailableShipDate;
    product.isProcessedProduct = detail.isProcessedProduct;
    product.stockQty = detail.inventoryProductInfo ? detail.inventoryProductInfo->StockQty.value_or(0) : 0;
    return product;
}

} // namespace ProductQuantityRules
