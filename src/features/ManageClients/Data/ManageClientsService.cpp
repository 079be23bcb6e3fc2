/*
 * Sends each of the three client requests through the shared gateway call, naming its own stored
 * procedure and moving the caller's JSON text on; the ApiResult goes back unread, so checking for
 * a failed status is left to the caller.
 */
#include "ManageClientsService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> ManageClientsService::clientListSelect(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_bhg_clients_list_select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> ManageClientsService::clientSave(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_bhg_clients_save"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> ManageClientsService::clientDelete(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_bhg_clients_delete"),
                                                      std::move(json));
}
