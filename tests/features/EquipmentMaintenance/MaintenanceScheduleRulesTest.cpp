// What the Maintenance tab's work-order page checks and sends, without a window.

#include "features/EquipmentMaintenance/Model/MaintenanceScheduleRules.h"
#include "core/utils/Json.h"

#include <gtest/gtest.h>

namespace Maint = MaintenanceScheduleRules;

// Checks the rules as plain functions, with no page or server involved. The field checks take the
// typed text and return an optional message, where nullopt means accepted. record() then turns the
// text fields, the user's name and a given moment into a work order, so passing a fixed moment
// makes its JSON repeatable.
TEST(MaintenanceScheduleRules, NumbersMustBeWholeAndTheEquipmentIdNotZero)
{
    struct Case {
        QString text;
        bool equipmentIdPasses;
        bool numberPasses;
    };
    // Both checks want digits with an optional sign, and spaces around them are ignored. "0" and
    // "-0" are whole numbers but no equipment ID. "4.0" and "1e3" are refused although their
    // values are whole, and the twenty nines do not fit a 64-bit integer.
    const Case cases[] = {
        {"4", true, true},
        {"-4", true, true},
        {" 17 ", true, true},
        {"+3", true, true},
        {"0", false, true},
        {"-0", false, true},
        {"", false, false},
        {"  ", false, false},
        {"12.50", false, false},
        {"4.0", false, false},
        {"ten", false, false},
        {"1e3", false, false},
        {"99999999999999999999", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Maint::equipmentIdError(c.text),
                  c.equipmentIdPasses ? std::nullopt
                                      : std::optional(QStringLiteral("Enter a valid Equipment ID")));
        EXPECT_EQ(Maint::wholeNumberError(c.text),
                  c.numberPasses ? std::nullopt : std::optional(QStringLiteral("Enter a valid number")));
    }
}

TEST(MaintenanceScheduleRules, OnlyAnEmptyNumberOrIssueIsRefused)
{
    // A single space is accepted here, unlike in the number fields: these two checks refuse only a
    // text of length zero.
    for (const QString &text : {QStringLiteral(" "), QStringLiteral("x")}) {
        EXPECT_EQ(Maint::workOrderNumberError(text), std::nullopt);
        EXPECT_EQ(Maint::issueError(text), std::nullopt);
    }
    EXPECT_EQ(Maint::workOrderNumberError({}), QStringLiteral("Enter WO number"));
    EXPECT_EQ(Maint::issueError({}), QStringLiteral("Enter issue description"));
}

TEST(MaintenanceScheduleRules, TheRecordIsABlankWorkOrderWithThePagesValues)
{
    // The 125 milliseconds are there to show that the record keeps them: they come back as ".125"
    // in created_date and actual_start.
    const QDateTime now(QDate(2026, 3, 9), QTime(14, 5, 30, 125));
    const QDateTime start = Maint::pickedStart(QDate(2026, 3, 12));
    EXPECT_EQ(start, QDateTime(QDate(2026, 3, 12), QTime(0, 0)));
    // The spaces around the number and after the issue must survive into the record, while "-4",
    // "250" and "45" must turn into JSON numbers.
    const Maint::Fields fields{.workOrderNumber = " WO-17 ",
                               .equipmentId = "-4",
                               .issueDescription = "Belt\nslips ",
                               .assignedTo = "",
                               .scheduledStart = start,
                               .estimatedCost = "250",
                               .downtimeMinutes = "45",
                               .requiresFollowup = true};
    // Comparing the whole text also pins the order of the keys and the difference between null and
    // "": root_cause is null, but the empty assigned_to stays "".
    EXPECT_EQ(
        JsonUtil::dump(Maint::record(fields, "", now).toJson()),
        QStringLiteral(
            R"({"id":0,"work_order_number":" WO-17 ","equipment_id":-4,"location_id":0,"location_name":"",)"
            R"("room_id":0,"room_name":"","sections_json":"[]","maintenance_plan_id":0,"request_type_id":"1",)"
            R"("request_type_name":"","priority_id":1,"priority_name":"","status":"Open",)"
            R"("issue_description":"Belt\nslips ","root_cause":null,"corrective_action":null,"requested_by":"",)"
            R"("assigned_to":"","created_date":"2026-03-09T14:05:30.125",)"
            R"("scheduled_start":"2026-03-12T00:00:00.000","actual_start":"2026-03-09T14:05:30.125",)"
            R"("actual_end":null,"estimated_cost":250,"actual_cost":null,"downtime_minutes":45,)"
            R"("requires_followup":true,"closed_by":null,"closed_date":null,"created_by_id":0,"created_by":""})"));
    EXPECT_EQ(Maint::record(fields, "Marta Kovac", now).requestedBy, QStringLiteral("Marta Kovac"));
}
