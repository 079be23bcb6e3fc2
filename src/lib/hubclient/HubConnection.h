#pragma once

// A client of the published hub protocol (JSON encoding) over one WebSocket: negotiation (redirects
// included), the handshake, invocations with their completions, server-to-client calls, keep-alive pings, a
// server time-out and automatic reconnection of an established connection. Everything runs on the event loop
// of the thread that owns it; callbacks run there too.

#include "HubMessage.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QWebSocket;

class HubConnection : public QObject {
    Q_OBJECT
public:
    using Milliseconds = std::chrono::milliseconds;

    struct Options {
        Milliseconds negotiateTimeout{2000};   // the negotiation post, as a deadline
        Milliseconds handshakeTimeout{15000};  // from opening the WebSocket to the handshake's answer
        Milliseconds keepAliveInterval{15000}; // a ping when nothing was sent for this long
        Milliseconds serverTimeout{30000};     // lost when nothing arrived for this long
        // Waits before each reconnect attempt of a lost connection; empty: no reconnection.
        QList<Milliseconds> reconnectDelays{Milliseconds(0), Milliseconds(2000), Milliseconds(10000),
                                            Milliseconds(30000)};
    };

    enum class State { Disconnected, Connecting, Connected, Reconnecting };

    // Negotiations of one attempt, redirects included, as the protocol's own clients bound them.
    static constexpr int maxNegotiations = 100;

    // The outcome of an invocation: its result, or the error text of the server or of a lost connection.
    struct Completion {
        HubJson result;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };
    using Handler = std::function<void(const HubJson &arguments)>;
    using CompletionCallback = std::function<void(const Completion &)>;

    // `hubUrl` is the hub's "https://" (or "http://") address.
    HubConnection(QUrl hubUrl, Options options, QObject *parent = nullptr);
    ~HubConnection() override;

    State state() const { return m_state; }
    const QUrl &hubUrl() const { return m_hubUrl; }

    // Server-to-client calls of `target` get their arguments (always a JSON array). The name's letter case
    // is ignored, as the protocol's own clients do.
    void on(const QString &target, Handler handler);

    // Negotiates, opens the WebSocket and shakes hands; ends with `started` or `startFailed`. Only from
    // Disconnected.
    void start();
    // Ends the connection and every wait; pending invocations fail. Emits `closed` unless already
    // disconnected.
    void stop();

    // Sends an invocation; `done` gets its completion (a failure when not connected or when the connection
    // goes before the answer).
    void invoke(const QString &target, const HubJson &arguments, CompletionCallback done);

signals:
    void started();
    void startFailed(const QString &error);
    // An established connection was lost and reconnection begins.
    void reconnecting(const QString &error);
    void reconnected();
    // The connection ended for good (stopped, or every reconnect attempt failed).
    void closed(const QString &error);

private:
    void beginAttempt();
    void negotiate();
    void negotiated(QNetworkReply *reply);
    void redirect(const QString &url, const QString &accessToken);
    QNetworkRequest authorized(const QUrl &url) const;
    void openSocket(const QString &connectionToken);
    void received(const QByteArray &bytes);
    void handleHandshake(const QByteArray &record);
    void handleMessage(const QByteArray &record);
    void attemptSucceeded();
    void attemptFailed(const QString &error);
    void connectionLost(const QString &error, bool mayReconnect = true);
    void nextReconnect(const QString &error);
    void send(const QByteArray &record);
    void releaseTransport();
    void failPending(const QString &error);
    void finish(const QString &error);

    QUrl m_hubUrl;
    Options m_options;
    State m_state = State::Disconnected;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_negotiation;
    // Where this attempt negotiates and connects, and the bearer token a redirect gave; every attempt
    // starts again from the hub's address without a token.
    QUrl m_attemptUrl;
    QByteArray m_accessToken;
    int m_negotiations = 0;
    QWebSocket *m_socket = nullptr;
    bool m_handshakeDone = false;
    HubRecordBuffer m_records;
    QTimer m_attemptTimer;   // negotiation deadline, then handshake deadline
    QTimer m_keepAlive;      // restarted by every send
    QTimer m_serverTimeout;  // restarted by everything received
    QTimer m_reconnectTimer; // the wait before the next attempt
    qsizetype m_reconnectAttempt = 0;
    QHash<QString, Handler> m_handlers;
    QHash<QString, CompletionCallback> m_pending;
    quint64 m_nextInvocationId = 0;
};
