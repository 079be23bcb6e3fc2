#include "CloseNotifyRelay.h"

#include "GatewaySimServer.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <stdexcept>

// One client connection and its own connection to the stand-in.
class CloseNotifyRelay::Link {
public:
    Link(CloseNotifyRelay &relay, QTcpSocket *client, SSL_CTX *context)
        : m_relay(relay), m_client(client), m_ssl(SSL_new(context)), m_in(BIO_new(BIO_s_mem())),
          m_out(BIO_new(BIO_s_mem()))
    {
        // From here the SSL object owns both buffers: it reads the client's encrypted bytes from
        // `m_in` and leaves its own output in `m_out`.
        SSL_set_bio(m_ssl, m_in, m_out);
        SSL_set_accept_state(m_ssl);
        QObject::connect(m_client, &QTcpSocket::readyRead, &relay, [this] { fromClient(); });
        QObject::connect(m_client, &QTcpSocket::disconnected, &relay, [this] { close(); });
        QObject::connect(&m_upstream, &QSslSocket::encrypted, &relay, [this] {
            m_upstream.write(m_pending);
            m_pending.clear();
        });
        QObject::connect(&m_upstream, &QSslSocket::readyRead, &relay, [this] { fromUpstream(); });
        QObject::connect(&m_upstream, &QSslSocket::disconnected, &relay, [this] {
            // The last reply bytes go out before the close_notify, since nothing may be sent after
            // it.
            fromUpstream();
            closeNotify();
        });
        m_upstream.connectToHostEncrypted(QStringLiteral("127.0.0.1"), relay.m_upstream.port());
    }
    ~Link()
    {
        // The connections use the relay as context, so they do not end with the Link. Without
        // this, a signal from a socket being destroyed would run a lambda on a half-destroyed
        // Link.
        QObject::disconnect(&m_upstream, nullptr, &m_relay, nullptr);
        QObject::disconnect(m_client, nullptr, &m_relay, nullptr);
        SSL_free(m_ssl); // frees both BIOs
        delete m_client;
    }

    bool open() const { return m_client->state() == QAbstractSocket::ConnectedState; }
    // A request went through and no byte of its reply has come back yet.
    bool awaitingReply() const { return m_awaitingReply; }

    // close_notify, TCP kept open: the client is to answer it.
    void closeNotify()
    {
        // The notice is said once only, and not before the handshake is finished, when there is no
        // session to shut down.
        if (m_saidClose || !open() || !SSL_is_init_finished(m_ssl))
            return;
        m_saidClose = true;
        // This only puts the close_notify into `m_out`; flush() is what sends it.
        SSL_shutdown(m_ssl);
        flush();
    }

private:
    void fromClient()
    {
        const QByteArray bytes = m_client->readAll();
        if (bytes.isEmpty())
            return;
        BIO_write(m_in, bytes.constData(), int(bytes.size()));
        char buffer[16384];
        for (;;) {
            // SSL_read also advances the handshake, so the first rounds yield no data but leave
            // handshake replies in `m_out` for the flush() below.
            const int n = SSL_read(m_ssl, buffer, int(sizeof buffer));
            const int error = n > 0 ? SSL_ERROR_NONE : SSL_get_error(m_ssl, n);
            // Old entries in the thread's error queue would distort a later SSL_get_error, so the
            // queue is emptied once the result has been taken.
            ERR_clear_error();
            if (m_saidClose) {
                // After its close_notify the relay waits for the client's; anything else is a write on a
                // closed connection. Either way the connection ends here.
                if (error != SSL_ERROR_ZERO_RETURN)
                    ++m_relay.m_writesAfterClose;
                close();
                return;
            }
            if (n > 0) {
                forward(QByteArray(buffer, n));
                continue;
            }
            flush();
            // WANT_READ means the record or handshake is incomplete and more bytes will come.
            // Anything else, such as the client's own close_notify, ends both connections.
            if (error != SSL_ERROR_WANT_READ)
                close();
            return;
        }
    }

