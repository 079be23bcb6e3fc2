// The equipment detail panel, on its own page and beside the list: its actions by rights, its rows, its
// tabs, the delete and the new work order.

#include "EquipmentScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentView.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderCreate.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "lib/ui/MessageDialog.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/TNPhotoGallery.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// Reads the panel back as plain strings, found by widget object names, so a test can compare whole
// lists of rows, titles or texts in one check. Renaming one of those objects in the panel leaves
// the helpers with empty lists rather than an error.
class EquipmentPanelScreen : public EquipmentScreenFixture {
protected:
    // Takes the record from the list state by id. An unknown id is reported with its number, and
    // an empty record is returned so that the caller runs on without reading an empty optional.
    EmEquipmentModel record(qint64 id)
    {
        Watch<EquipmentMain> list = container.watch(equipmentMainProvider);
        const std::optional<EmEquipmentModel> found = await(list->selectById(id));
        EXPECT_TRUE(found.has_value()) << id;
        return found.value_or(EmEquipmentModel());
    }
    // Opens the record's own page and waits until the panel holds that id. Waiting for the view
    // alone would not do: a test that opens several records in turn could still find the previous
    // one's view. Gives null when the body is no equipment view, so callers assert on the result
    // first.
    EmEquipmentDetailPanel *openView(qint64 id)
    {
        showPage(AppPage::of<Pages::EmEquipmentView>(
            {.returnPage = AppPage::of<Pages::EMEquipments>(), .equipment = record(id)}));
        EXPECT_TRUE(waitUntil([&] {
            return bodyAs<EmEquipmentView>() && bodyAs<EmEquipmentView>()->panel()->equipment().id == id;
        }));
        return bodyAs<EmEquipmentView>() ? bodyAs<EmEquipmentView>()->panel() : nullptr;
    }
    // "label: value" of each row of the panel's cards of that name, in order.
    static QStringList rowsOf(QWidget *panel, const char *card)
    {
        QStringList out;
        // Cards of the same name add their rows one after another. A card that was not made gives
        // an empty list, and so does a card without rows; the section headers tell the two apart.
        for (QWidget *found : panel->findChildren<QWidget *>(QLatin1String(card))) {
            const QList<QLabel *> labels = found->findChildren<QLabel *>(QStringLiteral("detailLabel"));
            const QList<QLabel *> values = found->findChildren<QLabel *>(QStringLiteral("detailValue"));
            // Labels and values are paired by position and the loop runs over the labels, so a
            // card must hold a detailValue for each detailLabel.
            for (qsizetype i = 0; i < labels.size(); ++i)
                out << labels[i]->text() + QStringLiteral(": ") + values[i]->text();
        }
        return out;
    }
    static QString visibleText(QWidget *tab)
    {
        // isVisibleTo asks whether the label would show if the tab did, so this also works for a
        // tab that is not in front. Labels that are present but hidden are passed over.
        for (const char *name : {"tabEmpty", "tabError"})
            for (QLabel *label : tab->findChildren<QLabel *>(QLatin1String(name)))
                if (label->isVisibleTo(tab))
                    return label->text();
        return {};
    }
    static QStringList rowTitles(QWidget *tab)
    {
        QStringList out;
        auto *list = tab->findChild<QListView *>(QStringLiteral("tabRows"));
        // Rows left in a hidden list do not count as shown, so an empty or error text in front of
        // them still reads as no titles.
        if (list && list->isVisibleTo(tab))
            for (int row = 0; row < list->model()->rowCount(); ++row)
                out << list->model()->index(row, 0).data().toString();
        return out;
    }
};

// One case: the two rights granted and the button texts expected, in the order of the row.
struct Rights {
    bool edit;
    bool remove;
    QStringList actions;
};

class EquipmentPanelRights : public EquipmentPanelScreen, public ::testing::WithParamInterface<Rights> {};

} // namespace

