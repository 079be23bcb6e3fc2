/*
 * Follows a stored-procedure call from CCommon::sendGenericAPIRequest to the bytes a simulated
 * gateway receives, and checks the failure results when the stored connection settings are empty
 * or unreadable. The fixture opens the settings store, leaves the server address empty and
 * registers one procedure on the simulator; a test that wants traffic stores the simulator's
 * address before it calls. The session user, the device facts and the run log are reached through
 * shared accessors rather than passed in, so the fixture resets them around each test.
 */
#include "ApiEnvelope.h"
#include "GatewaySimServer.h"
#include "TestUtils.h"
#include "core/session/UserSession.h"

#include "core/CCommon.h"
#include "core/logging/AppLogNotifier.h"
#include "data/AppBoxes.h"
#include "lib/boxstore/BoxStore.h"

#include <gtest/gtest.h>

namespace {

const QString LocationList = QStringLiteral("dbo.sp_em_Location_List_Select");
// This text sits inside the inner request, which is itself text in the outer one, so a quote here
// appears as three backslashes and a quote in the expected body.
const QString DeviceInfo = QStringLiteral(
    R"({"platform":"Windows","computerName":"PLANT-07","numberOfCores":8,"systemMemoryInMegabytes":16384})");

class GatewayCallTest : public ::testing::Test {
protected:
    GatewayCallTest() : store(TestUtils::homeDir() + QStringLiteral("/boxes"))
    {
        AppBoxes::registerAdapters(store);
        // The boxes must be open before storeServer, which writes to one of them.
        TestUtils::await(AppBoxes::openAll(store));
        // Whatever address the store held before, a test starts with none and cannot reach a
        // server by accident.
        storeServer(QString());
        UserSession::current().setDeviceFacts({DeviceInfo, std::nullopt});
        // The tests compare exact entry counts, so entries from earlier tests have to go.
        TestUtils::runLog().clearAll();
        sim.registerHandler(LocationList, [](const Json &, const Json &) {
            return ApiEnvelope::rows(Json::parse(R"([{"LocationID":3,"LocationName":"Main cooler"}])"));
        });
    }
    // The session outlives the fixture: a user left behind would put its ID where the next test
    // expects LoginID 0.
    ~GatewayCallTest() override { UserSession::current().setUser(std::nullopt); }

    // Waits for the write to finish, so a call made right after it already sees the address.
    void storeServer(const QString &address)
    {
        TestUtils::await(
            store.box(AppBoxes::generalSettings).put(QStringLiteral("endpointIpAddress"), address));
    }

    ProviderContainer container;
    GatewaySimServer sim{{.sampleHandlers = false}};
    BoxStore store;
};

} // namespace

// The body is compared byte for byte with the text written out by hand: the argument inside the inner
// request's "JSONString", the inner request as the one text of "paramValue", all compact, keys in order.
TEST_F(GatewayCallTest, StoredProcedureCallIsPostedByteForByte)
{
    storeServer(sim.address());
    const ApiResult result = TestUtils::await(
        CCommon::sendGenericAPIRequest(LocationList, QStringLiteral(R"({"SearchKey":"Main"})")));
    EXPECT_EQ(result.BHGResposneBase.Status, 1);
    EXPECT_EQ(result.apiResponse, QByteArrayLiteral(R"([{"LocationID":3,"LocationName":"Main cooler"}])"));

    ASSERT_EQ(sim.requests().size(), 1);
    const HttpRequest &request = sim.requests().first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.path, QByteArray("/MobileApi/api/DAService/PostData"));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
    // LoginID is 0 because no user is set. Inner keys carry one level of escaping, and the keys of
    // DeviceInfo and of the argument carry two.
    const QByteArray expected =
        R"({"StoredProcedure":"dbo.sp_em_Location_List_Select","Mode":0,"param":["@JSONString"],"paramValue":[)"
        R"("{\"LoginID\":0,\"IPAddress\":\"\",\"Channel\":\"DURevere\",\"DeviceInfo\":\"{\\\"platform\\\":\\\"Windows\\\",)"
        R"(\\\"computerName\\\":\\\"PLANT-07\\\",\\\"numberOfCores\\\":8,\\\"systemMemoryInMegabytes\\\":16384}\",)"
        R"(\"BrowserInfo\":\"\",\"JSONString\":\"{\\\"SearchKey\\\":\\\"Main\\\"}\",\"IsJSONStringEncrypted\":false}"]})";
    EXPECT_EQ(request.body, expected);
}