    void forward(const QByteArray &bytes)
    {
        // Set even when the bytes are only queued, so a request waiting for the upstream handshake
        // does not count as idle.
        m_awaitingReply = true;
        if (m_upstream.isEncrypted())
            m_upstream.write(bytes);
        else
            m_pending += bytes;
    }

    void fromUpstream()
    {
        const QByteArray bytes = m_upstream.readAll();
        if (!bytes.isEmpty())
            m_awaitingReply = false;
        if (!bytes.isEmpty() && !m_saidClose) {
            SSL_write(m_ssl, bytes.constData(), int(bytes.size()));
            flush();
        }
    }

    void flush()
    {
        char buffer[16384];
        int n;
        // An empty buffer gives a result of zero or less, which ends the loop.
        while ((n = BIO_read(m_out, buffer, int(sizeof buffer))) > 0)
            m_client->write(buffer, n);
    }

    void close()
    {
        m_upstream.disconnectFromHost();
        m_client->disconnectFromHost();
    }

    CloseNotifyRelay &m_relay;
    QTcpSocket *m_client;
    QSslSocket m_upstream;
    SSL *m_ssl;
    BIO *m_in;
    BIO *m_out;
    QByteArray m_pending; // what the client sent before the stand-in's handshake ended
    bool m_saidClose = false;
    bool m_awaitingReply = false;
};

namespace {

// The buffer refers to `pem` without copying it, so `pem` must live until the read is done. The
// caller owns the returned object and has to free it.
template <typename T, typename Read> T *fromPem(const QByteArray &pem, Read read)
{
    BIO *bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    T *value = read(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!value)
        throw std::runtime_error("relay: unreadable PEM");
    return value;
}

} // namespace

CloseNotifyRelay::CloseNotifyRelay(const GatewaySimServer &upstream) : m_upstream(upstream)
{
    const SimCertificates &certificates = GatewaySimServer::processCertificates();
    m_context = SSL_CTX_new(TLS_server_method());
    X509 *certificate = fromPem<X509>(certificates.server.toPem(), PEM_read_bio_X509);
    EVP_PKEY *key = fromPem<EVP_PKEY>(certificates.serverKey.toPem(), PEM_read_bio_PrivateKey);
    const bool ready = SSL_CTX_use_certificate(m_context, certificate) == 1 &&
                       SSL_CTX_use_PrivateKey(m_context, key) == 1;
    // The context holds its own references to the certificate and the key, so these can be
    // released whether or not setting them worked.
    X509_free(certificate);
    EVP_PKEY_free(key);
    if (!ready || !m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("relay cannot start");
    connect(&m_server, &QTcpServer::newConnection, this, &CloseNotifyRelay::accept);
}

CloseNotifyRelay::~CloseNotifyRelay()
{
    m_links.clear();
    SSL_CTX_free(m_context);
}

QString CloseNotifyRelay::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

QUrl CloseNotifyRelay::url(const QString &route) const
{
    return QUrl(QStringLiteral("https://%1%2%3").arg(address(), m_upstream.apiPath(), route));
}

void CloseNotifyRelay::closeNotifyAll()
{
    for (const auto &link : m_links)
        link->closeNotify();
}

void CloseNotifyRelay::closeNotifyIdle()
{
    // A Link that has not yet sent a request counts as idle too.
    for (const auto &link : m_links)
        if (!link->awaitingReply())
            link->closeNotify();
}

int CloseNotifyRelay::openConnections() const
{
    return int(std::count_if(m_links.begin(), m_links.end(), [](const auto &link) { return link->open(); }));
}

void CloseNotifyRelay::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        // The server is the socket's parent at first; removing it leaves the Link as sole owner,
        // which deletes the socket in its destructor.
        client->setParent(nullptr);
        m_links.push_back(std::make_unique<Link>(*this, client, m_context));
    }
}
