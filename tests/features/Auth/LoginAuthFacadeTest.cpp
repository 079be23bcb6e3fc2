/*
 * Signs in and out through the facade against a simulated gateway and checks what was sent, who is
 * signed in and which rights are stored. A sign-in makes the login call first, then asks for the
 * rights of the user it got back, and stores the rows under keys that count from 0. If the second
 * step breaks, the user is signed out again and the store is emptied. The session and the store
 * are shared state that outlives a single call, so several tests sign in twice to see what the
 * second attempt leaves behind. Faults set on a route stand in for refusals, lost calls and
 * unreadable replies.
 */
#include "ClientFixture.h"
#include "core/session/UserSession.h"

#include "ApiEnvelope.h"
#include "TestUtils.h"
#include "core/CCommon.h"
#include "data/StoredUserMenuAccessAdapter.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Auth/Data/LoginAuthService.h"
#include "features/Auth/Model/MobileUserModel.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Marks a sign-in that the server accepted but that could not be completed. A login call that gets
// no answer itself carries NET-999 instead.
const QString Ex9999 = QStringLiteral("EX9999");

class LoginAuthFacadeTest : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }
    // Waits for the whole sign-in, rights included, so a test can look at the session, the store
    // and the recorded requests as soon as this returns.
    ApiResult signIn(const QString &employeeId, const QString &pin)
    {
        return TestUtils::await(LoginAuthFacade().authenticatelogin(employeeId, pin));
    }
    // Both halves are checked because the user and the rights are kept in different places, and
    // one could be left behind without the other.
    void expectSignedOut()
    {
        EXPECT_FALSE(UserSession::current().user().has_value());
        EXPECT_TRUE(storedRights().isEmpty());
    }
};

TEST_F(LoginAuthFacadeTest, SignInSendsTheIdAsTypedAndTheSecretWithoutLeadingZeros)
{
    const ApiResult result = signIn(QStringLiteral("007"), QStringLiteral("1234"));
    ASSERT_EQ(result.BHGResposneBase.Status, 1) << result.BHGResposneBase.Message.toStdString();

    const QList<Json> logins = bodiesOf(LoginRoute);
    ASSERT_EQ(logins.size(), 1);
    const Json &login = logins[0];
    // The keys are collected in the order the body holds them, so the comparison fails on a
    // changed order as well as on a missing or extra key.
    std::vector<std::string> keys;
    for (const auto &item : login.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"LoginID", "Pin", "IPAddress", "BrowserInfo", "Channel",
                                              "DeviceInfo"}));
    EXPECT_EQ(login["LoginID"], "007");
    // The secret is checked after decryption. It holds the PIN between two copies of the employee
    // id, and there 007 has become 7, while LoginID above keeps the zeros.
    EXPECT_EQ(CCommon::decrypt(JsonUtil::readText(login, "Pin")), QStringLiteral("7:1234:7"));
    EXPECT_EQ(login["IPAddress"], IpAddress.toStdString());
    EXPECT_EQ(login["BrowserInfo"], "");
    EXPECT_EQ(login["Channel"], "DURevere");
    EXPECT_EQ(login["DeviceInfo"], DeviceInfo.toStdString());

    ASSERT_TRUE(UserSession::current().user().has_value());
    // The session takes the id from the server's user row, so it reads 7 although 007 was typed.
    EXPECT_EQ(UserSession::current().user()->EmployeeID, QStringLiteral("7"));
    EXPECT_EQ(UserSession::current().user()->ProfileCode, QStringLiteral("SYS_M_ADMIN"));
}

