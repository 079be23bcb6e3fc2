/*
 * Exercises a simulated gateway server over real HTTPS connections with Qt's network client.
 * Requests are built as nested JSON, posted by small coroutines and awaited on the event loop, so
 * a test reads as straight-line code; it then checks both what the client received and what the
 * server recorded. The fixture gives each test a new server and a new client, so recorded
 * requests, handlers and faults never carry over. The tests cover the reply envelope, the exact
 * routes, forced faults and delays, connection reuse, certificates and pictures.
 */
#include "ApiEnvelope.h"
#include "GatewaySimServer.h"
#include "TestUtils.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

namespace {

// Transport error and HTTP status are kept apart because they fail separately: a reply can arrive
// whole and still carry a refusal, and a connection that breaks before any response leaves
// `status` at 0.
struct Outcome {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// `url` and `body` are taken by value so that the coroutine's frame owns them while it is
// suspended. `nam` is only a reference and must outlive the task, which holds as long as the
// caller awaits it at once.
QCoro::Task<Outcome> post(QNetworkAccessManager &nam, QUrl url, QByteArray body)
{
    QNetworkRequest request(url);
    request.setRawHeader("Content-Type", "application/json");
    std::unique_ptr<QNetworkReply> reply(nam.post(request, body));
    // Resumes when the reply has finished, failed or not; a network error ends up in the Outcome
    // and is not thrown.
    co_await reply.get();
    // With no response the status attribute is an invalid QVariant, and toInt() turns that into 0.
    co_return Outcome{reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->readAll(), reply->rawHeader("Content-Type")};
}

QCoro::Task<Outcome> get(QNetworkAccessManager &nam, QUrl url)
{
    std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(url)));
    co_await reply.get();
    co_return Outcome{reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->readAll(), reply->rawHeader("Content-Type")};
}

// The outer gateway request as the client builds it, with `argument` three levels deep.
QByteArray gatewayBody(const QString &procedure, const Json &argument)
{
    Json inner = Json::object();
    inner["LoginID"] = 0;
    inner["IPAddress"] = "";
    inner["Channel"] = "DURevere";
    inner["DeviceInfo"] = R"({"platform":"Linux","computerName":"bänk","numberOfCores":8})";
    inner["BrowserInfo"] = "";
    // The argument goes in as text, not as a nested object, so its quotes are escaped here and
    // once more when `inner` is dumped below: {"ID":7} becomes {\"ID\":7} in the inner text and
    // {\\\"ID\\\":7} in the body that is sent.
    inner["JSONString"] = JsonUtil::dumpUtf8(argument).toStdString();
    inner["IsJSONStringEncrypted"] = false;
    Json outer = Json::object();
    outer["StoredProcedure"] = procedure.toStdString();
    outer["Mode"] = 0;
    outer["param"] = Json::array({"@JSONString"});
    outer["paramValue"] = Json::array({JsonUtil::dumpUtf8(inner).toStdString()});
    return JsonUtil::dumpUtf8(outer);
}

// For replies that should hold JSON; tests that expect a broken body use tryParse instead.
Json envelopeOf(const Outcome &outcome)
{
    return JsonUtil::parse(outcome.body);
}

// `sim` is declared before `nam`, so the client is destroyed first, while its server still exists.
// Sample handlers are off: a test registers the procedures it wants answered with rows.
class GatewaySimTest : public ::testing::Test {
protected:
    // Blocks until the reply has finished, so a test that has to look at the server in between
    // must post by itself. `route` is the part below the API's base path: "/Authenticate/Logout"
    // is requested as "/MobileApi/api/Authenticate/Logout".
    Outcome send(const QString &route, const QByteArray &body)
    {
        return TestUtils::await(post(nam, sim.url(route), body));
    }
    Outcome call(const QString &procedure, const Json &argument = Json::object())
    {
        return send(GatewaySim::PostDataRoute, gatewayBody(procedure, argument));
    }

    GatewaySimServer sim{{.sampleHandlers = false}};
    QNetworkAccessManager nam;
};

