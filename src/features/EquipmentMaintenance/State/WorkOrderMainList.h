/*
 * Binds the base class's paging to work orders: loadMore() hands its filter to the base's
 * next-page step, and the select() override is where a request goes out through the service held
 * here.
 */
#pragma once

#include "core/models/PagedListNotifier.h"
#include "core/models/PaginatedState.h"
#include "features/EquipmentMaintenance/Data/EMWorkOrderService.h"
#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"
#include "lib/state/ProviderContainer.h"

// The work-order list, paged.
class WorkOrderMainList : public PagedListNotifier<PaginatedState<EMWorkOrderModel>> {
public:
    WorkOrderMainList();
    QCoro::Task<> loadMore(QString filter) { return loadNextPage(std::move(filter)); }

protected:
    QCoro::Task<ApiResult> select(QString request) override;

private:
    EMWorkOrderService m_service;
};

extern const Provider<WorkOrderMainList> workOrderMainListProvider;
