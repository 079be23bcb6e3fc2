/*
 * Posts to a simulated HTTPS gateway through GatewayTransport::postJson and checks both the
 * ApiResult and the log entry that come of it. A readable error status gives HTTP- and its number,
 * a passed deadline NET-408, and a lost connection or an unreadable body NET-999, while an
 * envelope that refuses the request is returned as an ordinary reply. Tests set a fault on the one
 * registered procedure, post, and pass the result to the expect helpers. Those helpers want
 * exactly one entry in the log, so a test that uses them repeatedly clears it in between.
 */
#include "ApiEnvelope.h"
#include "GatewaySimServer.h"
#include "TestUtils.h"

#include "core/connectivity/GatewayTransport.h"
#include "core/connectivity/ReplyBody.h"
#include "core/logging/AppLogNotifier.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

const QString Procedure = QStringLiteral("dbo.sp_test_select");

// Builds the call in its nested form: the argument is JSON text inside the inner request, and the
// inner request is dumped to text as the single element of paramValue.
Json gatewayBody()
{
    Json inner = Json::object();
    inner["JSONString"] = R"({"SearchKey":"Main"})";
    Json outer = Json::object();
    outer["StoredProcedure"] = JsonUtil::toStd(Procedure);
    outer["Mode"] = 0;
    outer["param"] = Json::array({"@JSONString"});
    outer["paramValue"] = Json::array({JsonUtil::dump(inner).toStdString()});
    return outer;
}

class TransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log is not part of the fixture, so entries from an earlier test would spoil the
        // counts.
        TestUtils::runLog().clearAll();
        sim.registerHandler(Procedure, [](const Json &, const Json &) {
            return ApiEnvelope::rows(Json::parse(R"([{"ID":7,"Name":"Main cooler"}])"));
        });
    }

    // Also the address that the log messages are expected to end with.
    QString url() const { return sim.url(GatewaySim::PostDataRoute).toString(); }

    ApiResult post(const QString &target,
                   GatewayTransport::Deadline deadline = GatewayTransport::defaultDeadline)
    {
        return TestUtils::await(GatewayTransport::postJson(gatewayBody(), target, deadline));
    }

    // The one log entry the failure wrote.
    AppLogEntry loggedEntry() const
    {
        EXPECT_EQ(TestUtils::runLog().state().size(), 1);
        // With an empty log, value(0) gives a default entry where first() would be out of range,
        // so the check above reports the failure and the test goes on.
        return TestUtils::runLog().state().value(0);
    }

    // Checks that a failure leaves the other fields blank; httpStatusCode stays 0 even when the
    // server did send an error status. The reply headers are left to the caller, since they depend
    // on how far the exchange got.
    static void expectFailure(const ApiResult &result, const QString &code, const QString &message)
    {
        EXPECT_EQ(result.BHGResposneBase, (BaseResult{0, code, message}));
        EXPECT_TRUE(result.apiResponse.isEmpty());
        EXPECT_EQ(result.apiScalarresponse, 0.0);
        EXPECT_FALSE(result.IsAPIResponseEncrypted);
        EXPECT_EQ(result.httpStatusCode, 0);
    }

    // The caller says whether a reply arrived, because that is what the headers show: an
    // unreadable body still comes with headers, a refused connection has none.
    static void expectNet999(const ApiResult &result, const QString &target, bool replyArrived)
    {
        expectFailure(result, QStringLiteral("NET-999"),
                      QStringLiteral("An error occurred while processing the request."));
        EXPECT_EQ(result.apiresponseHeader.isEmpty(), !replyArrived) << qPrintable(result.apiresponseHeader);
        // Has to stop the helper here, as first() needs an entry; the check on details does the
        // same for the dereference after it.
        ASSERT_EQ(TestUtils::runLog().state().size(), 1);
        const AppLogEntry entry = TestUtils::runLog().state().first();
        EXPECT_EQ(entry.tag, QStringLiteral("API"));
        EXPECT_EQ(entry.level, AppLogLevel::error);
        EXPECT_EQ(entry.message, QStringLiteral("Request failed: ") + target);
        ASSERT_TRUE(entry.details.has_value());
        EXPECT_TRUE(entry.details->contains(QStringLiteral("\n    at sendPostRequest")))
            << qPrintable(*entry.details);
    }

    GatewaySimServer sim{{.sampleHandlers = false}};
};

} // namespace

