/*
 * Lists, adds and removes holidays through one stored procedure each, with the caller's JSON as
 * the only input.
 */
#include "EmHolidayService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> EmHolidayService::holidayListSelect(QString json)
{
    // The reply is returned as received, so judging its status is left to the caller.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_holiday_list"), std::move(json));
}

QCoro::Task<ApiResult> EmHolidayService::holidayInsert(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_holiday_insert"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmHolidayService::holidayDelete(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_holiday_delete"),
                                                      std::move(json));
}
