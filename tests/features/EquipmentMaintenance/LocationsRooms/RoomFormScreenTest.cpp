// The room add and edit forms as a user meets them: the location picked, the name's checks and a
// duplicate, the pictures, what they send and where they go after a save.

#include "PlaceScreenFixture.h"
#include "SentRecord.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomAddnew.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomEdit.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomView.h"

#include <QComboBox>

using TestUtils::waitUntil;

namespace {

// Drives the room forms through real widgets and compares what reaches the simulated server. Each
// test signs in, opens a form, fills it by typing and picking, and presses save; it then reads the
// recorded calls, the message bars and the page shown. Replies arrive asynchronously, so waits
// come before the checks that depend on them. A fault has to be set before the action whose call
// it should affect.
const QString roomInsertProcedure = QStringLiteral("dbo.sp_em_Room_Insert");
const QString roomUpdateProcedure = QStringLiteral("dbo.sp_em_Room_Update");
const QString locationsProcedure = QStringLiteral("dbo.sp_mb_em_location_dropdown_select");

class RoomFormScreen : public PlaceScreenFixture {
protected:
    void SetUp() override
    {
        PlaceScreenFixture::SetUp();
        app->resize(1280, 900);
    }
    // Carries a location name and a creator on purpose: the update request is expected without
    // either, which shows that the form does not pass them through.
    static EmRoomModel grinding()
    {
        EmRoomModel room = EmRoomModel::empty();
        room.id = 3;
        room.locationID = 1;
        room.locationName = QStringLiteral("Main Plant");
        room.name = QStringLiteral("Grinding Room");
        room.description = QStringLiteral("Mincers");
        room.createdBy = QStringLiteral("Marta Kovac");
        return room;
    }
    // Waits for the location list as well as the form, because the entries arrive later and pick
    // would find nothing before that.
    void openAdd(std::optional<AppPage> returnTo = AppPage::of<Pages::EmRoomManage>())
    {
        showPage(AppPage::of<Pages::EmRoomAddnew>({.returnPage = returnTo}));
        ASSERT_TRUE(waitUntil([this] { return bodyAs<EmRoomAddnew>() && pickerReady(); }));
    }
    // The return page is the view of the same room. The back arrow leads there, while a save goes
    // to the list.
    void openEdit(const EmRoomModel &room)
    {
        showPage(AppPage::of<Pages::EmRoomEdit>(
            {.returnPage = AppPage::of<Pages::EmRoomView>({.room = room}), .room = room}));
        ASSERT_TRUE(waitUntil([this] { return bodyAs<EmRoomEdit>() && pickerReady(); }));
    }
    QComboBox *picker() { return body()->findChild<QComboBox *>("locationPicker"); }
    // The tests run left to right, so a missing picker is never dereferenced. A picker with a
    // single entry does not count as loaded.
    bool pickerReady() { return picker() && picker()->isVisibleTo(body()) && picker()->count() > 1; }
    // Picks the `nth` entry reading `text`, as the user does.
    void pick(const QString &text, int nth = 0)
    {
        int index = -1;
        // `seen` grows only on entries whose text matches, and the loop ends at the first hit. For
        // the second "Main Plant" (nth 1), the first match compares 0 with 1 and moves on, and the
        // next compares 1 with 1 and sets the index.
        for (int i = 0, seen = 0; i < picker()->count() && index < 0; ++i)
            if (picker()->itemText(i) == text && seen++ == nth)
                index = i;
        ASSERT_GE(index, 0) << text.toStdString();
        picker()->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is raised by
        // hand for code that listens to it.
        Q_EMIT picker()->activated(index);
    }
    void save() { press("savePlaceButton"); }
};

} // namespace

TEST_F(RoomFormScreen, TheNameIsCheckedAsTypedBlanksIncluded)
{
    signIn();
    openAdd();
    pick("Main Plant");
    typeInto("nameField", "ab");
    EXPECT_EQ(errorOf("nameField"), "Room name must be at least 3 characters long");
    save();
    // The bar shows that the save was handled, so the zero count below means refused rather than
    // not yet sent.
    ASSERT_TRUE(waitUntil(
        [this] { return bars.contains("Validation error: Please check your inputs and try again."); }));
    EXPECT_EQ(callsOf(roomInsertProcedure), 0);
    typeInto("nameField", "   ");
    EXPECT_EQ(errorOf("nameField"), "");
    save();
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomInsertProcedure) == 1; }));
    // The three blanks arrive as typed; trimming them would break both the length rule and this
    // request.
    EXPECT_EQ(sim.argumentsOf(roomInsertProcedure).first()["Name"], "   ");
}

