#pragma once

// A small HTTP/1.1 server side over one TLS socket: request line, headers, a Content-Length body and
// keep-alive. Written by hand (not Qt HTTP Server) so that a reply can be dropped, cut short or broken.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>

class QSslSocket;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method;
    QByteArray path;     // the request target as sent, query included
    HttpHeaders headers; // in the order and letter case sent
    QByteArray body;

    // The first header of that name (letter case ignored), or a null QByteArray.
    QByteArray header(const QByteArray &name) const;
};

struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;
    HttpHeaders headers; // further headers, e.g. "Location" or an authentication challenge
};

class HttpConnection : public QObject {
    Q_OBJECT
public:
    // Takes ownership of `socket`; the connection deletes itself when the socket disconnects.
    explicit HttpConnection(QSslSocket *socket, QObject *parent = nullptr);

    // Each request gets exactly one of these; the next request is read only after it.
    void reply(const HttpReply &reply);
    void replyPartially(const HttpReply &reply); // headers and half the body, then close
    void drop();                                 // close with no reply
    // Bodies written whole at once rather than a piece at a time as the socket drains.
    void setBurst(bool burst) { m_burst = burst; }
    // The replies written on this connection so far, whole or cut.
    int repliesSent() const { return m_repliesSent; }

signals:
    void requestReceived(HttpConnection *connection, const HttpRequest &request);
    // A WebSocket upgrade request, left unread on `socket`, which now belongs to the receiver; the
    // connection deletes itself.
    void upgradeRequested(QSslSocket *socket);

private:
    void readRequests();
    void fail(int status, const QByteArray &text); // answer a request we cannot parse, then close
    void write(const HttpReply &reply, qsizetype bodyBytes, bool close);
    void sendBody();

    QSslSocket *m_socket;
    QByteArray m_buffer;
    bool m_waitingForReply = false;
    bool m_closeAfterReply = false;
    bool m_continueSent = false;
    QByteArray m_unsent; // the body of the reply being sent
    qsizetype m_sent = 0;
    bool m_closeWhenSent = false;
    bool m_burst = false;
    int m_repliesSent = 0;
};
