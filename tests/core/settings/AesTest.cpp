/*
 * Checks text encryption under good, bad and missing deployment settings. Each test first installs
 * or removes the settings it needs, then calls CCommon, so none relies on what another left
 * behind. Encrypting with unusable settings throws, while decrypting gives an empty text for both
 * bad input and bad settings.
 */
#include "TestUtils.h"
#include "core/CCommon.h"
#include "core/logging/AppLogNotifier.h"
#include "core/settings/DeploymentSettings.h"

#include "TestDeployment.h"

#include <gtest/gtest.h>

// Known answers computed with
//   openssl enc -aes-256-cbc -K 3031...6566 -iv 7461726e656c2d69762d736565640000 -base64 -A
// (the test key, and the 14-byte seed padded with two zero bytes).
TEST(AesTest, MatchesOpenSslAndRoundTrips)
{
    TestDeployment::install();
    EXPECT_EQ(CCommon::encrypt(QString::fromUtf8("Zażółć 42:1234:42")),
              QStringLiteral("IzhCW6sQ7cjMvoogSl6A2RBvGN2wVbBRANrooWIcLkg="));
    // Padding fills a whole block even for empty text, so the result is 16 bytes and not empty.
    EXPECT_EQ(CCommon::encrypt(QString()), QStringLiteral("AUswJ83vyFg+80+/nv6xPw=="));
    EXPECT_EQ(CCommon::decrypt(QStringLiteral("cwwsWvvDYVpeZ1LyCRAt+86GaMs8iBEicEDVZsqHz5A=")),
              QString::fromUtf8("Ünïcödé ✓ 日本"));
    for (const QString &text :
         {QString(), QStringLiteral("1234"), QString::fromUtf8("Ünïcödé ✓ 日本 🥩"),
          QString(1000, QLatin1Char('x'))})
        EXPECT_EQ(CCommon::decrypt(CCommon::encrypt(text)), text);
}

TEST(AesTest, UndecryptableTextGivesEmpty)
{
    TestDeployment::install();
    // Covers different stages of failure: text that is not base64, and "AAAA", which decodes to 3
    // bytes and so is shorter than one 16-byte block.
    for (const char *text : {"not base64!", "AAAA", "", "HDG8YxmgP9Yo20h5gYEzZw=="}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CCommon::decrypt(QString::fromLatin1(text)), QString());
    }
}

// AES-256 takes a 32-byte key, so 16 bytes are refused. The seed is padded up to the 16-byte
// initial vector, so a shorter one is fine but 17 bytes do not fit.
struct BadSetting {
    const char *name;
    QString key;
    QString seed;
};

class AesSettingsTest : public ::testing::TestWithParam<BadSetting> {};

TEST_P(AesSettingsTest, EncryptionFailsClearlyAndLogsNoValue)
{
    const auto &c = GetParam();
    TestDeployment::install(c.key, c.seed);
    try {
        CCommon::encrypt(QStringLiteral("1:1234:1"));
        FAIL() << "encryption should fail";
    } catch (const DeploymentSettings::Error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("tarnel_deployment.ini")));
    }
    // Stops the test here on an empty log, since first() needs at least one entry.
    ASSERT_FALSE(TestUtils::runLog().state().isEmpty());
    const QString logged = TestUtils::runLog().state().first().toLogLine();
    EXPECT_TRUE(logged.contains(QStringLiteral("deployment")));
    for (const QString &value : {c.key, c.seed}) {
        // Every text contains the empty string, so without this check the NoKey and NoSeed cases
        // would fail.
        if (!value.isEmpty()) {
            EXPECT_FALSE(logged.contains(value));
        }
    }
    // This text decrypts under the good settings, so the empty answer is due to the settings
    // alone.
    EXPECT_EQ(CCommon::decrypt(QStringLiteral("IzhCW6sQ7cjMvoogSl6A2RBvGN2wVbBRANrooWIcLkg=")), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AesSettingsTest,
    ::testing::Values(
        BadSetting{"NoKey", {}, TestDeployment::AesIvSeed}, BadSetting{"NoSeed", TestDeployment::AesKey, {}},
        BadSetting{"KeyNotBase64", QStringLiteral("%%%%"), TestDeployment::AesIvSeed},
        BadSetting{"Key16Bytes", QStringLiteral("MDEyMzQ1Njc4OWFiY2RlZg=="), TestDeployment::AesIvSeed},
        BadSetting{"Seed17Bytes", TestDeployment::AesKey, QStringLiteral("MDTsCyW1Iek5ODTdD9MlKuf=")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AesTest, MissingSettingsFileFails)
{
    TestDeployment::remove();
    EXPECT_THROW(CCommon::encrypt(QStringLiteral("x")), DeploymentSettings::Error);
}
