/*
 * Declares the work order operations, each awaited for an ApiResult.
 */
#pragma once

#include "IEMWorkOrderService.h"

// Over CCommon::sendGenericAPIRequest; keeps no state.
class EMWorkOrderService : public IEMWorkOrderService {
public:
    // Taking the JSON by value keeps it valid across the suspension.
    QCoro::Task<ApiResult> workOrderListSelect(QString json) override;
    QCoro::Task<ApiResult> workOrderInsert(QString json) override;
    QCoro::Task<ApiResult> workOrderUpdate(QString json) override;
    QCoro::Task<ApiResult> workOrderDelete(QString json) override;
};
