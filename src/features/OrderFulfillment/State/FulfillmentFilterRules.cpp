/*
 * Counts, labels and undoes the filters that differ from a default filter set, and applies chip
 * taps to lists and choices the caller owns. activeFilterCount and activeChips rest on the same
 * five conditions, so the number of chips equals the count. removeChip writes back the defaults
 * those conditions compare with, which is why the chip is absent when the chips are next built.
 * The tap functions change their argument in place and publish nothing.
 */
#include "FulfillmentFilterRules.h"

#include <QStringList>

namespace FulfillmentFilterRules {

QString sortFieldLabel(const QString &field)
{
    for (const SortField &sort : sortFields) {
        if (field == QLatin1String(sort.value))
            return QString::fromUtf8(sort.label);
    }
    return field;
}

QList<BhgOrderStatusType> offeredStatuses()
{
    QList<BhgOrderStatusType> offered;
    for (const BhgOrderStatusType &status : BhgOrderStatusType::values()) {
        if (status.id() >= 1 && status.id() <= 6)
            offered << status;
    }
    return offered;
}

QList<BhgOrderShipMethodType> offeredShipMethods()
{
    QList<BhgOrderShipMethodType> offered;
    for (const BhgOrderShipMethodType &method : BhgOrderShipMethodType::values()) {
        if (method.id() > 0)
            offered << method;
    }
    return offered;
}

QString userName(const MobileUserModel &user)
{
    return user.FirstName + QLatin1Char(' ') + user.LastName;
}

namespace {

// Serves both as the measure of what has changed and as the source removeChip restores from, so
// the two stay in step.
const WeekSummaryListFilters defaultFilters;

bool hasUserFilter(const WeekSummaryListFilters &filters)
{
    // An empty text counts as no user, just as the list request leaves an empty user filter out.
    return filters.assignedToFilter && !filters.assignedToFilter->isEmpty();
}

bool sortChanged(const WeekSummaryListFilters &filters)
{
    return filters.sortField != defaultFilters.sortField ||
           filters.sortDirection != defaultFilters.sortDirection;
}

bool statusesNarrowed(const WeekSummaryListFilters &filters)
{
    // Judged by length alone. Choosing all the offered statuses still counts as narrowed, because
    // those are at most six ids against the nine of the default.
    return filters.orderStatusFilter.size() < defaultFilters.orderStatusFilter.size();
}

} // namespace

int activeFilterCount(const WeekSummaryListFilters &filters)
{
    // Each condition adds 0 or 1; a sort that differs in both field and direction still adds only
    // 1.
    return int(statusesNarrowed(filters)) + int(filters.shipMethodFilter.has_value()) +
           int(hasUserFilter(filters)) + int(filters.priorityFilter.has_value()) + int(sortChanged(filters));
}

QList<Chip> activeChips(const WeekSummaryListFilters &filters, const QList<MobileUserModel> &users)
{
    QList<Chip> chips;
    if (filters.shipMethodFilter) {
        chips << Chip{ChipKind::shipMethod,
                      QStringLiteral("Truck: ") +
                          BhgOrderShipMethodType::fromID(*filters.shipMethodFilter).label()};
    }
    if (statusesNarrowed(filters)) {
        QStringList labels;
        for (qint64 id : filters.orderStatusFilter)
            labels << BhgOrderStatusType::fromId(id).label();
        chips << Chip{ChipKind::status, QStringLiteral("Status: ") + labels.join(QStringLiteral(", "))};
    }
    if (filters.priorityFilter) {
        chips << Chip{ChipKind::priority, QStringLiteral("Priority: ") +
                                              BhgOrderPriorityType::fromId(*filters.priorityFilter).label()};
    }
    if (hasUserFilter(filters)) {
        QString name = *filters.assignedToFilter;
        for (const MobileUserModel &user : users) {
            // The filter holds the user's ID as text and is compared as text, so "7" finds user 7
            // but "07" does not.
            if (QString::number(user.ID) == *filters.assignedToFilter) {
                name = userName(user);
                break;
            }
        }
        chips << Chip{ChipKind::assignedTo, QStringLiteral("Assigned: ") + name};
    }
    if (sortChanged(filters)) {
        const QString arrow =
            filters.sortDirection == QLatin1String("ASC") ? QStringLiteral("↑") : QStringLiteral("↓");
        chips << Chip{ChipKind::sort, QStringLiteral("Sort: ") + sortFieldLabel(filters.sortField) +
                                          QLatin1Char(' ') + arrow};
    }
    return chips;
}

void removeChip(WeekSummaryListFilters &filters, ChipKind kind)
{
    switch (kind) {
    case ChipKind::shipMethod:
        filters.shipMethodFilter.reset();
        break;
    case ChipKind::status:
        // Restores the whole default list, not just the offered statuses; with the shorter list
        // the status chip would come straight back.
        filters.orderStatusFilter = defaultFilters.orderStatusFilter;
        break;
    case ChipKind::priority:
        filters.priorityFilter.reset();
        break;
    case ChipKind::assignedTo:
        filters.assignedToFilter.reset();
        break;
    case ChipKind::sort:
        filters.sortField = defaultFilters.sortField;
        filters.sortDirection = defaultFilters.sortDirection;
        break;
    }
}

void tapStatus(QList<qint64> &statuses, qint64 id)
{
    // The list never becomes empty through a tap: from {1, 3}, tapping 3 leaves {1}, and tapping 1
    // after that changes nothing.
    if (!statuses.contains(id))
        statuses.append(id);
    else if (statuses.size() > 1)
        statuses.removeAll(id);
}

bool allOfferedStatuses(const QList<qint64> &statuses)
{
    for (const BhgOrderStatusType &status : offeredStatuses()) {
        if (!statuses.contains(status.id()))
            return false;
    }
    return true;
}

void tapAllStatuses(QList<qint64> &statuses)
{
    const QList<BhgOrderStatusType> offered = offeredStatuses();
    // Reads the list before it is rebuilt. Taking the first status relies on at least one being
    // offered.
    if (allOfferedStatuses(statuses)) {
        statuses = {offered.first().id()};
        return;
    }
    // Starting from an empty list puts the ids in the offered order and drops those that are not
    // offered, such as ones outside 1 to 6.
    statuses.clear();
    for (const BhgOrderStatusType &status : offered)
        statuses << status.id();
}

void tapChoice(std::optional<qint64> &choice, qint64 id)
{
    // An empty choice equals no id, so the first tap sets it; tapping 5 twice gives 5, then none.
    if (choice == id)
        choice.reset();
    else
        choice = id;
}

} // namespace FulfillmentFilterRules
