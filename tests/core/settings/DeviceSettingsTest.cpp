/*
 * Checks how device preferences are read from stored JSON, how network names and gateways are
 * picked out of command output, and how a network snapshot copes with failing sources. Preference
 * tests write a raw text under the key and read it back through CCommon, awaiting each step so the
 * read sees the write. The parsers are given fixed command output, so no network or tool is
 * needed. The snapshot test replaces the real sources with a class that fails in several ways.
 */
#include "core/CCommon.h"
#include "core/settings/DeviceSettingsModel.h"
#include "core/deviceinfo/NetworkFacts.h"
#include "core/deviceinfo/NetworkInfo.h"
#include "core/settings/SharedPreferences.h"

#include "TestUtils.h"

#include <gtest/gtest.h>

namespace {

const QString deviceKey = QStringLiteral("PrefDeviceSettings");
const QString scanInKey = QStringLiteral("PrefDeviceScanInSettings");

TEST(DeviceSettingsTest, ReadsThePreferenceOrKeepsTheCache)
{
    // Absent and empty are different: with no preference the location is 4, while an empty text or
    // "[]" gives 1, as does a null location. Flags that are missing read as false.
    const struct {
        std::optional<QString> stored;
        DeviceSettingsModel expected;
    } cases[] = {
        {std::nullopt, {4, false, false}},
        {QStringLiteral("[]"), {1, false, false}},
        {QString(), {1, false, false}},
        {QStringLiteral(R"({"defaultLocationID":7})"), {7, false, false}},
        {QStringLiteral(
             R"({"defaultLocationID":null,"fixedScanOutSource":true,"fixedScanInDestination":true})"),
         {1, true, true}},
    };
    SharedPreferences prefs;
    // Needs a cache that no earlier read has changed to other values, so it stands before the
    // loop; the absent case comes first in the table for the same reason.
    EXPECT_EQ(CCommon::deviceSettingsCache(), CCommon::deviceSettingsDefaults());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("(absent)")).toStdString());
        if (c.stored)
            TestUtils::await(prefs.setString(deviceKey, *c.stored));
        else
            TestUtils::await(prefs.remove(deviceKey));
        EXPECT_EQ(TestUtils::await(CCommon::getDeviceSettings(prefs)), c.expected);
    }
}

TEST(DeviceSettingsTest, AStoredTextOfAnotherShapeFailsTheRead)
{
    SharedPreferences prefs;
    // An empty list passes as "nothing stored" in the test above, but a list with content does
    // not, and the text "7" is not converted to a number.
    for (const char *bad : {"not json", "[1]", R"({"defaultLocationID":"7"})"}) {
        SCOPED_TRACE(bad);
        TestUtils::await(prefs.setString(deviceKey, QString::fromUtf8(bad)));
        EXPECT_ANY_THROW(TestUtils::await(CCommon::getDeviceSettings(prefs)));
    }
}

TEST(DeviceSettingsTest, ScanInSettingsNeedEveryKey)
{
    SharedPreferences prefs;
    EXPECT_EQ(TestUtils::await(CCommon::getDeviceScainInSettings(prefs)), DeviceSettingsScanInModel::empty());
    TestUtils::await(prefs.setString(scanInKey, QStringLiteral("[]")));
    EXPECT_EQ(TestUtils::await(CCommon::getDeviceScainInSettings(prefs)), DeviceSettingsScanInModel::empty());

    // Keys stand in the order toJson writes them, because the dump is compared with this text
    // below.
    const QString full = QStringLiteral(
        R"({"scaninFromlist":[{"inventoryID":3,"name":"Cooler 1","isEnabled":true,"isDefault":false}],)"
        R"("scaninFromDefaultID":3,"fixedScanInFrom":true,"scaninTolist":[],"scaninToDefaultID":0,"fixedScanInTo":false})");
    TestUtils::await(prefs.setString(scanInKey, full));
    const auto read = TestUtils::await(CCommon::getDeviceScainInSettings(prefs));
    // An assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(read.scaninFromlist.size(), 1);
    EXPECT_EQ(read.scaninFromlist[0].name, QStringLiteral("Cooler 1"));
    EXPECT_EQ(JsonUtil::dump(read.toJson()), full);

    // One key of six is not enough: unlike the device settings above, missing keys are not filled
    // with defaults.
    TestUtils::await(prefs.setString(scanInKey, QStringLiteral(R"({"scaninFromlist":[]})")));
    EXPECT_ANY_THROW(TestUtils::await(CCommon::getDeviceScainInSettings(prefs)));
}

