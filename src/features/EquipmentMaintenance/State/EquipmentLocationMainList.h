#pragma once

#include "core/models/PagedListNotifier.h"
#include "core/models/PaginatedState.h"
#include "features/EquipmentMaintenance/Data/EmLocationService.h"
#include "features/EquipmentMaintenance/Model/EmLocationModel.h"
#include "lib/state/ProviderContainer.h"

// The location list (first page only) and the location insert.
class EquipmentLocationMainList : public PagedListNotifier<PaginatedState<EmLocationModel>> {
public:
    EquipmentLocationMainList();
    // The new location's JSON text to "dbo.sp_em_Location_Insert"; the list is not reloaded.
    QCoro::Task<BaseResult> saveLocation(QString json);

protected:
    QCoro::Task<ApiResult> select(QString request) override;

private:
    EmLocationService m_service;
};

extern const Provider<EquipmentLocationMainList> equipmentLocationMainListProvider;
