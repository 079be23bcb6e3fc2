// The base rules of the location and room forms and panels, and the rows their lists show.

#include "features/EquipmentMaintenance/Model/PlaceFormRules.h"
#include "features/EquipmentMaintenance/State/PlaceListModel.h"

#include <gtest/gtest.h>

using namespace PlaceFormRules;

// Checks the rules as plain calls on values built in place, with no server, window or signed-in
// user. Text goes through fieldError before a save, pickedLocation and roomToSend decide what may
// be sent, and outcomeOf sorts the reply by its status and its duplicate marker. The remaining
// cases follow data on its way to the screen, as sorted pictures, panel rows and list rows. No
// state passes from one test to the next.
TEST(PlaceFormRules, ChecksRunInOrderAndCountBlanks)
{
    // `refused` is the name an earlier save was turned down for. "ab" refused as "ab" still gets
    // the length message, so length is tested before the duplicate. Three blanks pass because they
    // count as three characters, and "hall" passes against "Hall" because case matters.
    struct Case {
        QString text;
        QString refused;
        std::optional<QString> error;
    } cases[] = {
        {"", "", "Please enter a Room name"},
        {"", "ab", "Please enter a Room name"},
        {"ab", "ab", "Room name must be at least 3 characters long"},
        {"   ", "", std::nullopt},
        {"Hall", "Hall", "Room Name already Exists"},
        {"hall", "Hall", std::nullopt},
        {"Hall", "", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fieldError(c.text, roomName, c.refused), c.error) << c.text.toStdString();
    // A code is never a duplicate.
    EXPECT_EQ(fieldError("LOC", locationAddCode, "LOC"), std::nullopt);
}

TEST(PlaceFormRules, OutcomesByStatusAndMessage)
{
    EXPECT_EQ(outcomeOf({1, "", ""}, roomDuplicateMarker), SaveOutcome::Saved);
    EXPECT_EQ(outcomeOf({0, "", "Error: Room Name already Exists."}, roomDuplicateMarker),
              SaveOutcome::Duplicate);
    EXPECT_EQ(outcomeOf({0, "", "room name already exists"}, roomDuplicateMarker), SaveOutcome::Refused);
    EXPECT_EQ(outcomeOf({0, "", "Location Name already Exists"}, roomDuplicateMarker), SaveOutcome::Refused);
    // The marker counts only with status 0: the same words under status 2 are a failure, not a
    // duplicate.
    EXPECT_EQ(outcomeOf({2, "", "Room Name already Exists"}, roomDuplicateMarker), SaveOutcome::Failed);
    EXPECT_EQ(outcomeOf({-1, "", ""}, locationDuplicateMarker), SaveOutcome::Failed);
}

TEST(PlaceFormRules, PicturesSortBySequenceKeepingTies)
{
    QList<EMImageModel> images(4);
    // Pictures 0 and 2 share sequence 3, so the sort must be stable: 1 comes first, then 3, then 0
    // before 2.
    const qint64 sequences[] = {3, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        images[i].uuid = QString::number(i);
        images[i].sequence = sequences[i];
    }
    QStringList order;
    for (const EMImageModel &image : sortedBySequence(images))
        order << image.uuid;
    EXPECT_EQ(order, (QStringList{"1", "3", "0", "2"}));
}

TEST(PlaceFormRules, ARoomIsSentOnlyWithAPickedLocation)
{
    EXPECT_EQ(pickedLocation("4", true), 4);
    EXPECT_EQ(pickedLocation("4", false), std::nullopt);
    EXPECT_EQ(pickedLocation("0", true), std::nullopt);
    EXPECT_EQ(pickedLocation("", true), std::nullopt);
    EXPECT_EQ(roomToSend({.locationId = std::nullopt, .name = "Hall"}), std::nullopt);
    const std::optional<EmRoomModel> room =
        roomToSend({.id = 5, .locationId = 4, .name = "Hall", .description = "d"});
    // Stops here when no room came back, since reading through an empty optional is undefined.
    ASSERT_TRUE(room);
    EXPECT_EQ(
        JsonUtil::dump(room->toJson()),
        R"({"ID":5,"LocationID":4,"LocationName":"","Name":"Hall","Description":"d","CreatedDate":null,)"
        R"("CreatedBy":"system","CountEquipment":0,"ImageList":[],"ImageThumbURL":"",)"
        R"("bresp":{"Status":2,"Code":"","Message":""}})");
}

TEST(PlaceFormRules, PanelRowsLeaveOutEmptyValues)
{
    EmRoomModel room = EmRoomModel::empty();
    room.name = "Hall";
    room.locationName = "Main Plant";
    QStringList labels;
    for (const auto &row : details(room))
        labels << row.label;
    EXPECT_EQ(labels, (QStringList{"Name", "Location", "Created By"}));
    room.createdDate = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    EXPECT_EQ(details(room).last().value, "2025-03-01");
}

TEST(PlaceListModel, RowsReadTheirCountsAsWordsAndAFurtherPageAddsAProgressRow)
{
    EmLocationModel location = EmLocationModel::empty();
    location.id = 3;
    location.countRooms = 1;
    EXPECT_EQ(PlaceListModel::rowOf(location).subtitle, "1 rooms  ·  0 equipment");
    EmRoomModel room = EmRoomModel::empty();
    room.locationName = "Main Plant";
    room.countEquipment = 2;
    EXPECT_EQ(PlaceListModel::rowOf(room).subtitle, "Main Plant  ·  2 equipment");

    PlaceListModel model(PlaceListModel::roomColumns());
    // One room plus the progress row makes two rows. The later call has two rooms and no further
    // page, which also makes two, so only ProgressRole tells the cases apart.
    model.setRows({PlaceListModel::rowOf(room)}, true);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.index(1, 0).data(PlaceListModel::ProgressRole).toBool());
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Location");
    room.id = 9;
    model.setRows({PlaceListModel::rowOf(EmRoomModel::empty()), PlaceListModel::rowOf(room)}, false);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_FALSE(model.index(1, 0).data(PlaceListModel::ProgressRole).toBool());
    EXPECT_EQ(model.index(1, 3).data().toString(), "2");
}
