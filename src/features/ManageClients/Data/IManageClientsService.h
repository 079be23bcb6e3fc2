#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The client register's stored procedures. Each takes its argument as JSON text and returns the gateway's
// result unchanged; transport failures come back as values.
class IManageClientsService {
public:
    virtual ~IManageClientsService() = default;

    // "dbo.sp_mb_bhg_clients_list_select"
    virtual QCoro::Task<ApiResult> clientListSelect(QString json) = 0;
    // "dbo.sp_mb_bhg_clients_save"
    virtual QCoro::Task<ApiResult> clientSave(QString json) = 0;
    // "dbo.sp_mb_bhg_clients_delete"
    virtual QCoro::Task<ApiResult> clientDelete(QString json) = 0;
};
