#include "TrustStore.h"

#include <QFile>
#include <QSslConfiguration>

qsizetype TrustStore::addFromEnvironment()
{
    const QString path = qEnvironmentVariable("SSL_CERT_FILE");
    return path.isEmpty() ? 0 : addTrustedCertificates(path);
}

qsizetype TrustStore::addTrustedCertificates(const QString &pemPath)
{
    QFile file(pemPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return addTrustedCertificates(QSslCertificate::fromData(file.readAll(), QSsl::Pem));
}

qsizetype TrustStore::addTrustedCertificates(const QList<QSslCertificate> &certificates)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> trusted = config.caCertificates();
    // Setting any CA list ends Qt's on-demand loading of the system CAs, so they are listed explicitly.
    for (const QSslCertificate &ca : QSslConfiguration::systemCaCertificates()) {
        if (!trusted.contains(ca))
            trusted.append(ca);
    }
    qsizetype added = 0;
    for (const QSslCertificate &certificate : certificates) {
        if (!certificate.isNull() && !trusted.contains(certificate)) {
            trusted.append(certificate);
            ++added;
        }
    }
    if (added == 0)
        return 0;
    config.setCaCertificates(trusted);
    QSslConfiguration::setDefaultConfiguration(config);
    return added;
}
