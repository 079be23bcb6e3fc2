// A schedule's details as a user meets them: the body's cards and rows, the page's actions by the user's
// rights on the schedule, and a delete answered by the stand-in.

#include "../EmScreenFixture.h"
#include "core/utils/RunClock.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleDetailBody.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleView.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionRender.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>

using TestUtils::waitUntil;

namespace {

// The delete test sets and clears its fault under this one name, so both calls address the same
// procedure.
const QString scheduleDelete = QStringLiteral("dbo.sp_mb_em_pm_schedule_delete");

// A schedule with only what every schedule has: no end date, minutes, creator name, place or sections.
Json minimalSchedule()
{
    // Absence takes several shapes here: blanks in the summary and location, an empty room and
    // creator name, zero minutes, a null end date, and a sections list that is the string "[]".
    // None of them may yield a row, which leaves recurrence, start date and created. Changing a
    // value here shifts the row lists the body test expects.
    return Json{{"id", 41},
                {"equipment_id", 4},
                {"equipment_name", "Walk-in Chiller Unit 1"},
                {"title", "Coil check"},
                {"summary", "   "},
                {"location_name", " "},
                {"room_name", ""},
                {"priority", "High"},
                {"estimated_duration_minutes", 0},
                {"recurrence_type", "Daily"},
                {"start_date", "2026-01-05T07:00:00.000"},
                {"end_date", nullptr},
                {"interval_value", 1},
                {"week_days", "[]"},
                {"run_on_weekdays", false},
                {"sections_json", "[]"},
                {"created_date", "2025-12-01T09:00:00.000"},
                {"created_by_id", 0},
                {"created_by", ""}};
}

// Models come from parsed JSON, so a test sets its keys on the Json first and converts last.
EmPMScheduleModel scheduleOf(const Json &json)
{
    return EmPMScheduleModel::fromJson(json);
}

// Tests either open the view as a page of the app or build the body widget alone, then find its
// parts by object name. Renaming a widget's object name therefore breaks these lookups without any
// compile error.
class PmScheduleViewScreen : public EmScreenFixture {
protected:
    // The return page travels inside the page value, which is how the view learns where to go
    // after back or a delete.
    EmPMScheduleView *openView(const EmPMScheduleModel &schedule)
    {
        return open<EmPMScheduleView>(AppPage::of(Pages::EmPMScheduleView{schedule, returnPage}));
    }
    // The labels of the information rows, in order.
    static QStringList infoLabels(QWidget *body)
    {
        // Visibility is not asked for, so the list includes hidden rows and can be read before the
        // body is shown.
        QStringList labels;
        for (QLabel *label : body->findChildren<QLabel *>(QStringLiteral("pmInfoLabel")))
            labels << label->text();
        return labels;
    }
    // An empty result means that the label is missing, is hidden, or has no text. Visibility is
    // judged relative to the body, so only hiding inside the body counts. Passing within limits
    // the search to one named card, and a card that is not found also gives an empty string.
    static QString textOf(QWidget *body, const char *name, const char *within = nullptr)
    {
        QWidget *part = within ? body->findChild<QWidget *>(QLatin1String(within)) : body;
        auto *label = part ? part->findChild<QLabel *>(QLatin1String(name)) : nullptr;
        return label && label->isVisibleTo(body) ? label->text() : QString();
    }

    // Tests hand this page in and later compare with isSameInstance, so they check for this very
    // page and not just for one of its kind.
    const AppPage returnPage = AppPage::of<Pages::EmHolidayManage>();
};

} // namespace

TEST_F(PmScheduleViewScreen, ActionsFollowTheRightsOnThisSchedule)
{
    // Admin (ID 1) holds edit, delete and approve; the technician (ID 3) edit and delete; the shift lead
    // (ID 8) no rights on schedules.
    struct Case {
        // Ownership decides for the technician: creator 3 is the technician's own ID and shows
        // both buttons, while creators 1 and 0 show neither. The admin gets both even when the
        // creator is 0, and the shift lead gets neither even on a schedule of their own.
        const SampleProfiles::Profile *profile;
        qint64 owner;
        bool edit;
        bool remove;
    } cases[] = {
        {&SampleProfiles::admin, 3, true, true},        {&SampleProfiles::admin, 0, true, true},
        {&SampleProfiles::technician, 3, true, true},   {&SampleProfiles::technician, 1, false, false},
        {&SampleProfiles::technician, 0, false, false}, {&SampleProfiles::shiftLead, 8, false, false}};
    // Signing in happens only when the profile differs from the previous case. The cases are
    // grouped by profile, so six cases need three sign-ins.
    const SampleProfiles::Profile *signedIn = nullptr;
    for (const Case &c : cases) {
        if (signedIn != c.profile) {
            signIn(*c.profile);
            signedIn = c.profile;
        }
        Json json = minimalSchedule();
        json["created_by_id"] = c.owner;
        auto *view = openView(scheduleOf(json));
        ASSERT_TRUE(view);
        // A button that was not created and one that is hidden both count as not shown, so the
        // view is free to do either.
        const auto shown = [view](const char *name) {
            auto *button = view->findChild<QAbstractButton *>(QLatin1String(name));
            return button && button->isVisible();
        };
        EXPECT_EQ(shown("pmScheduleEdit"), c.edit) << c.profile->employeeId << " owner " << c.owner;
        EXPECT_EQ(shown("pmScheduleDelete"), c.remove) << c.profile->employeeId << " owner " << c.owner;
    }
}

