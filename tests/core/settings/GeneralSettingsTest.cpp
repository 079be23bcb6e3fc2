/*
 * Runs the general settings against a box store under the test home. The fixture opens the box and
 * overrides the provider so that the Wi-Fi name comes from two fields which a test can change.
 * Tests act through the notifier or put raw values in the box, then look at the notifier's state,
 * the box, or CCommon, which reads the open box by itself. The notifier loads its state when first
 * read, so raw values must be written before that, or be followed by an invalidate of the
 * provider.
 */
#include "core/settings/GeneralSettings.h"
#include "core/CCommon.h"
#include "data/AppBoxes.h"
#include "lib/boxstore/BoxStore.h"

#include "TestUtils.h"

#include <gtest/gtest.h>

namespace {

class GeneralSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store = std::make_unique<BoxStore>(TestUtils::homeDir() + QStringLiteral("/support"));
        AppBoxes::registerAdapters(*store);
        box = TestUtils::await(store->openBox(AppBoxes::generalSettings));
        container.overrideProvider(generalSettingsProvider, [this](ProviderContainer &) {
            // The lambda holds the fixture pointer, so both Wi-Fi fields are read when the query
            // runs. A test may change them without building the notifier again.
            return std::make_unique<GeneralSettings>(*store, [this]() -> QCoro::Task<std::optional<QString>> {
                // The body is a coroutine because of its co_return, so this exception is kept in
                // the task and surfaces where the query is awaited.
                if (wifiFails)
                    throw std::runtime_error("no Wi-Fi service");
                co_return wifiName;
            });
        });
    }

    GeneralSettings &settings() { return container.read(generalSettingsProvider); }
    // The box as the next run sees it.
    Box &reopenedBox()
    {
        // The pointer from before the close must not be used again, so the member is replaced with
        // the newly opened box.
        TestUtils::await(store->closeBox(AppBoxes::generalSettings));
        box = TestUtils::await(store->openBox(AppBoxes::generalSettings));
        return *box;
    }

    // Declared before the container, so it is destroyed after it: the notifier was built with a
    // reference to this store.
    std::unique_ptr<BoxStore> store;
    Box *box = nullptr;
    ProviderContainer container;
    std::optional<QString> wifiName;
    bool wifiFails = false;
};

TEST_F(GeneralSettingsTest, AFreshBoxGivesTheDefaults)
{
    const GeneralSettingsModel &s = settings().state();
    EXPECT_EQ(s, GeneralSettingsModel(QString(), QStringLiteral("/MobileApi/api"), false, 900));
    EXPECT_FALSE(s.autoUrlSwitching());
    EXPECT_TRUE(s.localWifiSsid().isEmpty());
    EXPECT_TRUE(s.localEndpoint().isEmpty());
    EXPECT_TRUE(s.externalEndpoints().isEmpty());
    EXPECT_EQ(CCommon::getGeneralSettings(), CCommon::getGeneralSettingsDefaults());
    // The JSON form carries four fields only and leaves the switching rules out. Its key names
    // also differ from the box's, as in EndpointIPAddress against endpointIpAddress.
    EXPECT_EQ(
        JsonUtil::dump(s.toJson()),
        QStringLiteral(
            R"({"EndpointIPAddress":"","EndpointPath":"/MobileApi/api","IsDarkModeEnabled":false,"timeoutInSeconds":900})"));
}

