#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The store-order procedures. Each sends its caller's JSON text unchanged and gives the reply as it came.
class IBhgStoresService {
public:
    virtual ~IBhgStoresService() = default;
    virtual QCoro::Task<ApiResult> loadOrdersList(QString json) = 0;
    virtual QCoro::Task<ApiResult> bhgProductsListSelect(QString json) = 0;
    virtual QCoro::Task<ApiResult> bhgOrderSelectByID(QString json) = 0;
    virtual QCoro::Task<ApiResult> loadAllowedOrderShipDates(QString json) = 0;
    virtual QCoro::Task<ApiResult> bhgNewOrderSave(QString json) = 0;
    virtual QCoro::Task<ApiResult> getZizirInfoByID(QString json) = 0;
    virtual QCoro::Task<ApiResult> getZizirItemDetailSelect(QString json) = 0;
};
