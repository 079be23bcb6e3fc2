/*
 * Builds the display texts of a cart line from its product unit, chosen pack option, quantity and
 * ship dates. The two ship lines share one helper, which leaves the test for dated kinds and the
 * date format to CartAvailability.
 */
#include "CartLineText.h"

#include "CartAvailability.h"
#include "core/CCommon.h"

namespace CartLineText {

namespace {

std::optional<QString> shipLine(const BHGZizirProductModel &line, const QString &caption, const QString &date)
{
    if (!CartAvailability::isDatedKind(line) || date.isEmpty())
        return std::nullopt;
    // A date text that does not parse still gives a line, holding the caption alone, because
    // formatShipDay returns "" for it.
    return caption + CartAvailability::formatShipDay(date);
}

} // namespace

QString unitText(const BHGZizirProductModel &line)
{
    if (line.selectedScanOptionID < 1)
        return line.productBHGUnitName;
    // An option ID without its option record falls back to a default record, so the optional is
    // not read while empty.
    const ProductScanOptionModel option = line.selectedScanOption.value_or(ProductScanOptionModel{});
    const QString packed = CCommon::formatNumber(option.PrePackedQty) + option.PrePackedUnitSymbol;
    if (option.Quantity > 1)
        return CCommon::formatNumber(option.Quantity, QStringLiteral("#,##0.####")) + QStringLiteral(" x ") +
               packed + QLatin1Char(' ') + option.PerQTYUnitSymbol + QStringLiteral(" per ") +
               option.OptionUnitName;
    return packed + QStringLiteral(" per ") + option.OptionUnitName;
}

QString quantityText(const BHGZizirProductModel &line)
{
    return QLatin1Char(' ') + CCommon::formatNumber(line.enteredQuantity);
}

QString bracketUnit(const BHGZizirProductModel &line)
{
    // A product without a unit ID takes the option's name too; when no option is held either, the
    // result is "()".
    const QString unit = line.selectedScanOptionID != 0 || line.productBHGUnitID <= 0
                             ? (line.selectedScanOption ? line.selectedScanOption->OptionUnitName : QString())
                             : line.productBHGUnitName;
    return QLatin1Char('(') + unit.toLower() + QLatin1Char(')');
}

std::optional<QString> nearestShipLine(const BHGZizirProductModel &line)
{
    return shipLine(line, QStringLiteral("Nearest ship: "), line.nearestAvailableShipDate);
}

std::optional<QString> nextShipLine(const BHGZizirProductModel &line)
{
    return shipLine(line, QStringLiteral("Next ship: "), line.nextAvailableShipDate);
}

} // namespace CartLineText
