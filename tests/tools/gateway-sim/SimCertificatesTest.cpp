/*
 * Checks the simulator's CA and server certificate, first as made in memory, then as kept in a
 * state directory. The kept tests call `loadOrCreate` twice on one directory: intact files must
 * give the same set again, while an emptied key file must give a new one.
 */
#include "SimCertificates.h"
#include "TestUtils.h"

#include <QFile>
#include <QSslCertificateExtension>

#include <gtest/gtest.h>

namespace {

TEST(SimCertificatesTest, ServerCertificateNamesLoopbackAndLocalhostAndIsSignedByTheCa)
{
    const SimCertificates made = SimCertificates::create();
    const auto names = made.server.subjectAlternativeNames();
    EXPECT_TRUE(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(names.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
    EXPECT_EQ(made.server.issuerDisplayName(), made.ca.subjectDisplayName());
    EXPECT_NE(made.server, made.ca);
    // Together with the issuer's name above, this shows that the CA, not the server's own key,
    // stands behind the certificate.
    EXPECT_FALSE(made.server.isSelfSigned());
    EXPECT_TRUE(made.ca.isSelfSigned());
    EXPECT_EQ(made.serverKey.algorithm(), QSsl::Ec);
}

TEST(SimCertificatesTest, KeptCertificatesAreReusedAndTheKeyIsPrivate)
{
    const QString dir = TestUtils::homeDir() + QStringLiteral("/sim-state");
    const SimCertificates first = SimCertificates::loadOrCreate(dir);
    EXPECT_EQ(QSslCertificate::fromPath(SimCertificates::caPemPath(dir)).value(0), first.ca);
    // Qt reports the owner's rights and the current user's rights separately, so a file only its
    // owner may read and write shows four flags when that owner runs the test.
    EXPECT_EQ(QFile::permissions(dir + QStringLiteral("/server-key.pem")),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);

    const SimCertificates second = SimCertificates::loadOrCreate(dir);
    EXPECT_EQ(second.ca, first.ca);
    EXPECT_EQ(second.server, first.server);
    EXPECT_EQ(second.serverKey.toPem(), first.serverKey.toPem());
}

TEST(SimCertificatesTest, DamagedStateIsMadeAfresh)
{
    const QString dir = TestUtils::homeDir() + QStringLiteral("/sim-state");
    const SimCertificates first = SimCertificates::loadOrCreate(dir);
    QFile key(dir + QStringLiteral("/server-key.pem"));
    // Truncating leaves the file in place but empty, so finding that it exists is not enough to
    // reuse it.
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.close();

    const SimCertificates second = SimCertificates::loadOrCreate(dir);
    EXPECT_FALSE(second.serverKey.isNull());
    // The CA is replaced along with the key, so a client that loaded the earlier CA file has to
    // read it again.
    EXPECT_NE(second.ca, first.ca);
    EXPECT_EQ(QSslCertificate::fromPath(SimCertificates::caPemPath(dir)).value(0), second.ca);
}

} // namespace
