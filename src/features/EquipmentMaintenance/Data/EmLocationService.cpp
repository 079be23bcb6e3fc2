/*
 * Serves location records: the list, a single one, the changes to them and a separate dropdown
 * list. Each method names its stored procedure, forwards the JSON and returns the reply unread, so
 * callers judge success themselves.
 */
#include "EmLocationService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> EmLocationService::getEMLocationListSelect(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Location_List_Select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmLocationService::emLocationByIDSelect(QString json)
{
    // Which location to read has to be in the JSON; its absence would not be noticed here.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Location_byID_Select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmLocationService::emLocationInsert(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Location_Insert"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmLocationService::emLocationUpdate(QString json)
{
    // Forwards the JSON as it is, with no check that the location exists.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Location_Update"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmLocationService::emLocationDelete(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Location_Delete"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmLocationService::getEMLocationDropdown(QString json)
{
    // Has a procedure of its own, apart from the one behind getEMLocationListSelect, so a change
    // to one result does not carry over to the other here.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_location_dropdown_select"),
                                                      std::move(json));
}