TEST_P(EquipmentPanelRights, TheActionRowFollowsTheEditAndDeleteRights)
{
    // Both rights are written out even when false, so the result does not hang on what the role
    // holds by default.
    grant("MAINT_TECH", "EQM_EM_EQUIPMENT_MANAGE", "hasEdit", GetParam().edit);
    grant("MAINT_TECH", "EQM_EM_EQUIPMENT_MANAGE", "hasDelete", GetParam().remove);
    signIn();
    EmEquipmentDetailPanel *panel = openView(2);
    ASSERT_TRUE(panel);
    QStringList actions;
    // Without the row the list stays empty, which is what the cases without the edit right expect.
    if (auto *row = panel->findChild<QWidget *>(QStringLiteral("equipmentActions")))
        for (QPushButton *button : row->findChildren<QPushButton *>())
            actions << button->text();
    EXPECT_EQ(actions, GetParam().actions);
}

// The delete right alone gives no actions at all; it adds its button, at the end of the row, only
// together with the edit right.
INSTANTIATE_TEST_SUITE_P(
    Rights, EquipmentPanelRights,
    ::testing::Values(Rights{false, true, {}}, Rights{false, false, {}},
                      Rights{true, false, {"Back", "Edit", "Work Order", "PM Schedule"}},
                      Rights{true, true, {"Back", "Edit", "Work Order", "PM Schedule", "Delete"}}));

// The records step through the combinations: 26 has no specifications, 27 an electrical one with
// nothing filled in, 28 both, and 2 has photos. An electrical record without values still gives a
// card, with the single row "VFD: No".
TEST_F(EquipmentPanelScreen, SpecificationRowsFollowTheirConditions)
{
    struct Case {
        qint64 id;
        QStringList electrical;
        QStringList mechanical;
        bool gallery;
    } cases[] = {
        {26, {}, {}, false},
        {27, {"VFD: No"}, {}, false},
        {28,
         {"Voltage: 230 VAC", "Phase: 1", "Frequency: 60 Hz", "Full Load Amps: 10.0 A", "Power: 10.0 kW",
          "Power: 13.41 hp", "Plug Type: NEMA L6-30", "VFD: Yes"},
         {"RPM: 1750 rpm", "CFM Required: 7.25", "Machine Weight: 410", "Capacity: 1200.0 lb/h"},
         false},
        {2, {}, {}, true},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EmEquipmentDetailPanel *panel = openView(c.id);
        ASSERT_TRUE(panel);
        // For record 2 the empty lists in the table are not expectations: its specification rows
        // are left unchecked and just its headers and gallery are compared.
        if (c.id != 2) {
            EXPECT_EQ(rowsOf(panel, "electricalCard"), c.electrical);
            EXPECT_EQ(rowsOf(panel, "mechanicalCard"), c.mechanical);
        }
        EXPECT_EQ(panel->findChild<TNPhotoGallery *>() != nullptr, c.gallery);
        QStringList sections;
        for (QLabel *header : panel->findChildren<QLabel *>(QStringLiteral("sectionHeader")))
            sections << header->text();
        // The headers follow from the same case: 26 expects one, 27 two, 28 and 2 all three. A
        // section header over an absent card would show up here.
        QStringList expected{"Equipment Details"};
        if (!c.electrical.isEmpty() || c.id == 2)
            expected << "Electrical Specifications";
        if (!c.mechanical.isEmpty() || c.id == 2)
            expected << "Mechanical Specifications";
        EXPECT_EQ(sections, expected);
    }
    // No brand, model or serial: no such rows; the creation date always.
    const QStringList details = rowsOf(openView(26), "detailsCard");
    EXPECT_EQ(details, (QStringList{"Name: Smokehouse Oven 1", "Description: Smokehouse oven without a plate",
                                    "Location: Main Plant", "Room: Kill Floor", "Created By: Marta Kovac",
                                    "Date Created: 2025-06-06"}));
}

