// The work-order create form as a user meets it: opened from the list and from the equipment, location and
// room panels, filled through its fields, checked, and saved over HTTPS to the stand-in, which receives the
// record byte for byte; a save shows the work-order list whoever opened the form.

#include "../EmFormScreenFixture.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderCreate.h"
#include "lib/ui/MessageBarHost.h"

#include <QCheckBox>

using TestUtils::waitUntil;

namespace {

const QString insertProcedure = QStringLiteral("dbo.sp_mb_em_work_order_insert");
const QString roomsProcedure = QStringLiteral("dbo.sp_mb_em_room_dropdown_select");
const QString equipmentProcedure = QStringLiteral("dbo.sp_em_Equipment_List_Select");
const QString locationsProcedure = QStringLiteral("dbo.sp_mb_em_location_dropdown_select");
// The two moments share a day and differ in time, so only a comparison of the full timestamp tells
// the opening from the save.
const QDateTime opened{QDate(2026, 3, 10), QTime(14, 25, 30)};
const QDateTime savedAt{QDate(2026, 3, 10), QTime(15, 40, 5, 250)};
// The room request carries the location id as text, while the equipment request below carries the
// room as a number. The comparisons are strict about that difference.
const Json mainPlantRooms{{"ID", "1"}};

// The equipment list is asked for page by page; this is the request for the first page of up to
// 100 rows of one room.
Json equipmentOfRoom(int room)
{
    return Json{{"paging_page", 1}, {"paging_limit", 100}, {"selectedRoom", room}};
}

class WorkOrderCreateScreen : public EmFormScreenFixture {
protected:
    void SetUp() override
    {
        EmFormScreenFixture::SetUp();
        // Pinned before any form is opened, because the form takes its scheduled start from the
        // clock as it opens.
        container.read(runClockProvider).pin(opened);
        signIn();
    }

