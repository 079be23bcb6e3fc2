#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The preventive-maintenance schedule procedures. Each operation sends its one stored procedure with the
// given JSON text and returns the gateway's ApiResult unchanged (failures arrive as values, never as
// exceptions).
class IEmPMScheduleService {
public:
    virtual ~IEmPMScheduleService() = default;

    // "dbo.sp_mb_em_pm_schedule_list_select": filter plus paging.
    virtual QCoro::Task<ApiResult> pmScheduleListSelect(QString json) = 0;
    // "sp_mb_em_pm_schedule_insert": the schedule's JSON; the server knows it without schema.
    virtual QCoro::Task<ApiResult> pmScheduleInsert(QString json) = 0;
    // "dbo.sp_mb_em_pm_schedule_update": the schedule's JSON.
    virtual QCoro::Task<ApiResult> pmScheduleUpdate(QString json) = 0;
    // "dbo.sp_mb_em_pm_schedule_delete": {"id": number}.
    virtual QCoro::Task<ApiResult> pmScheduleDelete(QString json) = 0;
};
