/*
 * Declares the holiday operations; there is no update among them, only list, insert and delete.
 */
#pragma once

#include "IEmHolidayService.h"

// Over CCommon::sendGenericAPIRequest; keeps no state.
class EmHolidayService : public IEmHolidayService {
public:
    QCoro::Task<ApiResult> holidayListSelect(QString json) override;
    QCoro::Task<ApiResult> holidayInsert(QString json) override;
    QCoro::Task<ApiResult> holidayDelete(QString json) override;
};
