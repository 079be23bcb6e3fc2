/*
 * Accepts TLS connections and answers their HTTP requests from registered handlers, sample
 * pictures or the hub's negotiation. Each parsed request reaches handle, which records it, lets
 * answer work out the normal reply, then changes, delays or withholds that reply according to the
 * fault set for its target. Gateway calls take one step more: the body is unpacked into a
 * procedure name and argument, and dispatch picks the handler. Handlers, routes and faults sit in
 * hashes keyed by name, so setting a key again replaces its entry.
 */
#include "GatewaySim.h"

#include "ApiEnvelope.h"

#include <QFileInfo>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <stdexcept>

namespace {

HttpReply jsonReply(const Json &json)
{
    return {200, "application/json; charset=utf-8", JsonUtil::dumpUtf8(json), {}};
}

HttpReply textReply(int status, const QByteArray &text)
{
    return {status, "text/plain; charset=utf-8", text, {}};
}

// A blank body becomes a null Json instead of going to the parser, so calls without an argument
// are not errors.
Json parseBody(const QByteArray &body)
{
    return body.trimmed().isEmpty() ? Json() : JsonUtil::parse(body);
}

} // namespace

// Like the other factories, it sets only its own fields and leaves the rest at their defaults, so
// a caller can combine effects, for instance by setting delayMs on the returned fault.
GatewaySim::Fault GatewaySim::Fault::forcedReply(Json json)
{
    Fault fault;
    fault.reply = std::move(json);
    return fault;
}

// The status must not be 0, because handle reads 0 as "keep the normal reply" and would then
// ignore the body and headers too.
GatewaySim::Fault GatewaySim::Fault::status(int status, QByteArray body, HttpHeaders headers)
{
    Fault fault;
    fault.httpStatus = status;
    fault.body = std::move(body);
    fault.headers = std::move(headers);
    return fault;
}

GatewaySim::Fault GatewaySim::Fault::delay(int ms)
{
    Fault fault;
    fault.delayMs = ms;
    return fault;
}

GatewaySim::Fault GatewaySim::Fault::malformed()
{
    Fault fault;
    fault.breakage = Breakage::Malformed;
    return fault;
}

GatewaySim::Fault GatewaySim::Fault::dropped()
{
    Fault fault;
    fault.breakage = Breakage::Drop;
    return fault;
}

GatewaySim::Fault GatewaySim::Fault::droppedWhenReused()
{
    Fault fault;
    fault.breakage = Breakage::DropWhenReused;
    return fault;
}

GatewaySim::Fault GatewaySim::Fault::partial()
{
    Fault fault;
    fault.breakage = Breakage::Partial;
    return fault;
}

// Unpacks JSON nested as text at two levels. With "StoredProcedure" "P" and a "paramValue" whose
// one text is {"JSONString":"{\"Id\":7}"}, procedure is P, innerRequest is the object holding
// "JSONString", and argument is {"Id":7}. A failure at any level throws, which answer turns into a
// 400 and argumentsOf skips.
GatewaySim::GatewayCall GatewaySim::parseGatewayCall(const QByteArray &body)
{
    using namespace JsonUtil;
    const Json outer = parse(body);
    requireObject(outer, QStringLiteral("request body"));
    GatewayCall call;
    call.procedure = readText(outer, "StoredProcedure");
    const Json params = readList(outer, "param");
    const Json values = readList(outer, "paramValue");
    // The whole array is compared, so an additional parameter is refused as well as a wrong name.
    if (params != Json::array({"@JSONString"}))
        throw std::runtime_error(R"(param must be ["@JSONString"])");
    if (values.size() != 1 || !values[0].is_string())
        throw std::runtime_error("paramValue must hold one text");
    call.innerRequest = parse(QByteArray::fromStdString(values[0].get<std::string>()));
    requireObject(call.innerRequest, QStringLiteral("paramValue[0]"));
    call.argument = parseBody(readText(call.innerRequest, "JSONString", QString()).toUtf8());
    return call;
}

