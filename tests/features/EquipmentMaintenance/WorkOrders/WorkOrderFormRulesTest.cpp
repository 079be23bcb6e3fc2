// The choices and checks the work-order forms share.

#include "features/EquipmentMaintenance/State/WorkOrderFormRules.h"

#include <gtest/gtest.h>

namespace {

using namespace WorkOrderFormRules;

TEST(WorkOrderFormRulesTest, ChoicesLeavePreventiveToTheSchedules)
{
    // "Preventive" is left out here, and the edit form adds it for an order that already has that
    // type.
    EXPECT_EQ(requestTypeChoices(), QStringList({"Corrective", "Predictive", "Emergency"}));
    EXPECT_EQ(priorityChoices(), QStringList({"Low", "Medium", "High", "Critical"}));
    EXPECT_EQ(statusChoices(), QStringList({"Open", "In Progress", "On Hold", "Completed", "Closed"}));
}

TEST(WorkOrderFormRulesTest, CostsAndDowntimeTakeWholeNumbersOnly)
{
    // An empty read stands for refused input. The same value drives both checks below, so
    // readWholeNumber and wholeNumberError must agree on every text. The last case is above the
    // qint64 maximum of 9223372036854775807 and must be refused, not wrapped or cut.
    struct Case {
        QString text;
        std::optional<qint64> read;
    };
    const Case cases[] = {{"0", 0},           {"-5", -5},          {" 42 ", 42},          {"+7", 7},
                          {"12.50", {}},      {"", {}},            {"   ", {}},           {"12a", {}},
                          {"abc", {}},        {"1 2", {}},         {"99999999999999999999", {}}};
    for (const Case &c : cases) {
        EXPECT_EQ(readWholeNumber(c.text), c.read) << c.text.toStdString();
        EXPECT_EQ(wholeNumberError(c.text), c.read ? std::nullopt : std::optional(QString("Enter a valid number")))
            << c.text.toStdString();
    }
}

TEST(WorkOrderFormRulesTest, RequiredTextsRefuseBlanks)
{
    // Line breaks count as blank too. A message means refusal and std::nullopt means the text is
    // accepted.
    EXPECT_EQ(issueError("  \n "), QString("Please describe the issue"));
    EXPECT_EQ(issueError(" Leak "), std::nullopt);
    EXPECT_EQ(requiredError(""), QString("Required"));
    EXPECT_EQ(requiredError("  "), QString("Required"));
    EXPECT_EQ(requiredError("Ann"), std::nullopt);
}

TEST(WorkOrderFormRulesTest, OptionalTextsAreTrimmedOrNull)
{
    // Blank text becomes JSON null and not an empty string, while other text loses its outer
    // spaces.
    EXPECT_EQ(trimmedOrNull(""), Json(nullptr));
    EXPECT_EQ(trimmedOrNull("  \t "), Json(nullptr));
    EXPECT_EQ(trimmedOrNull("  worn belt "), Json("worn belt"));
}

} // namespace