TEST_F(RoomFormScreen, ARefusedDuplicateStaysUntilTheNameDiffersAndOtherCasePasses)
{
    signIn();
    openAdd();
    pick("Main Plant");
    typeInto("nameField", "Kill Floor");
    save();
    // This first insert does reach the server, whose refusal teaches the form which name to reject
    // from then on.
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Room Name already Exists"); }));
    EXPECT_EQ(errorOf("nameField"), "Room Name already Exists");
    typeInto("nameField", "Kill Floors");
    EXPECT_EQ(errorOf("nameField"), "");
    // Typing the refused name again brings the error back at once, with no new call: the form
    // remembers the name, not just the error.
    typeInto("nameField", "Kill Floor");
    EXPECT_EQ(errorOf("nameField"), "Room Name already Exists");
    save();
    EXPECT_EQ(callsOf(roomInsertProcedure), 1);
    // Only the case differs, so the form lets it through and the server has to decide, which makes
    // the second insert.
    typeInto("nameField", "kill floor");
    EXPECT_EQ(errorOf("nameField"), "");
    save();
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomInsertProcedure) == 2; }));
}

TEST_F(RoomFormScreen, ATransportFailureShowsItsMessageAndRefusesNoName)
{
    signIn();
    openAdd();
    pick("Cold Storage");
    typeInto("nameField", "Dock");
    sim.setFault(roomInsertProcedure, GatewaySim::Fault::status(500, "down"));
    save();
    ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty(); }));
    EXPECT_FALSE(bars.first().isEmpty());
    // A failed transport says nothing about the name, so the field stays without an error and the
    // same name can be sent again.
    EXPECT_EQ(errorOf("nameField"), "");
    EXPECT_NE(bodyAs<EmRoomAddnew>(), nullptr);
}

TEST_F(RoomFormScreen, ThePickedLocationIsSentEvenWhenTwoShareAName)
{
    signIn();
    openAdd();
    // Two locations read "Main Plant". The one in grinding() has ID 1 and the second has ID 5, so
    // a lookup by name could send the wrong one.
    pick("Main Plant", 1);
    typeInto("nameField", "Annex Hall");
    save();
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomInsertProcedure) == 1; }));
    EXPECT_EQ(sim.argumentsOf(roomInsertProcedure).first()["LocationID"], 5);
}

TEST_F(RoomFormScreen, WithoutAPickedOrLoadedLocationNothingIsSent)
{
    signIn();
    openAdd();
    typeInto("nameField", "Dock");
    save();
    EXPECT_EQ(errorOf("locationPicker"), "Please select a location");
    // Waits until no work is in progress before counting, so that a late insert would not be
    // missed.
    ASSERT_TRUE(waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    EXPECT_EQ(callsOf(roomInsertProcedure), 0);
}

TEST_F(RoomFormScreen, AFailedLocationListRefusesTheSave)
{
    // Rows that are not records: the list cannot be read (a refusal would be an empty list).
    sim.setFault(locationsProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({1, 2}))));
    signIn();
    // Does not use openAdd, whose wait for a filled picker could not succeed here.
    showPage(AppPage::of<Pages::EmRoomAddnew>());
    ASSERT_TRUE(waitUntil([this] { return shows("locationPicker_failed"); }));
    EXPECT_FALSE(picker()->isVisibleTo(body()));
    typeInto("nameField", "Dock");
    save();
    // With the picker hidden, the missing location is reported in a bar instead of under the
    // field.
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Please select a location"); }));
    EXPECT_EQ(callsOf(roomInsertProcedure), 0);
}

TEST_F(RoomFormScreen, TheAddRequestIsTheWholeRoomInTheOrderShown)
{
    signIn();
    openAdd();
    pick("Cold Storage");
    typeInto("nameField", "Dock");
    typeInto("descriptionField", "Loading bay");
    addPicture("a.png");
    addPicture("b.png");
    // a.png was added first, so the drag has to put b.png on top, and the top row is the one
    // labelled as the default image.
    dragFirstBelowSecond();
    EXPECT_EQ(imageNames(), (QStringList{"b.png", "a.png"}));
    EXPECT_EQ(subtitleOf(0), "Default image");
    save();
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomInsertProcedure) == 1; }));
    // The marks in angle brackets stand for values that change from run to run, which
    // withoutMoments has to replace before the texts can be compared. Both pictures have the same
    // Sequence, so their order shows only in their places in ImageList.
    const QString picture =
        R"({"UUID":"<uuid>","ID":0,"FileName":"%1","FileType":"jpeg","FileData":"<base64>",)"
        R"("Description":"","DateCreated":"<today>","UploadedBy":"","Sequence":3,"ImageThumbURL":""})";
    EXPECT_EQ(withoutMoments(sim.argumentsOf(roomInsertProcedure).first()),
              QStringLiteral(
                  R"({"ID":0,"LocationID":2,"LocationName":"","Name":"Dock","Description":"Loading bay",)"
                  R"("CreatedDate":null,"CreatedBy":"system","CountEquipment":0,"ImageList":[%1,%2],)"
                  R"("ImageThumbURL":"","bresp":{"Status":2,"Code":"","Message":""}})")
                  .arg(QString(picture).arg("b.png"), QString(picture).arg("a.png")));
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmRoomManage>(); }));
    EXPECT_TRUE(bars.contains("Room created successfully."));
}

