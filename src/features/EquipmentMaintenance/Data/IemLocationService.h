#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The location procedures. Each operation sends its one stored procedure with the given JSON text and returns
// the gateway's ApiResult unchanged (failures arrive as values, never as exceptions).
class IemLocationService {
public:
    virtual ~IemLocationService() = default;

    // "dbo.sp_em_Location_List_Select": filter plus paging.
    virtual QCoro::Task<ApiResult> getEMLocationListSelect(QString json) = 0;
    // "dbo.sp_em_Location_byID_Select": {"ID": text}.
    virtual QCoro::Task<ApiResult> emLocationByIDSelect(QString json) = 0;
    // "dbo.sp_em_Location_Insert": the record's JSON.
    virtual QCoro::Task<ApiResult> emLocationInsert(QString json) = 0;
    // "dbo.sp_em_Location_Update": the record's JSON.
    virtual QCoro::Task<ApiResult> emLocationUpdate(QString json) = 0;
    // "dbo.sp_em_Location_Delete": {"ID": number}.
    virtual QCoro::Task<ApiResult> emLocationDelete(QString json) = 0;
    // "dbo.sp_mb_em_location_dropdown_select": {}.
    virtual QCoro::Task<ApiResult> getEMLocationDropdown(QString json) = 0;
};
