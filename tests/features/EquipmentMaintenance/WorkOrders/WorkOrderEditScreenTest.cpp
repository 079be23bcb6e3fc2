// The work-order edit form as a user meets it: opened from a stored work order of the stand-in, changed
// through its fields, saved over HTTPS, and left for the work order's details.

#include "../EmScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionBuilderCard.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderEdit.h"
#include "lib/ui/MessageBarHost.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using TestUtils::waitUntil;

namespace {

const QString updateProcedure = QStringLiteral("dbo.sp_mb_em_work_order_update");

// Drives the form through its widgets. A test opens it with openForm, edits with pick, pickDate
// and retype, then calls saveAndSent, which returns the record received by sim; details then gives
// the page that followed. The fixture keeps original and returnPage because leaving by the back
// button is judged against exactly what the form was given.
class WorkOrderEditScreen : public EmScreenFixture {
protected:
    void SetUp() override
    {
        EmScreenFixture::SetUp();
        signIn();
        app->messageBars()->setDurationOverride(1);
    }

    // The stand-in's work order at `index`, with `changes`.
    Json stored(int index, const Json &changes = Json::object())
    {
        // The row is copied, so the changes reach the form through the model alone and the table
        // in sim keeps its own values.
        Json order = sim.data().table(QStringLiteral("em_work_orders")).at(index);
        order.update(changes);
        return order;
    }
    // Opens the form and waits until the lists of the order's place are on show: `rooms` and `equipment`
    // entries, the empty first one counted (before they load, the stored choice alone stands in them).
    EmWorkOrderEdit *openForm(const Json &order, qsizetype rooms = 6, qsizetype equipment = 4)
    {
        // The same parsed model goes into the page and stays in the fixture, so a later comparison
        // is with what the form was opened with.
        original = EMWorkOrderModel::fromJson(order);
        auto *form = open<EmWorkOrderEdit>(AppPage::of(Pages::EmWorkOrderEdit{returnPage, original}));
        // The location list needs more than its empty entry, while rooms and equipment need exact
        // counts. The defaults 6 and 4 fit the order at index 0; the order at index 15 needs 5 and
        // 3. A timeout is recorded with EXPECT because the ASSERT macros can't be used in a
        // function that returns a value.
        EXPECT_TRUE(waitUntil([&] {
            return offered("contextLocation_dropdown") > 1 && offered("contextRoom_dropdown") == rooms &&
                   offered("contextEquipment_dropdown") == equipment;
        }));
        waitForMoves();
        return form;
    }
    // The entries of a drop-down on show; -1 when hidden.
    qsizetype offered(const char *name)
    {
        // Tolerates a page without a body, so it can be polled while pages change. The -1 equals
        // no entry count and also fails the "more than 1" check.
        auto *combo = body() ? body()->findChild<QComboBox *>(QLatin1String(name)) : nullptr;
        return combo && combo->isVisibleTo(body()) ? combo->count() : -1;
    }
    QComboBox *combo(const char *name) { return inBody<QComboBox>(name); }
    // The text must match an entry exactly, as findText compares whole strings and letter case by
    // default. A failed ASSERT leaves this helper but not the test that called it.
    void pick(const char *name, const QString &text)
    {
        QComboBox *box = combo(name);
        ASSERT_TRUE(box);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Qt emits activated for a choice made by the user and not for setCurrentIndex, so it is
        // emitted by hand to reach code that listens for it.
        Q_EMIT box->activated(index);
    }
    // Replaces what a text field holds, as a user selecting all and typing would.
    void retype(const char *name, const QString &text)
    {
        // The text goes in as key presses because setText would not emit signals such as
        // textEdited. The two casts are needed since QLineEdit and QPlainTextEdit share no base
        // class with selectAll.
        QWidget *field = inBody(name);
        ASSERT_TRUE(field);
        field->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->selectAll();
        else if (auto *area = qobject_cast<QPlainTextEdit *>(field))
            area->selectAll();
        // Deleting is a step of its own because the new text may be empty: keyClicks would then
        // send no key and the selected old text would stay.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    QString textOf(const char *name)
    {
        // A hidden or absent label reads as an empty string, so an expected "" for an error label
        // means that no message is on show.
        auto *label = body()->findChild<QLabel *>(QLatin1String(name));
        return label && label->isVisibleTo(body()) ? label->text() : QString();
    }
    qsizetype updates() { return sim.argumentsOf(updateProcedure).size(); }
    // Saves and waits for the details page; the record the stand-in received.
    Json saveAndSent()
    {
        // sim keeps the calls of earlier saves in the same test, so the count is taken before the
        // click to tell the new record from the old ones.
        const qsizetype before = updates();
        clickInBody("saveWorkOrderButton");
        EXPECT_TRUE(waitUntil([&] { return shownPage() == QStringLiteral("EmWorkOrderView"); }));
        const QList<Json> sent = sim.argumentsOf(updateProcedure);
        // Exactly one more call is accepted. If the click sent nothing or sent twice, a null Json
        // is returned in place of a record.
        return sent.size() == before + 1 ? sent.last() : Json();
    }
    const Pages::EmWorkOrderView *details()
    {
        // The page on show is the entry of the page list at the selected drawer index. The result
        // is null while another kind of page is there, which lets tests wait for the details to
        // appear.
        const int index = container.read(selectedAppDrawerMenuProvider).state();
        return container.read(pageListMainMenuProvider).state().value(index).as<Pages::EmWorkOrderView>();
    }

    // A page outside the work orders, so that returning to it can't be confused with the list that
    // follows a save.
    const AppPage returnPage = AppPage::of<Pages::EmHolidayManage>();
    EMWorkOrderModel original;
};

TEST_F(WorkOrderEditScreen, TheTypeFollowsItsIdAndStoredChoicesAreShownAndSentBack)
{
    // Each order is opened and saved without an edit. The type id goes back as stored while the
    // name is made to agree with it: id "3" stored as "Corrective" is sent as "Predictive", and
    // "EMERGENCY" as "Emergency". The type drop-down is locked for a preventive order. A priority
    // outside the list keeps its own id, so "Urgent" is sent with 9.
    const struct {
        const char *what;
        Json changes;
        const char *type;
        bool typeEnabled;
        const char *priority;
        const char *status;
        const char *sentTypeId;
        qint64 sentPriorityId;
    } cases[] = {
        {"preventive",
         {{"request_type_id", "2"}, {"request_type_name", "Preventive"}},
         "Preventive",
         false,
         "High",
         "Open",
         "2",
         3},
        {"a type name in other letters",
         {{"request_type_id", "4"}, {"request_type_name", "EMERGENCY"}},
         "Emergency",
         true,
         "High",
         "Open",
         "4",
         3},
        {"a type name the id contradicts",
         {{"request_type_id", "3"}, {"request_type_name", "Corrective"}},
         "Predictive",
         true,
         "High",
         "Open",
         "3",
         3},
        {"priority and status in other letters",
         {{"priority_name", "high"}, {"status", "OPEN"}},
         "Predictive",
         true,
         "High",
         "Open",
         "3",
         3},
        {"a status and priority outside the lists",
         {{"priority_name", "Urgent"}, {"priority_id", 9}, {"status", "Cancelled"}},
         "Predictive",
         true,
         "Urgent",
         "Cancelled",
         "3",
         9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round ended on the details page, so every case starts from a newly opened
        // form.
        openForm(stored(0, c.changes));
        EXPECT_EQ(combo("requestTypeCombo")->currentText(), c.type);
        EXPECT_EQ(combo("requestTypeCombo")->isEnabled(), c.typeEnabled);
        EXPECT_EQ(combo("priorityCombo")->currentText(), c.priority);
        EXPECT_EQ(combo("statusCombo")->currentText(), c.status);
        // Sections can be composed for every type.
        EXPECT_TRUE(inBody<QAbstractButton>("add_text")->isEnabled());
        const Json sent = saveAndSent();
        EXPECT_EQ(sent["request_type_id"], c.sentTypeId);
        EXPECT_EQ(sent["request_type_name"], c.type);
        EXPECT_EQ(sent["priority_id"], c.sentPriorityId);
        EXPECT_EQ(sent["priority_name"], c.priority);
        EXPECT_EQ(sent["status"], c.status);
    }
}

TEST_F(WorkOrderEditScreen, ClosingAnOrderSendsTheRecordAndShowsItsDetailsOverTheList)
{
    openForm(stored(0));
    EXPECT_EQ(textOf("woEditNumber"), "WO-2026-0001");
    EXPECT_EQ(textOf("actualEndField_text"), "Not set");
    // The field shows the date alone, but the record sent below still has 09:00: a date that isn't
    // touched keeps its time.
    EXPECT_EQ(textOf("scheduledStartField_text"), "2026-02-02");
    // A picked day carries no time of its own, so it is sent as midnight,
    // "2026-02-03T00:00:00.000".
    pickDate("actualEndField", QDate(2026, 2, 3));
    EXPECT_EQ(textOf("actualEndField_text"), "2026-02-03");
    pick("statusCombo", "Completed");
    pick("priorityCombo", "Critical");
    retype("rootCauseField", "  Seal worn  ");
    retype("correctiveActionField", "Seal swapped");
    retype("actualCostField", "12.5");
    retype("closedByField", "Lena Hart");
    auto *followup = inBody<QAbstractButton>("followupSwitch");
    QTest::mouseClick(followup, Qt::LeftButton, {}, QPoint(8, followup->height() / 2));
    // Sections can be added to any work order; a reorder renumbers them.
    clickInBody("add_text");
    clickInBody("add_header");
    auto *builder = inBody<PmSectionBuilderCard>("sectionBuilder");
    ASSERT_TRUE(builder);
    // Moves the third section to the front. The order had one checklist, and the two clicks
    // appended a text and a header, so checklist, text, header becomes header, checklist, text,
    // numbered 1, 2, 3 in the sent record.
    builder->move(2, 0);

    const Json sent = saveAndSent();
    // Comparing the whole dump also pins the order of the keys, the number formats and the fields
    // nobody edited. sections_json is JSON held in a string, and the checklist's content is again
    // JSON inside that, hence the double escaping. The root cause arrives trimmed, and closed_date
    // stays null even though the order is completed and closed_by is filled.
    EXPECT_EQ(
        JsonUtil::dump(sent).toStdString(),
        R"({"id":1,"work_order_number":"WO-2026-0001","equipment_id":1,"location_id":1,)"
        R"("location_name":"Main Plant","room_id":1,"room_name":"Kill Floor","sections_json":"[)"
        R"({\"type\":\"header\",\"sequence\":1,\"content\":\"\",\"image_data\":null,\"image_description\":null},)"
        R"({\"type\":\"checklist\",\"sequence\":2,\"content\":\"[\\\"Inspect\\\", \\\"Repair\\\", \\\"Test\\\"]\",)"
        R"(\"image_data\":null,\"image_description\":null},)"
        R"({\"type\":\"text\",\"sequence\":3,\"content\":\"\",\"image_data\":null,\"image_description\":null}]",)"
        R"("maintenance_plan_id":0,"request_type_id":"3","request_type_name":"Predictive","priority_id":4,)"
        R"("priority_name":"Critical","status":"Completed","issue_description":"Meat Grinder 1: leak",)"
        R"("root_cause":"Seal worn","corrective_action":"Seal swapped","requested_by":"Tomas Lindqvist",)"
        R"("assigned_to":"Tomas Lindqvist","created_date":"2026-02-01T08:00:00.000",)"
        R"("scheduled_start":"2026-02-02T09:00:00.000","actual_start":"2026-02-02T09:30:00.000",)"
        R"("actual_end":"2026-02-03T00:00:00.000","estimated_cost":100,"actual_cost":12.5,)"
        R"("downtime_minutes":20,"requires_followup":true,"closed_by":"Lena Hart","closed_date":null,)"
        R"("created_by_id":3,"created_by":"Tomas Lindqvist"})");
    ASSERT_TRUE(details());
    EXPECT_EQ(details()->workOrder.status, "Completed");
    EXPECT_EQ(details()->workOrder.sections.size(), 3);
    ASSERT_TRUE(details()->returnPage);
    // After a save the details lead back to the work-order list, not to the returnPage the form
    // was opened with.
    EXPECT_EQ(details()->returnPage->name(), "EmWorkOrderMain");
}

TEST_F(WorkOrderEditScreen, EmptiedFieldsSendNull)
{
    // This order's place has its own lists, so openForm has to wait for 5 rooms and 3 equipment
    // entries in place of the defaults.
    openForm(stored(15), 5, 3);
    EXPECT_EQ(inBody<QLineEdit>("actualCostField")->text(), "85.5");
    for (const char *field : {"rootCauseField", "correctiveActionField", "closedByField", "actualCostField"})
        retype(field, "");
    const Json sent = saveAndSent();
    for (const char *key : {"root_cause", "corrective_action", "closed_by", "actual_cost"}) {
        SCOPED_TRACE(key);
        // An emptied field must go out as null and not as an empty string, the cost included.
        EXPECT_EQ(sent[key], nullptr);
    }
    // Clearing closed_by and the cost must leave the stored dates alone, their times included.
    EXPECT_EQ(sent["closed_date"], "2026-02-20T16:00:00.000");
    EXPECT_EQ(sent["actual_end"], "2026-02-20T15:00:00.000");
}

TEST_F(WorkOrderEditScreen, ChecksRefuseTheSave)
{
    // The two costs follow different rules. The estimated cost has to be a whole number, so both
    // "12.50" and an empty field are refused, while the actual cost may be a decimal or blank and
    // needs a word such as "twelve" to fail. Blanks alone don't count as text in the issue and
    // assigned-to fields.
    const struct {
        const char *field;
        const char *text;
        const char *message;
    } cases[] = {
        {"estimatedCostField", "12.50", "Enter a valid number"},
        {"estimatedCostField", "", "Enter a valid number"},
        {"actualCostField", "twelve", "Enter a valid number"},
        {"downtimeField", "5 min", "Enter a valid number"},
        {"issueField", "   ", "Please describe the issue"},
        {"requestedByField", "", "Required"},
        {"assignedToField", " ", "Required"},
    };
    openForm(stored(0));
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        auto *field = inBody(c.field);
        ASSERT_TRUE(field);
        // The valid text is kept so it can be put back after the check. Each case then has a
        // single wrong field, and its refusal can't come from the one before.
        const QString kept = qobject_cast<QLineEdit *>(field)
                                 ? qobject_cast<QLineEdit *>(field)->text()
                                 : qobject_cast<QPlainTextEdit *>(field)->toPlainText();
        retype(c.field, QString::fromLatin1(c.text));
        clickInBody("saveWorkOrderButton");
        const std::string error = std::string(c.field) + "_error";
        EXPECT_EQ(textOf(error.c_str()), c.message);
        // Typing a valid text has to remove the message at once, without another click on save.
        retype(c.field, kept);
        EXPECT_EQ(textOf(error.c_str()), "");
    }
    // Checked after all the clicks: not one of the refused saves may have reached sim.
    EXPECT_EQ(updates(), 0);
    EXPECT_EQ(shownPage(), "EmWorkOrderEdit");
}

TEST_F(WorkOrderEditScreen, AnotherLocationClearsTheRoomAndEquipment)
{
    openForm(stored(0));
    pick("contextLocation_dropdown", "Cold Storage");
    // Waits for a room of the new location before looking at the selection. Otherwise the empty
    // text could simply come from a list that hasn't loaded yet.
    ASSERT_TRUE(waitUntil([this] { return combo("contextRoom_dropdown")->findText("Chiller A") >= 0; }));
    EXPECT_EQ(combo("contextRoom_dropdown")->currentText(), "");
    const Json sent = saveAndSent();
    EXPECT_EQ(sent["location_id"], 2);
    EXPECT_EQ(sent["location_name"], "Cold Storage");
    // A cleared choice is sent as id 0 with an empty name, unlike the emptied text fields, which
    // are sent as null.
    EXPECT_EQ(sent["room_id"], 0);
    EXPECT_EQ(sent["room_name"], "");
    EXPECT_EQ(sent["equipment_id"], 0);
}

TEST_F(WorkOrderEditScreen, ARefusalKeepsTheInputAndBackShowsTheDetailsAsOpened)
{
    // The fault has to be in place before the save. The reply is a well-formed refusal, so its own
    // message is what the bar must show.
    sim.setFault(updateProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Work order locked")));
    openForm(stored(0));
    retype("assignedToField", "Lena Hart");
    clickInBody("saveWorkOrderButton");
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Work order locked"); }));
    EXPECT_EQ(shownPage(), "EmWorkOrderEdit");
    EXPECT_EQ(inBody<QLineEdit>("assignedToField")->text(), "Lena Hart");
    // sim records the arguments of a refused call too, which proves the edit was sent and turned
    // down rather than held back by the form.
    EXPECT_EQ(sim.argumentsOf(updateProcedure).last()["assigned_to"], "Lena Hart");

    waitForMoves();
    clickInBody("woEditBackButton");
    ASSERT_TRUE(waitUntil([this] { return details() != nullptr; }));
    // Going back drops the typed "Lena Hart": the details get the order as it was when the form
    // opened.
    EXPECT_EQ(details()->workOrder, original);
    ASSERT_TRUE(details()->returnPage);
    // The very page instance handed to the form has to come back, not just another page of the
    // same kind.
    EXPECT_TRUE(details()->returnPage->isSameInstance(returnPage));
}

} // namespace
