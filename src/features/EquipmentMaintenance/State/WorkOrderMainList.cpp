/*
 * Joins the generic paging to work orders: select() passes the request to the service, and the
 * callback given to the base turns the answer's JSON rows into models.
 */
#include "WorkOrderMainList.h"

const Provider<WorkOrderMainList> workOrderMainListProvider{
    "workOrderMainListProvider", [](ProviderContainer &) { return std::make_unique<WorkOrderMainList>(); }};

QCoro::Task<ApiResult> WorkOrderMainList::select(QString request)
{
    return m_service.workOrderListSelect(std::move(request));
}

WorkOrderMainList::WorkOrderMainList()
    : PagedListNotifier([](const Json &rows) {
          return JsonUtil::readEach<EMWorkOrderModel>(
              rows, "", [](const Json &row) { return EMWorkOrderModel::fromJson(row); });
      })
{
}
