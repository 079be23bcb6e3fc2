/*
 * Runs the device queries on the real machine, so the tests check shape and bounds rather than
 * exact values. The JSON text is parsed back to inspect it, and the address lookup gets the
 * interface list as an argument.
 */
#include "core/deviceinfo/DeviceInformation.h"
#include "core/utils/Json.h"

#include "TestUtils.h"

#include <gtest/gtest.h>

TEST(DeviceInformationTest, DeviceInfoIsCompactJsonWithTheKeysInOrder)
{
    const QString text = TestUtils::await(DeviceInformation::getDeviceInfo());
    const Json info = JsonUtil::parse(text);
    std::vector<std::string> keys;
    for (const auto &[key, value] : info.items())
        keys.push_back(key);
    // "platform" before "computerName" is not alphabetical, so this also needs Json to keep the
    // order of the text.
    EXPECT_EQ(keys, (std::vector<std::string>{"platform", "computerName", "numberOfCores",
                                              "systemMemoryInMegabytes"}));
    EXPECT_FALSE(info["platform"].get<std::string>().empty());
    EXPECT_TRUE(info["computerName"].is_string());
    EXPECT_GE(info["numberOfCores"].get<int>(), 1);
    EXPECT_GT(info["systemMemoryInMegabytes"].get<qint64>(), 0);
    // Dumping the parsed value must give the same text again, so extra whitespace or reordered
    // keys fail here.
    EXPECT_EQ(JsonUtil::dump(info), text);
}

TEST(DeviceInformationTest, AddressOnlyOnWifiOrMobileAndNeverLoopback)
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    EXPECT_EQ(DeviceInformation::firstIPv4Address(false, interfaces), std::nullopt);
    const auto address = DeviceInformation::firstIPv4Address(true, interfaces);
    // A machine without a suitable interface yields no address, which is a valid result.
    if (address) {
        const QHostAddress host(*address);
        EXPECT_EQ(host.protocol(), QAbstractSocket::IPv4Protocol);
        EXPECT_FALSE(host.isLoopback());
        EXPECT_FALSE(host.isLinkLocal());
    }
}

TEST(DeviceInformationTest, ReadsBothFacts)
{
    const DeviceFacts facts = TestUtils::await(DeviceInformation::read());
    EXPECT_EQ(JsonUtil::parse(facts.deviceInfo).size(), 4u);
    if (facts.ipAddress) {
        EXPECT_FALSE(QHostAddress(*facts.ipAddress).isNull());
    }
}
