#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The plant-side order procedures. Each sends its caller's JSON text unchanged and gives the reply as it
// came.
class IOrderFulfillmentService {
public:
    virtual ~IOrderFulfillmentService() = default;
    virtual QCoro::Task<ApiResult> getPagedOrderList(QString json) = 0;
    virtual QCoro::Task<ApiResult> getOrderSessionList(QString json) = 0;
    virtual QCoro::Task<ApiResult> zuRivuzeSearch(QString json) = 0;
    virtual QCoro::Task<ApiResult> getWidgetWSCTotalCounts(QString json) = 0;
    virtual QCoro::Task<ApiResult> orderUpdate(QString json) = 0;
    virtual QCoro::Task<ApiResult> orderSessionLogListInsert(QString json) = 0;
};
