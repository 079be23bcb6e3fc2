// A work order's details as a user meets them: the cards and rows, the arrangement by width, the page's
// actions by the user's rights on this work order, and a delete answered by the stand-in.

#include "../EmScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionRender.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderView.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/WorkOrderDetailBody.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/AppBarSubPage.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

using TestUtils::waitUntil;

namespace {

// Exercises the work order details at two levels. WorkOrderDetailBody is built directly from a
// model where only rows and geometry matter, while the whole EmWorkOrderView is opened in the
// shell where rights, navigation or deletion matter. Each test starts from the JSON of
// bareWorkOrder and overrides the fields it is about. The shell tests sign in before opening the
// view and then wait for the page, dialog or message they expect, because these arrive through the
// event loop. The deletion tests set a fault under this procedure name and later read the
// arguments recorded for it.
const QString workOrderDelete = QStringLiteral("dbo.sp_mb_em_work_order_delete");

// A work order with only what every work order has: no number, names, resolution, actual end or cost.
Json bareWorkOrder()
{
    // Returned by value, so a test can change its own copy. The zeros and the absent fields are
    // deliberate opposites: estimated_cost 0 is shown as "$0", whereas actual_cost is left out and
    // shown as a dash. closed_by and closed_date are filled in without any root cause or
    // corrective action, which must not bring up the resolution card.
    return Json{{"id", 77},
                {"work_order_number", ""},
                {"equipment_id", 0},
                {"location_name", ""},
                {"room_name", ""},
                {"sections_json", "[]"},
                {"request_type_id", "1"},
                {"request_type_name", ""},
                {"priority_name", ""},
                {"status", "On Hold"},
                {"issue_description", ""},
                {"requested_by", ""},
                {"assigned_to", ""},
                {"scheduled_start", "2026-03-04T09:00:00.000"},
                {"actual_start", "2026-03-05T10:00:00.000"},
                {"estimated_cost", 0},
                {"downtime_minutes", 0},
                {"requires_followup", false},
                {"closed_by", "Lena Hart"},
                {"closed_date", "2026-03-06"},
                {"created_by_id", 1}};
}

// "Label: value" of every row of the card, in order.
QStringList rowsOf(QWidget *body, const char *card)
{
    // A missing card gives the same empty list as a card without rows, so a comparison with
    // expected rows fails instead of dereferencing null.
    QStringList rows;
    auto *found = body->findChild<QWidget *>(QLatin1String(card));
    if (!found)
        return rows;
    // The label half comes from the accessible name of the value label, so the expected strings
    // also pin down that name, not just the visible text.
    for (QLabel *value : found->findChildren<QLabel *>(QStringLiteral("woDetailValue")))
        rows << value->accessibleName() + QStringLiteral(": ") + value->text();
    return rows;
}

class WorkOrderViewScreen : public EmScreenFixture {
protected:
    // The JSON passes through EMWorkOrderModel::fromJson, so parsing takes part in each of these
    // tests. Every call opens a fresh page that carries the same return page.
    EmWorkOrderView *openView(const Json &json)
    {
        return open<EmWorkOrderView>(
            AppPage::of(Pages::EmWorkOrderView{returnPage, EMWorkOrderModel::fromJson(json)}));
    }
    bool actionShown(const char *name)
    {
        // False stands both for a button that does not exist and for one that is hidden. isVisible
        // also needs every ancestor to be shown, so the answer counts only once the page is on
        // show.
        auto *button = body() ? body()->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
        return button && button->isVisible();
    }

    // Kept for the whole test because navigation is checked with isSameInstance: the page handed
    // to the view and the page compared later have to be the same one.
    const AppPage returnPage = AppPage::of<Pages::EmHolidayManage>();
};

} // namespace

