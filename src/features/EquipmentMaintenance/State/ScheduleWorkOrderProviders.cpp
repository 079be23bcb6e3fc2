/*
 * Reads schedule and work-order lists and sends inserts, updates and deletes. A list's build()
 * makes its request with allRowsRequest, awaits the service, then hands the reply to
 * ApiReply::records with a converter and a rule for refusals. The writers turn their record or id
 * into JSON text and mostly go through resultOf, which makes a raised exception an ordinary
 * result. PmScheduleAdd catches for itself because it returns the whole reply.
 */
#include "ScheduleWorkOrderProviders.h"

#include "core/models/ApiReply.h"

#include <exception>

const Provider<PmScheduleAllList> pmScheduleAllListProvider{
    "pmScheduleAllListProvider", [](ProviderContainer &) { return std::make_unique<PmScheduleAllList>(); }};
// The family key goes to the constructor, so each equipment id has a list of its own.
const FamilyProvider<PmScheduleByEquipment, qint64> pmScheduleByEquipmentProvider{
    "pmScheduleByEquipmentProvider",
    [](ProviderContainer &, const qint64 &id) { return std::make_unique<PmScheduleByEquipment>(id); }};
const FamilyProvider<WorkOrderByEquipment, qint64> workOrderByEquipmentProvider{
    "workOrderByEquipmentProvider",
    [](ProviderContainer &, const qint64 &id) { return std::make_unique<WorkOrderByEquipment>(id); }};
const Provider<PmScheduleAdd> pmScheduleAddProvider{
    "pmScheduleAddProvider", [](ProviderContainer &) { return std::make_unique<PmScheduleAdd>(); }};
const Provider<PmScheduleUpdate> pmScheduleUpdateProvider{
    "pmScheduleUpdateProvider", [](ProviderContainer &) { return std::make_unique<PmScheduleUpdate>(); }};
const Provider<PmScheduleDelete> pmScheduleDeleteProvider{
    "pmScheduleDeleteProvider", [](ProviderContainer &) { return std::make_unique<PmScheduleDelete>(); }};
const Provider<WorkOrderAdd> workOrderAddProvider{
    "workOrderAddProvider", [](ProviderContainer &) { return std::make_unique<WorkOrderAdd>(); }};
const Provider<WorkOrderUpdate> workOrderUpdateProvider{
    "workOrderUpdateProvider", [](ProviderContainer &) { return std::make_unique<WorkOrderUpdate>(); }};
const Provider<WorkOrderDelete> workOrderDeleteProvider{
    "workOrderDeleteProvider", [](ProviderContainer &) { return std::make_unique<WorkOrderDelete>(); }};

namespace {

// Everything at once: the whole list, or all of one equipment's.
QString allRowsRequest(std::optional<qint64> equipmentId)
{
    // Without an id the "equipment_id" key is left out, not sent as null. For equipment 7 the
    // request holds equipment_id 7, page 1 and limit 100000; without one, only the two paging
    // values.
    Json request = Json::object();
    if (equipmentId)
        request["equipment_id"] = *equipmentId;
    request["paging_page"] = 1;
    request["paging_limit"] = 100000;
    return JsonUtil::dump(request);
}

QList<EMWorkOrderModel> workOrders(const Json &rows)
{
    return JsonUtil::readEach<EMWorkOrderModel>(
        rows, "apiResponse", [](const Json &row) { return EMWorkOrderModel::fromJson(row); });
}

// One moment for the whole list (missing dates read as it), whatever parts the rows are read in.
auto scheduleRecords()
{
    // The clock is read when scheduleRecords() is called, not when the converter runs. The callers
    // do that after the reply has arrived, so the moment is that of reading, not of asking.
    return [now = QDateTime::currentDateTime()](const Json &rows) {
        return EmPMScheduleModel::fromJsonList(rows, now);
    };
}

QString deleteRequest(qint64 id)
{
    return JsonUtil::dump(Json{{"id", id}});
}

// The reply's result, or "EX-9999" with the text of what was raised on this side.
template <typename Send> QCoro::Task<BaseResult> resultOf(Send send)
{
    // Calling send() and awaiting its task both happen inside the try, so a failure to build the
    // request text is caught just like one raised during the call. Only exceptions derived from
    // std::exception become a result.
    try {
        const ApiResult reply = co_await send();
        co_return reply.BHGResposneBase;
    } catch (const std::exception &e) {
        co_return ApiReply::localFailure(e);
    }
}

} // namespace

