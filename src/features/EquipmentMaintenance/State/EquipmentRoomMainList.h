#pragma once

#include "core/models/PagedListNotifier.h"
#include "core/models/PaginatedState.h"
#include "features/EquipmentMaintenance/Data/EmRoomService.h"
#include "features/EquipmentMaintenance/Model/EmRoomModel.h"
#include "lib/state/ProviderContainer.h"

// The room list, paged, and the room insert and update.
class EquipmentRoomMainList : public PagedListNotifier<PaginatedState<EmRoomModel>> {
public:
    EquipmentRoomMainList();
    QCoro::Task<> loadMore(QString filter) { return loadNextPage(std::move(filter)); }
    // The room's JSON text; the list is not reloaded.
    QCoro::Task<BaseResult> saveRoom(QString json);
    QCoro::Task<BaseResult> updateRoom(QString json);

protected:
    QCoro::Task<ApiResult> select(QString request) override;

private:
    EmRoomService m_service;
};

extern const Provider<EquipmentRoomMainList> equipmentRoomMainListProvider;
