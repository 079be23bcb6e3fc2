/*
 * Plays the server side of a chat hub, from negotiation to message exchange. negotiate issues a
 * token, accept passes the upgrade socket to the WebSocket server, and adopt trades the token for
 * an entry in m_clients. From then on received cuts the frames into records, settles the handshake
 * first and gives later messages to handle. The m_clients table decides who is live: frames from a
 * socket no longer in it are ignored, and broadcasts and pings reach only entries whose handshake
 * is done.
 */
#include "SimHub.h"

#include <QSslSocket>
#include <QUrlQuery>
#include <QWebSocket>

#include <algorithm>

namespace {

HttpReply hubJsonReply(const HubJson &json)
{
    return {200, "application/json; charset=utf-8", QByteArray::fromStdString(json.dump()), {}};
}

} // namespace

SimHub::SimHub(QObject *parent)
    : QObject(parent), m_server(QStringLiteral("gateway-sim hub"), QWebSocketServer::SecureMode)
{
    connect(&m_server, &QWebSocketServer::newConnection, this, &SimHub::adopt);
    // A plant's hub pings every 15 seconds, so an idle client does not time out.
    setKeepAliveInterval(std::chrono::seconds(15));
    connect(&m_keepAlive, &QTimer::timeout, this, [this] {
        for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
            // Before the handshake is answered, a client expects that answer and not a ping.
            if (it->handshakeDone)
                send(it.key(), {{"type", int(HubMessage::Type::Ping)}});
        }
    });
}

SimHub::~SimHub()
{
    // The sockets are children of the hub and outlive m_clients, so their handlers are cut off
    // here before they could touch a destroyed table.
    for (QWebSocket *socket : m_clients.keys())
        socket->disconnect(this);
}

void SimHub::setKeepAliveInterval(std::chrono::milliseconds interval)
{
    m_keepAlive.stop();
    if (interval.count() > 0)
        m_keepAlive.start(interval);
}

HttpReply SimHub::negotiate(const HttpRequest &request)
{
    // Refused and redirected calls count too, so numbers can skip: a redirect takes 1, and the
    // service negotiation after it hands out "conn-2" and "token-2".
    ++m_negotiations;
    if (m_refusing)
        return {503, "text/plain; charset=utf-8", "the hub is not available", {}};
    // The path includes the query, so only its beginning is compared.
    const bool atService = QString::fromUtf8(request.path).startsWith(ServiceNegotiatePath);
    if (m_redirecting && !atService) {
        const QString service =
            QStringLiteral("https://") + QString::fromUtf8(request.header("Host")) + ServicePath;
        return hubJsonReply({{"url", service.toStdString()}, {"accessToken", AccessToken.toStdString()}});
    }
    // The service exists only while redirecting; at other times even the right bearer token gets a
    // 401.
    if (atService && !(m_redirecting && request.header("Authorization") == bearer()))
        return {401, "text/plain; charset=utf-8", "no valid access token", {}};
    const QString id = QStringLiteral("conn-%1").arg(m_negotiations);
    const QString token = QStringLiteral("token-%1").arg(m_negotiations);
    // The client brings the token back as "id" in the WebSocket URL, where adopt looks it up.
    m_issuedTokens.insert(token, id);
    return hubJsonReply(
        {{"negotiateVersion", 1},
         {"connectionId", id.toStdString()},
         {"connectionToken", token.toStdString()},
         {"availableTransports", {{{"transport", "WebSockets"}, {"transferFormats", {"Text", "Binary"}}}}}});
}

void SimHub::accept(QSslSocket *socket)
{
    if (m_refusing) {
        // deleteLater only schedules the deletion, so the socket can still be aborted on the next
        // line. The client sees a cut connection and no HTTP answer.
        socket->deleteLater();
        socket->abort();
        return;
    }
    m_server.handleConnection(socket);
}

void SimHub::adopt()
{
    // Several connections may be waiting by the time this runs, so the queue is emptied.
    while (QWebSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        const QUrl url = socket->requestUrl();
        const QString token = QUrlQuery(url).queryItemValue(QStringLiteral("id"));
        const bool admitted = m_redirecting ? url.path() == ServicePath &&
                                                  socket->request().rawHeader("Authorization") == bearer()
                                            : url.path() == HubPath;
        // Refusal is tested again because it may have been switched on since accept. The WebSocket
        // is already open here, so the client sees a close code, not an HTTP error. A rejected
        // attempt does not use up its token.
        if (m_refusing || !admitted || !m_issuedTokens.contains(token)) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("unknown connection"));
            socket->deleteLater();
            continue;
        }
        auto *silence = new QTimer(socket);
        silence->setSingleShot(true);
        connect(silence, &QTimer::timeout, this, [this, socket] {
            closeClient(
                socket, QWebSocketProtocol::CloseCodeNormal,
                QStringLiteral("Client timeout elapsed without receiving a message from the client."));
        });
        // The clock starts before the handshake, so a client that connects and stays silent is
        // closed as well.
        silence->start(m_clientTimeout);
        // Taking the token makes it good for one connection; reconnecting needs a new negotiation.
        m_clients.insert(socket, {m_issuedTokens.take(token), silence, {}, false});
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString &text) { received(socket, text.toUtf8()); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, socket](const QByteArray &bytes) { received(socket, bytes); });
        // This also finishes what closeClient began; removing an entry that is already gone does
        // nothing.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            m_clients.remove(socket);
            socket->deleteLater();
        });
    }
}

