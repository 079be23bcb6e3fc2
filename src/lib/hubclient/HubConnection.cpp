/*
 * Keeps a WebSocket connection to a hub. An attempt negotiates over HTTP, follows redirects, opens
 * the socket and exchanges a handshake; later records go to handlers or to the callbacks of
 * waiting calls. The first start and each reconnect share beginAttempt, and m_state decides
 * whether a failed attempt is reported or followed by the next delay. releaseTransport drops what
 * belongs to one attempt and must run before another begins. Callbacks and signals may stop or
 * delete the object, so code that goes on after them checks a QPointer and the state first.
 */
#include "HubConnection.h"

#include "lib/zone/Zone.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QUrlQuery>
#include <QWebSocket>

#include <utility>

namespace {

// Keeps the hub's own query and any negotiateVersion in it: `/hub?x=1` becomes
// `/hub/negotiate?x=1&negotiateVersion=1`, and `/hub/` gets no second slash.
QUrl negotiateUrl(QUrl hub)
{
    hub.setPath(hub.path() + (hub.path().endsWith(QLatin1Char('/')) ? QStringLiteral("negotiate")
                                                                    : QStringLiteral("/negotiate")));
    QUrlQuery query(hub);
    if (!query.hasQueryItem(QStringLiteral("negotiateVersion")))
        query.addQueryItem(QStringLiteral("negotiateVersion"), QStringLiteral("1"));
    hub.setQuery(query);
    return hub;
}

// Only http gives ws; every other scheme gives wss. The hub's query is kept: `?x=1` with the token
// `abc` becomes `?x=1&id=abc`.
QUrl socketUrl(QUrl hub, const QString &connectionToken)
{
    hub.setScheme(hub.scheme() == QStringLiteral("http") ? QStringLiteral("ws") : QStringLiteral("wss"));
    QUrlQuery query(hub);
    query.addQueryItem(QStringLiteral("id"), connectionToken);
    hub.setQuery(query);
    return hub;
}

bool offersWebSockets(const HubJson &negotiation)
{
    const auto transports = negotiation.find("availableTransports");
    if (transports == negotiation.end() || !transports->is_array())
        return true; // nothing listed: the socket will tell
    // An empty list ends in false, unlike a missing one.
    for (const HubJson &transport : *transports) {
        if (transport.is_object() && HubMessage::text(transport, "transport") == QStringLiteral("WebSockets"))
            return true;
    }
    return false;
}

} // namespace

HubConnection::HubConnection(QUrl hubUrl, Options options, QObject *parent)
    : QObject(parent), m_hubUrl(std::move(hubUrl)), m_options(std::move(options)),
      m_network(new QNetworkAccessManager(this))
{
    // Single-shot timers act as deadlines: each start() pushes the time-out back by a whole
    // interval.
    for (QTimer *timer : {&m_attemptTimer, &m_keepAlive, &m_serverTimeout, &m_reconnectTimer})
        timer->setSingleShot(true);
    m_keepAlive.setInterval(m_options.keepAliveInterval);
    m_serverTimeout.setInterval(m_options.serverTimeout);
    // One timer serves both phases of an attempt; m_negotiation is set only while a negotiation is
    // under way, so it tells which one ran out.
    connect(&m_attemptTimer, &QTimer::timeout, this, Zone::wrap([this](auto &&...) {
        attemptFailed(m_negotiation ? QStringLiteral("The negotiation timed out.")
                                    : QStringLiteral("The handshake timed out."));
    }));
    connect(&m_keepAlive, &QTimer::timeout, this, Zone::wrap([this](auto &&...) {
        // send() starts this timer again, which makes the pings repeat while nothing else is sent.
        if (m_state == State::Connected)
            send(HubMessage::ping());
    }));
    connect(&m_serverTimeout, &QTimer::timeout, this, Zone::wrap([this](auto &&...) {
        connectionLost(QStringLiteral("Server timeout elapsed without receiving a message from the server."));
    }));
    connect(&m_reconnectTimer, &QTimer::timeout, this, Zone::wrap([this](auto &&...) { beginAttempt(); }));
}

HubConnection::~HubConnection()
{
    // Nobody hears about it any more: the owner is going. It may go from inside a signal of the socket or
    // of a reply, so they and the network access are released later, not with this object's children.
    m_pending.clear();
    releaseTransport();
    m_network->setParent(nullptr);
    m_network->deleteLater();
}

