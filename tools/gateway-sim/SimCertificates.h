#pragma once

// The stand-in's TLS identity: a private CA and a server certificate signed by it for 127.0.0.1 and
// localhost. Tests make a fresh pair per run in memory; the executable keeps one in its state folder.

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

class SimCertificates {
public:
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;

    // A new CA and server certificate (EC P-256 keys). Throws std::runtime_error when OpenSSL fails.
    static SimCertificates create();

    // Reuses the certificates kept in `dir` when they are readable and the server certificate is still
    // valid; otherwise makes new ones and writes them there ("ca.pem", "server.pem" and "server-key.pem",
    // the key with mode 0600). The CA's key is never kept: nothing needs to sign again.
    static SimCertificates loadOrCreate(const QString &dir);

    static QString caPemPath(const QString &dir);
};
