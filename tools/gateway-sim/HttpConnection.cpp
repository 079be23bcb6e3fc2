/*
 * Serves HTTP/1.x on one TLS socket, a request at a time. Incoming bytes gather in m_buffer until
 * readRequests can cut out a whole request and emit it; parsing then pauses until sendBody has
 * handed the full reply to the socket, and resumes with whatever arrived meanwhile. The receiver
 * must therefore end each request with one call to reply, replyPartially or drop. The object owns
 * its socket and deletes itself on disconnection, except that a WebSocket upgrade passes the
 * socket on unread.
 */
#include "HttpConnection.h"

#include <QSslSocket>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype maxHeaderBytes = 64 * 1024;
constexpr qsizetype maxBodyBytes = 64 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The first Upgrade header decides, whatever its case. Another value, such as "h2c", leaves the
// request to be handled as ordinary HTTP.
bool isUpgradeRequest(const QByteArray &head)
{
    for (const QByteArray &line : head.left(head.indexOf("\r\n\r\n")).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare("Upgrade", Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed().compare("websocket", Qt::CaseInsensitive) == 0;
    }
    return false;
}

} // namespace

// Returns the first match. A null result means the header is absent, which readRequests relies on
// for Transfer-Encoding and Content-Length.
QByteArray HttpRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpConnection::HttpConnection(QSslSocket *socket, QObject *parent) : QObject(parent), m_socket(socket)
{
    socket->setParent(this);
    connect(socket, &QSslSocket::readyRead, this, &HttpConnection::readRequests);
    connect(socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
    connect(socket, &QSslSocket::encryptedBytesWritten, this, [this] {
        // Without this test, a late signal for an earlier reply would run sendBody with nothing
        // unsent, clearing m_waitingForReply while the next request is still unanswered.
        if (m_sent < m_unsent.size())
            sendBody();
    });
    // Bytes may already be buffered; read them once the owner has connected to requestReceived.
    QMetaObject::invokeMethod(this, &HttpConnection::readRequests, Qt::QueuedConnection);
}

void HttpConnection::readRequests()
{
    if (!m_socket)
        return; // handed over; a queued read may still arrive
    if (m_buffer.isEmpty() && !m_waitingForReply) {
        // A new request: its head is looked at unread, so that an upgrade can be handed over whole.
        const QByteArray head = m_socket->peek(maxHeaderBytes);
        if (!head.contains("\r\n\r\n") && head.size() < maxHeaderBytes)
            return;
        if (isUpgradeRequest(head)) {
            // The socket must be detached before deleteLater: as a child it would be destroyed
            // with this object, and its signals would still arrive here. The receiver of
            // upgradeRequested takes it over.
            m_socket->disconnect(this);
            m_socket->setParent(nullptr);
            QSslSocket *socket = std::exchange(m_socket, nullptr);
            deleteLater();
            emit upgradeRequested(socket);
            return;
        }
    }
    m_buffer += m_socket->readAll();
    // Bytes arriving before the reply is finished are only stored; sendBody comes back for them,
    // which keeps replies in request order.
    if (m_waitingForReply)
        return;

    const qsizetype headerEnd = m_buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (m_buffer.size() > maxHeaderBytes)
            fail(400, "header too large");
        return;
    }

    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return fail(400, "malformed request line");

    HttpRequest request;
    request.method = requestLine[0];
    request.path = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return fail(400, "malformed header line");
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    if (!request.header("Transfer-Encoding").isNull())
        return fail(501, "chunked request bodies are not supported");

    qsizetype length = 0;
    if (const QByteArray text = request.header("Content-Length"); !text.isNull()) {
        bool ok = false;
        length = text.toLongLong(&ok);
        if (!ok || length < 0)
            return fail(400, "bad Content-Length");
        if (length > maxBodyBytes)
            return fail(413, "body too large");
    }
    const qsizetype bodyStart = headerEnd + 4;
    // With headerEnd at 100 and a length of 20, the request needs 124 bytes. Until they are there
    // the head stays in m_buffer and is parsed again on each read, so m_continueSent keeps the
    // interim reply from being repeated.
    if (m_buffer.size() < bodyStart + length) {
        // The rest of the body is still on its way; a client that asks may send it right now.
        if (!m_continueSent && request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0) {
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            m_continueSent = true;
        }
        return;
    }
    m_continueSent = false;
    request.body = m_buffer.mid(bodyStart, length);
    // Removes just this request; bytes of a following one stay at the front of the buffer.
    m_buffer.remove(0, bodyStart + length);

    const QByteArray connection = request.header("Connection").toLower();
    // HTTP/1.0 closes unless keep-alive is asked for, while HTTP/1.1 stays open unless close is
    // asked for.
    m_closeAfterReply = requestLine[2] == "HTTP/1.0" ? connection != "keep-alive" : connection == "close";
    // Must precede the emit: a receiver may reply at once, and sendBody would clear the flag
    // before it was set, leaving the connection waiting for good.
    m_waitingForReply = true;
    emit requestReceived(this, request);
}

void HttpConnection::reply(const HttpReply &reply)
{
    write(reply, reply.body.size(), m_closeAfterReply);
}

// The head still announces the full length, so for a 1000-byte body the client gets 500 bytes and
// then the close.
void HttpConnection::replyPartially(const HttpReply &reply)
{
    write(reply, reply.body.size() / 2, true);
}

void HttpConnection::drop()
{
    m_waitingForReply = false;
    m_socket->disconnectFromHost();
}

// After a malformed request the start of the next cannot be found, so the buffered bytes are
// discarded and the connection closes.
void HttpConnection::fail(int status, const QByteArray &text)
{
    m_buffer.clear();
    write({status, "text/plain; charset=utf-8", text, {}}, text.size(), true);
}

void HttpConnection::write(const HttpReply &reply, qsizetype bodyBytes, bool close)
{
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Server: gateway-sim\r\n\r\n";
    m_socket->write(head);
    ++m_repliesSent;
    // Keeps the body alive for later pieces, since the caller's reply may be gone by then.
    m_unsent = reply.body.left(bodyBytes);
    m_sent = 0;
    m_closeWhenSent = close;
    sendBody();
}

void HttpConnection::sendBody()
{
    // A large body goes out a piece at a time as the socket drains, so the socket never holds a copy of
    // all of it (a 90 MB reply would cost the process twice that in buffers).
    const qsizetype piece = m_burst ? m_unsent.size() : 1024 * 1024;
    // Another piece is added only while less than one is queued: a 2.5 MiB body goes as 1, 1 and
    // 0.5 MiB. In burst mode the piece is the whole body, so a single write takes it. An empty
    // body skips the loop and finishes at once.
    while (m_sent < m_unsent.size() && m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < piece) {
        const qsizetype size = std::min(piece, m_unsent.size() - m_sent);
        m_socket->write(m_unsent.constData() + m_sent, size);
        m_sent += size;
    }
    if (m_sent < m_unsent.size())
        return; // the rest on encryptedBytesWritten
    m_unsent = {};
    m_sent = 0;
    m_waitingForReply = false;
    if (m_closeWhenSent) {
        m_socket->disconnectFromHost(); // flushes what was written first
        return;
    }
    // A request already in the buffer may bring no further readyRead, so it is parsed now; the
    // flag cleared above lets it through.
    if (!m_buffer.isEmpty())
        readRequests();
}

#include "moc_HttpConnection.cpp"
