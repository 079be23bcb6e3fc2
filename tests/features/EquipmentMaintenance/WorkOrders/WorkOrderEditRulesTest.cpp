// What the work-order edit form opens with and what it sends back: stored choices kept, emptied fields
// cleared, costs read, sections renumbered.

#include "features/EquipmentMaintenance/State/WorkOrderEditRules.h"

#include <gtest/gtest.h>

namespace {

// Gives each test one base record and lets it override single keys. The overrides go into the JSON
// before EMWorkOrderModel::fromJson reads it, so a null, a number in a text field or an unreadable
// id takes the same path as stored data. Keys that are not overridden keep the values below, such
// as type id "3" and priority id 3.
EMWorkOrderModel storedOrder(Json changes = Json::object())
{
    Json json{{"id", 9},
              {"work_order_number", "WO-9"},
              {"request_type_id", "3"},
              {"request_type_name", "Predictive"},
              {"priority_id", 3},
              {"priority_name", "High"},
              {"status", "Open"},
              {"root_cause", "Worn seal"},
              {"corrective_action", "Seal swapped"},
              {"actual_cost", 40.5},
              {"closed_by", "Lena Hart"},
              {"scheduled_start", "2026-03-04T09:00:00.000"},
              {"actual_start", "2026-03-05T10:00:00.000"}};
    json.update(changes);
    return EMWorkOrderModel::fromJson(json);
}

} // namespace

