/*
 * Supplies the paging base class with the request to send and the parser for its rows, and sends
 * new locations separately without touching the list state.
 */
#include "EquipmentLocationMainList.h"

const Provider<EquipmentLocationMainList> equipmentLocationMainListProvider{
    "equipmentLocationMainListProvider",
    [](ProviderContainer &) { return std::make_unique<EquipmentLocationMainList>(); }};

QCoro::Task<ApiResult> EquipmentLocationMainList::select(QString request)
{
    return m_service.getEMLocationListSelect(std::move(request));
}

EquipmentLocationMainList::EquipmentLocationMainList()
    : PagedListNotifier([](const Json &rows) {
          return JsonUtil::readEach<EmLocationModel>(rows, "", &EmLocationModel::fromJson);
      })
{
}

QCoro::Task<BaseResult> EquipmentLocationMainList::saveLocation(QString json)
{
    // Exceptions are not caught here, so a throw from the service reaches whoever awaits the save.
    const ApiResult reply = co_await m_service.emLocationInsert(std::move(json));
    co_return reply.BHGResposneBase;
}
