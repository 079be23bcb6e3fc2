/*
 * Declares the location operations as coroutines from JSON text to an ApiResult, with the dropdown
 * list kept apart from the full one.
 */
#pragma once

#include "IemLocationService.h"

// Over CCommon::sendGenericAPIRequest; keeps no state.
class EmLocationService : public IemLocationService {
public:
    // The string is held by value, since the caller's own may be gone before the reply comes.
    QCoro::Task<ApiResult> getEMLocationListSelect(QString json) override;
    QCoro::Task<ApiResult> emLocationByIDSelect(QString json) override;
    QCoro::Task<ApiResult> emLocationInsert(QString json) override;
    QCoro::Task<ApiResult> emLocationUpdate(QString json) override;
    QCoro::Task<ApiResult> emLocationDelete(QString json) override;
    QCoro::Task<ApiResult> getEMLocationDropdown(QString json) override;
};