TEST_F(LoginAuthFacadeTest, RightsRequestCarriesTheNewUsersIdAndProfile)
{
    ASSERT_EQ(signIn(QStringLiteral("1201"), QStringLiteral("2468")).BHGResposneBase.Status, 1);
    const QList<Json> requests = bodiesOf(RightsRoute);
    ASSERT_EQ(requests.size(), 1);
    // The whole body is compared as text, so the order of the keys counts too. LoginID is 2, the
    // new user's ID, and not the 1201 that was typed. JSONString is JSON inside a JSON string,
    // hence its escaped quotes. The device text goes through dump() so that it is quoted and
    // escaped as in the request.
    EXPECT_EQ(
        JsonUtil::dump(requests[0]),
        QStringLiteral(R"({"LoginID":2,"IPAddress":"10.1.2.3","Channel":"DURevere","DeviceInfo":)") +
            JsonUtil::dump(Json(DeviceInfo.toStdString())) +
            QStringLiteral(R"(,"BrowserInfo":"","JSONString":"{\"MenuCategoryCode\":\"\",\"ProfileCode\":)"
                           R"(\"STORE_ORDER_CLERK\"}","IsJSONStringEncrypted":false})"));
}

TEST_F(LoginAuthFacadeTest, SignOutSendsTheSessionTokenAndTheEmployeeNumber)
{
    const ApiResult result = signIn(QStringLiteral("0007"), QStringLiteral("1234"));
    ASSERT_EQ(result.BHGResposneBase.Status, 1);
    const QString token = UserSession::current().user()->SessionToken;
    ASSERT_FALSE(token.isEmpty());

    // The user is handed in by the caller, so the token and number come from this argument.
    const BaseResult out =
        TestUtils::await(LoginAuthFacade().logOut(QStringLiteral(""), UserSession::current().user()));
    EXPECT_EQ(out.Status, 1) << "the stand-in knows the session";
    const QList<Json> logouts = bodiesOf(LogoutRoute);
    ASSERT_EQ(logouts.size(), 1);
    // Both values go into one arg() call, which fills %1 and %2 in a single pass, so a percent
    // sign inside the token cannot be taken for a place marker. %2 has no quotes around it because
    // dump() brings its own. LoginID is the number 7, though 0007 was typed.
    EXPECT_EQ(JsonUtil::dump(logouts[0]),
              QStringLiteral(R"({"SessionToken":"%1","Remarks":"","LoginID":7,"IPAddress":"10.1.2.3",)"
                             R"("Channel":"DURevere","DeviceInfo":%2,"BrowserInfo":""})")
                  .arg(token, JsonUtil::dump(Json(DeviceInfo.toStdString()))));
    EXPECT_TRUE(UserSession::current().user().has_value()) << "ending the local session is the session's job";
}

TEST_F(LoginAuthFacadeTest, SignOutWithNobodySignedInSendsEmptyTokenAndZero)
{
    // Without a user the call is still sent, with an empty token and the number 0 in place of the
    // missing values.
    const BaseResult out =
        TestUtils::await(LoginAuthFacade().logOut(LoginAuthFacade::forcedLogoutRemark, std::nullopt));
    EXPECT_EQ(out.Status, 0) << "the stand-in refuses an unknown session";
    const QList<Json> logouts = bodiesOf(LogoutRoute);
    ASSERT_EQ(logouts.size(), 1);
    EXPECT_EQ(logouts[0]["SessionToken"], "");
    EXPECT_EQ(logouts[0]["LoginID"], 0);
    EXPECT_EQ(logouts[0]["Remarks"], "Forced Logout - Session Expired");
}

TEST_F(LoginAuthFacadeTest, ConnectionCheckPostsAnEmptyObjectToTheAddressUnderTest)
{
    // The address to check is passed in full, and the facade adds /Authenticate/ConnectionCheck to
    // it. The body is an empty object, without the LoginID, Channel and device fields that the
    // other calls carry.
    const QString base = QStringLiteral("https://") + sim.address() + QStringLiteral("/MobileApi/api");
    const ServerCheckResult result = TestUtils::await(LoginAuthFacade().apiConnectionCheck(base));
    ASSERT_TRUE(result.reachable());
    EXPECT_EQ(result.answer->Status, 1);
    const auto &requests = sim.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path, QByteArray("/MobileApi/api/Authenticate/ConnectionCheck"));
    EXPECT_EQ(requests[0].body, QByteArray("{}"));
    EXPECT_EQ(requests[0].header("Content-Type"), QByteArray("application/json"));
}

