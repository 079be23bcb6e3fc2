/*
 * Feeds the paged room list from the room service. The base class gets its rows through select()
 * and the row reader handed over in the constructor, while the two writes pass the caller's JSON
 * text on and give back only the result part of the reply.
 */
#include "EquipmentRoomMainList.h"

const Provider<EquipmentRoomMainList> equipmentRoomMainListProvider{
    "equipmentRoomMainListProvider",
    [](ProviderContainer &) { return std::make_unique<EquipmentRoomMainList>(); }};

QCoro::Task<ApiResult> EquipmentRoomMainList::select(QString request)
{
    return m_service.getEMRoomListSelect(std::move(request));
}

EquipmentRoomMainList::EquipmentRoomMainList()
    : PagedListNotifier(
          [](const Json &rows) { return JsonUtil::readEach<EmRoomModel>(rows, "", &EmRoomModel::fromJson); })
{
}

QCoro::Task<BaseResult> EquipmentRoomMainList::saveRoom(QString json)
{
    const ApiResult reply = co_await m_service.emRoomInsert(std::move(json));
    co_return reply.BHGResposneBase;
}

QCoro::Task<BaseResult> EquipmentRoomMainList::updateRoom(QString json)
{
    const ApiResult reply = co_await m_service.emRoomUpdate(std::move(json));
    co_return reply.BHGResposneBase;
}
