/*
 * Gives the paged base its two parts for schedules: the service call that fetches a page and the
 * reader that turns its rows into models.
 */
#include "PmScheduleMainList.h"

const Provider<PmScheduleMainList> pmScheduleMainListProvider{
    "pmScheduleMainListProvider", [](ProviderContainer &) { return std::make_unique<PmScheduleMainList>(); }};

QCoro::Task<ApiResult> PmScheduleMainList::select(QString request)
{
    return m_service.pmScheduleListSelect(std::move(request));
}

PmScheduleMainList::PmScheduleMainList()
    : PagedListNotifier([](const Json &rows) { return EmPMScheduleModel::fromJsonList(rows); })
{
}