TEST_F(LoginAuthFacadeTest, EmployeeIdThatIsNoIntegerFailsWithoutARequest)
{
    // Besides an empty id and one with a letter, two ids are too big: 9223372036854775808 is one
    // more than the largest signed 64-bit integer, and the other has 20 digits. An overflow must
    // be refused like any other bad id, not wrapped round or cut.
    for (const QString &id : {QString(), QStringLiteral("12a"), QStringLiteral("12345678901234567890"),
                              QStringLiteral("9223372036854775808")}) {
        SCOPED_TRACE(id.toStdString());
        const ApiResult result = signIn(id, QStringLiteral("1234"));
        EXPECT_EQ(result.BHGResposneBase,
                  (BaseResult{0, QStringLiteral("VAL-001"),
                              QStringLiteral("Invalid Mobile ID — must be a number.")}));
        EXPECT_TRUE(result.apiResponse.isEmpty());
        EXPECT_EQ(result.httpStatusCode, 0);
    }
    // Checked after the loop, so it covers all the ids: the refusal comes before the login call is
    // made.
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_FALSE(UserSession::current().user().has_value());
}

TEST_F(LoginAuthFacadeTest, AdministratorGetsEveryRightOnEveryRowInServerOrder)
{
    ASSERT_EQ(signIn(QStringLiteral("7"), QStringLiteral("1234")).BHGResposneBase.Status, 1);

    const Json &serverRows = sim.data().table(QStringLiteral("profile_menu_access"));
    QStringList expectedMenus;
    for (const Json &row : serverRows) {
        if (row["ProfileCode"] == "SYS_M_ADMIN")
            expectedMenus << JsonUtil::readText(row, "MenuCode");
    }
    const auto stored = storedRights();
    ASSERT_EQ(stored.size(), expectedMenus.size());
    for (int i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].first, quint32(i));
        const auto record = stored[i].second.value<StoredUserMenuAccess>();
        EXPECT_EQ(record.menuCode, expectedMenus[i]);
        // All seven rights must be true whatever the server sent; the reply for this profile has
        // at least one right sent as 0, as the next test shows.
        for (const QVariant &right : {record.hasView, record.hasCreate, record.hasEdit, record.hasDelete,
                                      record.hasApprove, record.hasCancel, record.hasReturn})
            EXPECT_EQ(right, QVariant(true));
    }
}

TEST_F(LoginAuthFacadeTest, EncryptedRightsReplyIsDecrypted)
{
    // The administrator's profile has its rights sent encrypted by the stand-in.
    const auto rows = [&] {
        // The lambda returns the rows, so ASSERT_EQ cannot be used in it. A failed sign-in is
        // reported and the call for the rights is still made.
        EXPECT_EQ(signIn(QStringLiteral("7"), QStringLiteral("1234")).BHGResposneBase.Status, 1);
        return TestUtils::await(LoginAuthFacade().getUserProfileMenuAccess(QStringLiteral("SYS_M_ADMIN")));
    }();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0].menuCode, QStringLiteral("CLM_MANAGE_CLIENTS"));
    // The same profile gets a true hasDelete in the store, so the administrator's full rights are
    // given when the rows are stored and not when they are fetched.
    EXPECT_EQ(rows[0].hasDelete, Json(0)) << "the facade keeps the rights as sent";
}

