#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The room procedures. Each operation sends its one stored procedure with the given JSON text and returns the
// gateway's ApiResult unchanged (failures arrive as values, never as exceptions).
class IemRoomService {
public:
    virtual ~IemRoomService() = default;

    // "dbo.sp_em_Room_List_Select": filter plus paging.
    virtual QCoro::Task<ApiResult> getEMRoomListSelect(QString json) = 0;
    // "dbo.sp_em_Room_byID_Select": {"ID": text}.
    virtual QCoro::Task<ApiResult> emRoomSelect(QString json) = 0;
    // "dbo.sp_em_Room_Insert": the record's JSON.
    virtual QCoro::Task<ApiResult> emRoomInsert(QString json) = 0;
    // "dbo.sp_em_Room_Update": the record's JSON.
    virtual QCoro::Task<ApiResult> emRoomUpdate(QString json) = 0;
    // "dbo.sp_em_Room_Delete": {"ID": number}.
    virtual QCoro::Task<ApiResult> emRoomDelete(QString json) = 0;
    // "dbo.sp_mb_em_room_dropdown_select": {"ID": location id as text}.
    virtual QCoro::Task<ApiResult> getEMRoomDropdown(QString json) = 0;
};
