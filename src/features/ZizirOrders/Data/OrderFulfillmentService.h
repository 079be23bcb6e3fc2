/*
 * Declares the gateway version of IOrderFulfillmentService; code that holds the interface can be
 * given another implementation, and no call depends on an earlier one.
 */
#pragma once

#include "IOrderFulfillmentService.h"

// The plant-side order procedures over the gateway. Keeps no state.
class OrderFulfillmentService : public IOrderFulfillmentService {
public:
    QCoro::Task<ApiResult> getPagedOrderList(QString json) override;
    QCoro::Task<ApiResult> getOrderSessionList(QString json) override;
    QCoro::Task<ApiResult> zuRivuzeSearch(QString json) override;
    QCoro::Task<ApiResult> getWidgetWSCTotalCounts(QString json) override;
    QCoro::Task<ApiResult> orderUpdate(QString json) override;
    QCoro::Task<ApiResult> orderSessionLogListInsert(QString json) override;
};
