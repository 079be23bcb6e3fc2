/*
 * Extends the process's default TLS configuration with extra CAs. Both entry points gather the new
 * certificates and the system's list, then merge them in handOver, which alone touches the default
 * configuration.
 */
#include "TrustStore.h"

#include "core/utils/Worker.h"

#include <QFile>
#include <QSet>
#include <QSslConfiguration>

#include <functional>

namespace {

// Adds to the default configuration those of `added` it does not trust yet, with the system's CAs: setting
// any CA list ends Qt's on-demand loading of the system CAs, so they are listed explicitly.
qsizetype handOver(const QList<QSslCertificate> &added, const QList<QSslCertificate> &system)
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> trusted = config.caCertificates();
    // Grows along with the list, so a certificate that occurs twice in the input is added and
    // counted once.
    QSet<QSslCertificate> known(trusted.begin(), trusted.end());
    qsizetype count = 0;
    for (const QSslCertificate &certificate : added) {
        if (!certificate.isNull() && !known.contains(certificate)) {
            known.insert(certificate);
            trusted.append(certificate);
            ++count;
        }
    }
    // With nothing new the default configuration is left as it was, which keeps Qt's on-demand
    // loading in effect.
    if (count == 0)
        return 0;
    for (const QSslCertificate &ca : system) {
        if (!known.contains(ca)) {
            known.insert(ca);
            trusted.append(ca);
        }
    }
    config.setCaCertificates(trusted);
    QSslConfiguration::setDefaultConfiguration(config);
    return count;
}

} // namespace

QCoro::Task<qsizetype> TrustStore::addFromEnvironment()
{
    const QString path = qEnvironmentVariable("SSL_CERT_FILE");
    if (path.isEmpty())
        co_return 0;
    QList<QSslCertificate> fromFile;
    QList<QSslCertificate> system;
    // The captured references point at locals of this coroutine, which stay alive because the work
    // is awaited before they are used.
    const std::function<void()> read = [&path, &fromFile, &system] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        fromFile = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
        // Without certificates handOver returns 0 before it looks at the system's list, so the
        // slow read is skipped.
        if (!fromFile.isEmpty())
            system = QSslConfiguration::systemCaCertificates();
    };
    co_await Worker::run(read);
    co_return handOver(fromFile, system);
}

qsizetype TrustStore::addTrustedCertificates(const QList<QSslCertificate> &certificates)
{
    return handOver(certificates, QSslConfiguration::systemCaCertificates());
}