// With approve, both buttons appear on anybody's work order, even for owner 0. Without it they
// appear only when created_by_id is the user's own ID: the technician (3) has them for owner 3,
// but not for 1 or 0. The shift lead owns work order 8 and still gets neither, so ownership alone
// grants nothing.
TEST_F(WorkOrderViewScreen, ActionsFollowTheRightsOnThisWorkOrder)
{
    // Admin (ID 1) holds edit, delete and approve; the technician (ID 3) edit and delete without approve;
    // the shift lead (ID 8) only the view right.
    struct Case {
        const SampleProfiles::Profile *profile;
        qint64 owner;
        bool edit;
        bool remove;
    } cases[] = {
        {&SampleProfiles::admin, 3, true, true},        {&SampleProfiles::admin, 0, true, true},
        {&SampleProfiles::technician, 3, true, true},   {&SampleProfiles::technician, 1, false, false},
        {&SampleProfiles::technician, 0, false, false}, {&SampleProfiles::shiftLead, 8, false, false}};
    // Signing in happens only when the profile changes, so cases of one profile must stay next to
    // each other: the six cases need three sign-ins.
    const SampleProfiles::Profile *signedIn = nullptr;
    for (const Case &c : cases) {
        if (signedIn != c.profile) {
            signIn(*c.profile);
            signedIn = c.profile;
        }
        Json json = bareWorkOrder();
        json["created_by_id"] = c.owner;
        ASSERT_TRUE(openView(json));
        EXPECT_EQ(actionShown("workOrderEdit"), c.edit) << c.profile->employeeId << " owner " << c.owner;
        EXPECT_EQ(actionShown("workOrderDelete"), c.remove) << c.profile->employeeId << " owner " << c.owner;
    }
}

TEST_F(WorkOrderViewScreen, RowsShowDashesZerosAndOnlyTheCardsThatHoldSomething)
{
    // Built without a shell and never shown, so the checks below ask whether a child widget
    // exists, not whether it is visible.
    WorkOrderDetailBody bare(EMWorkOrderModel::fromJson(bareWorkOrder()));
    // An empty location or room name drops its row altogether, while request type, priority and
    // the two people keep theirs with a dash. Equipment ID 0 is printed as a number, not treated
    // as missing.
    EXPECT_EQ(rowsOf(&bare, "woDetailsCard"),
              (QStringList{"Equipment ID: 0", "Request Type: —", "Priority: —", "Requested By: —",
                           "Assigned To: —"}));
    // Timestamps are cut to their date: "2026-03-04T09:00:00.000" becomes 2026-03-04.
    EXPECT_EQ(
        rowsOf(&bare, "woSchedulingCard"),
        (QStringList{"Scheduled Start: 2026-03-04", "Actual Start: 2026-03-05", "Actual End: —",
                     "Estimated Cost: $0", "Actual Cost: —", "Downtime: 0 min", "Requires Follow-up: No"}));
    // The number label is created even when there is no number and then holds empty text, unlike
    // the issue label, which is left out for an empty description.
    EXPECT_EQ(bare.findChild<QLabel *>(QStringLiteral("woNumber"))->text(), QString());
    EXPECT_FALSE(bare.findChild<QLabel *>(QStringLiteral("woIssue")));
    EXPECT_FALSE(bare.findChild<QWidget *>(QStringLiteral("woResolutionCard")))
        << "closed_by alone is no resolution";
    EXPECT_FALSE(bare.findChild<QWidget *>(QStringLiteral("woProcedureCard")));

    Json json = bareWorkOrder();
    json["work_order_number"] = "WO-7";
    json["location_name"] = "Main Plant";
    json["room_name"] = "Kill Floor";
    json["issue_description"] = "Leak";
    json["actual_end"] = "2026-03-07T12:00:00";
    json["actual_cost"] = 12.5;
    json["estimated_cost"] = 250;
    json["downtime_minutes"] = 45;
    json["requires_followup"] = true;
    // Present but empty differs from absent: this field gets a "Root Cause: —" row below, while
    // the corrective action, which is not in the JSON, gets no row.
    json["root_cause"] = "";
    json["closed_by"] = nullptr;
    // The field is text that itself contains JSON. The two adjacent literals join into one array
    // of two sections, which is why two PmSectionRender widgets are expected at the end.
    json["sections_json"] =
        R"([{"type":"text","sequence":1,"content":"Clean","image_data":null,"image_description":null},)"
        R"({"type":"text","sequence":2,"content":"Test","image_data":null,"image_description":null}])";
    WorkOrderDetailBody full(EMWorkOrderModel::fromJson(json));
    EXPECT_EQ(rowsOf(&full, "woDetailsCard"),
              (QStringList{"Equipment ID: 0", "Location: Main Plant", "Room: Kill Floor", "Request Type: —",
                           "Priority: —", "Requested By: —", "Assigned To: —"}));
    EXPECT_EQ(rowsOf(&full, "woSchedulingCard"),
              (QStringList{"Scheduled Start: 2026-03-04", "Actual Start: 2026-03-05",
                           "Actual End: 2026-03-07", "Estimated Cost: $250", "Actual Cost: $12.5",
                           "Downtime: 45 min", "Requires Follow-up: Yes"}));
    // A null closed_by reads as a dash. The closed date is the one already set by bareWorkOrder.
    EXPECT_EQ(rowsOf(&full, "woResolutionCard"),
              (QStringList{"Root Cause: —", "Closed By: —", "Closed Date: 2026-03-06"}));
    EXPECT_EQ(full.findChild<QLabel *>(QStringLiteral("woIssue"))->text(), QStringLiteral("Leak"));
    EXPECT_EQ(full.findChildren<PmSectionRender *>().size(), 2);
}

