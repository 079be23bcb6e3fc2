/*
 * Holds the rows of a build list and changes them by copying the list, editing the copy and
 * publishing it whole. Rows are matched by uuid alone, so rows sharing one are removed or
 * overwritten together.
 */
#include "WidgetPCartBuildList.h"

#include "BuildListRules.h"

void WidgetPCartBuildList::loadList(const QList<BHGBuildProductOrder> &rows)
{
    setState(rows);
}

void WidgetPCartBuildList::addItem(const BHGBuildProductOrder &row)
{
    QList<BHGBuildProductOrder> rows = state();
    rows << row;
    setState(rows);
}

void WidgetPCartBuildList::removeItem(const BHGBuildProductOrder &row)
{
    QList<BHGBuildProductOrder> rows = state();
    rows.removeIf([&](const BHGBuildProductOrder &held) { return held.uuid == row.uuid; });
    setState(rows);
}

void WidgetPCartBuildList::updateItemUnitCount(const BHGBuildProductOrder &row,
                                               const BHGZizirProductModel &line)
{
    // Worked out once, before the search, so that the stored row already has its new weights.
    const BHGBuildProductOrder updated = BuildListRules::withWeights(row, line);
    QList<BHGBuildProductOrder> rows = state();
    for (BHGBuildProductOrder &held : rows) {
        if (held.uuid == updated.uuid)
            held = updated;
    }
    // Publishes even when no row matched.
    setState(rows);
}

const Provider<WidgetPCartBuildList> widgetPCartBuildListProvider{
    "widgetPCartBuildListProvider",
    [](ProviderContainer &) { return std::make_unique<WidgetPCartBuildList>(); },
    ProviderLifetime::KeepAlive};
