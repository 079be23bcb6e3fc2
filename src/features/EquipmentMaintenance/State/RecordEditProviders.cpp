/*
 * Reads one location or room again by its ID, and passes updates and deletes on to the services.
 * recordSelect() reports through the notifier's state, first loading and then data or an error,
 * while fetchById() returns its finding to the caller and leaves the state alone. Both send their
 * request through selectById(), so the template handles the replies and each subclass only picks
 * the service call.
 */
#include "RecordEditProviders.h"

#include "core/models/ApiReply.h"

#include <QPointer>

#include <exception>
#include <optional>

const Provider<EquipmentLocation> equipmentLocationProvider{
    "equipmentLocationProvider", [](ProviderContainer &) { return std::make_unique<EquipmentLocation>(); }};
const Provider<EquipmentRoomEdit> equipmentRoomEditProvider{
    "equipmentRoomEditProvider", [](ProviderContainer &) { return std::make_unique<EquipmentRoomEdit>(); }};

namespace {

// Writes the ID as a JSON number, for instance 42, where recordSelect() sends the text "42".
QString idRequest(qint64 id)
{
    return JsonUtil::dump(Json{{"ID", id}});
}

} // namespace

template <typename Record> QCoro::Task<> RecordSelectNotifier<Record>::recordSelect(QString id)
{
    // Turns null if the notifier is destroyed while the reply is awaited.
    QPointer<RecordSelectNotifier> self(this);
    // Numbers the calls so that only the latest one sets the result. If call 2 starts while call 1
    // waits, call 1 finds m_generation at 2 and drops its reply, whichever arrives first.
    const int generation = ++m_generation;
    this->setState(AsyncValue<Record>::loading());
    // The outcome is gathered in locals, and after the await no member is touched until the check
    // below the try block.
    std::optional<Record> record;
    QString error;
    try {
        const QString text = JsonUtil::dump(Json{{"ID", JsonUtil::toStd(id)}});
        const ApiResult reply = co_await selectById(text);
        if (reply.BHGResposneBase.Status == 1) {
            const Json rows = ApiReply::acceptedRows(reply);
            // An accepted reply without rows is raised as a read error, so that the catch below
            // turns it into the error value.
            if (rows.empty())
                throw JsonUtil::JsonReadError(QStringLiteral("apiResponse"),
                                              QStringLiteral("no record came back"));
            record = Record::fromJson(rows.front());
        } else {
            // A refusal is published as data, not as an error: watchers find the server's result
            // in the record's bresp.
            record = Record::empty();
            record->bresp = reply.BHGResposneBase;
        }
    } catch (const std::exception &e) {
        error = ApiReply::failureText(e);
    }
    // self has to be tested first, since m_generation belongs to the object that may be gone.
    if (!self || generation != m_generation)
        co_return;
    if (record)
        this->setState(AsyncValue<Record>::data(std::move(*record)));
    else
        this->setState(AsyncValue<Record>::error(error));
}

template <typename Record>
QCoro::Task<typename RecordSelectNotifier<Record>::Fetched> RecordSelectNotifier<Record>::fetchById(qint64 id)
{
    Fetched fetched;
    try {
        const ApiResult reply = co_await selectById(idRequest(id));
        // Returns with both fields empty, which is how the caller tells a refusal from a failure,
        // where error is filled.
        if (reply.BHGResposneBase.Status != 1)
            co_return fetched;
        const Json rows = ApiReply::acceptedRows(reply);
        if (rows.empty())
            throw JsonUtil::JsonReadError(QStringLiteral("apiResponse"),
                                          QStringLiteral("no record came back"));
        fetched.record = Record::fromJson(rows.front());
    } catch (const std::exception &e) {
        fetched.error = ApiReply::failureText(e);
    }
    co_return fetched;
}

// The template's member functions are defined in this source file, so other files can link only to
// the instances named here. A further record type needs its own line.
template class RecordSelectNotifier<EmLocationModel>;
template class RecordSelectNotifier<EmRoomModel>;

QCoro::Task<ApiResult> EquipmentLocation::selectById(QString request)
{
    return m_service.emLocationByIDSelect(std::move(request));
}

QCoro::Task<BaseResult> EquipmentLocation::updateLocation(QString json)
{
    const ApiResult reply = co_await m_service.emLocationUpdate(std::move(json));
    co_return reply.BHGResposneBase;
}

QCoro::Task<BaseResult> EquipmentLocation::deleteLocation(qint64 id)
{
    const QString request = idRequest(id);
    const ApiResult reply = co_await m_service.emLocationDelete(request);
    co_return reply.BHGResposneBase;
}

QCoro::Task<ApiResult> EquipmentRoomEdit::selectById(QString request)
{
    return m_service.emRoomSelect(std::move(request));
}

QCoro::Task<BaseResult> EquipmentRoomEdit::deleteRoom(qint64 id)
{
    const QString request = idRequest(id);
    const ApiResult reply = co_await m_service.emRoomDelete(request);
    co_return reply.BHGResposneBase;
}