// Targets match without regard to case, and a second handler for a target replaces the first.
void HubConnection::on(const QString &target, Handler handler)
{
    m_handlers.insert(target.toLower(), std::move(handler));
}

// Does nothing while connecting, connected or reconnecting. The outcome comes later, as started or
// startFailed.
void HubConnection::start()
{
    if (m_state != State::Disconnected)
        return;
    m_state = State::Connecting;
    beginAttempt();
}

void HubConnection::stop()
{
    if (m_state == State::Disconnected)
        return;
    if (m_state == State::Connected)
        send(HubMessage::close());
    // An empty error marks a requested stop in closed(). This also ends a running attempt or a
    // wait between reconnects.
    finish(QString());
}

void HubConnection::invoke(const QString &target, const HubJson &arguments, CompletionCallback done)
{
    if (m_state != State::Connected) {
        // Queued, so that the callback does not run before invoke() returns; it is dropped if this
        // object is destroyed first.
        QMetaObject::invokeMethod(
            this, Zone::wrap([done = std::move(done)] {
                done({{}, QStringLiteral("The connection is not in the Connected state.")});
            }),
            Qt::QueuedConnection);
        return;
    }
    // The counter is not reset by a reconnect, so an ID is not used again for a later call.
    const QString id = QString::number(++m_nextInvocationId);
    m_pending.insert(id, std::move(done));
    send(HubMessage::invocation(id, target, arguments));
}

// Each attempt starts again from the configured address, without the address or token that a
// redirect gave the last one.
void HubConnection::beginAttempt()
{
    releaseTransport();
    m_attemptUrl = m_hubUrl;
    m_accessToken.clear();
    m_negotiations = 0;
    negotiate();
}

void HubConnection::negotiate()
{
    ++m_negotiations;
    QNetworkRequest request = authorized(negotiateUrl(m_attemptUrl));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain;charset=UTF-8"));
    m_negotiation = m_network->post(request, QByteArray());
    // The reply is captured itself, since m_negotiation may have changed by the time it finishes.
    connect(m_negotiation, &QNetworkReply::finished, this,
            Zone::wrap([this, reply = m_negotiation.data()] { negotiated(reply); }));
    // Started anew for each redirect, so every negotiation has the full time.
    m_attemptTimer.start(m_options.negotiateTimeout);
}

// The token comes only from a redirect; until then requests carry no Authorization header. The
// socket's opening request uses it too.
QNetworkRequest HubConnection::authorized(const QUrl &url) const
{
    QNetworkRequest request(url);
    if (!m_accessToken.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"),
                             QByteArrayLiteral("Bearer ") + m_accessToken);
    return request;
}

void HubConnection::negotiated(QNetworkReply *reply)
{
    reply->deleteLater(); // it is still emitting
    // Cleared before any failure is handled, so that releaseTransport does not abort and release
    // this finished reply again.
    m_negotiation = nullptr;
    m_attemptTimer.stop();
    if (reply->error() != QNetworkReply::NoError)
        return attemptFailed(QStringLiteral("The negotiation failed: ") + reply->errorString());
    const auto answer = HubMessage::parse(reply->readAll());
    if (!answer)
        return attemptFailed(QStringLiteral("The negotiation's answer is not a JSON object."));
    if (const QString error = HubMessage::text(*answer, "error"); !error.isEmpty())
        return attemptFailed(error);
    // Checked before the transports and the connection ID, because a redirect leaves both to the
    // next address.
    if (const QString url = HubMessage::text(*answer, "url"); !url.isEmpty())
        return redirect(url, HubMessage::text(*answer, "accessToken"));
    if (!offersWebSockets(*answer))
        return attemptFailed(QStringLiteral("The hub offers no WebSocket transport."));
    const auto version = answer->find("negotiateVersion");
    // From version 1 on the socket is opened with connectionToken, otherwise with connectionId,
    // which also stands in for a missing token. Version 1 with token `t` and ID `c` gives `t`;
    // version 0 gives `c`.
    const bool tokens = version != answer->end() && version->is_number_integer() && version->get<int>() >= 1;
    QString token = tokens ? HubMessage::text(*answer, "connectionToken") : QString();
    if (token.isEmpty())
        token = HubMessage::text(*answer, "connectionId");
    if (token.isEmpty())
        return attemptFailed(QStringLiteral("The negotiation gave no connection ID."));
    openSocket(token);
}

