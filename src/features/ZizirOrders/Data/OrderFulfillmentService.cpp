/*
 * Ties each plant-side order call to the name of one database procedure and forwards the caller's
 * JSON text through the shared gateway request. The functions neither parse nor check anything;
 * they return CCommon's task for the caller to await.
 */
#include "OrderFulfillmentService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> OrderFulfillmentService::getPagedOrderList(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_order_list_wdget_weekCal_select"),
                                          std::move(json));
}

QCoro::Task<ApiResult> OrderFulfillmentService::getOrderSessionList(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_order_session_list_select"),
                                          std::move(json));
}

QCoro::Task<ApiResult> OrderFulfillmentService::zuRivuzeSearch(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_ZURivuze_Search"), std::move(json));
}

QCoro::Task<ApiResult> OrderFulfillmentService::getWidgetWSCTotalCounts(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_order_count_calendar_widget"),
                                          std::move(json));
}

// The text is taken by value and moved on, here as in the other calls, so the request doesn't
// depend on a string the caller may change or destroy while it waits.
QCoro::Task<ApiResult> OrderFulfillmentService::orderUpdate(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_order_update"), std::move(json));
}

QCoro::Task<ApiResult> OrderFulfillmentService::orderSessionLogListInsert(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_order_session_log_insert"),
                                          std::move(json));
}