TEST_F(LoginAuthFacadeTest, OtherProfilesKeepTheirRightsAsSent)
{
    ASSERT_EQ(signIn(QStringLiteral("1201"), QStringLiteral("2468")).BHGResposneBase.Status, 1);
    const auto stored = storedRights();
    ASSERT_FALSE(stored.isEmpty());
    const auto first = stored[0].second.value<StoredUserMenuAccess>();
    EXPECT_EQ(first.menuCode, QStringLiteral("ORM_ORDERING_MAIN"));
    // The numbers 1 and 0 go into the store as numbers, without the change to true that an
    // administrator's rows go through.
    EXPECT_EQ(first.hasView, QVariant(qint64(1)));
    EXPECT_EQ(first.hasDelete, QVariant(qint64(0)));
}

TEST_F(LoginAuthFacadeTest, LowerCaseAdminInAProfileCodeGivesNoExtraRights)
{
    // The new user needs a row in three tables: the profile, the employee who has it, and one menu
    // it may use. The match on the administrator's profile code minds the case, so x_m_admin is an
    // ordinary profile.
    Json &profiles = sim.data().table(QStringLiteral("profiles"));
    profiles.push_back(Json::parse(R"({"ProfileCode": "x_m_admin", "EncryptMenuAccess": false})"));
    sim.data().table(QStringLiteral("employees")).push_back(Json::parse(R"({"ID": 9, "EmployeeID": "90",
        "FirstName": "Lia", "LastName": "Ng", "Pin": "5555", "ProfileCode": "x_m_admin"})"));
    sim.data()
        .table(QStringLiteral("profile_menu_access"))
        .push_back(Json::parse(R"({"ProfileCode": "x_m_admin",
        "MenuCode": "ORM_ORDERING_MAIN", "MenuCategCode": "ORM", "hasView": true, "hasEdit": 1})"));

    ASSERT_EQ(signIn(QStringLiteral("90"), QStringLiteral("5555")).BHGResposneBase.Status, 1);
    const auto stored = storedRights();
    ASSERT_EQ(stored.size(), 1);
    const auto record = stored[0].second.value<StoredUserMenuAccess>();
    // The row mixes a true, a 1 and missing rights: the first two keep their form and a missing
    // one is stored as false.
    EXPECT_EQ(record.hasView, QVariant(true));
    EXPECT_EQ(record.hasEdit, QVariant(qint64(1)));
    EXPECT_EQ(record.hasCreate, QVariant(false)) << "a missing right reads as false";
}

TEST_F(LoginAuthFacadeTest, EmptyRightsLeaveTheBoxEmptyAndTheUserSignedIn)
{
    // An accepted reply with no rows is a valid answer, unlike one that cannot be read, so the
    // sign-in stands.
    sim.setFault(RightsRoute, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    ASSERT_EQ(signIn(QStringLiteral("7"), QStringLiteral("1234")).BHGResposneBase.Status, 1);
    EXPECT_TRUE(storedRights().isEmpty());
    EXPECT_TRUE(UserSession::current().user().has_value());
}

// A server that refuses the rights grants none; a rights call that got no answer is no sign-in at all.
TEST_F(LoginAuthFacadeTest, ARefusedRightsCallSignsInWithoutRightsAndAnUnansweredOneSignsNobodyIn)
{
    sim.setFault(RightsRoute, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "no rights")));
    ASSERT_EQ(signIn(QStringLiteral("7"), QStringLiteral("1234")).BHGResposneBase.Status, 1);
    EXPECT_TRUE(storedRights().isEmpty());

    // User 7 is still signed in from the accepted sign-in above, so the first round also shows
    // that a failed attempt ends the earlier session. A 503 counts as no answer, just like a
    // dropped call.
    for (const auto &fault : {GatewaySim::Fault::dropped(), GatewaySim::Fault::status(503, "busy")}) {
        sim.setFault(RightsRoute, fault);
        const ApiResult result = signIn(QStringLiteral("7"), QStringLiteral("1234"));
        EXPECT_EQ(result.BHGResposneBase.Status, 0);
        EXPECT_EQ(result.BHGResposneBase.Code, Ex9999);
        expectSignedOut();
    }
}

