/*
 * Declares the notifier behind the paged schedule list and its provider: loadMore() hands the
 * filter to the base class's paging, and select() is the override that sends the resulting request
 * through the notifier's own service.
 */
#pragma once

#include "core/models/PagedListNotifier.h"
#include "core/models/PaginatedState.h"
#include "features/EquipmentMaintenance/Data/EmPMScheduleService.h"
#include "features/EquipmentMaintenance/Model/EmPMScheduleModel.h"
#include "lib/state/ProviderContainer.h"

// The preventive-maintenance schedule list, paged.
class PmScheduleMainList : public PagedListNotifier<PaginatedState<EmPMScheduleModel>> {
public:
    PmScheduleMainList();
    QCoro::Task<> loadMore(QString filter) { return loadNextPage(std::move(filter)); }

protected:
    QCoro::Task<ApiResult> select(QString request) override;

private:
    EmPMScheduleService m_service;
};

extern const Provider<PmScheduleMainList> pmScheduleMainListProvider;
