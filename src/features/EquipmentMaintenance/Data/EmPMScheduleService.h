/*
 * Declares the PM schedule operations, each awaited for an ApiResult.
 */
#pragma once

#include "IEmPMScheduleService.h"

// Over CCommon::sendGenericAPIRequest; keeps no state.
class EmPMScheduleService : public IEmPMScheduleService {
public:
    // The by-value JSON belongs to the coroutine for as long as it runs.
    QCoro::Task<ApiResult> pmScheduleListSelect(QString json) override;
    QCoro::Task<ApiResult> pmScheduleInsert(QString json) override;
    QCoro::Task<ApiResult> pmScheduleUpdate(QString json) override;
    QCoro::Task<ApiResult> pmScheduleDelete(QString json) override;
};