TEST_F(TransportTest, SuccessfulReplyIsReadWithItsHeadersAndTheBodyIsPostedAsCompactJson)
{
    const ApiResult result = post(url());
    EXPECT_EQ(result.BHGResposneBase, (BaseResult{1, "OK", ""}));
    EXPECT_EQ(result.apiResponse, QByteArrayLiteral(R"([{"ID":7,"Name":"Main cooler"}])"));
    EXPECT_EQ(result.httpStatusCode, 200);
    // The headers are kept as the text of a JSON object, with the header names as keys.
    const Json headers = JsonUtil::parse(result.apiresponseHeader);
    ASSERT_TRUE(headers.is_object());
    // HTTP header names ignore case, so the loop compares them that way and does not look up one
    // spelling.
    bool sawContentType = false;
    for (const auto &[name, value] : headers.items())
        sawContentType |=
            QString::fromStdString(name).compare(QStringLiteral("content-type"), Qt::CaseInsensitive) == 0;
    EXPECT_TRUE(sawContentType) << qPrintable(result.apiresponseHeader);
    // A call that succeeds writes nothing to the log.
    EXPECT_TRUE(TestUtils::runLog().state().isEmpty());

    ASSERT_EQ(sim.requests().size(), 1);
    const HttpRequest &request = sim.requests().first();
    EXPECT_EQ(request.body, JsonUtil::dumpUtf8(gatewayBody()));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
}

TEST_F(TransportTest, RefusalIsAnOrdinaryReply)
{
    // Neither status is the 1 of a success, yet the transport passes status and message through
    // and logs nothing: the refusal is the server's answer and not a transport failure.
    for (int status : {0, 2}) {
        sim.setFault(Procedure, GatewaySim::Fault::forcedReply(
                                    ApiEnvelope::refusal(status, QStringLiteral("Location in use."))));
        const ApiResult result = post(url());
        EXPECT_EQ(result.BHGResposneBase.Status, status);
        EXPECT_EQ(result.BHGResposneBase.Message, QStringLiteral("Location in use."));
    }
    EXPECT_TRUE(TestUtils::runLog().state().isEmpty());
}

struct HttpErrorCase {
    const char *name;
    int status;
    // Counted in characters of the body, which is made of this many "ü".
    qsizetype length;
    // Whether the body is too long for the log, which then holds 500 characters and an ellipsis.
    // This is separate from shownWhole, which concerns the message.
    bool cut;
    bool shownWhole = true; // a line or two of text is the message; a longer or empty body, a sentence
    HttpHeaders headers = {}; // "{url}" stands for the request's own URL
};

// gtest finds this function through the argument's namespace, so it has to stay beside the struct.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const HttpErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

// TransportTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TransportHttpErrorTest : public TransportTest, public ::testing::WithParamInterface<HttpErrorCase> {};

// Every status line that arrived is an HTTP error, whatever Qt makes of the status (a protocol, proxy or
// authentication error): no redirect is followed, no credentials are asked for, nothing is sent twice.
// Characters, not bytes: each "ü" is two bytes in UTF-8.
TEST_P(TransportHttpErrorTest, StatusInTheCodeBodyInTheMessageAndACutBodyInTheLog)
{
    const auto &c = GetParam();
    const QString body = QString(c.length, QChar(u'ü'));
    // A copy, because the parameter is const and the URL is known only once the simulator is
    // running.
    HttpHeaders headers = c.headers;
    for (auto &[name, value] : headers)
        value.replace("{url}", url().toUtf8());
    sim.setFault(Procedure, GatewaySim::Fault::status(c.status, body.toUtf8(), headers));
    const ApiResult result = post(url(), 5s); // a reply held back for credentials would end as NET-408
    expectFailure(result, QStringLiteral("HTTP-%1").arg(c.status),
                  c.shownWhole ? body
                               : QStringLiteral("The server answered with an error (HTTP %1).").arg(c.status));
    EXPECT_FALSE(result.apiresponseHeader.isEmpty());
    // A followed redirect or a repeated request would show up as a second one, since "{url}"
    // points back to the same simulator.
    EXPECT_EQ(sim.requests().size(), 1);

    const AppLogEntry entry = loggedEntry();
    EXPECT_EQ(entry.tag, QStringLiteral("API"));
    EXPECT_EQ(entry.level, AppLogLevel::error);
    EXPECT_EQ(entry.message, QStringLiteral("HTTP %1: ").arg(c.status) + url());
    // An empty body still has to give details that are present but empty. 500 characters are
    // logged whole; 600 become the first 500 and the ellipsis.
    EXPECT_EQ(entry.details, c.cut ? QString(500, QChar(u'ü')) + QStringLiteral("…") : body);
}

