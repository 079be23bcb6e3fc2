/*
 * Lists, adds, changes and removes work orders by passing the caller's JSON to the stored
 * procedure for each operation, and hands back the reply without looking into it.
 */
#include "EMWorkOrderService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> EMWorkOrderService::workOrderListSelect(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_work_order_list_select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EMWorkOrderService::workOrderInsert(QString json)
{
    // The JSON is not used again after this call, so it is moved out.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_work_order_insert"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EMWorkOrderService::workOrderUpdate(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_work_order_update"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EMWorkOrderService::workOrderDelete(QString json)
{
    // The record to delete is known only from the JSON, which is not checked before it is sent.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_work_order_delete"),
                                                      std::move(json));
}
