/*
 * Asks a server whether it accepts connections and, on request, keeps its address. A check flows
 * from post through interpret into a result, and checkAndStore wraps that flow and writes the
 * endpoint to the settings only after the reply has come.
 */
#include "ServerCheck.h"

#include "GatewayTransport.h"
#include "core/settings/EndpointRules.h"
#include "core/settings/GeneralSettings.h"

#include <QPointer>

using namespace std::chrono_literals;

const QString ServerCheckResult::failedText =
    QStringLiteral("Unable to connect to enpoint address. Make sure endpoint address and path is correct. | "
                   "Ref # TOERR-999");

QString ServerCheckResult::failureText() const
{
    // A reachable server that did not accept the check must not leave the user without an answer.
    return answer && !answer->Message.isEmpty() ? answer->Message : failedText;
}

namespace ServerCheck {

QCoro::Task<ApiResult> post(QString serverBase)
{
    co_return co_await GatewayTransport::postJson(
        Json::object(), serverBase + QStringLiteral("/Authenticate/ConnectionCheck"), 30s);
}

ServerCheckResult interpret(const ApiResult &reply)
{
    // Status 0 gives an empty answer, so reachable() is false and failureText() falls back to the
    // fixed text.
    if (reply.BHGResposneBase.Status == 0)
        return {};
    return {reply.BHGResposneBase};
}

QCoro::Task<ServerCheckResult> check(QString serverBase)
{
    co_return interpret(co_await post(std::move(serverBase)));
}

QCoro::Task<ServerCheckResult> checkAndStore(QString address, QString path, GeneralSettings &settings,
                                             StoreWhen when, const QObject *requester)
{
    QPointer<GeneralSettings> target(&settings);
    // Once the requester is destroyed its QPointer reads null, just as if none had been given;
    // this flag, taken before the wait, tells the two apart.
    const bool boundToRequester = requester != nullptr;
    QPointer<const QObject> requesterAlive(requester);
    ServerCheckResult result = co_await check(EndpointRules::serverBase(address, path));
    // An answer with Status 2 is stored under Reachable but not under StatusOne.
    const bool accepted = result.answer && (when == StoreWhen::Reachable || result.answer->Status == 1);
    if (accepted && target && (!boundToRequester || requesterAlive)) {
        target->updateEndpoint(address, path);
        result.stored = true;
    }
    co_return result;
}

} // namespace ServerCheck
