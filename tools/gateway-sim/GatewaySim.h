#pragma once

// A local stand-in for the plant's server: the stored-procedure gateway, the four sign-in calls and the
// user hub over HTTPS on 127.0.0.1. Handlers are registered by procedure name (or by route); every request
// is recorded; a test can force a reply, an HTTP status, a delay, a malformed body, a dropped connection
// (any, or only a reused one) or a partial reply per procedure or per route (the hub's negotiation included).

#include "HttpConnection.h"
#include "SampleData.h"
#include "SimCertificates.h"
#include "SimHub.h"
#include "core/utils/Json.h"

#include <QHash>
#include <QObject>
#include <QSslServer>

#include <functional>
#include <optional>

class GatewaySim : public QObject {
    Q_OBJECT
public:
    static inline const QString DefaultApiPath = QStringLiteral("/MobileApi/api");
    static inline const QString PostDataRoute = QStringLiteral("/DAService/PostData");

    // Gets the procedure's argument (its "JSONString" parsed; null when that text is empty) and the inner
    // request; returns the reply envelope (see ApiEnvelope). An exception becomes a Status 0 reply.
    using ProcedureHandler = std::function<Json(const Json &argument, const Json &innerRequest)>;
    // Gets the request body parsed (null when empty); returns the reply envelope.
    using RouteHandler = std::function<Json(const Json &body)>;

    struct Fault {
        enum class Breakage { None, Malformed, Drop, DropWhenReused, Partial };
        int delayMs = 0; // wait this long before answering (applies to every kind)
        Breakage breakage = Breakage::None;
        int httpStatus = 0; // when not 0: answer with this status, `body` and `headers`
        QByteArray body;
        HttpHeaders headers;
        std::optional<Json> reply; // answer with this JSON instead of the handler's reply

        static Fault forcedReply(Json json);
        static Fault status(int status, QByteArray body, HttpHeaders headers = {});
        static Fault delay(int ms);
        static Fault malformed();
        static Fault dropped();
        // Closes without a reply a connection that has answered before (a server dropping a kept-alive
        // connection after reading the next request); the first request of a connection is answered.
        static Fault droppedWhenReused();
        static Fault partial();
    };

    // One gateway call as the client sent it.
    struct GatewayCall {
        QString procedure;
        Json innerRequest;
        Json argument;
    };
    // Reads a "/DAService/PostData" body; throws (with a message for the caller) when it is not one.
    static GatewayCall parseGatewayCall(const QByteArray &body);

    explicit GatewaySim(const SimCertificates &certificates, const QString &apiPath = DefaultApiPath,
                        QObject *parent = nullptr);

    // Listens on 127.0.0.1 (port 0: any free port).
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }
    const QString &apiPath() const { return m_apiPath; }
    // The TLS handshakes completed so far: one per connection a client opened.
    int handshakes() const { return m_handshakes; }
    // Each body written whole at once, as a proxy that gathered it sends it, instead of as the socket drains.
    void setBurst(bool burst) { m_burst = burst; }

    void registerHandler(const QString &procedure, ProcedureHandler handler);
    // `route` is below the API path, e.g. "/Authenticate/Login/".
    void registerRoute(const QString &route, RouteHandler handler);

    // `target` is a procedure name or a route below the API path; a procedure's fault wins.
    void setFault(const QString &target, Fault fault);
    void clearFault(const QString &target) { m_faults.remove(target); }
    void clearFaults() { m_faults.clear(); }

    const QList<HttpRequest> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // The arguments of every recorded call of `procedure`, in order.
    QList<Json> argumentsOf(const QString &procedure) const;

    SampleData &data() { return m_data; }
    // The user hub on the same port: negotiation at "<hub path>/negotiate", then the WebSocket.
    SimHub &hub() { return m_hub; }

    // The address of a picture of the sample data ("https://127.0.0.1:<port>/images/<name>"), as the
    // records' thumbnail URLs carry it. Pictures are served by GET, outside the API path.
    QString imageUrl(const QString &name) const;
    static inline const QString ImagesPath = QStringLiteral("/images/");

signals:
    void requestRecorded(const HttpRequest &request);

private:
    void accept();
    void handle(HttpConnection *connection, const HttpRequest &request);
    // The route's reply, or nullopt when no route matches. Fills in the targets that faults are looked up
    // by: `procedure` for a gateway call, `route` (the path below the API path) for every matched route.
    std::optional<HttpReply> answer(const HttpRequest &request, QString &procedure, QString &route);
    std::optional<HttpReply> answerImage(const HttpRequest &request, const QString &path);
    Json dispatch(const GatewayCall &call);

    QSslServer m_server;
    QString m_apiPath;
    bool m_burst = false;
    QHash<QString, ProcedureHandler> m_handlers;
    QHash<QString, RouteHandler> m_routes;
    QHash<QString, Fault> m_faults;
    QList<HttpRequest> m_requests;
    int m_handshakes = 0;
    SampleData m_data;
    SimHub m_hub;
};
