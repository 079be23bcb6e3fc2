/*
 * Serves room records the way EmLocationService serves locations: a list, a single record, the
 * changes and a dropdown list, each through its own stored procedure. The JSON goes out unchecked
 * and the reply comes back unread.
 */
#include "EmRoomService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> EmRoomService::getEMRoomListSelect(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Room_List_Select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmRoomService::emRoomSelect(QString json)
{
    // The room is chosen by the JSON, not by a separate argument.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Room_byID_Select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmRoomService::emRoomInsert(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Room_Insert"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmRoomService::emRoomUpdate(QString json)
{
    // A reply that reports failure is not turned into an exception here; it arrives as an ordinary
    // ApiResult.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Room_Update"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmRoomService::emRoomDelete(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_em_Room_Delete"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmRoomService::getEMRoomDropdown(QString json)
{
    // Kept apart from getEMRoomListSelect by its own procedure, so the two may return different
    // fields.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_room_dropdown_select"),
                                                      std::move(json));
}
