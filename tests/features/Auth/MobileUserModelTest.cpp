/*
 * Checks how a user row is read from JSON and written back, and that one bad row makes the whole
 * list read throw. The cases start from the same good row, and the parameterised suite spoils one
 * field of it at a time.
 */
#include "features/Auth/Model/MobileUserModel.h"

#include <gtest/gtest.h>

namespace {

Json sampleRow()
{
    return Json::parse(R"({"ID":12,"EmployeeID":"0042","FirstName":"Ana","LastName":"Ruiz",
        "CreatedDate":"2024-03-05T14:07:09.123","CreatedBy":"admin","IsEnabled":true,"ProfileCode":"FUL"})");
}

TEST(MobileUserModelTest, ReadsARowAndWritesTheEmployeeIdAsANumber)
{
    const MobileUserModel user = MobileUserModel::fromJson(sampleRow());
    EXPECT_EQ(user.ID, 12);
    // The text "0042" is read as the number 42, so its leading zeros are gone when the row is
    // written.
    EXPECT_EQ(user.EmployeeID, 42);
    EXPECT_EQ(user.CreatedDate, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123)));
    EXPECT_TRUE(user.IsEnabled);
    // Compared as text, so key order and the three millisecond digits count too.
    EXPECT_EQ(
        JsonUtil::dump(user.toJson()),
        QStringLiteral(R"({"ID":12,"EmployeeID":42,"FirstName":"Ana","LastName":"Ruiz",)"
                       R"("CreatedDate":"2024-03-05T14:07:09.123","CreatedBy":"admin","IsEnabled":true,)"
                       R"("ProfileCode":"FUL"})"));
}

struct BadRow {
    const char *name;
    std::function<void(Json &)> spoil;
    // gtest finds this by argument-dependent lookup and prints the row's name instead of its raw
    // bytes.
    friend void PrintTo(const BadRow &row, std::ostream *os) { *os << row.name; }
};

class MobileUserModelBadRowTest : public ::testing::TestWithParam<BadRow> {};

TEST_P(MobileUserModelBadRowTest, MakesTheListRead)
{
    Json list = Json::array({sampleRow(), sampleRow()});
    // The first row stays good, so a reader that returned the rows before the bad one would fail
    // here.
    GetParam().spoil(list[1]);
    EXPECT_THROW(MobileUserModel::fromJsonList(list), JsonUtil::JsonReadError);
}

// The names become test names, so they must be unique and hold no spaces. A numeric EmployeeID is
// refused on reading although toJson() writes one.
INSTANTIATE_TEST_SUITE_P(
    Rows, MobileUserModelBadRowTest,
    ::testing::Values(BadRow{"EmployeeIdWithALetter", [](Json &r) { r["EmployeeID"] = "12a"; }},
                      BadRow{"EmployeeIdAsNumber", [](Json &r) { r["EmployeeID"] = 12; }},
                      BadRow{"NoCreatedDate", [](Json &r) { r.erase("CreatedDate"); }},
                      BadRow{"CreatedDateNotADate", [](Json &r) { r["CreatedDate"] = "yesterday"; }},
                      BadRow{"NullFirstName", [](Json &r) { r["FirstName"] = nullptr; }},
                      BadRow{"IdAsText", [](Json &r) { r["ID"] = "12"; }},
                      BadRow{"EnabledAsNumber", [](Json &r) { r["IsEnabled"] = 1; }},
                      BadRow{"NoProfileCode", [](Json &r) { r.erase("ProfileCode"); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MobileUserModelTest, ReadsAListInArrayOrder)
{
    Json second = sampleRow();
    second["ID"] = 13;
    const auto users = MobileUserModel::fromJsonList(Json::array({sampleRow(), second}));
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].ID, 12);
    EXPECT_EQ(users[1].ID, 13);
}

} // namespace