TEST_F(GeneralSettingsTest, EveryChangeIsPublishedAndStoredWhole)
{
    int changes = 0;
    auto watch = container.watch(generalSettingsProvider, nullptr, [&] { ++changes; });
    GeneralSettingsModel edited = watch->state();
    edited.endpointIpAddress = QStringLiteral("plant.example.com");
    edited.timeoutInSeconds = 120;
    watch->updateSettings(edited);
    watch->toggleAutoUrlSwitching();
    watch->updateLocalWifiSsid(QStringLiteral("PlantWiFi"));
    watch->updateLocalEndpoint(QStringLiteral("10.0.0.5"));
    watch->addExternalEndpoint(QStringLiteral("https://a.example.com/"));
    // Duplicates are accepted: the list now has two equal entries, and removing index 0 leaves the
    // other one.
    watch->addExternalEndpoint(QStringLiteral("https://a.example.com/"));
    watch->removeExternalEndpoint(0);
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress,
              QStringLiteral("plant.example.com")); // at once

    Box &stored = reopenedBox();
    EXPECT_EQ(stored.get("endpointIpAddress").toString(), QStringLiteral("plant.example.com"));
    EXPECT_EQ(stored.get("timeoutInSeconds").toLongLong(), 120);
    EXPECT_EQ(stored.get("autoUrlSwitching"), QVariant(true));
    EXPECT_EQ(stored.get("localWifiSsid").toString(), QStringLiteral("PlantWiFi"));
    EXPECT_EQ(stored.get("localEndpoint").toString(), QStringLiteral("10.0.0.5"));
    // The list is kept as JSON text in a single string value.
    EXPECT_EQ(stored.get("externalEndpoints").toString(), QStringLiteral(R"(["https://a.example.com/"])"));

    // Forces the state to be loaded again from the reopened box, so the values below cannot be
    // left over in memory.
    container.invalidate(generalSettingsProvider);
    EXPECT_EQ(watch->state().externalEndpoints(), QStringList{QStringLiteral("https://a.example.com/")});
    EXPECT_EQ(watch->state().localWifiSsid(), QStringLiteral("PlantWiFi"));
}

TEST_F(GeneralSettingsTest, ReorderCountsTheDropPositionBeforeTakingTheEntryOut)
{
    // The target index refers to the list before removal, so a move down loses one. For 0 -> 3,
    // taking out a leaves b, c, and a goes in at 3 - 1 = 2. For 0 -> 1 it goes back to 0 and
    // nothing changes.
    const struct {
        int from, to;
        QStringList expected;
    } cases[] = {
        {0, 3, {"b", "c", "a"}}, {2, 0, {"c", "a", "b"}}, {0, 1, {"a", "b", "c"}},
        {1, 0, {"b", "a", "c"}}, {0, 2, {"b", "a", "c"}}, {1, 3, {"a", "c", "b"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        settings().updateSettings(settings().state().copyWith({}, QStringList{"a", "b", "c"}));
        settings().reorderExternalEndpoints(c.from, c.to);
        EXPECT_EQ(settings().state().externalEndpoints(), c.expected);
    }
}

TEST_F(GeneralSettingsTest, GatewayUrlFollowsTheSwitchingRules)
{
    const struct {
        const char *what;
        bool autoSwitching;
        std::optional<QString> wifi;
        bool wifiFails;
        QString localWifi;
        QString localEndpoint;
        QStringList external;
        QString expected;
    } cases[] = {
        {"off: the stored address",
         false,
         QStringLiteral("Plant"),
         false,
         "Plant",
         "10.0.0.5",
         {"https://ext.example.com"},
         "https://main.example.com/MobileApi/api/DAService/PostData"},
        {"quoted name matches",
         true,
         QStringLiteral("\"Plant\""),
         false,
         "Plant",
         "10.0.0.5",
         {},
         "https://10.0.0.5/MobileApi/api/DAService/PostData"},
        {"no local endpoint: first external URL without its final slash",
         true,
         QStringLiteral("Plant"),
         false,
         "Plant",
         "",
         {"https://ext.example.com/", "https://other.example.com"},
         "https://ext.example.com/DAService/PostData"},
        {"letter case differs",
         true,
         QStringLiteral("plant"),
         false,
         "Plant",
         "10.0.0.5",
         {"http://ext.example.com"},
         "http://ext.example.com/DAService/PostData"},
        {"not on Wi-Fi, no external list",
         true,
         std::nullopt,
         false,
         "Plant",
         "10.0.0.5",
         {},
         "https://main.example.com/MobileApi/api/DAService/PostData"},
        {"Wi-Fi query fails",
         true,
         std::nullopt,
         true,
         "Plant",
         "10.0.0.5",
         {"ext.example.com"},
         "https://ext.example.com/MobileApi/api/DAService/PostData"},
        {"empty names never match",
         true,
         QString(),
         false,
         "",
         "10.0.0.5",
         {},
         "https://main.example.com/MobileApi/api/DAService/PostData"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        wifiName = c.wifi;
        wifiFails = c.wifiFails;
        // Replaces the whole model, so nothing from the row before can decide this one.
        settings().updateSettings(
            GeneralSettingsModel(QStringLiteral("main.example.com"), QStringLiteral("/MobileApi/api"), false,
                                 900, c.autoSwitching, c.localWifi, c.localEndpoint, c.external));
        EXPECT_EQ(TestUtils::await(settings().getDAServiceURL()), c.expected);
    }
}

TEST_F(GeneralSettingsTest, AnUnreadableEndpointListReadsAsEmptyAndIsRewritten)
{
    // Broken JSON, an object instead of an array, and an array with a number in it. In the last,
    // one bad element discards the good "ok" as well.
    for (const char *stored : {"not json", "{\"a\":1}", "[\"ok\", 5]"}) {
        SCOPED_TRACE(stored);
        TestUtils::await(box->put("externalEndpoints", QString::fromUtf8(stored)));
        container.invalidate(generalSettingsProvider);
        EXPECT_TRUE(settings().state().externalEndpoints().isEmpty());
        // A change writes the whole model, so a toggle that has nothing to do with the list still
        // replaces the unreadable text.
        settings().toggleAutoUrlSwitching();
        EXPECT_EQ(box->get("externalEndpoints").toString(), QStringLiteral("[]"));
    }
}

TEST_F(GeneralSettingsTest, AValueOfAnotherTypeReadsAsItsDefaultAndKeepsTheOthers)
{
    // The integer 1 is not taken as true. The write comes before the first settings() call, which
    // loads the state.
    TestUtils::await(
        box->putAll({{"endpointIpAddress", QStringLiteral("plant.example.com")}, {"autoUrlSwitching", 1}}));
    EXPECT_EQ(settings().state().endpointIpAddress, QStringLiteral("plant.example.com"));
    EXPECT_FALSE(settings().state().autoUrlSwitching());
}

TEST_F(GeneralSettingsTest, ReadersIgnoreTheStoredSwitchingRules)
{
    TestUtils::await(box->putAll({{"endpointIpAddress", QStringLiteral("h")},
                                  {"isDarkModeEnabled", true},
                                  {"autoUrlSwitching", true},
                                  {"externalEndpoints", QStringLiteral(R"(["x"])")}}));
    const GeneralSettingsModel read = CCommon::getGeneralSettings();
    // The dark mode flag and address come from the box, path and timeout from the defaults, and
    // the switching fields stay at their defaults despite being stored.
    EXPECT_EQ(read, GeneralSettingsModel(QStringLiteral("h"), QStringLiteral("/MobileApi/api"), true, 900));
}

TEST_F(GeneralSettingsTest, IdleTimeoutFallsBackTo300)
{
    // Only a positive integer is accepted. The text "60", a null value and 1.5 are not converted,
    // so they give 300 just as 0 and -5 do.
    const struct {
        QVariant stored;
        int expected;
    } cases[] = {{0, 300}, {-5, 300}, {60, 60}, {QStringLiteral("60"), 300}, {QVariant(), 300}, {1.5, 300}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        TestUtils::await(box->put("timeoutInSeconds", c.stored));
        EXPECT_EQ(CCommon::devicetimeOut(), c.expected);
    }
    // A missing key is not the same as a stored null: it gives the settings' default of 900, not
    // the fallback of 300.
    TestUtils::await(box->deleteKey("timeoutInSeconds"));
    EXPECT_EQ(CCommon::devicetimeOut(), 900);
    TestUtils::await(store->closeBox(AppBoxes::generalSettings));
    // With the box closed the timeout still has an answer, while reading the full settings throws.
    EXPECT_EQ(CCommon::devicetimeOut(), 300);
    EXPECT_THROW(CCommon::getGeneralSettings(), BoxError);
}

} // namespace
