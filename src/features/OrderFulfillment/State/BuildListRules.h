#pragma once

#include "features/ZizirOrders/Model/BHGZizirProductModel.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules of an order line's build list shared by its holder, dialog, row editors and cards.
namespace BuildListRules {

// Exactly this factor, never the longer one: the server and the printed labels use it.
constexpr double poundsPerKilogram = 2.204623;
// Sums of typed reals: 0.1 + 0.2 makes 0.3 for the build list.
constexpr double allocationTolerance = 1e-9;

bool isWeighedUnit(qint64 unitId);
// `value` in the unit as pounds; 0 for a unit that is not weighed.
double toPounds(double value, qint64 unitId);
double toKilograms(double pounds);

// The line's product is weighed by its own unit or by its selected pre-packed option.
bool isWeighedProduct(const BHGZizirProductModel &line);
// Rows of a pre-packed option measured by weight have computed, read-only weights.
bool isComputedWeight(const BHGZizirProductModel &line);
bool isMultiUnit(const BHGZizirProductModel &line);
// The ordered unit's name, in lower case.
QString unitLabel(const BHGZizirProductModel &line);

// The row after an edit: its unit from the selected option, computed pounds, and kilograms from pounds.
BHGBuildProductOrder withWeights(BHGBuildProductOrder row, const BHGZizirProductModel &line);

// A row the client creates: blank, a fresh version-4 UUID, box and pallet 0.
BHGBuildProductOrder newRow();
// The first row offered for a line without rows, when its pack tells the unit.
std::optional<BHGBuildProductOrder> seedRow(const BHGZizirProductModel &line);
// The rows the dialog opens with: copies of the line's rows, or the seeded row.
QList<BHGBuildProductOrder> openingRows(const BHGZizirProductModel &line);

double rowsTotal(const QList<BHGBuildProductOrder> &rows);
// The total of the held order's line with `orderUUID`; 0 when there is none.
double buildCount(const BhgOrderModel &order, const QString &orderUUID);
// The card's warning for a build count against the ordered quantity; "" when they agree.
QString buildWarning(double built, double ordered);

enum class Allocation { Full, Over, Remaining };
Allocation allocation(double built, double ordered);
// "Fully allocated", "Over by " or "Remaining: " with the difference.
QString allocationText(double built, double ordered);

// The card's form of a row's code: code-month-day-batch, "—" without a code.
QString cardProductionCode(const ProductProductionCodeModel &code);
// Month, day and code given; the batch is optional.
bool isComplete(const ProductProductionCodeModel &code);
// The row's tracking field (by the line's kind: production code, lot or carcass) is filled in; true for a
// line that tracks nothing.
bool isTracked(const BHGBuildProductOrder &row, const BHGZizirProductModel &line);
// The field's form: month-day-code and the batch when there is one; "" for an incomplete code.
QString productionCodeText(const ProductProductionCodeModel &code);
// What blocks applying a partly chosen code, in order; nothing when month, day and code are all empty.
QStringList productionCodeMessages(const ProductProductionCodeModel &code);

// A typed number: blanks around it allowed, anything unreadable is 0.
double readNumber(const QString &text);

// More than any quantity or weight of a build row; a number field holds no more.
constexpr double largestAmount = 999999999.99;
// A row's typed quantity or weight: its value, or why it is refused (`problem` not empty, the value 0).
struct TypedAmount {
    double value = 0;
    QString problem;
};
// Blanks around it allowed and an empty text is 0; a number that cannot be read, a negative one and one
// above `largestAmount` are refused, each with its reason after `field` ("Quantity must be a number").
TypedAmount readAmount(const QString &text, const QString &field);

} // namespace BuildListRules
