/*
 * Declares the equipment operations as coroutines that take JSON text and yield an ApiResult.
 */
#pragma once

#include "IEMEquipmentService.h"

// Over CCommon::sendGenericAPIRequest; keeps no state.
class EMEquipmentService : public IEMEquipmentService {
public:
    // The JSON is taken by value so that it stays alive while the call is suspended.
    QCoro::Task<ApiResult> equipmentListMainSelect(QString json) override;
    QCoro::Task<ApiResult> equipmentByIDSelect(QString json) override;
    QCoro::Task<ApiResult> equipmentAdd(QString json) override;
    QCoro::Task<ApiResult> equipmentUpdate(QString json) override;
    QCoro::Task<ApiResult> equipmentDelete(QString json) override;
};
