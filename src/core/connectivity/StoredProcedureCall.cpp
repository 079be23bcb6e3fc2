/*
 * Turns a procedure name and its JSON text into one POST to the stored server. The address is
 * resolved first, so unreadable settings end the call before anything is sent; otherwise the
 * wrapped request goes to the transport, whose result is returned unchanged.
 */
#include "StoredProcedureCall.h"

#include "GatewayTransport.h"
#include "core/logging/AppLogger.h"
#include "core/models/DaServiceRequest.h"
#include "core/settings/GeneralSettings.h"

namespace StoredProcedureCall {

namespace {
// Shared by every call and read when a call reaches its post, so changing it leaves posts already
// under way alone.
GatewayTransport::Deadline callDeadline = GatewayTransport::defaultDeadline;
} // namespace

void setDeadline(GatewayTransport::Deadline deadline)
{
    callDeadline = deadline;
}

QCoro::Task<ApiResult> run(QString storedProcedure, QString jsonString, RequestOrigin origin)
{
    QString url;
    try {
        url = GeneralSettings::apiUrl(QStringLiteral("/DAService/PostData"));
    } catch (const std::exception &e) {
        const QString message =
            QStringLiteral("The stored connection settings cannot be read: ") + QString::fromUtf8(e.what());
        AppLogger::error(QStringLiteral("API"), message, storedProcedure);
        co_return ApiResult::failure(QStringLiteral("NET-999"), message);
    }
    const auto request =
        DaServiceRequest::wrap(storedProcedure, GenericApiJsonRequest::make(origin, jsonString));
    co_return co_await GatewayTransport::postJson(request, url, callDeadline);
}

} // namespace StoredProcedureCall
