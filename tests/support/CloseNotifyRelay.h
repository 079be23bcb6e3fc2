#pragma once

// A TLS relay in front of the stand-in that ends its connections as some servers and proxies do: with a
// TLS close_notify, keeping TCP open until the client answers it (a bidirectional shutdown). It says it when
// the stand-in closes the connection behind it (a dropped or cut reply) and when a test asks. Its TLS is
// OpenSSL's own: QSslSocket closes TCP with its close_notify.

#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <vector>

class GatewaySimServer;
struct ssl_ctx_st;

class CloseNotifyRelay : public QObject {
public:
    explicit CloseNotifyRelay(const GatewaySimServer &upstream);
    ~CloseNotifyRelay() override;

    // "127.0.0.1:<port>", the form a user types as the server address.
    QString address() const;
    // "https://127.0.0.1:<port>" + the stand-in's API path + `route`.
    QUrl url(const QString &route = {}) const;

    // Says close_notify on every connection, keeping each one's TCP open.
    void closeNotifyAll();
    // The same on the connections that await no reply, as a server ends the ones idle past its limit.
    void closeNotifyIdle();
    // Connections whose TCP the client has not closed yet.
    int openConnections() const;
    // Connections on which the client wrote after the relay's close_notify instead of answering it.
    int writesAfterClose() const { return m_writesAfterClose; }

private:
    class Link;
    void accept();

    const GatewaySimServer &m_upstream;
    QTcpServer m_server;
    ssl_ctx_st *m_context = nullptr;
    std::vector<std::unique_ptr<Link>> m_links;
    int m_writesAfterClose = 0;
};