TEST_F(GatewayCallTest, LoginIdIsReadFromTheSlotAtEachCall)
{
    storeServer(sim.address());
    UserInfoModel user;
    user.ID = 57;
    UserSession::current().setUser(user);
    TestUtils::await(CCommon::sendGenericAPIRequest(LocationList, QStringLiteral("{}")));
    // The second call must fall back to 0; a login ID remembered from the first call would still
    // give 57.
    UserSession::current().setUser(std::nullopt);
    TestUtils::await(CCommon::sendGenericAPIRequest(LocationList, QStringLiteral("{}")));
    ASSERT_EQ(sim.requests().size(), 2);
    EXPECT_EQ(GatewaySim::parseGatewayCall(sim.requests()[0].body).innerRequest["LoginID"], 57);
    EXPECT_EQ(GatewaySim::parseGatewayCall(sim.requests()[1].body).innerRequest["LoginID"], 0);
}

// The call never throws: stored settings it cannot read (a value of another type, a closed settings box)
// are a failure naming the problem, logged once under "API", and nothing is sent.
TEST_F(GatewayCallTest, UnreadableConnectionSettingsAreAFailureResult)
{
    // Clears the log first, so the single entry it expects belongs to this call and not to the
    // previous round.
    const auto expectFailureResult = [this] {
        TestUtils::runLog().clearAll();
        ApiResult result;
        EXPECT_NO_THROW(
            result = TestUtils::await(CCommon::sendGenericAPIRequest(LocationList, QStringLiteral("{}"))));
        EXPECT_EQ(result.BHGResposneBase.Status, 0);
        EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("NET-999"));
        EXPECT_TRUE(result.BHGResposneBase.Message.startsWith(
            QStringLiteral("The stored connection settings cannot be read: ")))
            << result.BHGResposneBase.Message.toStdString();
        ASSERT_EQ(TestUtils::runLog().state().size(), 1);
        EXPECT_EQ(TestUtils::runLog().state().first().tag, QStringLiteral("API"));
        EXPECT_TRUE(sim.requests().isEmpty());
    };
    Box &settings = store.box(AppBoxes::generalSettings);
    // A number where text is expected makes this one setting unreadable while the box stays open.
    TestUtils::await(settings.put(QStringLiteral("endpointPath"), 5));
    expectFailureResult();
    EXPECT_TRUE(TestUtils::runLog().state().first().message.contains(QStringLiteral("\"endpointPath\"")))
        << "the message names the setting";
    // Puts a readable value back, so that the second failure can come only from the closed box.
    TestUtils::await(settings.put(QStringLiteral("endpointPath"), QStringLiteral("/MobileApi/api")));

    TestUtils::await(store.closeBox(AppBoxes::generalSettings));
    expectFailureResult();
}

TEST_F(GatewayCallTest, NoStoredServerGivesAnEmptyHostAndNet999)
{
    EXPECT_EQ(CCommon::getBHGAPI(QStringLiteral("/DAService/PostData")),
              QStringLiteral("https:///MobileApi/api/DAService/PostData"));
    const ApiResult result =
        TestUtils::await(CCommon::sendGenericAPIRequest(LocationList, QStringLiteral("{}")));
    EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("NET-999"));
    EXPECT_EQ(result.apiresponseHeader, QString());
    ASSERT_EQ(TestUtils::runLog().state().size(), 1);
    EXPECT_EQ(TestUtils::runLog().state().first().message,
              QStringLiteral("Request failed: https:///MobileApi/api/DAService/PostData"));
    EXPECT_TRUE(sim.requests().isEmpty());
}
