#pragma once

#include "BHGOrderItemDetailModel.h"
#include "BHGProductViewSession.h"
#include "BHGZizirProductModel.h"

#include <QString>

// The quantity rules of the product view: which entry form a product takes, how the buttons and the
// fields turn text into a quantity, the option totals, and the cart line that "Add to Cart" makes.
namespace ProductQuantityRules {

constexpr double maxQuantity = 999999;

enum class QuantityForm {
    None,            // no quantity section: the quantity text stays as it is
    Option,          // a stock product with a chosen pack option: digits and the two buttons
    FreeStock,       // a stock product without options: a field in the inventory record's unit
    FreeMadeToOrder, // a product made to order without options: a field in the product's unit
};

QuantityForm formOf(const BHGOrderItemDetailModel &detail, const BHGProductViewSession &view);
// The unit of a free form ("" for the others or when the record has none).
QString freeUnitName(QuantityForm form, const BHGOrderItemDetailModel &detail,
                     const BHGZizirProductModel &product);
// What a free field accepts: digits only for a whole-number unit, else up to four decimals.
QString freeInputPattern(const QString &unitName);

// The text read as a number; 0 when it is none ("" and "." included).
double readQuantity(const QString &text);
// The quantity text after the increase (+1) or decrease (-1) button: an empty text counts as 1, the
// result is whole and within 0 to 999,999.
QString stepped(const QString &quantityText, int step);
// A free field's text as the quantity, within 0 to 999,999.
double freeQuantity(const QString &typed);
// A quantity as the quantity text ("2.5", "3").
QString quantityText(double quantity);

struct OptionTotals {
    QString units;  // "Total CASE: 3"
    QString packed; // "Total lbs: 105 "
};
OptionTotals optionTotals(const ProductScanOptionModel &option, double enteredQuantity);
// The chip's second line: "1 × 35 lbs / lbs".
QString optionPackText(const ProductScanOptionModel &option);

// A cart line may not be empty.
bool acceptsQuantity(double quantity);
// The searched product with the view's choice, the detail's ship dates and tracking kind, the stock and
// the quantity of the quantity text.
BHGZizirProductModel cartLine(BHGZizirProductModel product, const BHGProductViewSession &view,
                              const BHGOrderItemDetailModel &detail, const QString &quantityText);

} // namespace ProductQuantityRules