TEST_F(PmScheduleViewScreen, EditAndBackLeadOnWithTheReturnPage)
{
    signIn();
    Json json = minimalSchedule();
    json["created_by_id"] = 1;
    openView(scheduleOf(json));
    clickInBody("pmScheduleEdit");
    // The page may change after the click has returned, so the test waits for the edit page before
    // reading its data.
    ASSERT_TRUE(waitUntil([this] { return ShellScreenFixture::shownPage().is<Pages::EmPMScheduleEdit>(); }));
    const auto *edit = ShellScreenFixture::shownPage().as<Pages::EmPMScheduleEdit>();
    EXPECT_EQ(edit->schedule.id, 41);
    // The return page is checked before it is dereferenced below, so a lost one fails the test
    // instead of crashing it.
    ASSERT_TRUE(edit->returnPage);
    EXPECT_TRUE(edit->returnPage->isSameInstance(returnPage)) << "the details' return page, not the details";

    // The first click left the details, so the view is opened again to try the back button.
    openView(scheduleOf(json));
    clickInBody("pmScheduleBack");
    ASSERT_TRUE(waitUntil([this] { return ShellScreenFixture::shownPage().isSameInstance(returnPage); }));
}

// Two deletes run in turn: one is refused by a forced reply and must leave the page open, the
// other is accepted and must lead to the return page.
TEST_F(PmScheduleViewScreen, DeleteAsksByTitleAndFollowsTheServersAnswer)
{
    signIn();
    app->messageBars()->setDurationOverride(1);
    Json json = minimalSchedule();
    // With no title to quote, the question has to fall back to "this schedule".
    json["title"] = "";
    json["created_by_id"] = 1;
    openView(scheduleOf(json));

    // The forced reply has to be in place before the click, because confirming the dialog sends
    // the delete.
    sim.setFault(scheduleDelete, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Schedule in use")));
    clickInBody("pmScheduleDelete");
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    EXPECT_EQ(alertText(), QStringLiteral("Delete PM Schedule: Are you sure you want to delete \"this "
                                          "schedule\"? This cannot be undone."));
    QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Schedule in use")); }));
    // A refusal must cause no page change. Any move under way has to finish first, or the check
    // below could pass just before the page goes away.
    waitForMoves();
    EXPECT_TRUE(overlays.contains(QStringLiteral("Deleting...")));
    EXPECT_TRUE(bodyAs<EmPMScheduleView>()) << "a refusal keeps the page";

    // Without clearing the fault, the second delete would be refused as well.
    sim.clearFault(scheduleDelete);
    json["id"] = 9; // a sample the stand-in holds
    openView(scheduleOf(json));
    clickInBody("pmScheduleDelete");
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("PM Schedule deleted.")); }))
        << bars.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(waitUntil([this] { return ShellScreenFixture::shownPage().isSameInstance(returnPage); }));
}

TEST_F(PmScheduleViewScreen, TheBodyShowsOnlyRowsThatHoldSomething)
{
    // The body is built directly here, with no sign-in or page around it, since its content
    // depends on the schedule alone.
    const EmPMScheduleModel minimal = scheduleOf(minimalSchedule());
    EmPMScheduleDetailBody bare(minimal);
    EXPECT_EQ(infoLabels(&bare), (QStringList{"Recurrence", "Start date", "Created"}));
    bare.resize(600, 800);
    bare.show();
    EXPECT_EQ(textOf(&bare, "pmSummary"), QString()) << "a summary of blanks is hidden";
    // The count is worded by number: zero takes the plural "blocks", and the single section
    // further down gives "1 block".
    EXPECT_EQ(textOf(&bare, "sectionCardTrailing", "pmSectionsCard"), QStringLiteral("0 blocks"));
    EXPECT_EQ(textOf(&bare, "pmNoSections"), QStringLiteral("No procedure sections defined."));
    EXPECT_EQ(textOf(&bare, "pmScheduleTitle"), QStringLiteral("Coil check"));

    // Title, equipment and priority are emptied to bring out their fallbacks: "(Untitled)", a dash
    // and "Medium". The other changes each fill a row that the minimal schedule leaves out.
    Json json = minimalSchedule();
    json["title"] = "";
    json["equipment_name"] = "";
    json["priority"] = "";
    json["summary"] = "Check the coils";
    json["location_name"] = "Main Plant";
    json["room_name"] = "Kill Floor";
    json["end_date"] = "2026-12-31T00:00:00.000";
    json["estimated_duration_minutes"] = 90;
    json["created_by"] = "Marta Kovac";
    json["sections_json"] =
        R"([{"type":"text","sequence":1,"content":"Clean coils","image_data":null,"image_description":null}])";
    EmPMScheduleDetailBody full(scheduleOf(json));
    full.resize(600, 800);
    full.show();
    EXPECT_EQ(infoLabels(&full), (QStringList{"Location", "Room", "Recurrence", "Start date", "End date",
                                              "Estimated duration", "Created by", "Created"}));
    QStringList values;
    for (QLabel *value : full.findChildren<QLabel *>(QStringLiteral("pmInfoValue")))
        values << value->text();
    // Values stand in the same order as the labels above, so they pair up by position. The 90
    // minutes become "1h 30m", and the times of day in the stored dates are dropped.
    EXPECT_EQ(values, (QStringList{"Main Plant", "Kill Floor", "Daily", "Mon, Jan 5, 2026",
                                   "Thu, Dec 31, 2026", "1h 30m", "Marta Kovac", "Mon, Dec 1, 2025"}));
    EXPECT_EQ(textOf(&full, "pmScheduleTitle"), QStringLiteral("(Untitled)"));
    EXPECT_EQ(textOf(&full, "pmPriorityBadge"), QStringLiteral("Medium"));
    EXPECT_EQ(textOf(&full, "pmEquipmentName"), QStringLiteral("—"));
    EXPECT_EQ(textOf(&full, "pmSummary"), QStringLiteral("Check the coils"));
    EXPECT_EQ(textOf(&full, "sectionCardTrailing", "pmSectionsCard"), QStringLiteral("1 block"));
    EXPECT_EQ(full.findChildren<PmSectionRender *>().size(), 1);
    EXPECT_EQ(textOf(&full, "pmNoSections"), QString());
}

