/*
 * Writes small files into a directory under the test home and loads them, checking which become
 * tables, that a table keeps its content and can be changed in place, and that a broken file makes
 * the load throw. The last test loads the directory compiled in as GATEWAY_SIM_DATA_DIR.
 */
#include "SampleData.h"
#include "TestUtils.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &data)
{
    // A failed ASSERT returns from this helper only; the calling test runs on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class SampleDataTest : public ::testing::Test {
protected:
    void SetUp() override { QDir().mkpath(dir); }
    const QString dir = TestUtils::homeDir() + QStringLiteral("/data-files");
    SampleData data;
};

TEST_F(SampleDataTest, EachJsonFileIsATableNamedAfterIt)
{
    writeFile(dir + QStringLiteral("/equipment.json"), R"([{"ID":1,"Weight":2.0}])");
    writeFile(dir + QStringLiteral("/holidays.json"), R"({"rows":[]})");
    writeFile(dir + QStringLiteral("/notes.txt"), "not a table");

    data.load(dir);

    EXPECT_EQ(data.tableNames(), (QStringList{QStringLiteral("equipment"), QStringLiteral("holidays")}));
    // The weight must come back as 2.0, not 2, so the number's written form survives the load.
    EXPECT_EQ(JsonUtil::dump(data.table(QStringLiteral("equipment"))),
              QStringLiteral(R"([{"ID":1,"Weight":2.0}])"));
    // Appends through what `table` returns; the next call must see 2 rows.
    data.table(QStringLiteral("equipment")).push_back(Json::object({{"ID", 2}}));
    EXPECT_EQ(data.table(QStringLiteral("equipment")).size(), 2u);
}

TEST_F(SampleDataTest, FileThatIsNotJsonStopsTheLoadNamingIt)
{
    writeFile(dir + QStringLiteral("/broken.json"), "{\"ID\":");
    try {
        data.load(dir);
        FAIL() << "load accepted a broken file";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos);
    }
}

TEST_F(SampleDataTest, ShippedSampleDataLoads)
{
    EXPECT_NO_THROW(data.load(QStringLiteral(GATEWAY_SIM_DATA_DIR)));
}

} // namespace
