// The location panel on its own page as a user meets it: its rows and actions by the record and the
// rights, the delete question and its outcomes, and the forms it leads to.

#include "PlaceScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationView.h"

using TestUtils::waitUntil;

namespace {

const QString deleteCall = QStringLiteral("dbo.sp_em_Location_Delete");

class LocationPanelScreen : public PlaceScreenFixture {
protected:
    // The creation time is fixed, so two calls give equal records; the edit test compares the
    // location handed to the form with a fresh copy.
    static EmLocationModel coldStorage()
    {
        EmLocationModel location = EmLocationModel::empty(QDateTime(QDate(2025, 2, 12), QTime(8, 30)));
        location.id = 2;
        location.code = QStringLiteral("LOC-02");
        location.name = QStringLiteral("Cold Storage");
        location.description = QStringLiteral("Freezer and chiller warehouse");
        location.createdBy = QStringLiteral("Marta Kovac");
        location.countRooms = 3;
        location.countEquipments = 7;
        return location;
    }
    // Opens the page with the list as its return page, which is where a confirmed delete ends up
    // and what the edit form is handed. Null comes back if the view didn't appear, and also if it
    // has no panel.
    EmLocationDetailPanel *openView(const EmLocationModel &location)
    {
        EmLocationView *view = open<EmLocationView>(AppPage::of<Pages::EmLocationView>(
            {.returnPage = AppPage::of<Pages::EmLocationManage>(), .location = location}));
        return view ? view->panel() : nullptr;
    }
    // All row captions share one object name, so the result lists them in the order in which they
    // were added to the panel.
    QStringList rowLabels(QWidget *panel)
    {
        QStringList labels;
        for (QLabel *label : panel->findChildren<QLabel *>(QStringLiteral("detailLabel")))
            labels << label->text();
        return labels;
    }
    // Uses EXPECT_TRUE because ASSERT_TRUE can't be used in a function that returns a value. After
    // a timeout the result may be null, so callers check it.
    template <typename W> W *open(const AppPage &page)
    {
        showPage(page);
        EXPECT_TRUE(waitUntil([this] { return bodyAs<W>() && body()->isVisible(); }));
        return bodyAs<W>();
    }
};

} // namespace

TEST_F(LocationPanelScreen, RowsWithoutAValueAndAGalleryWithoutPicturesAreLeftOut)
{
    signIn();
    // Only the description and the creator are emptied, and just these two rows disappear from the
    // panel.
    EmLocationModel location = coldStorage();
    location.description.clear();
    location.createdBy.clear();
    EmLocationDetailPanel *panel = openView(location);
    ASSERT_TRUE(panel);
    EXPECT_EQ(rowLabels(panel), (QStringList{"Name", "Code", "Date Created"}));
    EXPECT_EQ(panel->findChild<QWidget *>(QStringLiteral("placeGallery")), nullptr);
    QStringList stats;
    for (QLabel *value : panel->findChildren<QLabel *>(QStringLiteral("statValue")))
        stats << value->text();
    // Counts are treated differently from text rows: 3 rooms and 7 equipment come from the record,
    // and the third figure is shown as 0 instead of being left out.
    EXPECT_EQ(stats, (QStringList{"3", "7", "0"}));
    // A missing title gives an empty string, so the comparison fails cleanly instead of reading
    // through a null pointer.
    EXPECT_EQ(find<QLabel>("appBarTitle") ? find<QLabel>("appBarTitle")->text() : QString(),
              "View Location | Cold Storage");
}