// The last lengths fix the two limits: 200 characters are still the message, 500 are replaced by
// the sentence but logged whole, and 600 are cut in the log as well. Fields a case leaves out take
// their defaults, a body shown whole and no extra headers.
const HttpErrorCase httpErrorCases[] = {
    {"MovedPermanently", 301, 8, false, true, {{"Location", "{url}"}}},
    {"Found", 302, 0, false, false, {{"Location", "{url}"}}},
    {"BadRequest", 400, 11, false},
    {"Unauthorized", 401, 12, false, true, {{"WWW-Authenticate", "Basic realm=\"plant\""}}},
    {"UnauthorizedWithoutChallenge", 401, 12, false},
    {"Forbidden", 403, 9, false},
    {"NotFound", 404, 3, false},
    {"ProxyAuthenticationRequired", 407, 7, false, true, {{"Proxy-Authenticate", "Basic realm=\"proxy\""}}},
    {"ProxyAuthenticationRequiredWithoutChallenge", 407, 7, false},
    {"RequestTimeout", 408, 5, false},
    {"Teapot", 418, 4, false},
    {"TooManyRequests", 429, 6, false},
    {"Long500", 500, 600, true, false},
    {"Exactly500", 500, 500, false, false},
    {"LineOrTwo500", 500, 200, false, true},
    {"ServiceUnavailable", 503, 10, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, TransportHttpErrorTest, ::testing::ValuesIn(httpErrorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TransportTest, DeadlineAbortsTheWholeExchange)
{
    // The reply is held back far longer than the 150 ms deadline, so it cannot win the race.
    sim.setFault(Procedure, GatewaySim::Fault::delay(5000));
    const ApiResult result = post(url(), 150ms);
    expectFailure(result, QStringLiteral("NET-408"), QStringLiteral("Request timed out. Please try again."));
    EXPECT_EQ(result.apiresponseHeader, QString());
    const AppLogEntry entry = loggedEntry();
    EXPECT_EQ(entry.tag, QStringLiteral("API"));
    EXPECT_EQ(entry.message, QStringLiteral("Timeout: ") + url());
    // Unlike the other failures, a timeout is logged without details.
    EXPECT_FALSE(entry.details.has_value());
}

TEST_F(TransportTest, ConnectionRefused)
{
    // Listening without naming a port lets the system choose a free one, which after close() has
    // no listener. The port is read before that, because serverPort() gives 0 once the server has
    // stopped.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString target =
        QStringLiteral("https://127.0.0.1:%1/MobileApi/api/DAService/PostData").arg(probe.serverPort());
    probe.close();
    expectNet999(post(target), target, false);
}

TEST_F(TransportTest, UntrustedCertificateIsRefused)
{
    GatewaySimServer untrusted{{.trusted = false, .sampleHandlers = false}};
    const QString target = untrusted.url(GatewaySim::PostDataRoute).toString();
    expectNet999(post(target), target, false);
    // The call ends in the TLS handshake, before the request is sent, so the server must not have
    // seen it.
    EXPECT_TRUE(untrusted.requests().isEmpty());
}

TEST_F(TransportTest, EmptyServerAddressFailsAtOnce)
{
    const QString target = QStringLiteral("https:///MobileApi/api/DAService/PostData");
    expectNet999(post(target), target, false);
}

TEST_F(TransportTest, DroppedAndCutRepliesAreFailures)
{
    // The status line of this reply arrives but its body breaks off, and the result must then be
    // NET-999 and not HTTP-500.
    GatewaySim::Fault cutErrorReply = GatewaySim::Fault::status(500, "database is down");
    cutErrorReply.breakage = GatewaySim::Fault::Breakage::Partial;
    for (const auto &fault : {GatewaySim::Fault::dropped(), GatewaySim::Fault::partial(), cutErrorReply}) {
        TestUtils::runLog().clearAll();
        sim.setFault(Procedure, fault);
        const ApiResult result = post(url());
        EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("NET-999"));
        EXPECT_EQ(TestUtils::runLog().state().size(), 1);
    }
}

// Each body must itself be valid JSON, because the test parses it before handing it to the
// simulator. What these cases get wrong is the shape.
struct UnreadableCase {
    const char *name;
    const char *body;
};

class TransportUnreadableTest : public TransportTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(TransportUnreadableTest, UnreadableSuccessfulReplyIsNet999WithTheReplyHeaders)
{
    sim.setFault(Procedure, GatewaySim::Fault::forcedReply(Json::parse(GetParam().body)));
    expectNet999(post(url()), url(), true);
}

// The base is required, and numbers have to be numbers: "0" and "200" as text are refused, not
// converted.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransportUnreadableTest,
    ::testing::Values(
        UnreadableCase{"EmptyArray", "[]"}, UnreadableCase{"Number", "7"},
        UnreadableCase{"NoBase", R"({"apiResponse":"[]"})"},
        UnreadableCase{"ScalarAsText", R"({"BHGResposneBase":{"Status":1},"apiScalarresponse":"0"})"},
        UnreadableCase{"HttpStatusAsText", R"({"BHGResposneBase":{"Status":1},"httpStatusCode":"200"})"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TransportTest, MalformedAndEmptyBodiesAreNet999)
{
    sim.setFault(Procedure, GatewaySim::Fault::malformed());
    expectNet999(post(url()), url(), true);
    // expectNet999 wants exactly one entry, so the first failure's entry is removed before the
    // second post.
    TestUtils::runLog().clearAll();
    // A status of 200 alone is no success: an empty body holds no envelope.
    sim.setFault(Procedure, GatewaySim::Fault::status(200, QByteArray()));
    expectNet999(post(url()), url(), true);
}

TEST_F(TransportTest, ManyRequestsInFlightEachGetTheirOwnOutcome)
{
    sim.setFault(QStringLiteral("dbo.sp_slow"), GatewaySim::Fault::delay(5000));
    // A lambda coroutine reaches its captures through the lambda object, so the object is kept in
    // a named variable that outlives the call.
    auto slow = [&]() -> QCoro::Task<ApiResult> {
        Json body = gatewayBody();
        body["StoredProcedure"] = "dbo.sp_slow";
        co_return co_await GatewayTransport::postJson(body, url(), 200ms);
    };
    std::optional<ApiResult> slowResult;
    auto runSlow = [&]() -> QCoro::Task<> { slowResult = co_await slow(); };
    // A QCoro task starts at once and runs to its first suspension, so the slow call is already
    // under way when the next line posts. Dropping the returned task does not cancel it.
    runSlow();
    EXPECT_EQ(post(url()).BHGResposneBase.Status, 1);
    // Waiting here also keeps slowResult and the lambdas alive until the coroutine has finished
    // with them.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return slowResult.has_value(); }));
    EXPECT_EQ(slowResult->BHGResposneBase.Code, QStringLiteral("NET-408"));
}

// The same decoder behind real HTTPS: a cut body is always the one NET-999 result.
TEST_F(TransportTest, TruncatedBodiesOverHttpsAreNet999)
{
    const QByteArray whole =
        JsonUtil::dumpUtf8(ApiEnvelope::rows(Json::array({Json{{"Name", "Rückenspeck"}}})));
    // Starts with an empty body and moves on by a twelfth of the length, always stopping short of
    // the whole. The envelope is longer than twelve bytes, so the step is not zero.
    for (qsizetype cut = 0; cut < whole.size(); cut += whole.size() / 12) {
        TestUtils::runLog().clearAll();
        sim.setFault(Procedure, GatewaySim::Fault::status(200, whole.left(cut)));
        expectNet999(post(url()), url(), true);
    }
}

TEST_F(TransportTest, ErrorReplyThatIsNotValidUtf8IsNet999)
{
    // The message would be the body's text, and 28 cannot follow C3 in UTF-8. With no text to
    // show, the result is NET-999 in place of HTTP-500, though the headers did arrive.
    sim.setFault(Procedure, GatewaySim::Fault::status(500, QByteArray("Gr\xC3\x28")));
    expectNet999(post(url()), url(), true);
}

namespace {

// A reply of this many rows is megabytes long: it is read off the event loop.
Json manyRows(int count)
{
    Json rows = Json::array();
    // The rising ID makes lost or swapped rows visible, and the dash and the "ü" take several
    // bytes each, so a slice may end inside a character.
    for (int i = 0; i < count; ++i)
        rows.push_back(Json{{"ID", i}, {"Name", "Cooler " + std::to_string(i) + " – Rückenspeck"}});
    return rows;
}

} // namespace

// A body of many read slices arrives whole and in order, paced as the socket drains or written in one burst
// as a proxy that gathered it sends it; cut halfway, it fails cleanly, and the next call still succeeds.
TEST_F(TransportTest, LargeReplyArrivesWholeAndInOrder)
{
    const Json rows = manyRows(60000);
    for (const bool burst : {false, true}) {
        SCOPED_TRACE(burst ? "in one burst" : "paced");
        sim.setBurst(burst);
        GatewaySim::Fault whole = GatewaySim::Fault::forcedReply(ApiEnvelope::rows(rows));
        sim.setFault(Procedure, whole);
        const ApiResult result = post(url());
        ASSERT_EQ(result.BHGResposneBase.Status, 1) << qPrintable(result.BHGResposneBase.Message);
        // Makes sure the reply really spans more than two read slices; a smaller one would pass
        // without testing how they are joined.
        EXPECT_GT(result.apiResponse.size(), 2 * ReplyBody::sliceBytes);
        EXPECT_EQ(result.apiResponse, JsonUtil::dumpUtf8(rows));
        EXPECT_TRUE(result.apiresponseHeader.contains(QStringLiteral("Content-Length")));
        // The same reply with only the breakage changed, so the failure comes from the cut and not
        // from the content.
        GatewaySim::Fault cut = whole;
        cut.breakage = GatewaySim::Fault::Breakage::Partial;
        sim.setFault(Procedure, cut);
        EXPECT_EQ(post(url()).BHGResposneBase.Code, QStringLiteral("NET-999"));
        // The client is still good for the next call.
        sim.clearFaults();
        EXPECT_EQ(post(url()).apiResponse, QByteArrayLiteral(R"([{"ID":7,"Name":"Main cooler"}])"));
    }
}

struct LargeMalformedCase {
    const char *name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    QByteArray (*spoil)(QByteArray whole);
};

class TransportLargeMalformedTest : public TransportTest,
                                    public ::testing::WithParamInterface<LargeMalformedCase> {};

TEST_P(TransportLargeMalformedTest, IsTheOneNet999)
{
    const QByteArray whole = JsonUtil::dumpUtf8(ApiEnvelope::rows(manyRows(20000)));
    sim.setFault(Procedure, GatewaySim::Fault::status(200, GetParam().spoil(whole)));
    expectNet999(post(url()), url(), true);
}

// CutShort loses the end of the envelope, with its closing brace. NotAnEnvelope stays valid JSON,
// but its top level is an array.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransportLargeMalformedTest,
    ::testing::Values(
        LargeMalformedCase{"CutShort", [](QByteArray whole) { return whole.left(whole.size() - 3); }},
        LargeMalformedCase{"BadByteInTheMiddle",
                           [](QByteArray whole) {
                               // These two bytes are invalid UTF-8 wherever the middle falls, even
                               // inside another character, since 28 never continues a sequence.
                               whole[whole.size() / 2] = char(0xC3);
                               whole[whole.size() / 2 + 1] = '(';
                               return whole;
                           }},
        LargeMalformedCase{"NotAnEnvelope", [](QByteArray whole) { return "[" + whole + "]"; }}),
    [](const auto &info) { return std::string(info.param.name); });

// A bad byte in a large UTF-8 body is named as such in the log, as in a small one.
TEST_F(TransportTest, LargeReplyWithABadByteIsLoggedAsNotUtf8)
{
    QByteArray body = JsonUtil::dumpUtf8(ApiEnvelope::rows(manyRows(20000)));
    // FF occurs nowhere in valid UTF-8, so the position does not matter.
    body[body.size() / 2] = char(0xFF);
    sim.setFault(Procedure, GatewaySim::Fault::status(200, body));
    expectNet999(post(url()), url(), true);
    // The result is the same NET-999 as for broken JSON; only the log's details tell the two
    // causes apart.
    EXPECT_TRUE(loggedEntry().details->contains(QStringLiteral("not valid UTF-8 text")))
        << qPrintable(*loggedEntry().details);
}