TEST_F(EquipmentPanelScreen, TabsShowTheirRowsTheEmptyTextOrTheFailure)
{
    // A refused reply is expected to read as having no work orders, an accepted one with
    // unreadable rows as a failure. Without a fault the rows are shown and neither text is.
    struct Case {
        qint64 id;
        std::optional<GatewaySim::Fault> fault;
        QString text;
    } cases[] = {
        {2, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Not allowed"))),
         QStringLiteral("No work orders")},
        // Accepted, but its rows are no list.
        {5,
         GatewaySim::Fault::forcedReply(
             ApiEnvelope::make(1, QStringLiteral("OK"), QString(), QStringLiteral("{}"))),
         QStringLiteral("Failed to load work orders")},
        {7, std::nullopt, QString()},
    };
    signIn();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // The old fault is cleared first, or record 7 would get the one set for record 5. The new
        // one is set before the page opens, because the first tab asks for its list without being
        // clicked.
        sim.clearFaults();
        if (c.fault)
            sim.setFault(workOrdersProcedure, *c.fault);
        EmEquipmentDetailPanel *panel = openView(c.id);
        ASSERT_TRUE(panel);
        QWidget *tab = panel->tabs()->widget(0);
        // Either a text or a row marks the end of loading; comparing earlier would see a tab that
        // is still blank.
        ASSERT_TRUE(waitUntil([&] { return !visibleText(tab).isEmpty() || !rowTitles(tab).isEmpty(); }));
        EXPECT_EQ(visibleText(tab), c.text);
        EXPECT_EQ(rowTitles(tab).isEmpty(), c.fault.has_value());
    }
    sim.clearFaults();
    // Counts the calls the simulator has had for the schedule list. The checks below compare with
    // an earlier count, so calls from the first half of the test do not matter.
    const auto schedulesAsked = [this] {
        return sim.argumentsOf(QStringLiteral("dbo.sp_mb_em_pm_schedule_list_select")).size();
    };
    // Taken before the panel opens, so that a schedule call made on opening would be noticed.
    const qsizetype askedBefore = schedulesAsked();
    EmEquipmentDetailPanel *panel = openView(1);
    EXPECT_EQ(panel->tabs()->tabText(panel->tabs()->currentIndex()), QStringLiteral("Work Orders"));
    // The other tabs are made, and their lists asked for, when first shown.
    QWidget *schedules = panel->tabs()->widget(1);
    EXPECT_TRUE(schedules->findChildren<QWidget *>().isEmpty());
    EXPECT_EQ(schedulesAsked(), askedBefore);
    // The tabs are changed by arrow keys on the focused bar, which takes the way a keyboard user
    // takes instead of setting the index.
    QTabBar *tabBar = panel->tabs()->tabBar();
    tabBar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabBar, Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return !rowTitles(schedules).isEmpty(); }));
    EXPECT_EQ(rowTitles(schedules), (QStringList{"Grinder blade inspection", "Grinder full service",
                                                 "PM Schedule", "Metal detector calibration"}));
    EXPECT_EQ(schedulesAsked(), askedBefore + 1);
    QTest::keyClick(tabBar, Qt::Key_Right);
    // Nothing is waited for here: the parts text has to be there as soon as the tab is shown.
    auto *parts = panel->tabs()->widget(2)->findChild<QLabel *>();
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->text(), QStringLiteral("No parts listed"));
    // Back on a tab already made, nothing is made or asked again.
    QTest::keyClick(tabBar, Qt::Key_Left);
    // A tab built a second time would hold two lists.
    EXPECT_EQ(schedules->findChildren<QListView *>(QStringLiteral("tabRows")).size(), 1);
    EXPECT_EQ(schedulesAsked(), askedBefore + 1);
}

TEST_F(EquipmentPanelScreen, AConfirmedDeleteShowsTheListWithoutTheRecord)
{
    signIn();
    openFirstBesideTheList();
    // A copy, since the page and its model are replaced after the delete while the name and id are
    // still needed.
    const EmEquipmentModel first = screen()->model()->items().at(0);
    auto *panel = qobject_cast<EmEquipmentDetailPanel *>(frame()->detailPanel());
    // Beside the list the panel is closed, not left, so it has a close button where the page of
    // its own has Back.
    EXPECT_TRUE(panel->findChild<QPushButton *>(QStringLiteral("closeButton")));
    EXPECT_FALSE(panel->findChild<QPushButton *>(QStringLiteral("backButton")));

    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    EXPECT_EQ(alertText(), QStringLiteral("Delete Equipment: Are you sure you want to delete \"") +
                               first.name + QStringLiteral("\"? This cannot be undone."));
    // Becomes null when the old page is destroyed, which is how the wait below tells the new list
    // page from the old one.
    const QPointer<EMEquipments> before = screen();
    QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Equipment deleted.")); }));
    EXPECT_EQ(lastArgument(deleteProcedure), QStringLiteral(R"({"ID":%1})").arg(first.id));
    // A new list page, loaded afresh.
    ASSERT_TRUE(waitUntil([&] {
        // There may be no list page for a moment between the two, so screen() is tested before its
        // frame and model are used.
        return before.isNull() && screen() && screen()->frame() != nullptr && !frame()->isLoading() &&
               screen()->model()->rowCount() == 20;
    }));
    EXPECT_EQ(screen()->model()->rowOf(first.id), -1);
    EXPECT_EQ(frame()->detailPanel(), nullptr);
}