TEST_F(LoginAuthFacadeTest, AnotherSignInReplacesTheRights)
{
    // The administrator's rows are stored first. Had any of them stayed, the count after the
    // second sign-in would be more than 1.
    ASSERT_EQ(signIn(QStringLiteral("7"), QStringLiteral("1234")).BHGResposneBase.Status, 1);
    ASSERT_EQ(signIn(QStringLiteral("3110"), QStringLiteral("8642")).BHGResposneBase.Status, 1);
    const auto stored = storedRights();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].first, 0u) << "the box is made afresh, so its keys start again at 0";
    EXPECT_EQ(stored[0].second.value<StoredUserMenuAccess>().menuCode,
              QStringLiteral("ORF_ORDER_FULLFILLMENT"));
}

TEST_F(LoginAuthFacadeTest, WrongPinIsTheServersRefusalUnchanged)
{
    const ApiResult result = signIn(QStringLiteral("7"), QStringLiteral("4321"));
    EXPECT_EQ(result.BHGResposneBase.Status, 0);
    EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("AUTH-401"));
    EXPECT_EQ(result.BHGResposneBase.Message, QStringLiteral("Invalid Employee ID or PIN."));
    // A refused login stops the sign-in there, and the rights are not asked for.
    EXPECT_TRUE(bodiesOf(RightsRoute).isEmpty());
    EXPECT_FALSE(UserSession::current().user().has_value());
}

TEST_F(LoginAuthFacadeTest, UnreachableServerAtSignInIsTheTransportsFailure)
{
    sim.setFault(LoginRoute, GatewaySim::Fault::dropped());
    const ApiResult result = signIn(QStringLiteral("7"), QStringLiteral("1234"));
    // The login call itself failed here, so its own code is passed on. EX9999 is for failures
    // after the server's yes.
    EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("NET-999"));
    EXPECT_FALSE(UserSession::current().user().has_value());
}

struct BrokenAcceptance {
    const char *name;
    QString route;
    // A function, so that the reply is built inside the test that uses it and not when the cases
    // are listed.
    std::function<Json()> reply;
    // GoogleTest finds this by argument lookup and prints the case's name. Without it a failure
    // would show the bytes of the struct.
    friend void PrintTo(const BrokenAcceptance &c, std::ostream *os) { *os << c.name; }
};

class BrokenAcceptanceTest : public LoginAuthFacadeTest,
                             public ::testing::WithParamInterface<BrokenAcceptance> {};

// The server said yes, but the sign-in cannot be completed: nobody may stay half signed in.
TEST_P(BrokenAcceptanceTest, LeavesNobodySignedInAndNoRights)
{
    // Somebody with rights signs in first. Otherwise an empty store and no user at the end would
    // prove nothing, as both would have been so from the start.
    ASSERT_EQ(signIn(QStringLiteral("1201"), QStringLiteral("2468")).BHGResposneBase.Status, 1);
    ASSERT_FALSE(storedRights().isEmpty());

    sim.setFault(GetParam().route, GatewaySim::Fault::forcedReply(GetParam().reply()));
    const ApiResult result = signIn(QStringLiteral("7"), QStringLiteral("1234"));
    EXPECT_EQ(result.BHGResposneBase.Status, 0);
    EXPECT_EQ(result.BHGResposneBase.Code, Ex9999);
    expectSignedOut();
}

