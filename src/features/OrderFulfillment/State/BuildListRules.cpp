/*
 * Holds the rules for an order line's build list: which rows it opens with, how their weights are
 * derived, how their total compares with the ordered quantity, and how typed amounts and
 * production codes are checked. The functions keep no state and hand back new values, so callers
 * must store what they get. Weights are worked out in pounds first and kilograms are derived from
 * them. Both the warning and the allocation text rest on `allocation`, so they agree on what
 * counts as full.
 */
#include "BuildListRules.h"

#include "core/CCommon.h"
#include "core/models/BHGUnitTypes.h"

#include <QUuid>

#include <cmath>

namespace {

// The typed text as a finite number, or none.
std::optional<double> finiteNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

namespace BuildListRules {

bool isWeighedUnit(qint64 unitId)
{
    const BHGUnitTypes unit = BHGUnitTypes::fromID(unitId);
    return unit == BHGUnitTypes::kilograms || unit == BHGUnitTypes::litre || unit == BHGUnitTypes::pounds ||
           unit == BHGUnitTypes::grams;
}

// A litre is taken to weigh one kilogram. 500 grams become 0.5 * `poundsPerKilogram`, and a unit
// that is no weight gives 0.
double toPounds(double value, qint64 unitId)
{
    switch (BHGUnitTypes::fromID(unitId).value()) {
    case BHGUnitTypes::kilograms:
    case BHGUnitTypes::litre:
        return value * poundsPerKilogram;
    case BHGUnitTypes::pounds:
        return value;
    case BHGUnitTypes::grams:
        return value / 1000 * poundsPerKilogram;
    default:
        return 0;
    }
}

double toKilograms(double pounds)
{
    return pounds / poundsPerKilogram;
}

// A line counts as weighed through its own unit or, when a scan option is chosen, through the unit
// its pre-pack is measured in.
bool isWeighedProduct(const BHGZizirProductModel &line)
{
    if (isWeighedUnit(line.productBHGUnitID))
        return true;
    return line.selectedScanOptionID >= 1 && line.selectedScanOption &&
           isWeighedUnit(line.selectedScanOption->PrePackedUnitID);
}

bool isComputedWeight(const BHGZizirProductModel &line)
{
    return line.hasScanOption && line.selectedScanOption && line.selectedScanOption->isPrePacked == 1 &&
           line.selectedScanOption->PrePackedMeasurementType == 0;
}

bool isMultiUnit(const BHGZizirProductModel &line)
{
    return line.hasScanOption && line.selectedScanOption && line.selectedScanOption->Quantity > 1;
}

// The option's unit name is used when an option is chosen or the product has no unit of its own.
// Without an option to ask, the label is empty.
QString unitLabel(const BHGZizirProductModel &line)
{
    if (line.selectedScanOptionID != 0 || line.productBHGUnitID < 1)
        return line.selectedScanOption ? line.selectedScanOption->OptionUnitName.toLower() : QString();
    return line.productBHGUnitName.toLower();
}

// Works on a copy of the row. For a computed weight, 3 ordered units of an option with quantity 4,
// each pre-packed at 500 grams, make 3 * 4 * 500 = 6000 grams, or 6 kilograms. Otherwise the row's
// pounds are kept and only the kilograms are refreshed.
BHGBuildProductOrder withWeights(BHGBuildProductOrder row, const BHGZizirProductModel &line)
{
    if (line.selectedScanOption)
        row.perUnitQtyUnitId = line.selectedScanOption->OptionUnitID;
    if (isComputedWeight(line)) {
        const ProductScanOptionModel &option = *line.selectedScanOption;
        row.weightInLbs =
            toPounds(row.perUnitQty * option.Quantity * option.PrePackedQty, option.PrePackedUnitID);
    }
    row.weightInKgs = toKilograms(row.weightInLbs);
    return row;
}

BHGBuildProductOrder newRow()
{
    BHGBuildProductOrder row = BHGBuildProductOrder::empty();
    row.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return row;
}

// Gives no row when the line's option is missing, not pre-packed or has a quantity below 1, or
// when a line without options has no unit. A line of 5 kilograms starts with 5 kilograms of
// weight; the row's own quantity is not filled from the order.
std::optional<BHGBuildProductOrder> seedRow(const BHGZizirProductModel &line)
{
    BHGBuildProductOrder row = newRow();
    const std::optional<ProductScanOptionModel> &option = line.selectedScanOption;
    if (line.hasScanOption) {
        if (!option || option->isPrePacked != 1 || option->Quantity < 1)
            return std::nullopt;
        row.perUnitQtyUnitId = option->OptionUnitID;
    } else {
        if (line.productBHGUnitID == 0)
            return std::nullopt;
        row.perUnitQtyUnitId = line.productBHGUnitID;
        // Pieces are no weight: the ordered count is never taken for pounds.
        row.weightInLbs = toPounds(line.enteredQuantity, line.productBHGUnitID);
    }
    row.weightInKgs = toKilograms(row.weightInLbs);
    return row;
}

// Saved rows win, and a seed is made only when there are none. The seed is not stored in the line,
// so each call makes one with a new uuid. The list can still be empty.
QList<BHGBuildProductOrder> openingRows(const BHGZizirProductModel &line)
{
    QList<BHGBuildProductOrder> rows = line.productOrderBuild.value_or(QList<BHGBuildProductOrder>{});
    if (rows.isEmpty()) {
        if (const std::optional<BHGBuildProductOrder> seeded = seedRow(line))
            rows << *seeded;
    }
    return rows;
}

double rowsTotal(const QList<BHGBuildProductOrder> &rows)
{
    double total = 0;
    for (const BHGBuildProductOrder &row : rows)
        total += row.perUnitQty;
    return total;
}

// Counts saved rows only, never a seeded one, and stops at the first line with this uuid. An
// unknown line and a line without rows both give 0.
double buildCount(const BhgOrderModel &order, const QString &orderUUID)
{
    for (const BHGZizirProductModel &line : order.products) {
        if (line.orderUUID == orderUUID)
            return rowsTotal(line.productOrderBuild.value_or(QList<BHGBuildProductOrder>{}));
    }
    return 0;
}

Allocation allocation(double built, double ordered)
{
    const double difference = built - ordered;
    // Fractional quantities seldom add up exactly in binary, so a difference smaller than the
    // tolerance counts as full.
    if (std::abs(difference) < allocationTolerance)
        return Allocation::Full;
    return difference > 0 ? Allocation::Over : Allocation::Remaining;
}

QString buildWarning(double built, double ordered)
{
    switch (allocation(built, ordered)) {
    case Allocation::Full:
        return {};
    case Allocation::Over:
        return QStringLiteral("Build quantity exceeds ordered quantity.");
    case Allocation::Remaining:
        break;
    }
    // Reached only when the build falls short, so nothing built for an ordered quantity of 0 is
    // full and gives no warning.
    if (std::abs(built) < allocationTolerance)
        return QStringLiteral("Build quantity is zero.");
    return QStringLiteral("Build quantity is lower than ordered quantity.");
}

// Each branch subtracts so that the number shown is positive: 7 built of 5 is over by 2, 3 built
// of 5 leaves 2.
QString allocationText(double built, double ordered)
{
    switch (allocation(built, ordered)) {
    case Allocation::Full:
        return QStringLiteral("Fully allocated");
    case Allocation::Over:
        return QStringLiteral("Over by ") + CCommon::formatNumber(built - ordered);
    case Allocation::Remaining:
        break;
    }
    return QStringLiteral("Remaining: ") + CCommon::formatNumber(ordered - built);
}

QString cardProductionCode(const ProductProductionCodeModel &code)
{
    if (code.productCode.isEmpty())
        return QStringLiteral("—");
    // The card puts the product code first, unlike `productionCodeText`. Empty parts keep their
    // place between the dashes.
    return QStringList{code.productCode, code.month, code.day, code.batchNumber}.join(QLatin1Char('-'));
}

bool isComplete(const ProductProductionCodeModel &code)
{
    return !code.month.isEmpty() && !code.day.isEmpty() && !code.productCode.isEmpty();
}

// The line's `isProcessedProduct` decides which record the row must carry. Values outside 1 to 4
// ask for none, so such rows count as tracked.
bool isTracked(const BHGBuildProductOrder &row, const BHGZizirProductModel &line)
{
    switch (line.isProcessedProduct) {
    case 1:
        return isComplete(row.buildItemProductionCode);
    case 2:
    case 3:
        return row.buildItemNonBHGTracking.hasValidData();
    case 4:
        return row.buildItemCarcass.hasValidData();
    default:
        return true;
    }
}

QString productionCodeText(const ProductProductionCodeModel &code)
{
    if (!isComplete(code))
        return {};
    // Month, day and product code come first and the batch is optional: "05-12-A1", or
    // "05-12-A1-3" with batch 3.
    QStringList parts{code.month, code.day, code.productCode};
    if (!code.batchNumber.isEmpty())
        parts << code.batchNumber;
    return parts.join(QLatin1Char('-'));
}

QStringList productionCodeMessages(const ProductProductionCodeModel &code)
{
    // A wholly blank code counts as not begun and draws no messages; once one of the three parts
    // is filled, the others are required. A batch number alone does not count as a beginning.
    if (code.month.isEmpty() && code.day.isEmpty() && code.productCode.isEmpty())
        return {};
    QStringList messages;
    if (code.month.isEmpty())
        messages << QStringLiteral("Production month is required.");
    if (code.day.isEmpty())
        messages << QStringLiteral("Production day is required.");
    if (code.productCode.isEmpty())
        messages << QStringLiteral("Production product code is required.");
    return messages;
}

// Unreadable text silently becomes 0 here; `readAmount` reports it with a message.
double readNumber(const QString &text)
{
    return finiteNumber(text).value_or(0);
}

// Blank text is accepted without a message. Otherwise the first failing check names the field and
// the amount is 0; `largestAmount` itself is still allowed.
TypedAmount readAmount(const QString &text, const QString &field)
{
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<double> value = finiteNumber(text);
    if (!value)
        return {0, field + QStringLiteral(" must be a number")};
    if (*value < 0)
        return {0, field + QStringLiteral(" cannot be negative")};
    if (*value > largestAmount)
        return {0, field + QStringLiteral(" is too large")};
    return {*value, {}};
}

} // namespace BuildListRules
