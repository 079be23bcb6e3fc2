#pragma once

#include "WidgetPWeekSummaryList.h"
#include "features/Auth/Model/MobileUserModel.h"
#include "features/ZizirOrders/Model/BhgOrderEnums.h"

#include <QList>
#include <QString>

#include <optional>

// The fulfillment list's filters as its screen and its sheet show and change them: the labels of the sort
// fields, what the sheet offers, the active-filter chips and the sheet's chip taps on a working copy.
namespace FulfillmentFilterRules {

struct SortField {
    const char *value;
    const char *label;
};
inline constexpr SortField sortFields[] = {
    {"createdDate", "Date Created"},   {"shipDate", "Ship Date"}, {"referenceNumber", "Reference #"},
    {"assignedToName", "Assigned To"}, {"orderStatus", "Status"}, {"priority", "Priority"},
};
// The field's label, or the field itself when it is not one of the six.
QString sortFieldLabel(const QString &field);

// The sheet offers the statuses from "Order Placed" to "Completed" and every ship method but "Not Assigned".
QList<BhgOrderStatusType> offeredStatuses();
QList<BhgOrderShipMethodType> offeredShipMethods();

// "First Last" of a user, as the pickers and the chips name them.
QString userName(const MobileUserModel &user);

// 0 to 5: the status list short of all nine, a ship method, a user, a priority, a sort other than the
// default.
int activeFilterCount(const WeekSummaryListFilters &filters);

enum class ChipKind { shipMethod, status, priority, assignedTo, sort };
struct Chip {
    ChipKind kind;
    QString label;
    bool operator==(const Chip &) const = default;
};
// The chips of the active filters, in the screen's order; a user missing from `users` shows as the id.
QList<Chip> activeChips(const WeekSummaryListFilters &filters, const QList<MobileUserModel> &users);
// The filters with that chip's filter back at its default.
void removeChip(WeekSummaryListFilters &filters, ChipKind kind);

// A status chip tapped: a chosen one leaves unless it is the last, another joins at the end.
void tapStatus(QList<qint64> &statuses, qint64 id);
// "All" stands for every offered status; tapped, it leaves "Order Placed" alone or chooses them all.
bool allOfferedStatuses(const QList<qint64> &statuses);
void tapAllStatuses(QList<qint64> &statuses);
// A one-of chip tapped: it becomes the choice, or clears it when it already was.
void tapChoice(std::optional<qint64> &choice, qint64 id);

} // namespace FulfillmentFilterRules
