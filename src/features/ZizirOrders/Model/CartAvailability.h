#pragma once

#include "BHGZizirProductModel.h"

#include <QDateTime>
#include <QList>

#include <optional>

// How much of each cart line can be ordered for a ship date. A line of a dated kind (production code,
// fresh/frozen, carcass) can be ordered in full from its nearest available ship date on, whatever the
// stock; any other line is limited to its stock.
namespace CartAvailability {

struct CartSplit {
    QList<BHGZizirProductModel> remaining; // stays in the cart
    QList<BHGZizirProductModel> toSubmit;
};

bool isDatedKind(const BHGZizirProductModel &line);

// Whether `shipDate` falls on a calendar day before the line's nearest available ship date. No ship date,
// no nearest date, or one that does not parse never blocks.
bool _isDateBlocked(const BHGZizirProductModel &line, const std::optional<QDateTime> &shipDate);

// Both lists in cart order. A line split in two keeps its fields, its UUID included, in both copies; the
// copies are not ordered by pack option.
CartSplit splitCartForSubmission(const QList<BHGZizirProductModel> &lines,
                                 const std::optional<QDateTime> &shipDate);

// The lines that would be submitted in whole or in part.
int availableProductCount(const QList<BHGZizirProductModel> &lines, const std::optional<QDateTime> &shipDate);

} // namespace CartAvailability
