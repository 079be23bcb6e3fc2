#pragma once

// Extra trusted CAs for HTTPS (the local stand-in, a plant's private CA). They are added to the system's
// CAs in the default TLS configuration, never in place of them; certificate validation stays on.

#include <QList>
#include <QSslCertificate>
#include <QString>

class TrustStore {
public:
    TrustStore() = delete;

    // When SSL_CERT_FILE names a readable PEM file, trusts its certificates. Call at start-up, before any
    // request. Returns how many certificates were added.
    static qsizetype addFromEnvironment();

    // Trusts the certificates of a PEM file; an unreadable file or one with no certificate changes nothing.
    static qsizetype addTrustedCertificates(const QString &pemPath);
    static qsizetype addTrustedCertificates(const QList<QSslCertificate> &certificates);
};