TEST_F(GatewaySimTest, PostedRequestIsRecordedByteForByteAndAnsweredWithTheEnvelope)
{
    // The handler writes to these locals by reference while the server outlives them, so no
    // request for this procedure may come after the test body ends.
    Json seenArgument;
    Json seenInner;
    sim.registerHandler(QStringLiteral("dbo.sp_test_select"), [&](const Json &argument, const Json &inner) {
        seenArgument = argument;
        seenInner = inner;
        return ApiEnvelope::rows(Json::parse(R"([{"ID":7,"Name":"Rückenspeck","Weight":2.0}])"));
    });
    // The umlaut and the escaped quotes have to survive all three levels of nesting.
    const Json argument = Json::parse(R"({"paging_page":1,"paging_limit":20,"Search":"Ä \"q\""})");
    const QByteArray body = gatewayBody(QStringLiteral("dbo.sp_test_select"), argument);

    const Outcome outcome = send(GatewaySim::PostDataRoute, body);

    ASSERT_EQ(outcome.error, QNetworkReply::NoError);
    EXPECT_EQ(outcome.status, 200);
    // Compared as bytes, since comparing parsed JSON would miss a changed key order, an escaped
    // umlaut or 2.0 written as 2. The rows are a string inside the envelope, hence the escaped
    // quotes.
    EXPECT_EQ(outcome.body,
              QByteArray(R"({"BHGResposneBase":{"Status":1,"Code":"OK","Message":""},)"
                         R"("apiResponse":"[{\"ID\":7,\"Name\":\"Rückenspeck\",\"Weight\":2.0}]",)"
                         R"("apiresponseHeader":"","apiScalarresponse":0.0,"IsAPIResponseEncrypted":false,)"
                         R"("httpStatusCode":200})"));

    ASSERT_EQ(sim.requests().size(), 1);
    const HttpRequest &recorded = sim.requests().first();
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.path, "/MobileApi/api/DAService/PostData");
    // The client sent "Content-Type"; header names do not depend on case, so the lower-case lookup
    // has to find it.
    EXPECT_EQ(recorded.header("content-type"), "application/json");
    EXPECT_EQ(recorded.body, body);
    EXPECT_EQ(seenArgument, argument);
    EXPECT_EQ(seenInner["Channel"], "DURevere");
    EXPECT_EQ(sim.argumentsOf(QStringLiteral("dbo.sp_test_select")), QList<Json>{argument});
}

// The counter shows that each request reaches the handler once and in order: the third reply must
// read "[3]", and a request handled twice would skip a number.
TEST_F(GatewaySimTest, KeepAliveConnectionServesRequestsInTurn)
{
    int calls = 0;
    sim.registerHandler(QStringLiteral("dbo.count"), [&](const Json &, const Json &) {
        ++calls;
        return ApiEnvelope::rows(Json::array({calls}));
    });
    for (int i = 1; i <= 3; ++i) {
        const Json envelope = envelopeOf(call(QStringLiteral("dbo.count")));
        EXPECT_EQ(envelope["apiResponse"], "[" + std::to_string(i) + "]");
    }
    EXPECT_EQ(sim.requests().size(), 3);
}

// The refusal travels inside the envelope while the HTTP exchange succeeds, so a client has to
// look at Status and not just at the network error.
TEST_F(GatewaySimTest, UnknownProcedureAnswersStatusZeroNamingIt)
{
    const Outcome outcome = call(QStringLiteral("dbo.sp_nobody_home"));
    ASSERT_EQ(outcome.error, QNetworkReply::NoError);
    const Json envelope = envelopeOf(outcome);
    EXPECT_EQ(envelope["BHGResposneBase"]["Status"], 0);
    EXPECT_NE(envelope["BHGResposneBase"]["Message"].get<std::string>().find("dbo.sp_nobody_home"),
              std::string::npos);
}

TEST_F(GatewaySimTest, FailingHandlerAnswersStatusZeroInsteadOfCrashing)
{
    sim.registerHandler(QStringLiteral("dbo.strict"), [](const Json &argument, const Json &) {
        // The argument is an empty object, so this read fails inside the handler; the failure must
        // come back as a refusal that names the field.
        JsonUtil::readInt(argument, "ID");
        return ApiEnvelope::rows(Json::array());
    });
    const Json envelope = envelopeOf(call(QStringLiteral("dbo.strict"), Json::object()));
    EXPECT_EQ(envelope["BHGResposneBase"]["Status"], 0);
    EXPECT_NE(envelope["BHGResposneBase"]["Message"].get<std::string>().find("ID"), std::string::npos);
}

