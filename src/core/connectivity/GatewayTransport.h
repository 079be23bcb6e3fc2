#pragma once

// The HTTPS transport of every server call. It never throws: every outcome, failures included, is an
// ApiResult ("HTTP-<status>", "NET-408" for the deadline, "NET-999" for anything else), and failures are
// written to the log under "API".

#include "core/models/ApiResult.h"
#include "core/utils/Json.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>
#include <concepts>

namespace GatewayTransport {

using Deadline = std::chrono::milliseconds;
// The whole exchange, from connecting to the last byte of the reply, must end within the deadline.
inline constexpr Deadline defaultDeadline = std::chrono::seconds(90);

QCoro::Task<ApiResult> sendPostRequest(Deadline deadline, QByteArray body, QString url);

// Posts the object written as compact JSON text.
QCoro::Task<ApiResult> postJson(const Json &body, const QString &url, Deadline deadline = defaultDeadline);

// Posts a record by its JSON writer.
template <typename Record>
requires requires(const Record &record)
{
    {
        record.toJson()
        } -> std::convertible_to<Json>;
}
QCoro::Task<ApiResult> postJson(const Record &record, const QString &url, Deadline deadline = defaultDeadline)
{
    return postJson(Json(record.toJson()), url, deadline);
}

// Whether `result` is one of the failures above, made here: the call got no reply of the server's procedure.
bool failedOnTheWay(const ApiResult &result);

// The log details of a failed reply's body: at most 500 characters, then "…".
QString cutForLog(const QString &body);

// Decodes a 2xx reply body into an ApiResult; throws (with a text that quotes nothing of the body) when it
// is not a readable reply. `contentType` picks the charset.
ApiResult decodeReply(QByteArray body, const QByteArray &contentType);

} // namespace GatewayTransport
