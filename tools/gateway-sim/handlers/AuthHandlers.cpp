/*
 * Answers the sign-in routes from the simulator's tables and keeps live sessions in one hash from
 * token to employee number. The login and logout closures share that hash through a shared
 * pointer, so a token handed out by the first can be ended by the second; the menu access route
 * does not consult it. The three routes run inside guarded, while the assigned-user list is
 * registered as a named procedure without that wrapper.
 */
#include "AuthHandlers.h"

#include "ApiEnvelope.h"
#include "GatewaySim.h"
#include "core/settings/DeploymentSettings.h"
#include "core/utils/AesCipher.h"

#include <QUuid>

#include <memory>

using namespace JsonUtil;

namespace {

// Shared by wrong credentials, malformed request bodies and unknown sessions alike.
const QString Refused = QStringLiteral("AUTH-401");

Json refuseSignIn(const QString &message)
{
    return ApiEnvelope::refusal(0, message, Refused);
}

// The employee whose number (leading zeros ignored) is `number`, or null.
const Json *employeeByNumber(GatewaySim &sim, qint64 number)
{
    // Both sides compare as integers, so a stored "0042" is found by 42. The result points into
    // the table itself and holds only while that table is unchanged.
    for (const Json &employee : sim.data().table(QStringLiteral("employees"))) {
        if (readText(employee, "EmployeeID").toLongLong() == number)
            return &employee;
    }
    return nullptr;
}

// The code must match exactly, letter case included; null when no profile has it.
const Json *profileByCode(GatewaySim &sim, const QString &code)
{
    for (const Json &profile : sim.data().table(QStringLiteral("profiles"))) {
        if (readText(profile, "ProfileCode") == code)
            return &profile;
    }
    return nullptr;
}

// The first row carrying both codes decides. A missing row, or a row without "hasView", means no
// right.
bool canView(GatewaySim &sim, const QString &profileCode, const QString &menuCode)
{
    for (const Json &row : sim.data().table(QStringLiteral("profile_menu_access"))) {
        if (readText(row, "ProfileCode") == profileCode && readText(row, "MenuCode") == menuCode)
            return readFlag(row, "hasView", false);
    }
    return false;
}

// "n:pin:n" as the client encrypts it; nullopt when it does not decrypt or is not of that form.
std::optional<std::pair<qint64, QString>> openSecret(const QString &secret)
{
    const auto keys = DeploymentSettings::aesKeyMaterial();
    const auto plain = AesCipher::decrypt(QByteArray::fromBase64(secret.toLatin1()), keys.key, keys.iv);
    if (!plain)
        return std::nullopt;
    // "42:1234:42" gives 42 and "1234". A PIN holding a colon would make four parts and be
    // rejected.
    const QStringList parts = QString::fromUtf8(*plain).split(QLatin1Char(':'));
    bool firstOk = false;
    bool lastOk = false;
    // The size test comes first because the later tests index the parts. Unreadable numbers parse
    // to 0, so "x:1234:y" would compare equal; the two flags are what reject it.
    if (parts.size() != 3 || parts[0].toLongLong(&firstOk) != parts[2].toLongLong(&lastOk) || !firstOk ||
        !lastOk)
        return std::nullopt;
    return std::make_pair(parts[0].toLongLong(), parts[1]);
}

// Checks the posted number and the decrypted secret against the employee row, then opens a
// session.
Json login(GatewaySim &sim, QHash<QString, qint64> &sessions, const Json &body)
{
    if (!body.is_object())
        return refuseSignIn(QStringLiteral("Invalid login request."));
    bool idOk = false;
    const qint64 number = readText(body, "LoginID", QString()).toLongLong(&idOk);
    const auto secret = openSecret(readText(body, "Pin", QString()));
    const Json *employee = idOk ? employeeByNumber(sim, number) : nullptr;
    // The null tests must precede the dereferences. The number inside the secret has to equal the
    // posted LoginID, so a secret made for one employee does not work for another. All causes
    // share one message, which does not tell the caller which part was wrong.
    if (!employee || !secret || secret->first != number || secret->second != readText(*employee, "Pin"))
        return refuseSignIn(QStringLiteral("Invalid Employee ID or PIN."));

    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Keyed by token, not by employee, so one employee can hold several sessions at once.
    sessions.insert(token, number);
    // The reply is built field by field, so other columns of the row do not go out with it.
    const Json user{{"ID", readInt(*employee, "ID")},
                    {"EmployeeID", toStd(readText(*employee, "EmployeeID"))},
                    {"FirstName", toStd(readText(*employee, "FirstName"))},
                    {"LastName", toStd(readText(*employee, "LastName"))},
                    {"Pin", ""}, // never sent back
                    {"ProfileCode", toStd(readText(*employee, "ProfileCode"))},
                    {"SessionToken", toStd(token)}};
    return ApiEnvelope::rows(Json::array({user}));
}

Json profileMenuAccess(GatewaySim &sim, const Json &body)
{
    if (!body.is_object())
        return refuseSignIn(QStringLiteral("Invalid menu access request."));
    // The real argument travels as JSON text inside the body and needs a second parse.
    const Json argument = parse(readText(body, "JSONString", QStringLiteral("{}")));
    const QString profileCode = readText(argument, "ProfileCode", QString());
    // The profile row is needed for its encryption flag, and it separates an unknown profile,
    // which is refused, from a known one without rights, which gets an empty list.
    const Json *profile = profileByCode(sim, profileCode);
    if (!profile)
        return ApiEnvelope::refusal(0, QStringLiteral("Unknown profile."), QStringLiteral("NOT_FOUND"));

    Json rows = Json::array();
    for (const Json &row : sim.data().table(QStringLiteral("profile_menu_access"))) {
        if (readText(row, "ProfileCode") == profileCode)
            rows.push_back(row);
    }
    // Encryption is chosen per profile; without the flag the rows go out plain.
    return readBool(*profile, "EncryptMenuAccess", false) ? ApiEnvelope::encryptedRows(rows)
                                                          : ApiEnvelope::rows(rows);
}

Json logout(QHash<QString, qint64> &sessions, const Json &body)
{
    if (!body.is_object())
        return refuseSignIn(QStringLiteral("Invalid logout request."));
    const QString token = readText(body, "SessionToken", QString());
    const auto session = sessions.constFind(token);
    // The end test must come before value(). The token alone is not enough: the LoginID must be
    // the number the session was opened for.
    if (session == sessions.cend() || readInt(body, "LoginID", 0) != session.value())
        return refuseSignIn(QStringLiteral("Session not found."));
    sessions.erase(session);
    return ApiEnvelope::make(1, QStringLiteral("OK"), QStringLiteral("Logged out."), QString());
}

// The users who hold the view right of the argument's "MenuCode".
Json assignedUsers(GatewaySim &sim, const Json &argument)
{
    const QString menuCode = readText(argument, "MenuCode", QString());
    Json rows = Json::array();
    for (const Json &employee : sim.data().table(QStringLiteral("employees"))) {
        if (!canView(sim, readText(employee, "ProfileCode"), menuCode))
            continue;
        // Works on a copy, so erasing the PIN leaves the table, which login checks against,
        // intact.
        Json row = employee;
        row.erase("Pin");
        rows.push_back(row);
    }
    return ApiEnvelope::rows(rows);
}

// A request the stand-in cannot serve (say, a missing deployment key) is refused with the reason; the
// reason never holds a key or a secret.
template <typename Handler> auto guarded(Handler handler)
{
    // The handler is moved into the returned closure, which therefore owns it. Only exceptions
    // derived from std::exception become a refusal; others pass through.
    return [handler = std::move(handler)](const Json &body) -> Json {
        try {
            return handler(body);
        } catch (const std::exception &e) {
            return ApiEnvelope::refusal(0, QString::fromUtf8(e.what()), QStringLiteral("SIM-500"));
        }
    };
}

} // namespace

void registerAuthHandlers(GatewaySim &sim)
{
    // Shared ownership keeps the hash alive after this function returns, for as long as a closure
    // holds it.
    auto sessions = std::make_shared<QHash<QString, qint64>>();
    // The closures keep this plain pointer, so the simulator must outlive them.
    GatewaySim *simPtr = &sim;
    sim.registerRoute(QStringLiteral("/Authenticate/Login/"), guarded([simPtr, sessions](const Json &body) {
                          return login(*simPtr, *sessions, body);
                      }));
    sim.registerRoute(QStringLiteral("/Authenticate/ProfileMenuAccess/"),
                      guarded([simPtr](const Json &body) { return profileMenuAccess(*simPtr, body); }));
    sim.registerRoute(QStringLiteral("/Authenticate/Logout"),
                      guarded([sessions](const Json &body) { return logout(*sessions, body); }));
    sim.registerHandler(
        QStringLiteral("dbo.sp_mb_user_assigned_list_select"),
        [simPtr](const Json &argument, const Json &) { return assignedUsers(*simPtr, argument); });
}
