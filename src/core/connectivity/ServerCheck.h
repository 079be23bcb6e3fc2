#pragma once

#include "core/models/ApiResult.h"
#include "core/models/BaseResult.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

class GeneralSettings;

// The outcome of a connection check: the server's answer when it answered with a Status other than 0;
// any other outcome (no answer, Status 0) is one failure with one text.
struct ServerCheckResult {
    static const QString failedText;

    std::optional<BaseResult> answer;
    // Whether the address and path were stored (checkAndStore).
    bool stored = false;

    bool reachable() const { return answer.has_value(); }
    // What to tell the user when the check did not lead to a store.
    QString failureText() const;
};

namespace ServerCheck {

// POST serverBase + "/Authenticate/ConnectionCheck" with "{}", 30 s.
QCoro::Task<ApiResult> post(QString serverBase);
ServerCheckResult interpret(const ApiResult &reply);
QCoro::Task<ServerCheckResult> check(QString serverBase);

// Which answers make checkAndStore store the endpoint.
enum class StoreWhen { StatusOne, Reachable };
// Checks "https://" + address + path and, on an answer `when` accepts, stores both (with the other
// settings as they are then) - when `requester` is given, only while it still exists.
QCoro::Task<ServerCheckResult> checkAndStore(QString address, QString path, GeneralSettings &settings,
                                             StoreWhen when, const QObject *requester = nullptr);

} // namespace ServerCheck
