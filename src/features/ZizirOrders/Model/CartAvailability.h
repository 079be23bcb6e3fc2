#pragma once

#include "BHGZizirProductModel.h"

#include <QDateTime>
#include <QList>

#include <optional>

// How much of each cart line can be ordered for a ship date. A line of a dated kind (production code,
// fresh/frozen, carcass) can be ordered in full from its nearest available ship date on, whatever the
// stock; any other line is limited to its stock.
namespace CartAvailability {

// One card of the cart list: what is shown (the line, or a copy holding the part on this side), the cart
// line it comes from, and why it cannot ship ("" when it can).
struct CartEntry {
    BHGZizirProductModel display;
    BHGZizirProductModel original;
    QString reason;
};

struct CartEntries {
    QList<CartEntry> available;
    QList<CartEntry> unavailable;
};

// The available entries of one inventory type.
struct CartGroup {
    QString name;
    QList<CartEntry> entries;
};

struct CartSplit {
    QList<BHGZizirProductModel> remaining; // stays in the cart
    QList<BHGZizirProductModel> toSubmit;
};

bool isDatedKind(const BHGZizirProductModel &line);

// Whether `shipDate` falls on a calendar day before the line's nearest available ship date. No ship date,
// no nearest date, or one that does not parse never blocks.
bool _isDateBlocked(const BHGZizirProductModel &line, const std::optional<QDateTime> &shipDate);

// Both lists in cart order, each part with the reason it cannot ship.
CartEntries splitCartWithReasons(const QList<BHGZizirProductModel> &lines,
                                 const std::optional<QDateTime> &shipDate);

// The available entries by inventory sequence then name, grouped by inventory type name ("Other" when
// empty), the groups in the order of their first entry.
QList<CartGroup> groupByInventoryType(QList<CartEntry> available);

// "Mar 5, 2026" for an ISO date text; "" for an empty text or one that does not parse.
QString formatShipDay(const QString &text);

// Both lists in cart order (the displays of splitCartWithReasons). A line split in two keeps its fields, its
// UUID included, in both copies; the copies are not ordered by pack option. A line that stays carries its
// stock less what goes now, never below 0.
CartSplit splitCartForSubmission(const QList<BHGZizirProductModel> &lines,
                                 const std::optional<QDateTime> &shipDate);

// The lines that would be submitted in whole or in part.
int availableProductCount(const QList<BHGZizirProductModel> &lines, const std::optional<QDateTime> &shipDate);

} // namespace CartAvailability
