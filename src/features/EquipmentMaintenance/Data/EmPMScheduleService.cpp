/*
 * Lists, adds, changes and removes PM schedules by sending the caller's JSON to the stored
 * procedure for each operation, and passes the reply back unread.
 */
#include "EmPMScheduleService.h"

#include "core/CCommon.h"

QCoro::Task<ApiResult> EmPMScheduleService::pmScheduleListSelect(QString json)
{
    // Moving the JSON is fine because the coroutine owns it and does not need it again.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_pm_schedule_list_select"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmPMScheduleService::pmScheduleInsert(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("sp_mb_em_pm_schedule_insert"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmPMScheduleService::pmScheduleUpdate(QString json)
{
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_pm_schedule_update"),
                                                      std::move(json));
}

QCoro::Task<ApiResult> EmPMScheduleService::pmScheduleDelete(QString json)
{
    // The schedule to delete is identified by the JSON alone.
    co_return co_await CCommon::sendGenericAPIRequest(QStringLiteral("dbo.sp_mb_em_pm_schedule_delete"),
                                                      std::move(json));
}