// The lists are compared whole, so the order of the buttons counts as well: Edit comes right after
// Back, and Delete comes last. Back, Work Order and PM Schedule are there with or without the two
// rights.
TEST_F(LocationPanelScreen, TheActionsFollowTheRights)
{
    struct Case {
        bool edit;
        bool remove;
        QStringList buttons;
    } cases[] = {
        {false, false, {"Back", "Work Order", "PM Schedule"}},
        {true, true, {"Back", "Edit", "Work Order", "PM Schedule", "Delete"}},
    };
    for (const Case &c : cases) {
        grant("MAINT_TECH", "EQM_EM_LOCATION_MANAGE", "hasEdit", c.edit);
        grant("MAINT_TECH", "EQM_EM_LOCATION_MANAGE", "hasDelete", c.remove);
        // Signs in again for each case, after the grants, so that the session is started with the
        // rights of that case.
        signIn();
        EmLocationDetailPanel *panel = openView(coldStorage());
        ASSERT_TRUE(panel);
        EXPECT_EQ(bodyButtons(panel), c.buttons);
    }
}

TEST_F(LocationPanelScreen, CancellingTheDeleteSendsNothingAndAConfirmedOneShowsTheList)
{
    grant("MAINT_TECH", "EQM_EM_LOCATION_MANAGE", "hasDelete", true);
    signIn();
    ASSERT_TRUE(openView(coldStorage()));
    press("deleteButton");
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    EXPECT_TRUE(
        alertText().contains("Are you sure you want to delete \"Cold Storage\"? This cannot be undone."));
    answerConfirm(false);
    // Leaves a moment for a call that might still go out; checked at once, a count of zero would
    // prove little.
    QTest::qWait(20);
    EXPECT_EQ(callsOf(deleteCall), 0);

    // Pressing the button again also shows that the cancelled question left the panel in place and
    // usable.
    press("deleteButton");
    answerConfirm(true);
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmLocationManage>(); }));
    // The ID goes out as a number, and the name shown in the question isn't sent.
    EXPECT_EQ(lastArgument(deleteCall), R"({"ID":2})");
    EXPECT_TRUE(bars.contains("Location deleted."));
}

// Unlike a refused read in the list, a refused delete tells the user why, in the server's own
// words.
TEST_F(LocationPanelScreen, ARefusedDeleteShowsTheServersMessageAndKeepsThePanel)
{
    grant("MAINT_TECH", "EQM_EM_LOCATION_MANAGE", "hasDelete", true);
    signIn();
    forceReply(deleteCall, ApiEnvelope::refusal(0, "Location has rooms"));
    EmLocationDetailPanel *panel = openView(coldStorage());
    press("deleteButton");
    answerConfirm(true);
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Location has rooms"); }));
    // Compares pointers: the same panel object is still there, so the page was neither left nor
    // built anew.
    EXPECT_EQ(bodyAs<EmLocationView>()->panel(), panel);
}

TEST_F(LocationPanelScreen, WorkOrderAndEditHandOnTheLocation)
{
    signIn();
    ASSERT_TRUE(openView(coldStorage()));
    press("workOrderButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmWorkOrderCreate>(); }));
    const auto *order = shownPage().as<Pages::EmWorkOrderCreate>();
    // An order started from a location names no equipment and no room, so both IDs are 0 and only
    // the location's ID and name are filled in.
    EXPECT_EQ((std::tuple{order->place.equipmentId, order->place.locationId, order->place.locationName,
                          order->place.roomId}),
              (std::tuple{qint64(0), qint64(2), QString("Cold Storage"), qint64(0)}));

    // The work order page has replaced the view, so it has to be opened again before Edit can be
    // pressed.
    ASSERT_TRUE(openView(coldStorage()));
    press("editButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmLocationEdit>(); }));
    EXPECT_EQ(shownPage().as<Pages::EmLocationEdit>()->location, coldStorage());
    EXPECT_TRUE(shownPage().as<Pages::EmLocationEdit>()->returnPage->is<Pages::EmLocationManage>());
}

// The page can be built without any arguments. The view then has no panel and creates no child
// widgets, so code that asks for the panel must expect null.
TEST_F(LocationPanelScreen, TheViewWithoutALocationIsEmpty)
{
    signIn();
    EmLocationView *view = open<EmLocationView>(AppPage::of<Pages::EmLocationView>());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->panel(), nullptr);
    EXPECT_TRUE(view->findChildren<QWidget *>().isEmpty());
}
