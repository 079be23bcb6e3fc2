// The room panel as a user meets it: its actions by the rights and its embedding, the rows it leaves out,
// the delete question and its outcomes, and the forms it leads to.

#include "PlaceScreenFixture.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomDetailPanel.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomView.h"

using TestUtils::waitUntil;

namespace {

// Drives the room view page through the shared fixture and checks what reaches the user, the next
// page or the server. A test sets the rights, signs in, opens the page for one fixed room, then
// presses buttons and waits for the page, question or message that follows. Tests that change a
// right do so before signIn(). Server traffic is read back by procedure name, which is why the
// delete call's name is shared here.
const QString roomDeleteCall = QStringLiteral("dbo.sp_em_Room_Delete");

class RoomPanelScreen : public PlaceScreenFixture {
protected:
    // Gives equal values on each call, so a test can compare the room that a form receives with a
    // fresh cutting(). The fields not set here keep the values of empty(), and the test of
    // left-out rows relies on that.
    static EmRoomModel cutting()
    {
        EmRoomModel room = EmRoomModel::empty();
        room.id = 2;
        room.locationID = 1;
        room.locationName = QStringLiteral("Main Plant");
        room.name = QStringLiteral("Cutting Room");
        room.createdBy = QStringLiteral("Marta Kovac");
        room.countEquipment = 4;
        return room;
    }
    // EXPECT_TRUE does not stop the test, so the return checks the page again and gives null when
    // it never came; callers assert the pointer before using it.
    EmRoomDetailPanel *openView(const EmRoomModel &room)
    {
        showPage(AppPage::of<Pages::EmRoomView>({.room = room}));
        EXPECT_TRUE(waitUntil([this] { return bodyAs<EmRoomView>() && body()->isVisible(); }));
        return bodyAs<EmRoomView>() ? bodyAs<EmRoomView>()->panel() : nullptr;
    }
    void grantRoom(const char *right, bool granted)
    {
        grant("MAINT_TECH", "EQM_EM_ROOMS_MANAGE", right, granted);
    }
};

} // namespace

TEST_F(RoomPanelScreen, TheActionsFollowTheRightsAndTheEmbedding)
{
    // Edit is among the rights the fixture starts with: the last test presses editButton without
    // granting it. So it has to be withdrawn here before the short button list can be expected.
    grantRoom("hasEdit", false);
    signIn();
    EmRoomDetailPanel *panel = openView(cutting());
    ASSERT_TRUE(panel);
    EXPECT_EQ(bodyButtons(panel), (QStringList{"Back", "Work Order", "PM Schedule"}));
    EXPECT_EQ(bodyAs<EmRoomView>()->findChild<QLabel *>("appBarTitle")->text(), "View Room | Cutting Room");
    // The third argument decides the first button: an empty callback leaves "Back", a set one,
    // even if it does nothing, turns it into "Close".
    EmRoomDetailPanel embedded(cutting(), true, {});
    EXPECT_EQ(bodyButtons(&embedded).first(), "Back");
    EmRoomDetailPanel closing(cutting(), true, [] {});
    EXPECT_EQ(bodyButtons(&closing).first(), "Close");
}

TEST_F(RoomPanelScreen, EmptyRowsAndTheGalleryAreLeftOut)
{
    signIn();
    EmRoomDetailPanel *panel = openView(cutting());
    ASSERT_TRUE(panel);
    QStringList labels;
    for (QLabel *label : panel->findChildren<QLabel *>("detailLabel"))
        labels << label->text();
    EXPECT_EQ(labels, (QStringList{"Name", "Location", "Created By"}));
    EXPECT_EQ(panel->findChild<QWidget *>("placeGallery"), nullptr);
    QStringList stats;
    for (QLabel *value : panel->findChildren<QLabel *>("statValue"))
        stats << value->text();
    // "4" is countEquipment from cutting(). The second count was never set and still shows as "0",
    // so a zero count is not left out the way an empty detail row is.
    EXPECT_EQ(stats, (QStringList{"4", "0"}));
}

TEST_F(RoomPanelScreen, CancelSendsNothingAndAConfirmedDeleteShowsTheList)
{
    grantRoom("hasDelete", true);
    signIn();
    ASSERT_TRUE(openView(cutting()));
    press("deleteButton");
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    EXPECT_TRUE(
        alertText().contains("Are you sure you want to delete \"Cutting Room\"? This cannot be undone."));
    answerConfirm(false);
    // There is no event to wait for when nothing should happen, so a short pause gives a wrongly
    // sent call time to be recorded before the count is read.
    QTest::qWait(20);
    EXPECT_EQ(callsOf(roomDeleteCall), 0);
    press("deleteButton");
    answerConfirm(true);
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmRoomManage>(); }));
    EXPECT_EQ(lastArgument(roomDeleteCall), R"({"ID":2})");
    EXPECT_TRUE(bars.contains("Room deleted."));
}

TEST_F(RoomPanelScreen, ARefusedDeleteShowsTheServersMessage)
{
    grantRoom("hasDelete", true);
    signIn();
    forceReply(roomDeleteCall, ApiEnvelope::refusal(0, "Room holds equipment"));
    EmRoomDetailPanel *panel = openView(cutting());
    press("deleteButton");
    answerConfirm(true);
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Room holds equipment"); }));
    // The same panel pointer shows that the refusal left the page standing and did not rebuild it.
    EXPECT_EQ(bodyAs<EmRoomView>()->panel(), panel);
}

TEST_F(RoomPanelScreen, WorkOrderAndEditHandOnTheRoom)
{
    signIn();
    ASSERT_TRUE(openView(cutting()));
    press("workOrderButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmWorkOrderCreate>(); }));
    const auto *order = shownPage().as<Pages::EmWorkOrderCreate>();
    EXPECT_EQ((std::tuple{order->place.equipmentId, order->place.locationId, order->place.locationName,
                          order->place.roomId, order->place.roomName}),
              (std::tuple{qint64(0), qint64(1), QString("Main Plant"), qint64(2), QString("Cutting Room")}));
    // The first press left the room view for the work-order form, so the view is opened again
    // before Edit can be pressed.
    ASSERT_TRUE(openView(cutting()));
    press("editButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmRoomEdit>(); }));
    const auto *edit = shownPage().as<Pages::EmRoomEdit>();
    EXPECT_EQ(edit->room, cutting());
    // Asserted, not just expected, because the next line reads through returnPage.
    ASSERT_TRUE(edit->returnPage && edit->returnPage->is<Pages::EmRoomView>());
    EXPECT_EQ(edit->returnPage->as<Pages::EmRoomView>()->room, cutting());
}
