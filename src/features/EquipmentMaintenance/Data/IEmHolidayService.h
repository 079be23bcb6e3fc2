#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The holiday calendar's procedures. Each operation sends its one stored procedure with the given JSON text
// and returns the gateway's ApiResult unchanged (failures arrive as values, never as exceptions).
class IEmHolidayService {
public:
    virtual ~IEmHolidayService() = default;

    // "dbo.sp_holiday_list": always "{}".
    virtual QCoro::Task<ApiResult> holidayListSelect(QString json) = 0;
    // "dbo.sp_holiday_insert": title, holiday_date, description, created_by.
    virtual QCoro::Task<ApiResult> holidayInsert(QString json) = 0;
    // "dbo.sp_holiday_delete": {"id": number}.
    virtual QCoro::Task<ApiResult> holidayDelete(QString json) = 0;
};