void HubConnection::redirect(const QString &url, const QString &accessToken)
{
    // The first negotiation counts too, so the limit is the number of posts in one attempt, not of
    // redirects.
    if (m_negotiations >= maxNegotiations)
        return attemptFailed(QStringLiteral("Negotiate redirection limit exceeded."));
    m_attemptUrl = QUrl(url); // an address that cannot be reached fails the next post
    // Without a new token, the one from an earlier redirect stays in use.
    if (!accessToken.isEmpty())
        m_accessToken = accessToken.toUtf8();
    negotiate();
}

void HubConnection::openSocket(const QString &connectionToken)
{
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest); // released by releaseTransport
    // The CAs trusted at start-up (SSL_CERT_FILE included) live in the default configuration.
    m_socket->setSslConfiguration(QSslConfiguration::defaultConfiguration());
    connect(m_socket, &QWebSocket::connected, this, Zone::wrap([this](auto &&...) {
                m_socket->sendTextMessage(QString::fromUtf8(HubMessage::handshakeRequest()));
            }));
    connect(m_socket, &QWebSocket::textMessageReceived, this,
            Zone::wrap([this](const QString &text) { received(text.toUtf8()); }));
    connect(m_socket, &QWebSocket::binaryMessageReceived, this,
            Zone::wrap([this](const QByteArray &bytes) { received(bytes); }));
    // Serves both signals, as a failing socket may emit error and then disconnected. The first one
    // handled releases the socket and its connections, so the loss is reported once.
    const auto ended = Zone::wrap([this](auto &&...) {
        const QString error =
            QStringLiteral("The WebSocket closed: ") +
            (m_socket->closeReason().isEmpty() ? m_socket->errorString() : m_socket->closeReason());
        if (m_handshakeDone)
            connectionLost(error);
        else
            attemptFailed(error);
    });
    connect(m_socket, &QWebSocket::disconnected, this, ended);
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, ended);
    // Covers connecting as well as the wait for the handshake's answer.
    m_attemptTimer.start(m_options.handshakeTimeout);
    m_socket->open(authorized(socketUrl(m_attemptUrl, connectionToken)));
}

void HubConnection::received(const QByteArray &bytes)
{
    // Anything received counts as a sign of life, not only whole messages.
    m_serverTimeout.start();
    m_records.append(bytes);
    const QPointer<HubConnection> self(this);
    // Remembered to notice a handler that stops or restarts the connection: the records left over
    // belong to the old socket and must not reach the new one.
    const QWebSocket *socket = m_socket;
    for (const QByteArray &record : m_records.takeRecords()) {
        // A handler may stop the connection or delete its owner.
        if (!self || m_socket != socket)
            return;
        // Asked for each record, since the handshake's answer and the first messages may arrive
        // together.
        if (m_handshakeDone)
            handleMessage(record);
        else
            handleHandshake(record);
    }
}

void HubConnection::handleHandshake(const QByteArray &record)
{
    const auto answer = HubMessage::parse(record);
    if (!answer)
        return attemptFailed(QStringLiteral("The handshake's answer is not a JSON object."));
    if (const QString error = HubMessage::text(*answer, "error"); !error.isEmpty())
        return attemptFailed(QStringLiteral("The handshake was refused: ") + error);
    // Set before the signal goes out: a slot that calls stop() resets it through releaseTransport,
    // and setting it afterwards would undo that.
    m_handshakeDone = true;
    attemptSucceeded();
}

void HubConnection::handleMessage(const QByteArray &record)
{
    const auto message = HubMessage::parse(record);
    // A record that cannot be parsed is skipped and the connection stays up.
    if (!message)
        return;
    switch (HubMessage::Type(HubMessage::typeOf(*message))) {
    case HubMessage::Type::Invocation: {
        const auto arguments = message->find("arguments");
        const auto handler = m_handlers.constFind(HubMessage::text(*message, "target").toLower());
        if (arguments != message->end() && arguments->is_array() && handler != m_handlers.cend())
            (*handler)(*arguments);
        return;
    }
    case HubMessage::Type::Completion: {
        // Taken out before it is called, so a callback runs once and failPending cannot reach it
        // again. An unknown ID gives an empty callback and is ignored.
        const CompletionCallback done = m_pending.take(HubMessage::text(*message, "invocationId"));
        if (!done)
            return;
        if (message->contains("error"))
            done({{}, HubMessage::text(*message, "error")});
        else
            done({message->value("result", HubJson()), QString()});
        return;
    }
    case HubMessage::Type::Close: {
        const QString error = HubMessage::text(*message, "error");
        // Only a literal true allows a reconnect; a missing or non-boolean value ends the
        // connection.
        const auto allow = message->find("allowReconnect");
        connectionLost(error.isEmpty() ? QStringLiteral("The server closed the connection.") : error,
                       allow != message->end() && allow->is_boolean() && allow->get<bool>());
        return;
    }
    default:
        return; // pings only reset the server time-out; streams are not used
    }
}

