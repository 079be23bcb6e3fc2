#pragma once

#include "features/Auth/Model/MobileUserModel.h"
#include "features/OrderFulfillment/State/WidgetPWeekSummaryList.h"
#include "widgets/FilterSheet.h"

#include <QCoroTask>

#include <memory>
#include <optional>

// The fulfillment list's "Filters & Sort" sheet: sort field and direction, ship method, priority, order
// statuses and assignee, chosen on a working copy of the screen's filters.
class FulfillmentFilterSheet {
public:
    FulfillmentFilterSheet() = delete;

    // Opens the sheet over the context's window; gives the working copy on "Apply", none when dismissed.
    static QCoro::Task<std::optional<WeekSummaryListFilters>>
    show(QWidget *context, WeekSummaryListFilters filters, QList<MobileUserModel> users);
    // The five sections on `working`; each choice changes it through `redraw`.
    static QList<QWidget *> sections(const std::shared_ptr<WeekSummaryListFilters> &working,
                                     const QList<MobileUserModel> &users, const FilterSheet::Redraw &redraw);
};