QCoro::Task<PagedRows<EmPMScheduleModel>> PmScheduleAllList::build()
{
    const QString request = allRowsRequest(std::nullopt);
    ApiResult reply = co_await m_service.pmScheduleListSelect(request);
    // Held as a local, the converter stays in this coroutine's frame until records() has finished.
    const auto convert = scheduleRecords();
    // The reply is moved from here and must not be read afterwards. Refusal::Raise sets this list
    // apart from the two below, which use NoRows.
    co_return co_await ApiReply::records(std::move(reply), ApiReply::Refusal::Raise, convert);
}

QCoro::Task<PagedRows<EmPMScheduleModel>> PmScheduleByEquipment::build()
{
    const QString request = allRowsRequest(m_equipmentId);
    ApiResult reply = co_await m_service.pmScheduleListSelect(request);
    const auto convert = scheduleRecords();
    co_return co_await ApiReply::records(std::move(reply), ApiReply::Refusal::NoRows, convert);
}

QCoro::Task<PagedRows<EMWorkOrderModel>> WorkOrderByEquipment::build()
{
    const QString request = allRowsRequest(m_equipmentId);
    ApiResult reply = co_await m_service.workOrderListSelect(request);
    // Work orders are read without a shared moment, so the plain function serves as the converter.
    co_return co_await ApiReply::records(std::move(reply), ApiReply::Refusal::NoRows, workOrders);
}

QCoro::Task<ApiResult> PmScheduleAdd::save(EmPMScheduleModel schedule)
{
    // Turning the schedule into JSON is inside the try as well. On failure only the base result is
    // filled in; the rest of the reply keeps its defaults.
    try {
        const QString text = JsonUtil::dump(schedule.toJson());
        co_return co_await m_service.pmScheduleInsert(text);
    } catch (const std::exception &e) {
        ApiResult failed;
        failed.BHGResposneBase = ApiReply::localFailure(e);
        co_return failed;
    }
}

QCoro::Task<BaseResult> PmScheduleUpdate::update(EmPMScheduleModel schedule)
{
    // Capturing by reference works because the schedule is a by-value parameter, kept in this
    // coroutine's frame, and resultOf is awaited before that frame ends. Handing the lambda to
    // something that is not awaited would leave the reference dangling. The other writers rely on
    // the same rule.
    auto send = [&] { return m_service.pmScheduleUpdate(JsonUtil::dump(schedule.toJson())); };
    co_return co_await resultOf(send);
}

QCoro::Task<BaseResult> PmScheduleDelete::remove(qint64 id)
{
    auto send = [&] { return m_service.pmScheduleDelete(deleteRequest(id)); };
    co_return co_await resultOf(send);
}

QCoro::Task<BaseResult> WorkOrderAdd::save(EMWorkOrderModel workOrder)
{
    // The JSON is built when resultOf calls the lambda, not here, so that a failure in toJson()
    // also comes back as a result.
    auto send = [&] { return m_service.workOrderInsert(JsonUtil::dump(workOrder.toJson())); };
    co_return co_await resultOf(send);
}

QCoro::Task<BaseResult> WorkOrderUpdate::update(EMWorkOrderModel workOrder)
{
    auto send = [&] { return m_service.workOrderUpdate(JsonUtil::dump(workOrder.toJson())); };
    co_return co_await resultOf(send);
}

QCoro::Task<BaseResult> WorkOrderDelete::remove(qint64 id)
{
    auto send = [&] { return m_service.workOrderDelete(deleteRequest(id)); };
    co_return co_await resultOf(send);
}
