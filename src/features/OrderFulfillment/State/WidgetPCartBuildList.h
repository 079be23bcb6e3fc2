#pragma once

#include "features/ZizirOrders/Model/BHGZizirProductModel.h"
#include "lib/state/ProviderContainer.h"
#include "lib/state/ProviderState.h"

#include <QList>

// The rows of the one build list being edited, found by `uuid`; every change publishes a new list.
class WidgetPCartBuildList : public StateNotifier<QList<BHGBuildProductOrder>> {
public:
    WidgetPCartBuildList() : StateNotifier(build()) {}

    static QList<BHGBuildProductOrder> build() { return {}; }
    void loadList(const QList<BHGBuildProductOrder> &rows);
    void addItem(const BHGBuildProductOrder &row);
    void removeItem(const BHGBuildProductOrder &row);
    // Stores `row` over the row of its `uuid` with its weights refreshed for `line`; an unknown row is
    // not added.
    void updateItemUnitCount(const BHGBuildProductOrder &row, const BHGZizirProductModel &line);
};

extern const Provider<WidgetPCartBuildList> widgetPCartBuildListProvider;