TEST_F(EquipmentPanelScreen, ARefusedDeleteShowsTheServersMessageAndKeepsThePanel)
{
    signIn();
    // The refusal carries its own message, and that text has to reach the user unchanged.
    forceReply(deleteProcedure, ApiEnvelope::refusal(0, QStringLiteral("Equipment has open work orders")));
    EmEquipmentDetailPanel *panel = openView(3);
    ASSERT_TRUE(panel);
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([this] { return bars.contains(QStringLiteral("Equipment has open work orders")); }));
    EXPECT_EQ(lastArgument(deleteProcedure), QStringLiteral(R"({"ID":3})"));
    // The same panel object is still in place: the page was neither left nor rebuilt.
    EXPECT_EQ(bodyAs<EmEquipmentView>()->panel(), panel);
    EXPECT_FALSE(bars.contains(QStringLiteral("Equipment deleted.")));
}

TEST_F(EquipmentPanelScreen, WorkOrderHandsTheRecordsSixValuesToTheNewWorkOrder)
{
    signIn();
    EmEquipmentDetailPanel *panel = openView(9);
    ASSERT_TRUE(panel);
    // Copied before the click, because the panel may go away with its page once the new work order
    // opens.
    const EmEquipmentModel e = panel->equipment();
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("workOrderButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmWorkOrderCreate>(); }));
    const auto *sent = shownPage().as<Pages::EmWorkOrderCreate>();
    EXPECT_EQ((std::tuple{sent->place.equipmentId, sent->place.equipmentName, sent->place.locationId,
                          sent->place.locationName, sent->place.roomId, sent->place.roomName}),
              (std::tuple{e.id, e.name, e.locationID, e.locationName, e.roomID, e.roomName}));
    // Keeps the comparison above from passing merely because both sides are empty.
    EXPECT_FALSE(e.locationName.isEmpty());
    EXPECT_TRUE(overlays.contains(QStringLiteral("Loading...")));
    // The page is switched before its body is ready, so the body is waited for separately.
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmWorkOrderCreate>() != nullptr; }));
    EXPECT_EQ(bodyAs<EmWorkOrderCreate>()->findChild<AppBarSubPage *>()->title(),
              QStringLiteral("New Work Order"));
}

TEST_F(EquipmentPanelScreen, OnAPhoneTheActionRowWrapsInsteadOfWideningThePage)
{
    grant("MAINT_TECH", "EQM_EM_EQUIPMENT_MANAGE", "hasEdit", true);
    grant("MAINT_TECH", "EQM_EM_EQUIPMENT_MANAGE", "hasDelete", true);
    signIn();
    // Resized before the panel is opened, so that it is laid out for the narrow window from the
    // start.
    app->resize(420, 844);
    EmEquipmentDetailPanel *panel = openView(2);
    ASSERT_TRUE(panel);
    auto *row = panel->findChild<QWidget *>(QStringLiteral("equipmentActions"));
    ASSERT_TRUE(row);
    EXPECT_LE(bodyAs<EmEquipmentView>()->width(), 420);
    // Every action whole within the row, Delete included, and none of them cut to fit.
    for (const char *name :
         {"backButton", "editButton", "workOrderButton", "pmScheduleButton", "deleteButton"}) {
        auto *button = row->findChild<QPushButton *>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        // The geometry means nothing until the button has been laid out and shown.
        ASSERT_TRUE(waitUntil([&] { return button->isVisible(); })) << name;
        // A widget's geometry is in its parent's coordinates, so this comparison needs the buttons
        // to be direct children of the row.
        EXPECT_TRUE(row->rect().contains(button->geometry())) << name;
        // A button narrower than its size hint would have its text cut, even while lying within
        // the row.
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
}