TEST(WorkOrderEditRulesTest, TheFormOpensWithTheTypeByIdAndStoredChoicesKept)
{
    // The type follows request_type_id, not the stored name: id "4" with the name "Corrective"
    // opens as "Emergency", and the unreadable id "x" opens as "Corrective" although the name says
    // "Emergency". The three counts show when a stored value joins the choices: type id "2" raises
    // the types from 3 to 4, "Urgent" the priorities from 4 to 5, "Cancelled" the statuses from 5
    // to 6. Other letter case adds nothing, and empty texts open as "Medium" and "Open".
    const struct {
        const char *what;
        Json changes;
        const char *type;
        const char *priority;
        const char *status;
        qsizetype typeChoices;
        qsizetype priorityChoices;
        qsizetype statusChoices;
    } cases[] = {
        {"as stored", Json::object(), "Predictive", "High", "Open", 3, 4, 5},
        {"preventive",
         {{"request_type_id", "2"}, {"request_type_name", "preventive"}},
         "Preventive",
         "High",
         "Open",
         4,
         4,
         5},
        {"a name the id contradicts",
         {{"request_type_id", "4"}, {"request_type_name", "Corrective"}},
         "Emergency",
         "High",
         "Open",
         3,
         4,
         5},
        {"an unreadable id",
         {{"request_type_id", "x"}, {"request_type_name", "Emergency"}},
         "Corrective",
         "High",
         "Open",
         3,
         4,
         5},
        {"other letters",
         {{"priority_name", "hIGH"}, {"status", "in progress"}},
         "Predictive",
         "High",
         "In Progress",
         3,
         4,
         5},
        {"outside the lists",
         {{"priority_name", "Urgent"}, {"status", "Cancelled"}},
         "Predictive",
         "Urgent",
         "Cancelled",
         3,
         5,
         6},
        {"empty", {{"priority_name", ""}, {"status", ""}}, "Predictive", "Medium", "Open", 3, 4, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const EMWorkOrderModel order = storedOrder(c.changes);
        const WorkOrderEditRules::Fields fields = WorkOrderEditRules::opened(order);
        EXPECT_EQ(fields.requestType, c.type);
        EXPECT_EQ(fields.priority, c.priority);
        EXPECT_EQ(fields.status, c.status);
        EXPECT_EQ(WorkOrderEditRules::requestTypeChoices(order).size(), c.typeChoices);
        EXPECT_EQ(WorkOrderEditRules::priorityChoices(order).size(), c.priorityChoices);
        EXPECT_EQ(WorkOrderEditRules::statusChoices(order).size(), c.statusChoices);
        // The opened text must be one of the entries offered, or a drop-down could not select it.
        // For "hIGH" this means opening with the list's own spelling, "High".
        EXPECT_TRUE(WorkOrderEditRules::priorityChoices(order).contains(fields.priority));
        EXPECT_TRUE(WorkOrderEditRules::statusChoices(order).contains(fields.status));
        EXPECT_TRUE(WorkOrderEditRules::requestTypeChoices(order).contains(fields.requestType));
    }
}

TEST(WorkOrderEditRulesTest, StoredTextsAndCostsOpenAsText)
{
    // A null text has to open as an empty string and the number 12 as the text "12". The base
    // record has no actual_end, so that date opens without a value.
    const WorkOrderEditRules::Fields fields =
        WorkOrderEditRules::opened(storedOrder({{"corrective_action", nullptr}, {"closed_by", 12}}));
    EXPECT_EQ(fields.rootCause, "Worn seal");
    EXPECT_EQ(fields.correctiveAction, "");
    EXPECT_EQ(fields.closedBy, "12");
    EXPECT_EQ(fields.actualCost, "40.5");
    EXPECT_EQ(WorkOrderEditRules::opened(storedOrder({{"actual_cost", nullptr}})).actualCost, "");
    EXPECT_FALSE(fields.actualEnd.has_value());
}

TEST(WorkOrderEditRulesTest, AnActualCostIsEmptyOrADecimalNumber)
{
    // Blank text is valid because the cost is optional. "1,5" fails since a point is the decimal
    // separator here, and "inf" and "nan" are listed because floating-point parsers commonly
    // accept them as numbers.
    const struct {
        const char *text;
        bool valid;
    } cases[] = {{"", true},     {"   ", true},  {"12.5", true}, {" 7 ", true},  {"-3", true},
                 {"abc", false}, {"1,5", false}, {"inf", false}, {"nan", false}, {"12.5$", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WorkOrderEditRules::actualCostError(QString::fromLatin1(c.text)).has_value(), !c.valid);
        if (!c.valid) {
            EXPECT_EQ(*WorkOrderEditRules::actualCostError(QString::fromLatin1(c.text)),
                      "Enter a valid number");
        }
    }
}

TEST(WorkOrderEditRulesTest, TheRecordSentClearsEmptiedFieldsAndKeepsStoredChoices)
{
    // Neither "Urgent" with id 9 nor "Cancelled" is in the standard lists, so finding them in the
    // sent record proves that the stored values were carried over and not looked up or replaced.
    const EMWorkOrderModel order =
        storedOrder({{"priority_name", "Urgent"}, {"priority_id", 9}, {"status", "Cancelled"}});
    WorkOrderEditRules::Fields fields = WorkOrderEditRules::opened(order);
    fields.rootCause = QStringLiteral("  Bent shaft  ");
    fields.correctiveAction = QStringLiteral("   ");
    fields.closedBy.clear();
    fields.actualCost = QStringLiteral(" 12.5 ");
    fields.estimatedCost = QStringLiteral("-5");
    const Json sent = WorkOrderEditRules::applied(order, fields).toJson();
    EXPECT_EQ(sent["root_cause"], "Bent shaft");
    EXPECT_EQ(sent["corrective_action"], nullptr);
    EXPECT_EQ(sent["closed_by"], nullptr);
    // Comparing the dumped text pins how the number is written into the JSON, not just its value.
    EXPECT_EQ(JsonUtil::dump(sent["actual_cost"]), "12.5");
    EXPECT_EQ(sent["estimated_cost"], -5);
    EXPECT_EQ(sent["priority_name"], "Urgent");
    EXPECT_EQ(sent["priority_id"], 9);
    EXPECT_EQ(sent["status"], "Cancelled");
    EXPECT_EQ(sent["request_type_id"], "3");
    EXPECT_EQ(sent["actual_end"], nullptr);

    // The earlier edits are still in fields, so this second record differs by the next three
    // changes alone. Now that the priority is no longer the stored one, its id comes from the
    // choice: "Critical" sends 4 in place of the stored 9.
    fields.priority = QStringLiteral("Critical");
    fields.actualCost.clear();
    // A date with the time 00:00 is still a set value and is sent with its zero time and
    // milliseconds, unlike the unset date above, which goes out as null.
    fields.actualEnd = QDateTime(QDate(2026, 3, 6), QTime(0, 0));
    const Json changed = WorkOrderEditRules::applied(order, fields).toJson();
    EXPECT_EQ(changed["priority_id"], 4);
    EXPECT_EQ(changed["actual_cost"], nullptr);
    EXPECT_EQ(changed["actual_end"], "2026-03-06T00:00:00.000");
}

TEST(WorkOrderEditRulesTest, SectionsAreSentNumberedInListOrder)
{
    EMWorkOrderModel order = storedOrder();
    WorkOrderEditRules::Fields fields = WorkOrderEditRules::opened(order);
    // The stored numbers neither start at 1 nor rise, so they can't pass by chance. The position
    // decides: the section stored as 7 comes first and is sent as 1.
    for (const int stored : {7, 2, 5})
        fields.sections << EmPMSectionModel{.type = QStringLiteral("text"), .sequence = stored};
    const EMWorkOrderModel sent = WorkOrderEditRules::applied(order, fields);
    // The loop indexes three sections, so a different count has to end the test here.
    ASSERT_EQ(sent.sections.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sent.sections[i].sequence, i + 1);
}
