#pragma once

#include "BHGZizirProductModel.h"

#include <QString>

// The texts of one cart line card.
namespace CartLineText {

// The unit under the name: the product's unit, or the pack option ("5 x 2 kg ea per case").
QString unitText(const BHGZizirProductModel &line);
// The quantity at the card's end, after a blank.
QString quantityText(const BHGZizirProductModel &line);
// The unit in brackets under the quantity, in lower case.
QString bracketUnit(const BHGZizirProductModel &line);
// "Nearest ship: " and "Next ship: " lines; none for a kind that is not dated or a date text that is empty.
std::optional<QString> nearestShipLine(const BHGZizirProductModel &line);
std::optional<QString> nextShipLine(const BHGZizirProductModel &line);

} // namespace CartLineText