GatewaySim::GatewaySim(const SimCertificates &certificates, const QString &apiPath, QObject *parent)
    : QObject(parent), m_apiPath(apiPath)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificates.server);
    tls.setPrivateKey(certificates.serverKey);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    // HttpConnection parses HTTP/1.x only, so no other protocol may be agreed during the
    // handshake.
    tls.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
    m_server.setSslConfiguration(tls);
    connect(&m_server, &QSslServer::pendingConnectionAvailable, this, &GatewaySim::accept);

    // Default replies, so that these routes exist from the start. A later registerRoute for the
    // same route replaces the default.
    registerRoute(QStringLiteral("/Authenticate/ConnectionCheck"), [](const Json &) {
        return ApiEnvelope::make(1, QStringLiteral("OK"), QString(), QString());
    });
    for (const QString &route :
         {QStringLiteral("/Authenticate/Login/"), QStringLiteral("/Authenticate/ProfileMenuAccess/"),
          QStringLiteral("/Authenticate/Logout")}) {
        // The route is captured by value because the list it comes from is gone by the time a
        // request arrives.
        registerRoute(route, [route](const Json &) {
            return ApiEnvelope::refusal(0,
                                        route + QStringLiteral(" is not configured on the gateway stand-in."),
                                        QStringLiteral("NOT_CONFIGURED"));
        });
    }
}

bool GatewaySim::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void GatewaySim::registerHandler(const QString &procedure, ProcedureHandler handler)
{
    m_handlers.insert(procedure, std::move(handler));
}

void GatewaySim::registerRoute(const QString &route, RouteHandler handler)
{
    m_routes.insert(route, std::move(handler));
}

// Holds one fault per target: a second call replaces the first without merging. The fault applies
// to every matching request until it is cleared.
void GatewaySim::setFault(const QString &target, Fault fault)
{
    m_faults.insert(target, std::move(fault));
}

// Parses the recorded bodies again on each call, so it covers only requests since the last
// clearRequests. Calls are listed even if their procedure had no handler or a fault replaced the
// reply.
QList<Json> GatewaySim::argumentsOf(const QString &procedure) const
{
    QList<Json> arguments;
    for (const HttpRequest &request : m_requests) {
        if (request.path != (m_apiPath + PostDataRoute).toUtf8())
            continue;
        try {
            GatewayCall call = parseGatewayCall(request.body);
            if (call.procedure == procedure)
                arguments.append(std::move(call.argument));
        } catch (const std::exception &) {
            // not a gateway call; nothing to list
        }
    }
    return arguments;
}

void GatewaySim::accept()
{
    // QSslServer hands a connection on once its handshake is done.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_handshakes;
        auto *connection = new HttpConnection(qobject_cast<QSslSocket *>(socket), this);
        // Passed on once, at accept: changing m_burst later affects new connections but not those
        // already open.
        connection->setBurst(m_burst);
        connect(connection, &HttpConnection::requestReceived, this, &GatewaySim::handle);
        connect(connection, &HttpConnection::upgradeRequested, &m_hub, &SimHub::accept);
    }
}

void GatewaySim::handle(HttpConnection *connection, const HttpRequest &request)
{
    m_requests.append(request);
    emit requestRecorded(request);

    QString procedure;
    QString route;
    std::optional<HttpReply> reply = answer(request, procedure, route);
    // An unmatched path gets its 404 before faults are looked up, so a fault cannot bring an
    // unregistered route or a missing picture to life.
    if (!reply) {
        connection->reply(textReply(404, "Not Found"));
        return;
    }

    // The lookup comes after answer has run, so the handler has done its work even when its reply
    // is then replaced or dropped.
    const auto found = m_faults.constFind(m_faults.contains(procedure) ? procedure : route);
    const Fault fault = found != m_faults.cend() ? *found : Fault();
    // Order matters: an HTTP status overrides a forced JSON reply, and the malformed step then
    // damages whichever body is left. A 10-byte body keeps 5 bytes and gains 10 bytes of junk.
    // Content-Length is computed later from those 15, so the HTTP stays valid and only the JSON is
    // broken.
    if (fault.reply)
        reply = jsonReply(*fault.reply);
    if (fault.httpStatus != 0)
        reply = HttpReply{fault.httpStatus, "text/plain; charset=utf-8", fault.body, fault.headers};
    if (fault.breakage == Fault::Breakage::Malformed)
        reply->body = reply->body.left(reply->body.size() / 2) + "\x01<not json";

    // Everything is captured by value because a delayed send runs after handle has returned. The
    // reply count is also read at that moment: 0 lets a connection's first request through, 1 or
    // more drops it.
    const auto send = [connection, reply = *reply, breakage = fault.breakage] {
        if (breakage == Fault::Breakage::Drop ||
            (breakage == Fault::Breakage::DropWhenReused && connection->repliesSent() > 0))
            connection->drop();
        else if (breakage == Fault::Breakage::Partial)
            connection->replyPartially(reply);
        else
            connection->reply(reply);
    };
    if (fault.delayMs > 0)
        QTimer::singleShot(fault.delayMs, connection, send); // dies with the connection if the client leaves
    else
        send();
}

