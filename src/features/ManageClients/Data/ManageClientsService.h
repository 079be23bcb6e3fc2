#pragma once

#include "IManageClientsService.h"

// The client procedures over the gateway (CCommon::sendGenericAPIRequest). Keeps no state.
class ManageClientsService : public IManageClientsService {
public:
    QCoro::Task<ApiResult> clientListSelect(QString json) override;
    QCoro::Task<ApiResult> clientSave(QString json) override;
    QCoro::Task<ApiResult> clientDelete(QString json) override;
};
