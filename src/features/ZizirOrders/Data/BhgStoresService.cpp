/*
 * Ties each store-order call to the name of one database procedure and passes the caller's JSON
 * text on to the shared gateway request. None of the functions is a coroutine itself: they return
 * the task they get from CCommon, so the caller awaits the request directly.
 */
#include "BhgStoresService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> BhgStoresService::loadOrdersList(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_order_list_select"), std::move(json));
}

QCoro::Task<ApiResult> BhgStoresService::bhgProductsListSelect(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_bhg_orders_searchitems"),
                                          std::move(json));
}

QCoro::Task<ApiResult> BhgStoresService::bhgOrderSelectByID(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_order_view_byId"), std::move(json));
}

QCoro::Task<ApiResult> BhgStoresService::loadAllowedOrderShipDates(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_order_getAllowedShipDate"),
                                          std::move(json));
}

QCoro::Task<ApiResult> BhgStoresService::bhgNewOrderSave(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_bhg_orders_New_Save"), std::move(json));
}

// BhgZizirFacade sends an object with the single key "ID" here and returns the reply unparsed.
QCoro::Task<ApiResult> BhgStoresService::getZizirInfoByID(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_bhg_stores_selectbyID"), std::move(json));
}

// BhgZizirFacade sends "ID" and "CustomerTypeID" and expects a JSON array in the reply's
// apiResponse.
QCoro::Task<ApiResult> BhgStoresService::getZizirItemDetailSelect(QString json)
{
    return CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_bhg_item_details_Select"),
                                          std::move(json));
}