TEST(NetworkInfoTest, FindsTheSsidLineOfNetsh)
{
    // The name contains spaces and its line ends with a carriage return, so the value has to be
    // cut at the first separator and trimmed, not split on blanks.
    const QString connected = QStringLiteral("There is 1 interface on the system:\r\n\r\n"
                                             "    Name                   : Wi-Fi\r\n"
                                             "    State                  : connected\r\n"
                                             "    SSID                   : Plant Floor 2\r\n"
                                             "    BSSID                  : aa:bb:cc:dd:ee:ff\r\n");
    EXPECT_EQ(NetworkInfo::ssidFromNetsh(connected), QStringLiteral("Plant Floor 2"));
    // BSSID contains the letters SSID, so a plain search for them would return the access point's
    // address as the network name.
    const QString bssidOnly = QStringLiteral("    BSSID                  : aa:bb:cc:dd:ee:ff\n");
    EXPECT_EQ(NetworkInfo::ssidFromNetsh(bssidOnly), std::nullopt);
    EXPECT_EQ(NetworkInfo::ssidFromNetsh(QStringLiteral("There is no wireless interface on the system.")),
              std::nullopt);
}

TEST(NetworkInfoTest, FindsTheActiveNetworkOfNmcli)
{
    // The active network is the one marked "yes", not the first listed. nmcli puts a backslash
    // before a colon inside a name, which has to be removed: Plant\:Floor becomes Plant:Floor.
    EXPECT_EQ(NetworkInfo::ssidFromNmcli(QStringLiteral("no:Guest\nyes:Plant\\:Floor\nno:Other\n")),
              QStringLiteral("Plant:Floor"));
    EXPECT_EQ(NetworkInfo::ssidFromNmcli(QStringLiteral("no:Guest\n")), std::nullopt);
}

TEST(NetworkInfoTest, TakesTheGatewayOfTheFirstDefaultRouteLine)
{
    // Contains three default routes: the first has no gateway column and must be skipped, the
    // second supplies the answer, and the persistent one comes too late to count.
    const QString routes =
        QStringLiteral("===========================================================================\r\n"
                       "IPv4 Route Table\r\n"
                       "Active Routes:\r\n"
                       "Network Destination        Netmask          Gateway       Interface  Metric\r\n"
                       "          0.0.0.0          0.0.0.0\r\n"
                       "          0.0.0.0          0.0.0.0      192.168.1.1    192.168.1.23     25\r\n"
                       "Persistent Routes:\r\n"
                       "          0.0.0.0          0.0.0.0         10.0.0.1  Default\r\n");
    const QList<std::pair<QString, std::optional<QString>>> cases{
        {routes, QStringLiteral("192.168.1.1")},
        {QStringLiteral("  0.0.0.0 0.0.0.0 On-link 10.1.1.5 281\n"), QStringLiteral("On-link")},
        {QStringLiteral("0.0.0.0 0.0.0.0\n0.0.0.0 0.0.0.0\n"), std::nullopt},
        {QStringLiteral("0.0.0.0 255.0.0.0 10.0.0.1\n"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &[output, gateway] : cases)
        EXPECT_EQ(NetworkInfo::gatewayFromRoute(output), gateway) << output.toStdString();
}

// A reading that fails or has nothing to say leaves its own fallback; the others go on.
class FailingFacts : public NetworkFacts {
public:
    std::optional<QString> connectionType() override { throw std::runtime_error("no backend"); }
    std::optional<QString> ipv4Address() override { return QStringLiteral("10.0.0.9"); }
    // Without co_return this is an ordinary function, so it throws at the call, before there is a
    // task to await. The snapshot has to guard the call as well as the awaiting.
    QCoro::Task<std::optional<QString>> commandWifiName() override { throw std::runtime_error("no netsh"); }
    // Succeeds with an empty text, which has to count as no answer just like the missing value
    // below.
    QCoro::Task<std::optional<QString>> gateway() override { co_return QString(); }
    QCoro::Task<std::optional<QString>> currentWifiName() override { co_return std::nullopt; }
};

TEST(NetworkFactsTest, EachFailingReadingKeepsItsFallback)
{
    FailingFacts facts;
    // The address is the one source that works, and it lies among the failing ones: its value in
    // the result shows that an exception elsewhere does not end the snapshot. The Wi-Fi name falls
    // back to a dash because one of its sources throws and the other has nothing.
    const NetworkSnapshot snapshot = TestUtils::await(NetworkFacts::snapshot(facts));
    EXPECT_EQ(snapshot.connectionType, QStringLiteral("Unknown"));
    EXPECT_EQ(snapshot.wifiName, QStringLiteral("—"));
    EXPECT_EQ(snapshot.ipAddress, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(snapshot.gateway, QStringLiteral("—"));
}

} // namespace
