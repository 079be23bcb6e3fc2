#pragma once

// The stand-in's user hub: the hub protocol (JSON encoding) over WebSockets on the gateway's port. The
// HTTP layer answers ".../negotiate" through `negotiate` and hands each WebSocket upgrade, unread, to
// `accept`. A "Connect" invocation is completed and answered with "onConnected" (the caller's connection
// ID and the number of users), and every other user hears "onNewUserConnected". As a plant's hub does, it
// closes a connection whose handshake it refuses and one that has sent nothing for the client time-out.
// Tests can read what the clients sent, push records of their own, drop every connection, refuse new ones
// and have the hub send its clients on to a hub service.

#include "HttpConnection.h"
#include "lib/hubclient/HubMessage.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QWebSocketProtocol>
#include <QWebSocketServer>

#include <chrono>

class QSslSocket;
class QWebSocket;

class SimHub : public QObject {
    Q_OBJECT
public:
    static inline const QString HubPath = QStringLiteral("/BHGWS/hubs/chat");
    static inline const QString NegotiatePath = HubPath + QStringLiteral("/negotiate");
    // Where a redirecting hub sends its clients, with `AccessToken` as their bearer token.
    static inline const QString ServicePath = QStringLiteral("/service/hubs/chat");
    static inline const QString ServiceNegotiatePath = ServicePath + QStringLiteral("/negotiate");
    static inline const QByteArray AccessToken = QByteArrayLiteral("sim-hub-access-token");

    explicit SimHub(QObject *parent = nullptr);
    ~SimHub() override;

    // Answers a negotiation at `NegotiatePath` or `ServicePath`.
    HttpReply negotiate(const HttpRequest &request);
    // Takes the socket of an upgrade request whose bytes are still unread.
    void accept(QSslSocket *socket);

    // What the clients sent after their handshakes, in order.
    const QList<HubJson> &received() const { return m_received; }
    // The argument arrays of every invocation of `target`.
    QList<HubJson> invocationsOf(const QString &target) const;
    int countOf(HubMessage::Type type) const;
    int negotiations() const { return m_negotiations; }
    // Clients that finished the handshake and are still connected.
    int connectedClients() const;

    // Sends `text` as one WebSocket text frame to every connected client.
    void sendToAll(const QByteArray &text);
    // Closes every connection at once, as a server that goes away.
    void dropAll();
    // While refusing, negotiation answers 503 and upgrades are closed.
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // The interval of the server's own pings (0: none).
    void setKeepAliveInterval(std::chrono::milliseconds interval);
    // A connection that sends nothing for this long is closed; applies to connections made afterwards.
    std::chrono::milliseconds clientTimeout() const { return m_clientTimeout; }
    void setClientTimeout(std::chrono::milliseconds timeout) { m_clientTimeout = timeout; }
    // While redirecting, a negotiation at the hub sends the client on to `ServicePath` with the access
    // token, and only clients that carry it as their bearer token negotiate and connect there.
    void setRedirecting(bool redirecting) { m_redirecting = redirecting; }

signals:
    void messageReceived(const HubJson &message);

private:
    struct Client {
        QString connectionId;
        QTimer *silence = nullptr; // restarted by every frame; the socket's child
        HubRecordBuffer records;
        bool handshakeDone = false;
    };

    void adopt();
    void received(QWebSocket *socket, const QByteArray &bytes);
    void handle(QWebSocket *socket, const HubJson &message);
    void send(QWebSocket *socket, const HubJson &message);
    void closeClient(QWebSocket *socket, QWebSocketProtocol::CloseCode code, const QString &reason);
    static QByteArray bearer();

    QWebSocketServer m_server;
    QHash<QString, QString> m_issuedTokens; // connection token -> connection ID
    QHash<QWebSocket *, Client> m_clients;
    QList<HubJson> m_received;
    QTimer m_keepAlive;
    std::chrono::milliseconds m_clientTimeout{30000};
    int m_negotiations = 0;
    bool m_refusing = false;
    bool m_redirecting = false;
};