// The first two cases spoil the login reply, with no row or with a row that holds just an ID; the
// last two leave the login alone and spoil the rights. The names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAcceptanceTest,
    ::testing::Values(BrokenAcceptance{"NoUserRow", ClientFixture::LoginRoute,
                                       [] { return ApiEnvelope::rows(Json::array()); }},
                      BrokenAcceptance{"UserRowNotReadable", ClientFixture::LoginRoute,
                                       [] { return ApiEnvelope::rows(Json::parse(R"([{"ID":"1"}])")); }},
                      BrokenAcceptance{"RightsNotJson", ClientFixture::RightsRoute,
                                       [] { return ApiEnvelope::make(1, "OK", "", "not json"); }},
                      BrokenAcceptance{
                          "RightsDoNotDecrypt", ClientFixture::RightsRoute,
                          [] { return ApiEnvelope::make(1, "OK", "", "bm90IGNpcGhlcg==", 0.0, true); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LoginAuthFacadeTest, ConnectionCheckOutcomes)
{
    const QString base = QStringLiteral("https://") + sim.address() + QStringLiteral("/MobileApi/api");
    sim.setFault(CheckRoute, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(2, "maybe")));
    const ServerCheckResult maybe = TestUtils::await(LoginAuthFacade().apiConnectionCheck(base));
    ASSERT_TRUE(maybe.reachable()) << "anything but 0 is reachable";
    EXPECT_EQ(maybe.answer->Status, 2);

    // A refusal with status 0, a 503 and a dropped call all end in the same text, so the server's
    // own words, such as the maintenance message, do not reach the user.
    for (const auto &fault : {GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "down for maintenance")),
                              GatewaySim::Fault::status(503, "busy"), GatewaySim::Fault::dropped()}) {
        sim.setFault(CheckRoute, fault);
        const ServerCheckResult failed = TestUtils::await(LoginAuthFacade().apiConnectionCheck(base));
        EXPECT_FALSE(failed.reachable());
        EXPECT_EQ(failed.failureText(),
                  QStringLiteral("Unable to connect to enpoint address. Make sure endpoint address and path "
                                 "is correct. | Ref # TOERR-999"));
    }
}

TEST_F(LoginAuthFacadeTest, ConnectionCheckOfAServerThatIsNotThereIsTheToerrFailure)
{
    const QString base = QStringLiteral("https://127.0.0.1:1/MobileApi/api");
    const ServerCheckResult result = TestUtils::await(LoginAuthFacade().apiConnectionCheck(base));
    EXPECT_FALSE(result.reachable());
    EXPECT_EQ(result.failureText(), ServerCheckResult::failedText);
}

TEST_F(LoginAuthFacadeTest, AssignedUsersAreThoseWhoMayViewTheMenu)
{
    const ApiResult result = TestUtils::await(
        LoginAuthService().assignedUsersSelect(QStringLiteral(R"({"MenuCode":"ORF_ORDER_FULLFILLMENT"})")));
    ASSERT_EQ(result.BHGResposneBase.Status, 1);
    const auto users = MobileUserModel::fromJsonList(JsonUtil::parse(result.apiResponse));
    QList<qint64> employees;
    for (const auto &user : users)
        employees << user.EmployeeID;
    // These are employee numbers, not the users' IDs. User 1201, whose rights start with the
    // ordering menu, is not among them.
    EXPECT_EQ(employees, (QList<qint64>{7, 3110, 3111}));
    // The filter must reach the stored procedure as it was given, as a single call with that one
    // key.
    EXPECT_EQ(sim.argumentsOf(QStringLiteral("dbo.sp_mb_user_assigned_list_select")),
              (QList<Json>{Json::parse(R"({"MenuCode":"ORF_ORDER_FULLFILLMENT"})")}));
}

TEST_F(LoginAuthFacadeTest, SignInArmsTheIdleDetectorWithTheStoredTimeOut)
{
    // The time-out has to be stored before the sign-in, which arms the detector with it.
    storeIdleTimeout(60);
    // Paused first, so that a running detector afterwards can be put down to the sign-in.
    UserSession::current().idleDetector().pause();
    ASSERT_EQ(signIn(QStringLiteral("7"), QStringLiteral("1234")).BHGResposneBase.Status, 1);
    EXPECT_FALSE(UserSession::current().idleDetector().isPaused());
    // The time left is already running down when it is read, so it may be up to five seconds short
    // of 60 on a slow machine but not above it.
    EXPECT_GT(UserSession::current().idleDetector().remainingTime(), 55s);
    EXPECT_LE(UserSession::current().idleDetector().remainingTime(), 60s);
}

} // namespace