TEST_F(GatewaySimTest, BodyThatIsNotAGatewayRequestIsABadRequest)
{
    // Three stages of wrong: no JSON at all, JSON without the remaining fields, and a complete
    // outer request whose one parameter is not "@JSONString".
    for (const QByteArray &body :
         {QByteArray("not json"), QByteArray(R"({"StoredProcedure":"x"})"),
          QByteArray(R"({"StoredProcedure":"x","Mode":0,"param":["@X"],"paramValue":["{}"]})")}) {
        SCOPED_TRACE(body.toStdString());
        EXPECT_EQ(send(GatewaySim::PostDataRoute, body).status, 400);
    }
}

TEST_F(GatewaySimTest, RoutesMatchExactlyAsWritten)
{
    struct Case {
        QString path; // below the host
        int httpStatus;
        // The value -1 marks rows whose reply is not parsed as an envelope.
        int envelopeStatus;
    };
    // Login and ProfileMenuAccess exist only with a trailing slash, Logout and ConnectionCheck
    // only without one, and letter case counts. A router that tidied paths would turn some of the
    // 404 rows into 200.
    const QList<Case> cases = {
        {"/MobileApi/api/Authenticate/ConnectionCheck", 200, 1},
        {"/MobileApi/api/Authenticate/Login/", 200, 0},
        {"/MobileApi/api/Authenticate/ProfileMenuAccess/", 200, 0},
        {"/MobileApi/api/Authenticate/Logout", 200, 0},
        {"/MobileApi/api/Authenticate/Login", 404, -1},
        {"/MobileApi/api/Authenticate/ProfileMenuAccess", 404, -1},
        {"/MobileApi/api/Authenticate/Logout/", 404, -1},
        {"/MobileApi/api/Authenticate/ConnectionCheck/", 404, -1},
        {"/MobileApi/api/DAService/PostData/", 404, -1},
        {"/MobileApi/api/authenticate/ConnectionCheck", 404, -1},
        {"/OtherApi/api/Authenticate/ConnectionCheck", 404, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QUrl url = sim.url();
        // Replaces the whole path, base included, which is what lets a row ask for "/OtherApi".
        url.setPath(c.path);
        const Outcome outcome = TestUtils::await(post(nam, url, "{}"));
        EXPECT_EQ(outcome.status, c.httpStatus);
        if (c.envelopeStatus >= 0) {
            EXPECT_EQ(envelopeOf(outcome)["BHGResposneBase"]["Status"], c.envelopeStatus);
        }
    }
    // Requests that matched no route are recorded too: eleven rows, eleven requests.
    EXPECT_EQ(sim.requests().size(), cases.size());
}

// A route handler receives the posted body itself, without the nesting of a procedure call. The
// login stays the string "0042"; read as a number it would lose its zeros.
TEST_F(GatewaySimTest, RegisteredRouteHandlerGetsTheBody)
{
    Json seen;
    sim.registerRoute(QStringLiteral("/Authenticate/Login/"), [&](const Json &body) {
        seen = body;
        return ApiEnvelope::rows(Json::array({Json::object({{"ID", 3}})}));
    });
    const Outcome outcome = send(QStringLiteral("/Authenticate/Login/"), R"({"LoginID":"0042","Pin":"x"})");
    EXPECT_EQ(seen["LoginID"], "0042");
    EXPECT_EQ(envelopeOf(outcome)["apiResponse"], R"([{"ID":3}])");
}

TEST_F(GatewaySimTest, ServerWithUntrustedCertificateIsRefused)
{
    GatewaySimServer stranger({.trusted = false, .sampleHandlers = false});
    const Outcome outcome =
        TestUtils::await(post(nam, stranger.url(QStringLiteral("/Authenticate/ConnectionCheck")), "{}"));
    EXPECT_EQ(outcome.error, QNetworkReply::SslHandshakeFailedError);
    // The client gives up during the TLS handshake, before any HTTP is sent, so nothing can have
    // been recorded.
    EXPECT_TRUE(stranger.requests().isEmpty());
    // The trusted one still answers on the same manager.
    EXPECT_EQ(send(QStringLiteral("/Authenticate/ConnectionCheck"), "{}").status, 200);
}

TEST_F(GatewaySimTest, ForcedReplyAndStatusReplaceTheHandlersReply)
{
    const Json forced = ApiEnvelope::refusal(2, QStringLiteral("busy"));
    // Neither procedure has a handler, so these replies can come only from the faults.
    sim.setFault(QStringLiteral("dbo.a"), GatewaySim::Fault::forcedReply(forced));
    sim.setFault(QStringLiteral("dbo.b"), GatewaySim::Fault::status(500, "database is down"));

    const Outcome a = call(QStringLiteral("dbo.a"));
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, JsonUtil::dumpUtf8(forced));

    const Outcome b = call(QStringLiteral("dbo.b"));
    EXPECT_EQ(b.status, 500);
    EXPECT_EQ(b.body, "database is down");

    // With the fault gone the procedure is merely unknown, which is still HTTP 200 with a refusal
    // in the envelope; hence only the HTTP status is checked.
    sim.clearFault(QStringLiteral("dbo.b"));
    EXPECT_EQ(call(QStringLiteral("dbo.b")).status, 200);
}

