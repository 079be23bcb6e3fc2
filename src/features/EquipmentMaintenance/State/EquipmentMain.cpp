/*
 * Loads equipment page by page under a filter that travels as JSON text, and sends the changes to
 * single records. filterRequest() writes that text, select() sends it, and firstPage() reads the
 * filter back out of the request so that the state holds it beside the rows it produced. Adding
 * and updating share save(), which resets the list first; selectById() and deleteEquipment() leave
 * the state alone.
 */
#include "EquipmentMain.h"

const Provider<EquipmentMain> equipmentMainProvider{
    "equipmentMainProvider", [](ProviderContainer &) { return std::make_unique<EquipmentMain>(); }};

QString EquipmentMain::filterRequest(const QString &searchKey, const QString &locationId,
                                     const QString &roomId)
{
    // toLongLong() gives 0 for text that is not a number, so " 12 " is sent as 12 while "" and
    // "abc" are both sent as 0.
    return JsonUtil::dump(Json{{"searchKey", JsonUtil::toStd(searchKey)},
                               {"selectedLocation", locationId.trimmed().toLongLong()},
                               {"selectedRoom", roomId.trimmed().toLongLong()}});
}

QCoro::Task<ApiResult> EquipmentMain::select(QString request)
{
    return m_service.equipmentListMainSelect(std::move(request));
}

EquipmentMain::EquipmentMain()
    : PagedListNotifier([](const Json &rows) { return EmEquipmentModel::fromJsonList(rows); })
{
}

EmEquipmentPaginatedState EquipmentMain::firstPage(QList<EmEquipmentModel> items, const Json &request) const
{
    const EmEquipmentPaginatedState filter = EmEquipmentPaginatedState::fromJson(JsonUtil::dump(request));
    // Must be worked out before items is moved from below. Only a full page suggests that more
    // follow: if pageSize were 20, 20 rows would set hasMore and 19 would clear it. A list ending
    // exactly on a page boundary therefore still reports more.
    const bool full = items.size() == pageSize;
    return state().copyWith({.items = std::move(items),
                             .isLoading = false,
                             .hasMore = full,
                             .page = 1,
                             .selectedLocation = filter.selectedLocation,
                             .selectedRoom = filter.selectedRoom,
                             .searchKey = filter.searchKey});
}

QCoro::Task<BaseResult> EquipmentMain::addEquipment(EmEquipmentModel record)
{
    co_return co_await save(true, std::move(record));
}

QCoro::Task<BaseResult> EquipmentMain::updateEquipment(EmEquipmentModel record)
{
    co_return co_await save(false, std::move(record));
}

QCoro::Task<BaseResult> EquipmentMain::save(bool isNew, EmEquipmentModel record)
{
    // Runs before the request is sent, so the list is reset even when the save then fails.
    restart();
    const BaseResult failed{0, QStringLiteral("EX-9999"), SaveFailed};
    try {
        const QString text = JsonUtil::dump(record.toJson());
        ApiResult reply;
        if (isNew)
            reply = co_await m_service.equipmentAdd(text);
        else
            reply = co_await m_service.equipmentUpdate(text);
        const int status = reply.BHGResposneBase.Status;
        // A Status of 0 is passed on with the server's own message; a value such as 2 or -1 is
        // replaced by the general failure.
        co_return status == 1 || status == 0 ? reply.BHGResposneBase : failed;
    } catch (const std::exception &) {
        co_return failed;
    }
}

QCoro::Task<std::optional<EmEquipmentModel>> EquipmentMain::selectById(qint64 id)
{
    const QString text = JsonUtil::dump(Json{{"ID", id}});
    const ApiResult reply = co_await m_service.equipmentByIDSelect(text);
    try {
        // An exception while the reply is being read ends in the empty handler and falls through
        // to nullopt, the same answer as a reply without rows.
        const QList<EmEquipmentModel> rows = EmEquipmentModel::fromJsonList(ApiReply::acceptedRows(reply));
        if (!rows.isEmpty())
            co_return std::optional<EmEquipmentModel>(rows.first());
    } catch (const std::exception &) {
    }
    co_return std::nullopt;
}

QCoro::Task<BaseResult> EquipmentMain::deleteEquipment(qint64 id)
{
    const QString text = JsonUtil::dump(Json{{"ID", id}});
    const ApiResult reply = co_await m_service.equipmentDelete(text);
    co_return reply.BHGResposneBase;
}
