/*
 * Holds the holidays as notifier state and keeps them in step with the server through coroutines.
 * A load replaces the whole list; adding loads again, while deleting edits the list in place.
 * Loads can overlap, so m_running counts them and m_loaded records that one has succeeded, and
 * ensureLoaded() consults both. Each coroutine watches the object through a QPointer, since it may
 * be destroyed during a wait.
 */
#include "EmHolidayList.h"

#include "core/models/ApiReply.h"
#include "lib/zone/Zone.h"

#include <QPointer>

#include <algorithm>
#include <exception>

const Provider<EmHolidayList> emHolidayListProvider{
    "emHolidayListProvider", [](ProviderContainer &) { return std::make_unique<EmHolidayList>(); },
    ProviderLifetime::KeepAlive};

void EmHolidayList::onCreated()
{
    Zone::spawn(loadHolidays());
}

void EmHolidayList::ensureLoaded()
{
    if (!m_loaded && m_running == 0)
        Zone::spawn(loadHolidays());
}

QCoro::Task<> EmHolidayList::loadHolidays()
{
    QPointer<EmHolidayList> self(this);
    // A count rather than a flag: a reload after addHoliday() can overlap the first load, and the
    // one finishing first must not make it look as if none were running.
    ++m_running;
    // Stays unset on failure, which keeps a failed load apart from a successful one with no
    // holidays; the latter still sets m_loaded.
    std::optional<QList<EmHolidayModel>> holidays;
    QString error;
    try {
        const ApiResult reply = co_await m_service.holidayListSelect(QStringLiteral("{}"));
        holidays = EmHolidayModel::fromJsonList(ApiReply::acceptedRows(reply));
    } catch (const std::exception &e) {
        error = ApiReply::failureText(e);
    }
    // The object may have gone during the wait, so no member may be touched before this test.
    if (!self)
        co_return;
    --m_running;
    if (holidays) {
        m_loaded = true;
        m_lastError.reset();
        setState(std::move(*holidays));
    } else {
        m_lastError = error;
        // The list itself is unchanged, so setState() is not called and watchers are told of the
        // new error directly.
        Q_EMIT changed();
    }
}

bool EmHolidayList::isHoliday(const QDate &date) const
{
    return std::any_of(state().cbegin(), state().cend(),
                       [&date](const EmHolidayModel &holiday) { return holiday.falls(date); });
}

QCoro::Task<BaseResult> EmHolidayList::addHoliday(Fields holiday)
{
    QPointer<EmHolidayList> self(this);
    try {
        Json request = Json::object();
        for (const auto &[key, value] : holiday)
            request[JsonUtil::toStd(key)] = JsonUtil::toStd(value);
        const QString text = JsonUtil::dump(request);
        const ApiResult reply = co_await m_service.holidayInsert(text);
        // Waits for the reload, but its outcome does not alter the answer: a failed reload lands
        // in m_lastError and the caller still gets the insert's result.
        if (reply.BHGResposneBase.Status == 1 && self)
            co_await loadHolidays();
        co_return reply.BHGResposneBase;
    } catch (const std::exception &e) {
        co_return ApiReply::localFailure(e);
    }
}

QCoro::Task<BaseResult> EmHolidayList::deleteHoliday(qint64 id)
{
    QPointer<EmHolidayList> self(this);
    try {
        const QString text = JsonUtil::dump(Json{{"id", id}});
        const ApiResult reply = co_await m_service.holidayDelete(text);
        if (reply.BHGResposneBase.Status == 1 && self) {
            QList<EmHolidayModel> kept = state();
            kept.removeIf([id](const EmHolidayModel &holiday) { return holiday.id == id; });
            setState(std::move(kept));
        }
        co_return reply.BHGResposneBase;
    } catch (const std::exception &e) {
        co_return ApiReply::localFailure(e);
    }
}