void SimHub::received(QWebSocket *socket, const QByteArray &bytes)
{
    auto client = m_clients.find(socket);
    if (client == m_clients.end())
        return;
    // Restarts with the interval set in adopt. Any frame counts, even one holding only part of a
    // record.
    client->silence->start();
    client->records.append(bytes);
    for (const QByteArray &record : client->records.takeRecords()) {
        const auto message = HubMessage::parse(record);
        // Looked up again for each record, because a slot on messageReceived or handle itself may
        // have removed the client or changed the table. After a dropAll in a slot, the remaining
        // records are discarded.
        client = m_clients.find(socket);
        if (client == m_clients.end())
            return;
        if (!client->handshakeDone) {
            const bool json = message && HubMessage::text(*message, "protocol") == QStringLiteral("json");
            // An empty object accepts the handshake and one with "error" refuses it; the refusal
            // is sent before closing so the client learns the reason.
            socket->sendTextMessage(QString::fromUtf8(HubMessage::record(
                json ? HubJson::object() : HubJson{{"error", "Only the json protocol."}})));
            if (!json)
                return closeClient(socket, QWebSocketProtocol::CloseCodeProtocolError,
                                   QStringLiteral("The handshake was refused."));
            client->handshakeDone = true;
            continue;
        }
        // After the handshake, a record that does not parse is skipped without an answer, and the
        // connection stays open.
        if (!message)
            continue;
        // Stored before the signal, so a slot already finds the message in received().
        m_received.append(*message);
        emit messageReceived(*message);
        handle(socket, *message);
    }
}

void SimHub::handle(QWebSocket *socket, const HubJson &message)
{
    if (HubMessage::typeOf(message) == int(HubMessage::Type::Close)) {
        socket->close();
        return;
    }
    if (HubMessage::typeOf(message) != int(HubMessage::Type::Invocation))
        return;
    const QString id = HubMessage::text(message, "invocationId");
    if (HubMessage::text(message, "target") != QStringLiteral("Connect")) {
        // A call without an invocation ID expects no completion, so an unknown method is then
        // passed over in silence.
        if (!id.isEmpty())
            send(socket, {{"type", 3}, {"invocationId", id.toStdString()}, {"error", "Unknown hub method."}});
        return;
    }
    const HubJson arguments = message.value("arguments", HubJson::array());
    const std::string name =
        arguments.size() > 0 && arguments[0].is_string() ? arguments[0].get<std::string>() : "";
    const std::string connectionId = m_clients.value(socket).connectionId.toStdString();
    if (!id.isEmpty())
        send(socket, {{"type", 3}, {"invocationId", id.toStdString()}, {"result", nullptr}});
    // The count includes the caller, whose handshake is done: the first user is told 1, the second
    // 2.
    send(socket, {{"type", 1}, {"target", "onConnected"}, {"arguments", {connectionId, connectedClients()}}});
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        if (it.key() != socket && it->handshakeDone)
            send(it.key(),
                 {{"type", 1}, {"target", "onNewUserConnected"}, {"arguments", {connectionId, name}}});
    }
}

// For a socket already removed, take returns a default entry with a null timer, so the timer step
// is skipped.
void SimHub::closeClient(QWebSocket *socket, QWebSocketProtocol::CloseCode code, const QString &reason)
{
    // Nothing it sends now counts; the socket goes once it has disconnected.
    if (QTimer *silence = m_clients.take(socket).silence)
        silence->stop();
    socket->close(code, reason);
}

QByteArray SimHub::bearer()
{
    return QByteArrayLiteral("Bearer ") + AccessToken;
}

void SimHub::send(QWebSocket *socket, const HubJson &message)
{
    socket->sendTextMessage(QString::fromUtf8(HubMessage::record(message)));
}

QList<HubJson> SimHub::invocationsOf(const QString &target) const
{
    QList<HubJson> invocations;
    for (const HubJson &message : m_received) {
        // A call sent without arguments adds an empty array, so the list has one entry per call.
        if (HubMessage::typeOf(message) == int(HubMessage::Type::Invocation) &&
            HubMessage::text(message, "target") == target)
            invocations.append(message.value("arguments", HubJson::array()));
    }
    return invocations;
}

int SimHub::countOf(HubMessage::Type type) const
{
    return int(std::count_if(m_received.cbegin(), m_received.cend(), [type](const HubJson &message) {
        return HubMessage::typeOf(message) == int(type);
    }));
}

int SimHub::connectedClients() const
{
    return int(std::count_if(m_clients.cbegin(), m_clients.cend(),
                             [](const Client &client) { return client.handshakeDone; }));
}

void SimHub::sendToAll(const QByteArray &text)
{
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        // The text goes out exactly as given, without the framing that send adds through
        // HubMessage::record, so the caller must supply complete records.
        if (it->handshakeDone)
            it.key()->sendTextMessage(QString::fromUtf8(text));
    }
}

void SimHub::dropAll()
{
    const auto sockets = m_clients.keys();
    m_clients.clear();
    for (QWebSocket *socket : sockets) {
        // Disconnecting first keeps abort from running the disconnected handler, which is why the
        // deletion is scheduled here.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

#include "moc_SimHub.cpp"