TEST_F(GatewaySimTest, DelayHoldsTheReplyBack)
{
    sim.setFault(QStringLiteral("/Authenticate/ConnectionCheck"), GatewaySim::Fault::delay(300));
    // Posted by hand because send() returns only after the reply, and the point here is the state
    // between the request's arrival and its answer.
    QNetworkRequest request(sim.url(QStringLiteral("/Authenticate/ConnectionCheck")));
    request.setRawHeader("Content-Type", "application/json");
    std::unique_ptr<QNetworkReply> reply(nam.post(request, QByteArray("{}")));

    ASSERT_TRUE(TestUtils::waitUntil([&] { return sim.requests().size() == 1; }));
    EXPECT_FALSE(reply->isFinished()); // recorded, but its answer waits for the timer
    ASSERT_TRUE(TestUtils::waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(JsonUtil::parse(reply->readAll())["BHGResposneBase"]["Status"], 1);
}

TEST_F(GatewaySimTest, DelayedReplyToAClientThatLeftDoesNoHarm)
{
    sim.setFault(QStringLiteral("/Authenticate/ConnectionCheck"), GatewaySim::Fault::delay(100));
    {
        // The inner scope destroys the reply and then its manager while the server still holds the
        // answer back. Waiting for the request to be recorded first makes sure there is an answer
        // pending when the client leaves.
        QNetworkAccessManager shortLived;
        QNetworkRequest request(sim.url(QStringLiteral("/Authenticate/ConnectionCheck")));
        std::unique_ptr<QNetworkReply> reply(shortLived.post(request, QByteArray("{}")));
        ASSERT_TRUE(TestUtils::waitUntil([&] { return sim.requests().size() == 1; }));
        reply->abort();
    }
    // Otherwise the closing request would be delayed as well.
    sim.clearFaults();
    TestUtils::waitUntil([] { return false; }, 200); // let the timer fire on the closed connection
    EXPECT_EQ(send(QStringLiteral("/Authenticate/ConnectionCheck"), "{}").status, 200);
}

// Neither the network error nor the HTTP status gives this fault away; only parsing the body does.
TEST_F(GatewaySimTest, MalformedBodyIsNotJson)
{
    sim.setFault(QStringLiteral("dbo.any"), GatewaySim::Fault::malformed());
    const Outcome outcome = call(QStringLiteral("dbo.any"));
    EXPECT_EQ(outcome.error, QNetworkReply::NoError);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_FALSE(JsonUtil::tryParse(outcome.body).has_value());
}

TEST_F(GatewaySimTest, DroppedAndPartialRepliesFailOnTheClient)
{
    struct Case {
        const char *name;
        GatewaySim::Fault fault;
    };
    for (const Case &c :
         {Case{"dropped", GatewaySim::Fault::dropped()}, Case{"partial", GatewaySim::Fault::partial()}}) {
        SCOPED_TRACE(c.name);
        sim.setFault(QStringLiteral("/Authenticate/Logout"), c.fault);
        const Outcome outcome = send(QStringLiteral("/Authenticate/Logout"), "{}");
        EXPECT_NE(outcome.error, QNetworkReply::NoError);
        // Even if some bytes of a partial reply arrived, they must not pass for a complete JSON
        // document.
        EXPECT_FALSE(JsonUtil::tryParse(outcome.body).has_value());
    }
}

// The first request of a connection is answered, a later one on it read and left unanswered. Qt's own client
// then sends the request again on a new connection, where it is the first: three requests for two calls.
TEST_F(GatewaySimTest, ADropOfAReusedConnectionAnswersTheFirstRequestOfEachConnection)
{
    sim.setFault(QStringLiteral("dbo.any"), GatewaySim::Fault::droppedWhenReused());
    EXPECT_EQ(call(QStringLiteral("dbo.any")).status, 200);
    EXPECT_EQ(sim.handshakes(), 1);
    // The extra argument makes this body differ from the first call's, so the equality checked at
    // the end proves that the second call was sent again, not the first.
    const Outcome again = call(QStringLiteral("dbo.any"), Json{{"second", true}});
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(sim.handshakes(), 2);
    ASSERT_EQ(sim.requests().size(), 3);
    EXPECT_EQ(sim.requests()[2].body, sim.requests()[1].body);
}

// Every procedure call is posted to the same route, so both faults apply to "dbo.special" and its
// own must win; "dbo.other" has none and falls back to the route's.
TEST_F(GatewaySimTest, ProcedureFaultWinsOverRouteFault)
{
    sim.setFault(GatewaySim::PostDataRoute, GatewaySim::Fault::status(503, "route"));
    sim.setFault(QStringLiteral("dbo.special"), GatewaySim::Fault::status(500, "procedure"));
    EXPECT_EQ(call(QStringLiteral("dbo.special")).body, "procedure");
    EXPECT_EQ(call(QStringLiteral("dbo.other")).body, "route");
}

} // namespace