    EmWorkOrderCreate *openForm(const Pages::EmWorkOrderCreate &page)
    {
        EmWorkOrderCreate *form = open<EmWorkOrderCreate>(AppPage::of(page));
        waitForMoves();
        return form;
    }
    // Location, room, equipment: the same order in which a case lists its expected looks, as the
    // two are compared as whole lists.
    QStringList looks()
    {
        return {contextLook("contextLocation"), contextLook("contextRoom"), contextLook("contextEquipment")};
    }
    // Fills only what a new form lacks. The requester is already filled with the signed-in user,
    // and the cost and downtime open with values that pass the checks.
    void fillRequired()
    {
        typeText("issueField", QStringLiteral("Conveyor belt slipping"));
        typeInto("assignedToField", QStringLiteral("Ivo Petrov"));
    }
    void save() { click(QStringLiteral("saveWorkOrderButton")); }
    // The room or equipment requests since `before` for a chosen place (the lists' own first loads ask for
    // none).
    QList<Json> placeRequests(const QString &procedure, qsizetype before) const
    {
        // Skipping the first `before` requests leaves out those of earlier rounds. Of the rest, an
        // ID of "0" or a request with neither key is a general load and is dropped: {"ID":"0"}
        // goes, {"ID":"1"} and {"selectedRoom":3} stay.
        QList<Json> asked;
        for (const Json &request : sim.argumentsOf(procedure).mid(before))
            if (request.value("ID", "") != "0" &&
                (request.contains("ID") || request.contains("selectedRoom")))
                asked << request;
        return asked;
    }
    int inserts() const { return int(sim.argumentsOf(insertProcedure).size()); }
    Json sent() const { return sim.argumentsOf(insertProcedure).last(); }
};

TEST_F(WorkOrderCreateScreen, EachOpenerShowsItsPlaceAndTheSaveShowsTheList)
{
    // A case names the place the opener hands over, how the three selectors look once loaded,
    // which requests that takes, what the user then picks, and the part of the saved record that
    // follows from it all.
    const struct {
        const char *opener;
        Pages::EmWorkOrderCreate page;
        QStringList loaded;
        QList<Json> roomRequests;
        QList<Json> equipmentRequests;
        // Drop-downs and the entries the user chooses in them.
        QList<std::pair<const char *, QString>> choices;
        // A piece of the record's JSON text, from equipment_id to room_name. It must keep the
        // trailing comma, because it is joined between two fixed pieces below.
        QString place;
    } cases[] = {
        {"work-order list, a location alone",
         {},
         {"Select location *: Main Plant, Cold Storage, Retail Store North, Retail Store South, Main Plant",
          "Select a location first", "Select a room first"},
         {},
         {},
         {{"contextLocation_dropdown", "Cold Storage"}},
         R"("equipment_id":0,"location_id":2,"location_name":"Cold Storage","room_id":0,"room_name":"",)"},
        {"equipment panel",
         {{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"}},
         {"locked Main Plant", "locked Grinding Room", "locked Walk-in Chiller Unit 1"},
         {mainPlantRooms},
         {equipmentOfRoom(3)},
         {},
         R"("equipment_id":4,"location_id":1,"location_name":"Main Plant","room_id":3,)"
         R"("room_name":"Grinding Room",)"},
        {"location panel",
         {{1, "", 0, "", 0, ""}},
         {"locked —", "Select room: Kill Floor, Cutting Room, Grinding Room, Packing Hall, Boiler Room",
          "Select a room first"},
         {mainPlantRooms},
         {},
         {{"contextRoom_dropdown", "Packing Hall"}, {"contextEquipment_dropdown", "Scald Tank 1"}},
         R"("equipment_id":6,"location_id":1,"location_name":"","room_id":4,"room_name":"Packing Hall",)"},
        {"room panel",
         {{1, "Main Plant", 4, "", 0, ""}},
         {"locked Main Plant", "locked —", "Select equipment: Vacuum Packer 1, Scald Tank 1, Scald Tank 3"},
         {mainPlantRooms},
         {equipmentOfRoom(4)},
         {},
         R"("equipment_id":0,"location_id":1,"location_name":"Main Plant","room_id":4,"room_name":"",)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opener);
        // The counts are taken before the form opens, as its first requests may be sent during
        // opening.
        const qsizetype roomsBefore = sim.argumentsOf(roomsProcedure).size();
        const qsizetype equipmentBefore = sim.argumentsOf(equipmentProcedure).size();
        const qsizetype locationsBefore = sim.argumentsOf(locationsProcedure).size();
        // A place handed over with an id but no name is still locked: it shows a dash, and the
        // record gets the id with an empty name, as in the location and room cases.
        ASSERT_TRUE(openForm(c.page));
        // The locations load again, and the rows of a locked place are fetched all the same.
        EXPECT_TRUE(waitUntil([&] {
            return sim.argumentsOf(locationsProcedure).size() > locationsBefore &&
                   placeRequests(roomsProcedure, roomsBefore) == c.roomRequests &&
                   placeRequests(equipmentProcedure, equipmentBefore) == c.equipmentRequests &&
                   looks() == c.loaded;
        })) << looks().join(" | ").toStdString();
        // The order of the choices matters, since the equipment on offer depends on the room. In
        // the location case Packing Hall gives room 4, and only then can Scald Tank 1, equipment
        // 6, be picked.
        for (const auto &[dropdown, choice] : c.choices)
            pick(dropdown, choice);
        fillRequired();
        const int before = inserts();
        save();
        ASSERT_TRUE(waitUntil([this] { return shownPage() == "EmWorkOrderMain"; }));
        ASSERT_EQ(inserts(), before + 1);
        const QString record = JsonUtil::dump(sent());
        // Compared as text, so the order of the keys and the type of each value count, not just
        // the contents. Only the start is checked here; another test covers the whole record.
        EXPECT_TRUE(record.startsWith(R"({"id":0,"work_order_number":"",)" + c.place +
                                      R"("sections_json":"[]","maintenance_plan_id":0,)"))
            << record.toStdString();
        EXPECT_TRUE(overlays.contains("Saving..."));
        // A good save shows no message bar, and neither may any of the list loads before it.
        EXPECT_TRUE(bars.isEmpty()) << bars.join(" | ").toStdString();
    }
}

// Gives nearly every field a value that differs from its default or needs cleaning up, then
// compares the entire record as one string.
TEST_F(WorkOrderCreateScreen, TheWholeRecordAsTheUserComposedIt)
{
    openForm({{1, "Main Plant", 3, "Grinding Room", 4, "Walk-in Chiller Unit 1"}});
    // The drop-down's rows are read before anything is picked, which also fixes their order.
    auto *types = in<QComboBox>("requestTypeCombo");
    QStringList offered;
    for (int i = 0; i < types->count(); ++i)
        offered << types->itemText(i);
    EXPECT_EQ(offered, QStringList({"Corrective", "Predictive", "Emergency"}));
    EXPECT_EQ(in<QComboBox>("priorityCombo")->currentText(), "Medium");
    EXPECT_EQ(in<QComboBox>("statusCombo")->currentText(), "Open");
    EXPECT_EQ(in<QLineEdit>("requestedByField")->text(), "Marta Kovac");
    EXPECT_EQ(textOf("scheduledStartField_text"), "2026-03-10");

    pick("requestTypeCombo", "Emergency");
    pick("priorityCombo", "High");
    pick("statusCombo", "Completed");
    // Blanks around the issue and the root cause are cut off before sending, and a corrective
    // action of blanks alone becomes null instead of an empty string.
    typeText("issueField", QStringLiteral("  Conveyor belt slipping  "));
    typeText("rootCauseField", QStringLiteral("  worn belt  "));
    typeText("correctiveActionField", QStringLiteral("   "));
    typeInto("requestedByField", QStringLiteral(" Ana Lukic "));
    typeInto("assignedToField", QStringLiteral("Ivo Petrov"));
    // The cost check asks for a whole number and not for a positive one, so -5 is accepted and
    // sent as it is; " 30 " below is sent as 30.
    typeInto("estimatedCostField", QStringLiteral("-5"));
    typeInto("downtimeField", QStringLiteral(" 30 "));
    click(QStringLiteral("followUpSwitch"));
    // Saved an hour later: the untouched start keeps the moment the form was opened.
    container.read(runClockProvider).pin(savedAt);
    save();
    ASSERT_TRUE(waitUntil([this] { return inserts() == 1; }));
    // Emergency is third in the list but is sent as "4", so the id belongs to the row and not to
    // its position. requested_by follows the edited field, while created_by keeps the signed-in
    // user. The status Completed alone fills neither closed_by nor closed_date.
    EXPECT_EQ(
        JsonUtil::dump(sent()),
        R"({"id":0,"work_order_number":"","equipment_id":4,"location_id":1,"location_name":"Main Plant",)"
        R"("room_id":3,"room_name":"Grinding Room","sections_json":"[]","maintenance_plan_id":0,)"
        R"("request_type_id":"4","request_type_name":"Emergency","priority_id":3,"priority_name":"High",)"
        R"("status":"Completed","issue_description":"Conveyor belt slipping","root_cause":"worn belt",)"
        R"("corrective_action":null,"requested_by":"Ana Lukic","assigned_to":"Ivo Petrov",)"
        R"("created_date":"2026-03-10T15:40:05.250","scheduled_start":"2026-03-10T14:25:30.000",)"
        R"("actual_start":"2026-03-10T15:40:05.250","actual_end":null,"estimated_cost":-5,)"
        R"("actual_cost":null,"downtime_minutes":30,"requires_followup":true,"closed_by":null,)"
        R"("closed_date":null,"created_by_id":1,"created_by":"Marta Kovac"})");
    EXPECT_TRUE(waitUntil([this] { return shownPage() == "EmWorkOrderMain"; }));
}

TEST_F(WorkOrderCreateScreen, APickedDayStartsAtMidnightAndAnEmptyRootCauseIsNull)
{
    // A location is all the place a save needs; room and equipment stay at 0.
    openForm({{1, "Main Plant", 0, "", 0, ""}});
    pickDate("scheduledStartField", QDate(2026, 4, 1));
    EXPECT_EQ(textOf("scheduledStartField_text"), "2026-04-01");
    fillRequired();
    save();
    ASSERT_TRUE(waitUntil([this] { return inserts() == 1; }));
    // The clock is pinned to 14:25:30, so a start at 00:00:00.000 can only come from the picked
    // day.
    EXPECT_EQ(JsonUtil::dump(sent()["scheduled_start"]), R"("2026-04-01T00:00:00.000")");
    EXPECT_EQ(JsonUtil::dump(sent()["root_cause"]), "null");
    // Both are the defaults of an untouched form. The request type id travels as text and the
    // priority id as a number, hence the quotes in one and not in the other.
    EXPECT_EQ(JsonUtil::dump(sent()["request_type_id"]), R"("1")");
    EXPECT_EQ(JsonUtil::dump(sent()["priority_id"]), "2");
}

TEST_F(WorkOrderCreateScreen, AnotherLocationClearsTheRoomAndEquipmentChosen)
{
    openForm({});
    // Each pick opens up the next selector, so the three must be made from location down to
    // equipment.
    pick("contextLocation_dropdown", "Main Plant");
    pick("contextRoom_dropdown", "Grinding Room");
    pick("contextEquipment_dropdown", "Slicer 1");
    pick("contextLocation_dropdown", "Cold Storage");
    // The equipment selector falls back at once because no room is chosen any more, whereas the
    // rooms of the new location have to be fetched and are awaited.
    EXPECT_EQ(contextLook("contextEquipment"), "Select a room first");
    ASSERT_TRUE(waitUntil([this] {
        return contextLook("contextRoom") == "Select room: Chiller A, Chiller B, Blast Freezer, Loading Dock";
    }));
    fillRequired();
    save();
    ASSERT_TRUE(waitUntil([this] { return inserts() == 1; }));
    // The ids and the names must both be reset; a leftover Grinding Room here would file the order
    // under a room of another location.
    EXPECT_TRUE(JsonUtil::dump(sent()).contains(
        R"("equipment_id":0,"location_id":2,"location_name":"Cold Storage","room_id":0,"room_name":"",)"));
}

TEST_F(WorkOrderCreateScreen, ChecksHoldTheSaveBack)
{
    // Each case spoils one field of an otherwise valid form and names the label that must report
    // it. Blanks alone count as empty for the assignee and the issue.
    const struct {
        const char *what;
        const char *field; // a line field, or none for the issue
        QString text;
        const char *error;
        QString message;
    } cases[] = {
        {"cost with a decimal point", "estimatedCostField", "12.50", "estimatedCostField_error",
         "Enter a valid number"},
        {"empty cost", "estimatedCostField", "", "estimatedCostField_error", "Enter a valid number"},
        {"lettered cost", "estimatedCostField", "12 EUR", "estimatedCostField_error", "Enter a valid number"},
        {"downtime with a decimal point", "downtimeField", "1.5", "downtimeField_error",
         "Enter a valid number"},
        {"emptied requester", "requestedByField", "", "requestedByField_error", "Required"},
        {"blank assignee", "assignedToField", "   ", "assignedToField_error", "Required"},
        {"blank issue", nullptr, "    ", "issueField_error", "Please describe the issue"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        openForm({{1, "Main Plant", 0, "", 0, ""}});
        // Runs before the field under test is changed, so no other check can hold the save back.
        // The later typing has to replace this text, or the blank cases would still hold a valid
        // entry.
        fillRequired();
        if (c.field)
            typeInto(c.field, c.text);
        else
            typeText("issueField", c.text);
        save();
        EXPECT_TRUE(waitUntil([&] { return textOf(QLatin1String(c.error)) == c.message; }));
        EXPECT_EQ(inserts(), 0);
    }
}

TEST_F(WorkOrderCreateScreen, NoLocationIsRefusedAlsoWhileItsListHasFailed)
{
    // The failing round comes second because the fault set in it is not removed inside the loop.
    for (const bool listFails : {false, true}) {
        SCOPED_TRACE(listFails ? "list failed" : "nothing chosen");
        // The reply is a success in form, but its rows are bare numbers instead of objects, so the
        // list cannot be read and the selector shows its failed state.
        if (listFails)
            sim.setFault(locationsProcedure,
                         GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({1, 2}))));
        openForm({});
        // The save waits until the list has settled, so that the check meets the intended state
        // and not a list that is still loading.
        ASSERT_TRUE(waitUntil([&] {
            return contextLook("contextLocation") == (listFails ? "failed"
                                                                : "Select location *: Main Plant, "
                                                                  "Cold Storage, Retail Store North, "
                                                                  "Retail Store South, Main Plant");
        }));
        fillRequired();
        save();
        // The same message is expected in both rounds: a failed list does not excuse the missing
        // location.
        EXPECT_TRUE(waitUntil([&] { return textOf("contextLocation_error") == "Location is required"; }));
        EXPECT_EQ(inserts(), 0);
    }
}

TEST_F(WorkOrderCreateScreen, ARefusalKeepsTheInputAndTheBackArrowShowsTheList)
{
    app->messageBars()->setDurationOverride(1);
    openForm({{1, "Main Plant", 4, "Packing Hall", 0, ""}});
    pick("contextEquipment_dropdown", "Scald Tank 1");
    pick("statusCombo", "On Hold");
    fillRequired();
    typeInto("estimatedCostField", QStringLiteral("120"));
    // Tied to the insert alone, so the lists of the form load normally and only the save is
    // refused.
    sim.setFault(insertProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Number taken")));
    save();
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Number taken"); }));
    waitForMoves();
    EXPECT_EQ(inserts(), 1);
    // Ends the test here if the form is gone, since the lookups below need its widgets.
    ASSERT_TRUE(bodyAs<EmWorkOrderCreate>());
    EXPECT_EQ(in<QComboBox>("contextEquipment_dropdown")->currentText(), "Scald Tank 1");
    EXPECT_EQ(in<QComboBox>("statusCombo")->currentText(), "On Hold");
    EXPECT_EQ(in<QPlainTextEdit>("issueField")->toPlainText(), "Conveyor belt slipping");
    EXPECT_EQ(in<QLineEdit>("estimatedCostField")->text(), "120");

    click(QStringLiteral("workOrderCreateBackButton"));
    ASSERT_TRUE(waitUntil([this] { return shownPage() == "EmWorkOrderMain"; }));
    // Still the one refused insert, so leaving by the back arrow does not try to save the entries
    // again.
    EXPECT_EQ(inserts(), 1);
}

} // namespace
