/*
 * Reads and changes equipment records by passing the caller's JSON to one stored procedure per
 * operation. Neither the JSON nor the reply is examined here, so a failed status reaches the
 * caller as it came.
 */
#include "EMEquipmentService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> EMEquipmentService::equipmentListMainSelect(QString json)
{
    // The parameter lives in the coroutine's own frame, so it can be moved on instead of copied.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Equipment_List_Select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EMEquipmentService::equipmentByIDSelect(QString json)
{
    // Uses the single-record procedure, whose name differs from the list one only by the missing
    // "List".
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Equipment_Select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EMEquipmentService::equipmentAdd(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Equipment_Insert"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EMEquipmentService::equipmentUpdate(QString json)
{
    // The JSON must itself say which record to change, as nothing else is passed.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Equipment_Update"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EMEquipmentService::equipmentDelete(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Equipment_Delete"),
                                                      std::move(json));
}
