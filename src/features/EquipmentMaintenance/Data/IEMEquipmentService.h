#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The equipment register's procedures. Each operation sends its one stored procedure with the given JSON text
// and returns the gateway's ApiResult unchanged (failures arrive as values, never as exceptions).
class IEMEquipmentService {
public:
    virtual ~IEMEquipmentService() = default;

    // "dbo.sp_em_Equipment_List_Select": filter plus paging; the equipment picker's request too.
    virtual QCoro::Task<ApiResult> equipmentListMainSelect(QString json) = 0;
    // "dbo.sp_em_Equipment_Select": {"ID": number}.
    virtual QCoro::Task<ApiResult> equipmentByIDSelect(QString json) = 0;
    // "dbo.sp_em_Equipment_Insert": the record's JSON.
    virtual QCoro::Task<ApiResult> equipmentAdd(QString json) = 0;
    // "dbo.sp_em_Equipment_Update": the record's JSON.
    virtual QCoro::Task<ApiResult> equipmentUpdate(QString json) = 0;
    // "dbo.sp_em_Equipment_Delete": {"ID": number}.
    virtual QCoro::Task<ApiResult> equipmentDelete(QString json) = 0;
};
