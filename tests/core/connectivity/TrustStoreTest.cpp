/*
 * Writes PEM files into the test home folder, names them in SSL_CERT_FILE and checks how many
 * certificates TrustStore::addFromEnvironment reports adding. The effect is read back through Qt's
 * default SSL configuration, which the whole process shares.
 */
#include "core/connectivity/TrustStore.h"
#include "SimCertificates.h"
#include "TestUtils.h"

#include <QFile>
#include <QSslConfiguration>

#include <gtest/gtest.h>

namespace {

QString writePem(const QString &name, const QByteArray &pem)
{
    // The local QFile closes and flushes on return, so a caller can pass the path straight to code
    // that reads it.
    const QString path = TestUtils::homeDir() + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(pem);
    return path;
}

QList<QSslCertificate> defaultCas()
{
    return QSslConfiguration::defaultConfiguration().caCertificates();
}

TEST(TrustStoreTest, CertificatesNamedBySslCertFileAreAddedToTheSystemCas)
{
    const QSslCertificate ca = SimCertificates::create().ca;
    const QSslCertificate other = SimCertificates::create().ca;
    // Both PEM blocks sit in one file, so a count of 2 shows that reading goes on past the first
    // certificate.
    qputenv("SSL_CERT_FILE", writePem(QStringLiteral("extra.pem"), ca.toPem() + other.toPem()).toLocal8Bit());

    EXPECT_EQ(TestUtils::await(TrustStore::addFromEnvironment()), 2);

    const QList<QSslCertificate> trusted = defaultCas();
    EXPECT_TRUE(trusted.contains(ca));
    EXPECT_TRUE(trusted.contains(other));
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    EXPECT_FALSE(system.isEmpty());
    for (const QSslCertificate &systemCa : system)
        ASSERT_TRUE(trusted.contains(systemCa)) << systemCa.subjectDisplayName().toStdString();
    EXPECT_EQ(TestUtils::await(TrustStore::addFromEnvironment()), 0); // already trusted
}

TEST(TrustStoreTest, UnusableSslCertFileChangesNothing)
{
    // A snapshot, not the system list, since CAs added by an earlier test in this process may
    // still be there.
    const QList<QSslCertificate> before = defaultCas();
    for (const QString &path : {QString(), QStringLiteral("/nonexistent/ca.pem"), TestUtils::homeDir(),
                                writePem(QStringLiteral("empty.pem"), "no certificate here\n")}) {
        SCOPED_TRACE(path.toStdString());
        qputenv("SSL_CERT_FILE", path.toLocal8Bit());
        EXPECT_EQ(TestUtils::await(TrustStore::addFromEnvironment()), 0);
        EXPECT_EQ(defaultCas(), before);
    }
}

} // namespace