TEST_F(WorkOrderViewScreen, FromNineHundredTheSchedulingCardStandsBeside)
{
    Json json = bareWorkOrder();
    // Brings up the resolution card, whose position is part of both arrangements below.
    json["corrective_action"] = "Sealed";
    WorkOrderDetailBody body(EMWorkOrderModel::fromJson(json));
    // Shown before any resizing, because Qt holds back the resize events of a hidden widget until
    // it is shown.
    body.show();
    auto *details = body.findChild<QWidget *>(QStringLiteral("woDetailsCard"));
    auto *scheduling = body.findChild<QWidget *>(QStringLiteral("woSchedulingCard"));
    auto *resolution = body.findChild<QWidget *>(QStringLiteral("woResolutionCard"));
    // 900 and 899 sit on either side of the switch. The widths alternate between the two
    // arrangements, so each step has to rearrange the cards and cannot pass on the result of the
    // step before.
    for (const auto &[width, beside] : {std::pair{900, true}, {899, false}, {1400, true}, {360, false}}) {
        body.resize(width, 3000);
        // Beside means a fixed width and a gap of 16: details at x 20 with width 500 would put
        // scheduling at x 536, level with the top of details. Otherwise the three cards stack in
        // the order details, scheduling, resolution, with the first two sharing left edge and
        // width.
        EXPECT_TRUE(waitUntil([&] {
            if (beside)
                return scheduling->width() == WorkOrderDetailBody::sideCardWidth &&
                       scheduling->x() == details->x() + details->width() + 16 && resolution->y() > details->y() &&
                       scheduling->y() == details->y();
            return scheduling->x() == details->x() && scheduling->y() > details->y() &&
                   resolution->y() > scheduling->y() && scheduling->width() == details->width();
        })) << width;
    }
}

TEST_F(WorkOrderViewScreen, TitleEditAndBackLeadOnWithTheReturnPage)
{
    signIn();
    Json json = bareWorkOrder();
    // The number is empty here, so the title falls back to "Work Order"; the second opening below
    // has a number and shows that instead.
    openView(json);
    auto *bar = body()->findChild<AppBarSubPage *>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->caption(), QStringLiteral("Equipment Maintenance"));
    EXPECT_EQ(bar->title(), QStringLiteral("Work Order"));
    clickInBody("workOrderEdit");
    ASSERT_TRUE(waitUntil([this] { return ShellScreenFixture::shownPage().is<Pages::EmWorkOrderEdit>(); }));
    const auto *edit = ShellScreenFixture::shownPage().as<Pages::EmWorkOrderEdit>();
    EXPECT_EQ(edit->workOrder.id, 77);
    ASSERT_TRUE(edit->returnPage);
    EXPECT_TRUE(edit->returnPage->isSameInstance(returnPage)) << "the details' return page, not the details";

    // The edit click has left the details, so they are opened again before Back can be tried.
    json["work_order_number"] = "WO-7";
    openView(json);
    EXPECT_EQ(body()->findChild<AppBarSubPage *>()->title(), QStringLiteral("WO-7"));
    clickInBody("workOrderBack");
    ASSERT_TRUE(waitUntil([this] { return ShellScreenFixture::shownPage().isSameInstance(returnPage); }));
}