TEST_F(PmScheduleViewScreen, AboveNineHundredTheContentIsCentredAtEightHundredEighty)
{
    EmPMScheduleDetailBody body(scheduleOf(minimalSchedule()));
    body.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the width given is the width available
    body.show();
    // The limit is tested on both sides: 900 still fills the whole width, while 901 drops to 880.
    // At 1400 the spare 520 puts the content at x 260. At 901 the spare 21 cannot be halved
    // evenly, so x may be 10 or 11, which is why the check allows a difference of 1.
    for (const auto &[width, contentWidth] : {std::pair{900, 900}, {901, 880}, {1400, 880}, {360, 360}}) {
        body.resize(width, 3000); // tall enough for no scroll bar
        ASSERT_EQ(body.viewport()->width(), width);
        EXPECT_TRUE(waitUntil([&] {
            return body.content()->width() == contentWidth &&
                   std::abs(2 * body.content()->x() - (width - contentWidth)) <= 1; // centred
        })) << width
            << ": " << body.content()->x() << " + " << body.content()->width();
    }
}

TEST_F(PmScheduleViewScreen, ALongTitleStaysInsideItsCard)
{
    signIn();
    Json json = minimalSchedule();
    // Five hundred letters without a space offer no word boundary to wrap at, so a label that
    // wraps only between words would push the card wider.
    json["title"] = std::string(500, 'W');
    for (const int width : {420, 1280}) {
        SCOPED_TRACE(width);
        app->resize(width, 800);
        ASSERT_TRUE(openView(scheduleOf(json)));
        auto *card = body()->findChild<QWidget *>(QStringLiteral("pmHeaderCard"));
        ASSERT_TRUE(card);
        auto *title = card->findChild<QLabel *>(QStringLiteral("pmScheduleTitle"));
        ASSERT_TRUE(waitUntil([&] { return title && title->isVisible(); }));
        // The title's right edge is mapped into the card's coordinates, and below the card's right
        // edge into the window's. Both are needed, since a title could fit a card that itself runs
        // off the window.
        EXPECT_LE(title->mapTo(card, QPoint(title->width(), 0)).x(), card->width());
        EXPECT_LE(card->mapTo(app.get(), QPoint(card->width(), 0)).x(), app->width())
            << "the card on the window";
    }
}

// A deleted schedule is told in a bar the planner sees whole on the page the details return to, at every
// width.
TEST_F(PmScheduleViewScreen, ADeletionIsToldInABarSeenWholeAtEveryWidth)
{
    signIn();
    // The long duration keeps the bar up while it is examined, where the delete test above cuts it
    // to 1 and reads the recorded texts instead.
    app->messageBars()->setDurationOverride(60000);
    Json json = minimalSchedule();
    json["created_by_id"] = 1;
    // Samples the stand-in holds, one deleted at each width.
    for (const auto &[width, id] : {std::pair{1440, 9}, {420, 10}, {360, 11}}) {
        SCOPED_TRACE(width);
        app->resize(width, 800);
        // The bar from the previous width carries the same text and would still be up, so it is
        // dismissed first. Otherwise it could satisfy the check for this width.
        app->messageBars()->dismiss(true);
        json["id"] = id;
        openView(scheduleOf(json));
        clickInBody("pmScheduleDelete");
        ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
        TestUtils::click(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")));
        // The bar is to be seen on the return page, so that page has to be up before the bar is
        // looked for.
        ASSERT_TRUE(waitUntil([this] { return ShellScreenFixture::shownPage().isSameInstance(returnPage); }));
        expectBarSeen(QStringLiteral("PM Schedule deleted."));
    }
}
