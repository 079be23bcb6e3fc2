#include "CartAvailability.h"

#include "core/utils/DateTimeText.h"

#include <algorithm>

namespace CartAvailability {

namespace {

// Whether any of the line can go now.
bool canSubmitSome(const BHGZizirProductModel &line, const std::optional<QDateTime> &shipDate)
{
    return line.stockQty >= line.enteredQuantity || line.stockQty > 0 ||
           (isDatedKind(line) && !_isDateBlocked(line, shipDate));
}

} // namespace

bool isDatedKind(const BHGZizirProductModel &line)
{
    return line.isProcessedProduct == 1 || line.isProcessedProduct == 3 || line.isProcessedProduct == 4;
}

bool _isDateBlocked(const BHGZizirProductModel &line, const std::optional<QDateTime> &shipDate)
{
    if (!shipDate || line.nearestAvailableShipDate.isEmpty())
        return false;
    const std::optional<QDateTime> nearest = DateTimeText::parseIso(line.nearestAvailableShipDate);
    if (!nearest)
        return false;
    return shipDate->date() < nearest->date();
}

CartSplit splitCartForSubmission(const QList<BHGZizirProductModel> &lines,
                                 const std::optional<QDateTime> &shipDate)
{
    CartSplit split;
    for (const BHGZizirProductModel &line : lines) {
        const double ordered = line.enteredQuantity;
        const double stock = line.stockQty;
        if (stock >= ordered || (isDatedKind(line) && !_isDateBlocked(line, shipDate))) {
            split.toSubmit.append(line);
        } else if (stock > 0) {
            split.toSubmit.append(line.copyWith({.enteredQuantity = stock}));
            split.remaining.append(line.copyWith({.enteredQuantity = ordered - stock}));
        } else {
            split.remaining.append(line);
        }
    }
    return split;
}

int availableProductCount(const QList<BHGZizirProductModel> &lines, const std::optional<QDateTime> &shipDate)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const BHGZizirProductModel &line) {
        return canSubmitSome(line, shipDate);
    }));
}

} // namespace CartAvailability