void HubConnection::attemptSucceeded()
{
    m_attemptTimer.stop();
    m_serverTimeout.start();
    m_keepAlive.start();
    // Read before the state changes, since it decides which signal is sent.
    const bool wasReconnecting = m_state == State::Reconnecting;
    m_state = State::Connected;
    if (wasReconnecting)
        emit reconnected();
    else
        emit started();
}

// A failed first start is final until start() is called again; while reconnecting, the next delay
// follows instead.
void HubConnection::attemptFailed(const QString &error)
{
    releaseTransport();
    if (m_state == State::Reconnecting)
        return nextReconnect(error);
    m_state = State::Disconnected;
    emit startFailed(error);
}

void HubConnection::connectionLost(const QString &error, bool mayReconnect)
{
    // Later reports of the same loss end here, as the first one has already changed the state.
    if (m_state != State::Connected)
        return;
    if (!mayReconnect || m_options.reconnectDelays.isEmpty())
        return finish(error);
    releaseTransport();
    m_state = State::Reconnecting;
    m_reconnectAttempt = 0;
    const QPointer<HubConnection> self(this);
    failPending(error);
    // A callback may have deleted this object, stopped it or started it again; then no reconnect
    // may be announced or scheduled.
    if (!self || m_state != State::Reconnecting)
        return;
    emit reconnecting(error);
    if (self && m_state == State::Reconnecting)
        nextReconnect(error);
}

void HubConnection::nextReconnect(const QString &error)
{
    // With delays of 0, 2 and 10 seconds, indexes 0 to 2 give three attempts; when the third
    // fails, the index is 3 and the connection ends with the last error.
    if (m_reconnectAttempt >= m_options.reconnectDelays.size())
        return finish(error);
    m_reconnectTimer.start(m_options.reconnectDelays[m_reconnectAttempt++]);
}

void HubConnection::send(const QByteArray &record)
{
    if (!m_socket)
        return;
    m_socket->sendTextMessage(QString::fromUtf8(record));
    // Any message puts off the next ping, so pings go out only after a quiet interval.
    m_keepAlive.start();
}

// Leaves m_state, m_pending and the reconnect timer to the callers, and may be called with nothing
// open.
void HubConnection::releaseTransport()
{
    m_attemptTimer.stop();
    m_keepAlive.stop();
    m_serverTimeout.stop();
    if (m_negotiation) {
        // Disconnected first, because abort() emits finished and would bring negotiated() in
        // again. The socket below is treated likewise before close().
        m_negotiation->disconnect(this);
        m_negotiation->abort();
        m_negotiation->deleteLater();
        m_negotiation = nullptr;
    }
    if (m_socket) {
        // Released later: this may run inside one of its signals.
        m_socket->disconnect(this);
        m_socket->close();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_handshakeDone = false;
    // Bytes left from the old socket must not be joined to those of the next.
    m_records.clear();
}

void HubConnection::failPending(const QString &error)
{
    const QPointer<HubConnection> self(this);
    // Moved out first: a callback may call invoke() and add to m_pending, which must not change
    // the container being walked.
    const auto pending = std::exchange(m_pending, {});
    for (const CompletionCallback &done : pending) {
        done({{}, error});
        // The list is local and outlives this object, but the remaining callbacks are dropped once
        // the owner is gone.
        if (!self)
            return;
    }
}

void HubConnection::finish(const QString &error)
{
    releaseTransport();
    m_reconnectTimer.stop();
    // Set before the callbacks and closed() run, so that they find the connection stopped and may
    // call start().
    m_state = State::Disconnected;
    const QPointer<HubConnection> self(this);
    // Waiting calls always get an error text, even for a requested stop, where closed() carries an
    // empty one.
    failPending(error.isEmpty() ? QStringLiteral("The connection was stopped.") : error);
    if (self)
        emit closed(error);
}

#include "moc_HubConnection.cpp"