// Uses its own server, built with default options so that the sample data is there, and only the
// client of the fixture. The saved bytes are no real PNG yet are served as image/png, so the type
// does not come from the content. The space in the saved name checks that imageUrl() and the
// server agree on how it is encoded.
TEST_F(GatewaySimTest, PicturesAreServedByGetFromTheSampleDataAndFromSaves)
{
    GatewaySimServer withData;
    withData.data().storeImage(QStringLiteral("saved one.png"), "png bytes");
    struct Case {
        const char *name;
        int status;
        QByteArray contentType;
    };
    const Case cases[] = {{"sample.jpg", 200, "image/jpeg"}, {"saved one.png", 200, "image/png"},
                          {"missing.jpg", 404, "text/plain; charset=utf-8"}};
    for (const Case &c : cases) {
        const QString url = withData.imageUrl(QString::fromUtf8(c.name));
        EXPECT_TRUE(url.startsWith(QStringLiteral("https://127.0.0.1:"))) << url.toStdString();
        const Outcome outcome = TestUtils::await(get(nam, QUrl(url)));
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_EQ(outcome.contentType, c.contentType) << c.name;
    }
    EXPECT_EQ(TestUtils::await(get(nam, QUrl(withData.imageUrl(QStringLiteral("saved one.png"))))).body,
              "png bytes");
    // A JPEG file begins with the bytes FF D8, so this shows that real picture data is served
    // under that name.
    EXPECT_TRUE(TestUtils::await(get(nam, QUrl(withData.imageUrl(QStringLiteral("sample.jpg"))))).body.startsWith(
        "\xFF\xD8"));
    // Pictures answer GET only; the API's routes answer POST only.
    EXPECT_EQ(TestUtils::await(post(nam, QUrl(withData.imageUrl(QStringLiteral("sample.jpg"))), "{}")).status, 405);
}
