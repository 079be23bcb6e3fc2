/*
 * Decides what part of a cart line can go on a ship date and shapes the result for showing and for
 * placing the order. splitCartWithReasons makes the decision from the stock and the nearest ship
 * date; splitCartForSubmission turns its entries into lines to send and lines to keep, and
 * groupByInventoryType arranges available entries for display. The functions share no state and
 * work on copies, so the caller's cart stays as it was until the caller stores a result.
 */
#include "CartAvailability.h"

#include "core/utils/DateTimeText.h"

#include <algorithm>

namespace CartAvailability {

namespace {

// Whether any of the line can go now.
bool canSubmitSome(const BHGZizirProductModel &line, const std::optional<QDateTime> &shipDate)
{
    // Must agree with splitCartWithReasons, or the count would differ from what is submitted: a
    // line counts when that function gives it an available entry. The first test decides for a
    // line with quantity 0 and stock 0.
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
    // Days are compared without the time, and strictly, so shipping on the nearest day itself is
    // not blocked, whatever the hour.
    return shipDate->date() < nearest->date();
}

CartEntries splitCartWithReasons(const QList<BHGZizirProductModel> &lines,
                                 const std::optional<QDateTime> &shipDate)
{
    CartEntries split;
    for (const BHGZizirProductModel &line : lines) {
        const double ordered = line.enteredQuantity;
        const double stock = line.stockQty;
        const bool dated = isDatedKind(line);
        if (stock >= ordered || (dated && !_isDateBlocked(line, shipDate))) {
            split.available.append({line, line, {}});
            continue;
        }
        const QString reason =
            !dated ? QStringLiteral("Insufficient stock")
            : line.nearestAvailableShipDate.isEmpty()
                ? QStringLiteral("Not available for selected ship date")
                : QStringLiteral("Not available until ") + formatShipDay(line.nearestAvailableShipDate);
        // With 10 ordered and 4 in stock, 4 become available and 6 unavailable, and both entries
        // keep the full line of 10 as their original. A dated line blocked by its date is split by
        // stock in the same way.
        if (stock > 0) {
            split.available.append({line.copyWith({.enteredQuantity = stock}), line, {}});
            split.unavailable.append({line.copyWith({.enteredQuantity = ordered - stock}), line, reason});
        } else {
            split.unavailable.append({line, line, reason});
        }
    }
    return split;
}

CartSplit splitCartForSubmission(const QList<BHGZizirProductModel> &lines,
                                 const std::optional<QDateTime> &shipDate)
{
    CartSplit split;
    const CartEntries entries = splitCartWithReasons(lines, shipDate);
    for (const CartEntry &entry : entries.available)
        split.toSubmit.append(entry.display);
    for (const CartEntry &entry : entries.unavailable) {
        // What goes now leaves the stock, so the rest shows as unavailable until the catalogue says
        // otherwise.
        BHGZizirProductModel stays = entry.display;
        // For 10 ordered with 6 staying, 4 are placed and a stock of 4 falls to 0. A line that
        // stays whole has 0 placed.
        const double placed = entry.original.enteredQuantity - stays.enteredQuantity;
        stays.stockQty = std::max(0.0, stays.stockQty - placed);
        split.remaining.append(stays);
    }
    return split;
}

QList<CartGroup> groupByInventoryType(QList<CartEntry> available)
{
    // A stable sort keeps entries of the same sequence and name in the order they came in.
    std::stable_sort(available.begin(), available.end(), [](const CartEntry &a, const CartEntry &b) {
        if (a.display.inventoryTypeSeq != b.display.inventoryTypeSeq)
            return a.display.inventoryTypeSeq < b.display.inventoryTypeSeq;
        return a.display.inventoryTypeName < b.display.inventoryTypeName;
    });
    QList<CartGroup> groups;
    for (const CartEntry &entry : available) {
        const QString name = entry.display.inventoryTypeName.isEmpty() ? QStringLiteral("Other")
                                                                       : entry.display.inventoryTypeName;
        // All groups are searched, not just the last, because one name may occur under several
        // sequences: "Dry" at 1, "Frozen" at 2 and "Dry" at 3 give two groups, "Dry" first with
        // two entries.
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const CartGroup &g) { return g.name == name; });
        if (group == groups.end())
            groups.append({name, {entry}});
        else
            group->entries.append(entry);
    }
    return groups;
}

QString formatShipDay(const QString &text)
{
    const std::optional<QDateTime> date = text.isEmpty() ? std::nullopt : DateTimeText::parseIso(text);
    return date ? DateTimeText::format(date->date(), QStringLiteral("MMM d, yyyy")) : QString();
}

int availableProductCount(const QList<BHGZizirProductModel> &lines, const std::optional<QDateTime> &shipDate)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const BHGZizirProductModel &line) {
        return canSubmitSome(line, shipDate);
    }));
}

} // namespace CartAvailability