std::optional<HttpReply> GatewaySim::answer(const HttpRequest &request, QString &procedure, QString &route)
{
    const QString path = QString::fromUtf8(request.path);
    // Only negotiation ignores a query string. The other paths are compared whole, so
    // "/Authenticate/Logout?x=1" below the API path matches no route.
    if (const QString target = path.section(QLatin1Char('?'), 0, 0);
        target == SimHub::NegotiatePath || target == SimHub::ServiceNegotiatePath) {
        // Set before the method check, here and in the branches below, so that a fault on the
        // route applies to a 405 as well.
        route = target;
        if (request.method != "POST")
            return textReply(405, "Method Not Allowed");
        return m_hub.negotiate(request);
    }
    if (path.startsWith(ImagesPath)) {
        route = path;
        return answerImage(request, path);
    }
    if (!path.startsWith(m_apiPath))
        return std::nullopt;
    // With the default API path, "/MobileApi/api/Authenticate/Logout" leaves
    // "/Authenticate/Logout", the form used as key for routes and faults.
    route = path.mid(m_apiPath.size());
    const bool isGateway = route == PostDataRoute;
    const auto routeHandler = m_routes.constFind(route);
    if (!isGateway && routeHandler == m_routes.cend())
        return std::nullopt;
    if (request.method != "POST")
        return textReply(405, "Method Not Allowed");

    if (!isGateway) {
        // An exception here, from parsing or from the handler, gives HTTP 400. A failing procedure
        // instead gives HTTP 200 with a Status 0 envelope, built in dispatch.
        try {
            return jsonReply((*routeHandler)(parseBody(request.body)));
        } catch (const std::exception &e) {
            return textReply(400, e.what());
        }
    }

    GatewayCall call;
    try {
        call = parseGatewayCall(request.body);
    } catch (const std::exception &e) {
        return textReply(400, QByteArray("not a gateway request: ") + e.what());
    }
    // Filled in before dispatch and whether or not a handler exists, so a fault can force a reply
    // for an unregistered procedure.
    procedure = call.procedure;
    return jsonReply(dispatch(call));
}

std::optional<HttpReply> GatewaySim::answerImage(const HttpRequest &request, const QString &path)
{
    if (request.method != "GET")
        return textReply(405, "Method Not Allowed");
    // Undoes the encoding done by imageUrl: "a%20b.png" is looked up as "a b.png".
    const QString name = QUrl::fromPercentEncoding(path.mid(ImagesPath.size()).toUtf8());
    QByteArray bytes = m_data.image(name);
    if (bytes.isEmpty())
        return std::nullopt;
    const QString suffix = QFileInfo(name).suffix().toLower();
    const QByteArray type = suffix == QStringLiteral("png")                                  ? "image/png"
                            : suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg") ? "image/jpeg"
                                                                                             : "application/octet-stream";
    return HttpReply{200, type, std::move(bytes), {}};
}

// Call it after listen has succeeded, since the port is 0 until then. The encoded name goes in
// during the last substitution, so a "%20" in it is not taken for a place marker.
QString GatewaySim::imageUrl(const QString &name) const
{
    return QStringLiteral("https://127.0.0.1:%1%2%3")
        .arg(port())
        .arg(ImagesPath, QString::fromUtf8(QUrl::toPercentEncoding(name)));
}

// Both failures, an unknown procedure and a throwing handler, come back as ordinary envelopes, so
// the client sees a refused operation and not a transport error.
Json GatewaySim::dispatch(const GatewayCall &call)
{
    const auto handler = m_handlers.constFind(call.procedure);
    if (handler == m_handlers.cend()) {
        return ApiEnvelope::refusal(
            0, QStringLiteral("Unknown stored procedure \"%1\" on the gateway stand-in.").arg(call.procedure),
            QStringLiteral("UNKNOWN_PROCEDURE"));
    }
    try {
        return (*handler)(call.argument, call.innerRequest);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "gateway-sim: %s failed: %s\n", qPrintable(call.procedure), e.what());
        return ApiEnvelope::refusal(
            0, QStringLiteral("%1 failed: %2").arg(call.procedure, QString::fromUtf8(e.what())));
    }
}

#include "moc_GatewaySim.cpp"
