#pragma once

#include "core/models/ApiResult.h"

#include <QCoroTask>
#include <QString>

// The work-order procedures. Each operation sends its one stored procedure with the given JSON text and
// returns the gateway's ApiResult unchanged (failures arrive as values, never as exceptions).
class IEMWorkOrderService {
public:
    virtual ~IEMWorkOrderService() = default;

    // "dbo.sp_mb_em_work_order_list_select": filter plus paging.
    virtual QCoro::Task<ApiResult> workOrderListSelect(QString json) = 0;
    // "dbo.sp_mb_em_work_order_insert": the work order's JSON.
    virtual QCoro::Task<ApiResult> workOrderInsert(QString json) = 0;
    // "dbo.sp_mb_em_work_order_update": the work order's JSON.
    virtual QCoro::Task<ApiResult> workOrderUpdate(QString json) = 0;
    // "dbo.sp_mb_em_work_order_delete": {"id": number}.
    virtual QCoro::Task<ApiResult> workOrderDelete(QString json) = 0;
};