TEST_F(RoomFormScreen, AnEditThatLeavesTheLocationSendsTheRoomsAndShowsTheList)
{
    signIn();
    openEdit(grinding());
    // The form selects the room's own location by itself; nothing is picked in this test, yet
    // LocationID 1 must be sent.
    EXPECT_EQ(picker()->currentText(), "Main Plant");
    EXPECT_TRUE(shows("placeFormBackButton"));
    typeInto("descriptionField", "Two mincers");
    save();
    ASSERT_TRUE(waitUntil([this] { return callsOf(roomUpdateProcedure) == 1; }));
    EXPECT_EQ(
        withoutMoments(sim.argumentsOf(roomUpdateProcedure).first()),
        R"({"ID":3,"LocationID":1,"LocationName":"","Name":"Grinding Room","Description":"Two mincers",)"
        R"("CreatedDate":null,"CreatedBy":"system","CountEquipment":0,"ImageList":[],"ImageThumbURL":"",)"
        R"("bresp":{"Status":2,"Code":"","Message":""}})");
    // The list appears even though the return page given to the form was the room's view.
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmRoomManage>(); }));
    EXPECT_TRUE(bars.contains("Room updated successfully."));

    // The back arrow of the same form leads to the room's view.
    openEdit(grinding());
    press("placeFormBackButton");
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmRoomView>() != nullptr; }));
}

TEST_F(RoomFormScreen, AnAddFormWithoutReturnPageHasNoBackArrowAndShowsTheList)
{
    signIn();
    openAdd(std::nullopt);
    EXPECT_FALSE(shows("placeFormBackButton"));
    pick("Cold Storage");
    typeInto("nameField", "Dock");
    save();
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmRoomManage>(); }));
}

TEST_F(RoomFormScreen, ADoubleClickSendsOneInsert)
{
    signIn();
    openAdd();
    pick("Cold Storage");
    typeInto("nameField", "Dock");
    // The delay keeps the first insert open while the other presses arrive; with an instant reply
    // the form could be gone before them.
    sim.setFault(roomInsertProcedure, GatewaySim::Fault::delay(200));
    auto *button = find<QPushButton>("savePlaceButton");
    QTest::mouseDClick(button, Qt::LeftButton);
    button->click();
    // Leaving the form marks the end of the first save, so the count is taken after all the
    // presses were handled.
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmRoomManage>(); }));
    EXPECT_EQ(callsOf(roomInsertProcedure), 1);
}

TEST_F(RoomFormScreen, ThePageListsEditFormIsEmpty)
{
    signIn();
    showPage(AppPage::of<Pages::EmRoomEdit>());
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmRoomEdit>() != nullptr; }));
    // findChildren searches the whole tree, so this proves that a form opened without a room
    // builds no widgets at all.
    EXPECT_TRUE(bodyAs<EmRoomEdit>()->findChildren<QWidget *>().isEmpty());
}

TEST_F(RoomFormScreen, LeavingAnEditUnsavedKeepsTheRoomsPictures)
{
    EmRoomModel room = grinding();
    for (int i = 0; i < 2; ++i) {
        EMImageModel image = EMImageModel::empty(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
        image.uuid = QStringLiteral("img-%1").arg(i);
        image.fileName = QStringLiteral("room-%1.png").arg(i);
        // room-0 gets sequence 2 and room-1 gets 1, so the form must list room-1 first.
        image.sequence = 2 - i; // out of order
        room.imageList.append(image);
    }
    signIn();
    // The page is kept in a variable so that the room inside it can be compared once the form has
    // been left.
    const AppPage page =
        AppPage::of<Pages::EmRoomEdit>({.returnPage = AppPage::of<Pages::EmRoomManage>(), .room = room});
    showPage(page);
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmRoomEdit>() && pickerReady(); }));
    EXPECT_EQ(imageNames(), (QStringList{"room-1.png", "room-0.png"}));
    pressRemove(0);
    // Removing a picture asks for no confirmation, because nothing is final until a save.
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(imageNames(), QStringList{"room-0.png"});
    press("placeFormBackButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmRoomManage>(); }));
    // The page still holds both pictures in their first order, so the form sorted and removed in a
    // copy of its own.
    EXPECT_EQ(page.as<Pages::EmRoomEdit>()->room, room);
    EXPECT_EQ(callsOf(roomUpdateProcedure), 0);
}
