/*
 * Declares the room operations as coroutines: each takes its JSON text by value and yields an
 * ApiResult when awaited, so callers can hold just an IemRoomService.
 */
#pragma once

#include "IemRoomService.h"

// Over CCommon::sendGenericAPIRequest; keeps no state.
class EmRoomService : public IemRoomService {
public:
    QCoro::Task<ApiResult> getEMRoomListSelect(QString json) override;
    QCoro::Task<ApiResult> emRoomSelect(QString json) override;
    QCoro::Task<ApiResult> emRoomInsert(QString json) override;
    QCoro::Task<ApiResult> emRoomUpdate(QString json) override;
    QCoro::Task<ApiResult> emRoomDelete(QString json) override;
    QCoro::Task<ApiResult> getEMRoomDropdown(QString json) override;
};