TEST_F(WorkOrderViewScreen, DeleteAsksByNumberAndFollowsTheServersAnswer)
{
    signIn();
    // Keeps message bars from lingering. The checks look for the text in the bars list, not for a
    // bar still on screen.
    app->messageBars()->setDurationOverride(1);
    Json json = bareWorkOrder();
    openView(json);

    // Set before the click so that the first request already meets it. It has to be cleared before
    // the second half, where the delete should go through.
    sim.setFault(workOrderDelete,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Work order in use")));
    clickInBody("workOrderDelete");
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    // The question quotes the number as it is, so an empty number leaves an empty pair of quotes;
    // the title's fallback is not used here.
    EXPECT_EQ(
        alertText(),
        QStringLiteral("Delete Work Order: Are you sure you want to delete \"\"? This cannot be undone."));
    QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Work order in use")); }));
    // Pending moves are given time to finish first; otherwise the check that the page stays could
    // pass before a late move.
    waitForMoves();
    EXPECT_TRUE(overlays.contains(QStringLiteral("Deleting...")));
    EXPECT_TRUE(bodyAs<EmWorkOrderView>()) << "a refusal keeps the page";
    // Compares the whole argument object, so an additional argument would fail just as a wrong ID
    // would.
    EXPECT_EQ(JsonUtil::dump(sim.argumentsOf(workOrderDelete).last()), QStringLiteral(R"({"id":77})"));

    sim.clearFault(workOrderDelete);
    json["id"] = 4; // a sample the stand-in holds
    openView(json);
    clickInBody("workOrderDelete");
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Work order deleted.")); }))
        << bars.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(waitUntil([this] { return ShellScreenFixture::shownPage().isSameInstance(returnPage); }));
    bool stillListed = false;
    for (const Json &row : sim.data().table(QStringLiteral("em_work_orders")))
        stillListed = stillListed || row.value("id", 0) == 4;
    EXPECT_FALSE(stillListed);
}

TEST_F(WorkOrderViewScreen, ADoubleClickOnDeleteSendsOneRequest)
{
    signIn();
    app->messageBars()->setDurationOverride(1);
    openView(bareWorkOrder());
    GatewaySim::Fault slowRefusal =
        GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Work order in use"));
    // Keeps the first request unanswered for 200 ms, so the second click falls while it is still
    // running. An immediate answer could end the first delete before the second click and prove
    // nothing.
    slowRefusal.delayMs = 200;
    sim.setFault(workOrderDelete, slowRefusal);
    clickInBody("workOrderDelete");
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    auto *confirm = alert()->findChild<QPushButton *>(QStringLiteral("confirmButton"));
    ASSERT_TRUE(confirm && confirm->isVisible());
    ASSERT_TRUE(TestUtils::doubleClick(confirm));
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Work order in use")); }));
    waitForMoves();
    EXPECT_EQ(sim.argumentsOf(workOrderDelete).size(), 1);
}

TEST_F(WorkOrderViewScreen, TheStatusBadgeIsAPill)
{
    signIn();
    openView(bareWorkOrder());
    auto *badge = body()->findChild<QLabel *>(QStringLiteral("woStatusBadge"));
    ASSERT_TRUE(badge && badge->isVisible());
    // Makes sure the badge has been laid out with some height; on a tiny or empty drawing the
    // corner and edge points would fall together.
    ASSERT_GE(badge->height(), 12);
    // As the page draws it: a grab would lay the label's whole box in its background colour first.
    QImage drawn(badge->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without this the alpha values read at the corners
    // would mean nothing.
    drawn.fill(Qt::transparent);
    badge->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // Round ends: nothing at the corners, the outline along the top and at the middle of each end.
    for (const QPoint corner : {QPoint(0, 0), QPoint(drawn.width() - 1, drawn.height() - 1)})
        EXPECT_EQ(drawn.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    // For a badge of 60 by 20 these are (30, 0), (0, 10) and (59, 10), while the corners above are
    // (0, 0) and (59, 19).
    for (const QPoint edge : {QPoint(drawn.width() / 2, 0), QPoint(0, drawn.height() / 2),
                              QPoint(drawn.width() - 1, drawn.height() / 2)})
        EXPECT_GT(drawn.pixelColor(edge).alpha(), 0) << edge.x() << "," << edge.y();
}
