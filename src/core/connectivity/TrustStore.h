#pragma once

// Extra trusted CAs for HTTPS (the local stand-in, a plant's private CA). They are added to the system's
// CAs in the default TLS configuration, never in place of them; certificate validation stays on.

#include <QCoroTask>
#include <QList>
#include <QSslCertificate>
#include <QString>

class TrustStore {
public:
    TrustStore() = delete;

    // When SSL_CERT_FILE names a readable PEM file, trusts its certificates. The file and the system's CAs
    // are read on a worker (parsing the system's CAs took 160 to 250 ms); only the hand-over to the default
    // configuration runs on the calling thread. Start it at start-up and await it before any request. Ends
    // with how many certificates were added.
    static QCoro::Task<qsizetype> addFromEnvironment();

    // Trusts `certificates`, reading the system's CAs on the calling thread; null ones are left out.
    static qsizetype addTrustedCertificates(const QList<QSslCertificate> &certificates);
};
