#include "core/CCommon.h"
#include "core/settings/DeviceSettingsModel.h"
#include "core/settings/NetworkInfo.h"
#include "core/settings/SharedPreferences.h"

#include "TestUtils.h"

#include <gtest/gtest.h>

namespace {

const QString deviceKey = QStringLiteral("PrefDeviceSettings");
const QString scanInKey = QStringLiteral("PrefDeviceScanInSettings");

TEST(DeviceSettingsTest, ReadsThePreferenceOrKeepsTheCache)
{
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

    const QString full = QStringLiteral(
        R"({"scaninFromlist":[{"inventoryID":3,"name":"Cooler 1","isEnabled":true,"isDefault":false}],)"
        R"("scaninFromDefaultID":3,"fixedScanInFrom":true,"scaninTolist":[],"scaninToDefaultID":0,"fixedScanInTo":false})");
    TestUtils::await(prefs.setString(scanInKey, full));
    const auto read = TestUtils::await(CCommon::getDeviceScainInSettings(prefs));
    ASSERT_EQ(read.scaninFromlist.size(), 1);
    EXPECT_EQ(read.scaninFromlist[0].name, QStringLiteral("Cooler 1"));
    EXPECT_EQ(JsonUtil::dump(read.toJson()), full);

    TestUtils::await(prefs.setString(scanInKey, QStringLiteral(R"({"scaninFromlist":[]})")));
    EXPECT_ANY_THROW(TestUtils::await(CCommon::getDeviceScainInSettings(prefs)));
}

TEST(NetworkInfoTest, FindsTheSsidLineOfNetsh)
{
    const QString connected = QStringLiteral("There is 1 interface on the system:\r\n\r\n"
                                             "    Name                   : Wi-Fi\r\n"
                                             "    State                  : connected\r\n"
                                             "    SSID                   : Plant Floor 2\r\n"
                                             "    BSSID                  : aa:bb:cc:dd:ee:ff\r\n");
    EXPECT_EQ(NetworkInfo::ssidFromNetsh(connected), QStringLiteral("Plant Floor 2"));
    const QString bssidOnly = QStringLiteral("    BSSID                  : aa:bb:cc:dd:ee:ff\n");
    EXPECT_EQ(NetworkInfo::ssidFromNetsh(bssidOnly), std::nullopt);
    EXPECT_EQ(NetworkInfo::ssidFromNetsh(QStringLiteral("There is no wireless interface on the system.")),
              std::nullopt);
}

TEST(NetworkInfoTest, FindsTheActiveNetworkOfNmcli)
{
    EXPECT_EQ(NetworkInfo::ssidFromNmcli(QStringLiteral("no:Guest\nyes:Plant\\:Floor\nno:Other\n")),
              QStringLiteral("Plant:Floor"));
    EXPECT_EQ(NetworkInfo::ssidFromNmcli(QStringLiteral("no:Guest\n")), std::nullopt);
}

} // namespace
