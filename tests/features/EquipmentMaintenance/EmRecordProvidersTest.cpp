/*
 * Checks the providers behind single records, pickers, saves and deletes against a simulated
 * gateway: what each one sends, and what its state or result becomes for rows, refusals and
 * malformed replies. A test watches a provider, lets its own first load settle, forces a reply
 * where needed, and then awaits the operation. Saved records stay in the gateway, so later loads
 * in the same test can read them back. Other tests check the gateway's own searching, sorting and
 * joining, on which the screen tests rely. One test blocks the global thread pool to show that
 * long lists are freed by a worker and not by the event loop.
 */
#include "EmGatewayFixture.h"
#include "core/settings/GeneralSettings.h"
#include "features/EquipmentMaintenance/Data/EMEquipmentService.h"
#include "features/EquipmentMaintenance/State/EquipmentLocationMainList.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "features/EquipmentMaintenance/State/EquipmentRoomMainList.h"
#include "features/EquipmentMaintenance/State/PmScheduleMainList.h"
#include "features/EquipmentMaintenance/State/PmWorkOrderBatch.h"
#include "features/EquipmentMaintenance/State/RecordAddProviders.h"
#include "features/EquipmentMaintenance/State/RecordEditProviders.h"
#include "features/EquipmentMaintenance/State/RegistryPickers.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <future>

namespace {

const QString RoomDropdown = QStringLiteral("dbo.sp_mb_em_room_dropdown_select");
const QString LocationDropdown = QStringLiteral("dbo.sp_mb_em_location_dropdown_select");

class EmRecordProvidersTest : public EmGatewayFixture {
protected:
    // For providers whose state is a value, an error or loading, which is why isLoading() is a
    // call here and not a field as in the paged lists. An error counts as settled too.
    template <typename T> bool waitSettled(const T &watch)
    {
        return TestUtils::waitUntil([&] { return !watch->state().isLoading(); });
    }
};

// What each operation sends, as text: numbers and texts, "ID" and "id", key order.
TEST_F(EmRecordProvidersTest, EachOperationSendsItsArgumentExactly)
{
    // `argument` is compared as text, so a number and its quoted form differ, as does another
    // order of keys. An asterisk stands for any argument and checks just that one call was made.
    struct Case {
        const char *name;
        std::function<void()> act;
        QString procedure;
        QString argument;
    };
    const QList<Case> cases{
        {"locations' first page",
         [this] {
             auto list = container.watch(equipmentLocationMainListProvider);
             TestUtils::await(list->loadInitial(QStringLiteral(R"({"SearchKey":"Plant"})")));
         },
         QStringLiteral("dbo.sp_em_Location_List_Select"),
         QStringLiteral(R"({"SearchKey":"Plant","paging_page":1,"paging_limit":20})")},
        {"a filter's own paging keys are replaced in place",
         [this] {
             // The filter's own limit of 5 gives way to 20 but keeps its place at the front, while
             // the page number, which the filter lacks, goes to the end.
             auto list = container.watch(equipmentRoomMainListProvider);
             TestUtils::await(list->loadInitial(QStringLiteral(R"({"paging_limit":5,"SearchKey":"A"})")));
         },
         QStringLiteral("dbo.sp_em_Room_List_Select"),
         QStringLiteral(R"({"paging_limit":20,"SearchKey":"A","paging_page":1})")},
        {"room picker for location 7",
         [this] {
             // The picker passes the location's ID on as the text it was given, so "7" stays
             // quoted, unlike the numeric IDs of the deletes.
             auto picker = container.watch(equipmentRoomDrpDwnListProvider);
             TestUtils::await(picker->refreshList(QStringLiteral("7")));
         },
         RoomDropdown, QStringLiteral(R"({"ID":"7"})")},
        {"location by ID",
         [this] {
             auto location = container.watch(equipmentLocationProvider);
             TestUtils::await(location->recordSelect(QStringLiteral("3")));
         },
         QStringLiteral("dbo.sp_em_Location_byID_Select"), QStringLiteral(R"({"ID":"3"})")},
        {"equipment delete",
         [this] { TestUtils::await(container.watch(equipmentMainProvider)->deleteEquipment(5)); },
         QStringLiteral("dbo.sp_em_Equipment_Delete"), QStringLiteral(R"({"ID":5})")},
        {"location delete",
         [this] { TestUtils::await(container.watch(equipmentLocationProvider)->deleteLocation(4)); },
         QStringLiteral("dbo.sp_em_Location_Delete"), QStringLiteral(R"({"ID":4})")},
        {"room delete",
         [this] { TestUtils::await(container.watch(equipmentRoomEditProvider)->deleteRoom(12)); },
         QStringLiteral("dbo.sp_em_Room_Delete"), QStringLiteral(R"({"ID":12})")},
        {"schedule delete",
         [this] { TestUtils::await(container.watch(pmScheduleDeleteProvider)->remove(2)); },
         QStringLiteral("dbo.sp_mb_em_pm_schedule_delete"), QStringLiteral(R"({"id":2})")},
        {"work-order delete",
         [this] { TestUtils::await(container.watch(workOrderDeleteProvider)->remove(3)); },
         QStringLiteral("dbo.sp_mb_em_work_order_delete"), QStringLiteral(R"({"id":3})")},
        {"schedules of equipment 7",
         [this] {
             // Watching the provider for one equipment starts the load, with no further call
             // needed. The limit of 100000 asks for all its schedules in a single page.
             auto member = container.watch(pmScheduleByEquipmentProvider, qint64(7));
             TestUtils::waitUntil([&] { return !member->state().isLoading(); });
         },
         QStringLiteral("dbo.sp_mb_em_pm_schedule_list_select"),
         QStringLiteral(R"({"equipment_id":7,"paging_page":1,"paging_limit":100000})")},
        {"equipment picker",
         [this] {
             // The picker asks for at most 100 entries and, without a room, sends no room key.
             // When a room is given that is not a number, it sends 0.
             auto picker = container.watch(equipmentDrpDwnListProvider);
             TestUtils::waitUntil([&] { return !picker->state().isLoading(); });
         },
         EquipmentList, QStringLiteral(R"({"paging_page":1,"paging_limit":100})")},
        {"equipment picker for a room that is not a number",
         [this] { TestUtils::await(container.watch(equipmentDrpDwnListProvider)->refreshByRoom("R-2")); },
         EquipmentList, QStringLiteral(R"({"paging_page":1,"paging_limit":100,"selectedRoom":0})")},
        {"schedule insert has no schema",
         [this] {
             // The temporary watch lives until the end of the full expression, so the provider
             // stays alive while the save is awaited.
             TestUtils::await(container.watch(pmScheduleAddProvider)->save(EmPMScheduleModel::empty()));
         },
         QStringLiteral("sp_mb_em_pm_schedule_insert"), QStringLiteral("*")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the calls of earlier cases, some of which use the same procedure and could
        // otherwise satisfy this one.
        sim.clearRequests();
        c.act();
        // A provider's own first load may arrive after the call under test, so look among all calls.
        QStringList sent;
        for (const Json &argument : sim.argumentsOf(c.procedure))
            sent << JsonUtil::dump(argument);
        if (c.argument == QStringLiteral("*")) {
            // The provider loads nothing by itself, so the save must be the one call recorded.
            EXPECT_EQ(sent.size(), 1);
        } else {
            EXPECT_TRUE(sent.contains(c.argument)) << sent.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(EmRecordProvidersTest, EquipmentSaveKeepsTheServersRefusalAndLeavesTheListLoading)
{
    auto list = container.watch(equipmentMainProvider);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !list->state().isLoading; }));
    const QString insert = QStringLiteral("dbo.sp_em_Equipment_Insert");

    // An empty record with a few fields set is enough for the gateway to accept it.
    EmEquipmentModel record = EmEquipmentModel::empty();
    record.name = QStringLiteral("Bone Saw");
    record.locationID = 1;
    record.roomID = 2;
    const BaseResult accepted = TestUtils::await(list->addEquipment(record));
    EXPECT_EQ(accepted.Status, 1);
    // After an accepted save the list is emptied and left loading; the rows come back when
    // somebody calls loadInitial(), as the end of this test does.
    EXPECT_TRUE(list->state().isLoading);
    EXPECT_TRUE(list->state().items.isEmpty());

    // A refusal with status 0 is the server's own answer, so its code and message reach the caller
    // as they are.
    forceReply(insert,
               ApiEnvelope::refusal(0, QStringLiteral("Serial already used"), QStringLiteral("EQ-409")));
    EXPECT_EQ(TestUtils::await(list->addEquipment(record)),
              (BaseResult{0, QStringLiteral("EQ-409"), QStringLiteral("Serial already used")}));
    // Status 2 is not taken as an answer about the record: the caller gets status 0 with a general
    // code and message, and the server's text is dropped.
    forceReply(QStringLiteral("dbo.sp_em_Equipment_Update"),
               ApiEnvelope::refusal(2, QStringLiteral("no outcome")));
    EXPECT_EQ(TestUtils::await(list->updateEquipment(record)),
              (BaseResult{0, QStringLiteral("EX-9999"), EquipmentMain::SaveFailed}));

    // The saved record is there for the next load, with its room's name.
    TestUtils::await(list->loadInitial(QStringLiteral(R"({"searchKey":"Bone Saw"})")));
    ASSERT_FALSE(list->state().items.isEmpty());
    EXPECT_EQ(list->state().items.front().roomName, QStringLiteral("Cutting Room"));
}

TEST_F(EmRecordProvidersTest, ASaveWhileTheFirstPageIsOnItsWayStillLeavesTheListLoading)
{
    // The delay keeps the first page under way until after the save has been answered.
    sim.setFault(EquipmentList, GatewaySim::Fault::delay(200));
    auto list = container.watch(equipmentMainProvider);
    EmEquipmentModel record = EmEquipmentModel::empty();
    record.name = QStringLiteral("Hook Conveyor");
    EXPECT_EQ(TestUtils::await(list->addEquipment(record)).Status, 1);
    // Let the held-back first page arrive: it is dropped.
    TestUtils::waitUntil([&] { return !list->state().isLoading; }, 600);
    EXPECT_TRUE(list->state().isLoading);
    EXPECT_TRUE(list->state().items.isEmpty());
}

TEST_F(EmRecordProvidersTest, RecordSelectOutcomes)
{
    auto location = container.watch(equipmentLocationProvider);
    // The provider begins with an empty record of id 0 and not in loading, because it does not
    // know which record to fetch until recordSelect() is called.
    ASSERT_TRUE(location->state().hasValue());
    EXPECT_EQ(location->state().value().id, 0);

    TestUtils::await(location->recordSelect(QStringLiteral("2")));
    ASSERT_FALSE(location->state().hasError());
    EXPECT_EQ(location->state().value().name, QStringLiteral("Cold Storage"));
    EXPECT_EQ(location->state().value().countRooms, 4);

    const QString byId = QStringLiteral("dbo.sp_em_Location_byID_Select");
    // A successful reply without a row is an error, since there is no record to show.
    forceRows(byId, Json::array());
    TestUtils::await(location->recordSelect(QStringLiteral("2")));
    EXPECT_TRUE(location->state().hasError());

    forceReply(byId,
               ApiEnvelope::refusal(0, QStringLiteral("Location not found"), QStringLiteral("LOC-404")));
    TestUtils::await(location->recordSelect(QStringLiteral("99")));
    // A refusal is not an error state: the value becomes an empty record that carries the server's
    // outcome in `bresp`, where the page can read the message.
    ASSERT_FALSE(location->state().hasError());
    EXPECT_EQ(location->state().value().id, 0);
    EXPECT_EQ(location->state().value().bresp,
              (BaseResult{0, QStringLiteral("LOC-404"), QStringLiteral("Location not found")}));

    // Rooms come with their pictures as JSON text, addressed on the stand-in's image route.
    auto room = container.watch(equipmentRoomEditProvider);
    TestUtils::await(room->recordSelect(QStringLiteral("1")));
    ASSERT_FALSE(room->state().hasError()) << room->state().errorText().toStdString();
    ASSERT_EQ(room->state().value().imageList.size(), 1);
    const QString url = room->state().value().imageList.front().imageThumbURL.value_or(QString());
    // An empty name gives the address all pictures begin with, so the test need not know how the
    // file is called.
    EXPECT_TRUE(url.startsWith(sim.imageUrl({}))) << url.toStdString();
    QNetworkAccessManager network;
    // Declared after the manager, so the reply is destroyed first. The manager would otherwise
    // delete a reply that the pointer still owns.
    std::unique_ptr<QNetworkReply> picture(network.get(QNetworkRequest(QUrl(url))));
    ASSERT_TRUE(TestUtils::waitUntil([&] { return picture->isFinished(); }));
    // Data that cannot be decoded gives a null image of width 0, so this proves that a real
    // picture was served.
    EXPECT_TRUE(QImage::fromData(picture->readAll()).width() > 0);
}

TEST_F(EmRecordProvidersTest, ImageListsOfRecordsBeingAdded)
{
    auto equipment = container.watch(equipmentAddProvider);
    const auto image = [](const char *uuid, const char *name) {
        EMImageModel made = EMImageModel::empty();
        made.uuid = QString::fromLatin1(uuid);
        made.fileName = QString::fromLatin1(name);
        return made;
    };
    // The first and third pictures share the uuid "a". Adding does not look for duplicates, so all
    // three are kept.
    equipment->addImage(image("a", "first.jpg"));
    equipment->addImage(image("b", "second.jpg"));
    equipment->addImage(image("a", "third.jpg"));
    ASSERT_EQ(equipment->state().imageList.size(), 3);

    // Counts the notifications from here on, leaving out those of the additions above.
    QSignalSpy changes(equipment.get(), &ProviderState::changed);
    equipment->updateImage(image("zz", "nobody.jpg"));
    // An unknown uuid changes nothing and adds nothing, so the watchers are not told either.
    EXPECT_EQ(changes.count(), 0);

    // Just the first picture with the uuid is replaced, in its place: third.jpg keeps its name
    // although its uuid is also "a".
    equipment->updateImage(image("a", "replaced.jpg"));
    EXPECT_EQ(changes.count(), 1);
    QStringList names;
    for (const EMImageModel &held : equipment->state().imageList)
        names << held.fileName;
    EXPECT_EQ(names, (QStringList{"replaced.jpg", "second.jpg", "third.jpg"}));

    auto room = container.watch(equipmentRoomAddProvider);
    room->addImage(image("r", "room.jpg"));
    EXPECT_EQ(room->state().imageList.size(), 1);
    EXPECT_EQ(room->state().createdBy, QStringLiteral("system"));
    // Each kind of record has its own provider, so the pictures added to the equipment and the
    // room do not appear in the location.
    EXPECT_EQ(container.watch(equipmentLocationAddProvider)->state().imageList.size(), 0);
}

TEST_F(EmRecordProvidersTest, DuplicateNamesAreRefusedAndSavedPicturesAreServed)
{
    auto locations = container.watch(equipmentLocationMainListProvider);
    EmLocationModel location = EmLocationModel::empty();
    // Differs from the sample's "Cold Storage" in letter case alone, and that is enough to count
    // as a duplicate.
    location.name = QStringLiteral("cold storage");
    EXPECT_EQ(TestUtils::await(locations->saveLocation(JsonUtil::dump(location.toJson()))),
              (BaseResult{0, QStringLiteral("ERROR"), QStringLiteral("Location Name already Exists")}));

    auto rooms = container.watch(equipmentRoomMainListProvider);
    EmRoomModel room = EmRoomModel::empty();
    // Location 2 already has a room of this name, so the save is refused.
    room.locationID = 2;
    room.name = QStringLiteral("Chiller A");
    EXPECT_EQ(TestUtils::await(rooms->saveRoom(JsonUtil::dump(room.toJson()))).Message,
              QStringLiteral("Room Name already Exists"));

    // The same name in another location is a new room; its picture is kept and served.
    room.locationID = 1;
    EMImageModel picture = EMImageModel::empty();
    picture.uuid = QStringLiteral("u-1");
    picture.fileType = QStringLiteral("image/png");
    // A small picture is drawn and encoded in memory, so the test needs no file and knows the
    // exact bytes to expect back.
    QImage drawn(8, 8, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // save() opens the buffer for writing by itself, since it has not been opened before.
    drawn.save(&buffer, "PNG");
    // The bytes travel inside the JSON as base64 text.
    picture.fileData = QString::fromLatin1(png.toBase64());
    room.imageList = {picture};
    ASSERT_EQ(TestUtils::await(rooms->saveRoom(JsonUtil::dump(room.toJson()))).Status, 1);

    TestUtils::await(rooms->loadInitial(QStringLiteral(R"({"SearchKey":"Chiller A"})")));
    // The search finds the sample's room in location 2 and the new one in location 1; the new one
    // comes last.
    ASSERT_EQ(rooms->state().items.size(), 2);
    const EmRoomModel &saved = rooms->state().items.back();
    ASSERT_EQ(saved.imageList.size(), 1);
    // The list leaves the picture's data out and gives its file name, under which the gateway
    // holds the decoded bytes.
    EXPECT_TRUE(saved.imageList.front().fileData.isEmpty());
    const QString name = saved.imageList.front().fileName;
    EXPECT_EQ(sim.data().image(name), png);
}

TEST_F(EmRecordProvidersTest, PickersGiveEmptyListsForRefusals)
{
    auto locations = container.watch(equipmentLocationDrpDwnListProvider);
    ASSERT_TRUE(waitSettled(locations));
    EXPECT_EQ(locations->state().value().size(), 5);

    // Statuses 0 and 2 are both tried, because a picker must treat either one as an empty list.
    forceReply(LocationDropdown, ApiEnvelope::refusal(0, QStringLiteral("no")));
    forceReply(RoomDropdown, ApiEnvelope::refusal(0, QStringLiteral("no")));
    forceReply(EquipmentList, ApiEnvelope::refusal(2, QStringLiteral("no")));
    // The list held five entries before, so the empty value below shows that the old entries are
    // dropped and not kept after a refusal.
    locations->reload();
    ASSERT_TRUE(waitSettled(locations));
    EXPECT_FALSE(locations->state().hasError());
    EXPECT_TRUE(locations->state().value().isEmpty());

    auto rooms = container.watch(equipmentRoomDrpDwnListProvider);
    // The awaited result and the state are checked separately, since a caller may use either.
    EXPECT_TRUE(TestUtils::await(rooms->refreshList(QStringLiteral("2"))).isEmpty());
    EXPECT_FALSE(rooms->state().hasError());
    EXPECT_TRUE(rooms->state().value().isEmpty());

    auto equipment = container.watch(equipmentDrpDwnListProvider);
    EXPECT_TRUE(TestUtils::await(equipment->refreshByRoom(QStringLiteral("3"))).isEmpty());
    EXPECT_TRUE(equipment->state().value().isEmpty());
}

TEST_F(EmRecordProvidersTest, PickerRowsAndMalformedReplies)
{
    auto rooms = container.watch(equipmentRoomDrpDwnListProvider);
    ASSERT_TRUE(waitSettled(rooms));
    EXPECT_EQ(rooms->state().value().size(), 22); // location "0": every room
    EXPECT_EQ(TestUtils::await(rooms->refreshList(QStringLiteral("2"))).size(), 4);

    // The row lacks one of the item's four fields, which then stays an empty string while the
    // other three are read.
    forceRows(RoomDropdown, Json::parse(R"([{"Text":"Cooler","ID":"9","isSelected":true}])"));
    const DropdownItems items = TestUtils::await(rooms->refreshList(QStringLiteral("2")));
    EXPECT_EQ(items, (DropdownItems{{QStringLiteral("Cooler"), QString(), QStringLiteral("9"), true}}));

    // A reply that is not an array of objects ends loading with the error.
    forceRows(RoomDropdown, Json::parse(R"([1, 2])"));
    // A malformed reply reaches both sides: the awaiting caller gets the exception and the
    // watchers get the error state. A refusal, in contrast, gives an empty list.
    EXPECT_THROW(TestUtils::await(rooms->refreshList(QStringLiteral("2"))), std::exception);
    EXPECT_TRUE(rooms->state().hasError());
    // An object in place of the array fails in the same way, although the reply reports success.
    forceReply(RoomDropdown,
               ApiEnvelope::make(1, QStringLiteral("OK"), {}, QStringLiteral(R"({"Text":"x"})")));
    EXPECT_THROW(TestUtils::await(rooms->refreshList(QStringLiteral("2"))), std::exception);
    EXPECT_TRUE(rooms->state().hasError());

    auto equipment = container.watch(equipmentDrpDwnListProvider);
    ASSERT_TRUE(waitSettled(equipment));
    // Equipment rows are turned into picker items: the numeric ID becomes text in two fields, and
    // a row without a name is kept with an empty one instead of being refused.
    forceRows(EquipmentList, Json::parse(R"([{"ID":41},{"ID":42,"Name":"Mixer"}])"));
    EXPECT_EQ(TestUtils::await(equipment->refreshByRoom(QStringLiteral("4"))),
              (DropdownItems{{QString(), QStringLiteral("41"), QStringLiteral("41"), false},
                             {QStringLiteral("Mixer"), QStringLiteral("42"), QStringLiteral("42"), false}}));
    EXPECT_EQ(equipment->state().value().size(), 2);
}

TEST_F(EmRecordProvidersTest, LocationPickerReloadsWhenTheConnectionSettingsChange)
{
    auto locations = container.watch(equipmentLocationDrpDwnListProvider);
    ASSERT_TRUE(waitSettled(locations));
    // Fixes the starting count, so the second call can be put down to the changed settings.
    ASSERT_EQ(callsOf(LocationDropdown), 1);
    // The new settings lead to the running gateway, so the reload can be answered. Nobody calls
    // reload() here; the picker follows the settings by itself.
    container.read(generalSettingsProvider).updateEndpoint(sim.address(), GatewaySim::DefaultApiPath);
    EXPECT_TRUE(waitForCalls(LocationDropdown, 2));
    ASSERT_TRUE(waitSettled(locations));
    EXPECT_EQ(locations->state().value().size(), 5);
}

TEST_F(EmRecordProvidersTest, SchedulesAndWorkOrdersOfOneEquipment)
{
    // These providers are made per equipment: the id is part of the key, and each key has its own
    // state and its own load.
    auto schedules = container.watch(pmScheduleByEquipmentProvider, qint64(1));
    auto orders = container.watch(workOrderByEquipmentProvider, qint64(1));
    auto otherSchedules = container.watch(pmScheduleByEquipmentProvider, qint64(12));
    ASSERT_TRUE(waitSettled(schedules) && waitSettled(orders) && waitSettled(otherSchedules));
    // Without a row the loop below would prove nothing.
    ASSERT_FALSE(schedules->state().value().isEmpty());
    for (const EmPMScheduleModel &schedule : schedules->state().value())
        EXPECT_EQ(schedule.equipmentId, 1);
    for (const EMWorkOrderModel &order : orders->state().value())
        EXPECT_EQ(order.equipmentId, 1);
    EXPECT_NE(schedules->state().value(), otherSchedules->state().value());
    // Watching the same id again gives the same object, so two watchers share one load.
    EXPECT_EQ(container.watch(pmScheduleByEquipmentProvider, qint64(1)).get(), schedules.get());

    auto all = container.watch(pmScheduleAllListProvider);
    ASSERT_TRUE(waitSettled(all));
    EXPECT_GT(all->state().value().size(), schedules->state().value().size());

    // A refused insert comes back whole; a refused list is empty, not an error.
    const QString insert = QStringLiteral("sp_mb_em_pm_schedule_insert");
    forceReply(insert, ApiEnvelope::refusal(0, QStringLiteral("Title required"), QStringLiteral("PM-1")));
    const ApiResult refused =
        TestUtils::await(container.watch(pmScheduleAddProvider)->save(EmPMScheduleModel::empty()));
    EXPECT_EQ(refused.BHGResposneBase,
              (BaseResult{0, QStringLiteral("PM-1"), QStringLiteral("Title required")}));
    // The lists watched above are already loaded, so this reply meets the new one for equipment 4
    // alone.
    forceReply(QStringLiteral("dbo.sp_mb_em_pm_schedule_list_select"),
               ApiEnvelope::refusal(0, QStringLiteral("no")));
    auto refusedMember = container.watch(pmScheduleByEquipmentProvider, qint64(4));
    ASSERT_TRUE(waitSettled(refusedMember));
    EXPECT_FALSE(refusedMember->state().hasError());
    EXPECT_TRUE(refusedMember->state().value().isEmpty());

    // Work orders saved and updated come back in the list.
    EMWorkOrderModel order = EMWorkOrderModel::empty();
    // Equipment 3 has no work order in the sample, which is why exactly one is expected after the
    // save.
    order.equipmentId = 3;
    order.issueDescription = QStringLiteral("Belt slipping");
    EXPECT_EQ(TestUtils::await(container.watch(workOrderAddProvider)->save(order)).Status, 1);
    // Watched after the save, so its first load already includes the new order.
    auto list = container.watch(workOrderByEquipmentProvider, qint64(3));
    ASSERT_TRUE(waitSettled(list));
    ASSERT_EQ(list->state().value().size(), 1);
    // Takes the order as the gateway returned it, with the id it was given there, because the
    // update has to name an existing record.
    order = list->state().value().front();
    order.status = QStringLiteral("Closed");
    EXPECT_EQ(TestUtils::await(container.watch(workOrderUpdateProvider)->update(order)).Status, 1);
}

// The stand-in's schedule list as the schedule screen asks it: every page of a request, in order.
TEST_F(EmRecordProvidersTest, TheStandInsScheduleListSearchesFiltersSortsAndPages)
{
    auto list = container.watch(pmScheduleMainListProvider);
    // Loads the first page and then appends until the list closes, so the checks see the full
    // result and not just 20 rows.
    const auto allOf = [&](const QString &request) {
        TestUtils::await(list->loadInitial(request));
        while (list->state().hasMore) {
            const auto before = list->state().items.size();
            TestUtils::await(list->loadMore(request));
            // A failed further page adds no rows but leaves `hasMore` true, so without this exit
            // the loop would never end.
            if (list->state().items.size() == before)
                break;
        }
        return list->state().items.toList();
    };
    // A priority's place in this list is its rank, from Low at 0 to Critical at 3. Compared as
    // text, Critical would come before High and High before Low.
    const QStringList weights{QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
                              QStringLiteral("Critical")};
    const auto request = [](const char *search, const char *priority, const char *recurrence, const char *by,
                            const char *dir) {
        // An empty text means no filter for that key. All five are filled in by one arg() call, so
        // a value containing a percent sign is not taken for a placeholder.
        return QStringLiteral(
                   R"({"SearchKey":"%1","Priority":"%2","RecurrenceType":"%3","SortBy":"%4","SortDir":"%5"})")
            .arg(QLatin1String(search), QLatin1String(priority), QLatin1String(recurrence), QLatin1String(by),
                 QLatin1String(dir));
    };

    TestUtils::await(list->loadInitial(QStringLiteral("{}")));
    EXPECT_EQ(list->state().items.size(), 20);
    const QList<EmPMScheduleModel> all = allOf(QStringLiteral("{}"));
    // More than one page is needed, or the sorting checks below would not cover the step from one
    // page to the next.
    EXPECT_GT(all.size(), 20);
    QSet<qint64> creators;
    for (const EmPMScheduleModel &schedule : all)
        creators.insert(schedule.createdById);
    EXPECT_GE(creators.size(), 3) << "schedules of several creators";

    for (const EmPMScheduleModel &schedule : allOf(request("", "High", "Weekly", "created_date", "desc"))) {
        EXPECT_EQ(schedule.priority, QStringLiteral("High"));
        EXPECT_EQ(schedule.recurrenceType, QStringLiteral("Weekly"));
    }
    // The search may match the title, the summary or the equipment's name, so the three are joined
    // for the check.
    for (const EmPMScheduleModel &schedule : allOf(request("blade", "", "", "created_date", "desc")))
        EXPECT_TRUE((schedule.title + schedule.summary + schedule.equipmentName)
                        .contains(QStringLiteral("blade"), Qt::CaseInsensitive));

    // `inOrder` is asked about neighbours, and each test allows equal values, because the order
    // among ties is not fixed.
    struct Order {
        const char *by;
        const char *dir;
        std::function<bool(const EmPMScheduleModel &, const EmPMScheduleModel &)> inOrder;
    } orders[] = {
        {"title", "asc", [](auto &a, auto &b) { return a.title.toLower() <= b.title.toLower(); }},
        {"title", "desc", [](auto &a, auto &b) { return a.title.toLower() >= b.title.toLower(); }},
        {"priority", "desc",
         [&](auto &a, auto &b) { return weights.indexOf(a.priority) >= weights.indexOf(b.priority); }},
        {"start_date", "asc", [](auto &a, auto &b) { return a.startDate <= b.startDate; }},
        {"created_date", "desc", [](auto &a, auto &b) { return a.createdDate >= b.createdDate; }},
    };
    for (const Order &order : orders) {
        const QList<EmPMScheduleModel> sorted = allOf(request("", "", "", order.by, order.dir));
        // Sorting must not lose or repeat rows across pages, so the total has to equal that of the
        // unsorted list.
        EXPECT_EQ(sorted.size(), all.size()) << order.by;
        for (qsizetype i = 1; i < sorted.size(); ++i)
            EXPECT_TRUE(order.inOrder(sorted[i - 1], sorted[i]))
                << order.by << " " << order.dir << " at " << i;
    }
}

TEST_F(EmRecordProvidersTest, TheStandInTakesIdsAsNumbersOrTexts)
{
    EMEquipmentService service;
    const ApiResult asNumber = TestUtils::await(service.equipmentByIDSelect(QStringLiteral(R"({"ID":6})")));
    const ApiResult asText = TestUtils::await(service.equipmentByIDSelect(QStringLiteral(R"({"ID":"6"})")));
    ASSERT_EQ(asNumber.BHGResposneBase.Status, 1);
    // The raw bytes are compared, so the two ways of writing the ID lead to the very same reply.
    EXPECT_EQ(asNumber.apiResponse, asText.apiResponse);
    const QList<EmEquipmentModel> rows =
        EmEquipmentModel::fromJsonList(JsonUtil::parse(asNumber.apiResponse));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().id, 6);
    EXPECT_FALSE(rows.front().electricalSpecification.isEmpty());
    // An unknown ID gives an empty array and not an object or an empty text.
    EXPECT_EQ(TestUtils::await(service.equipmentByIDSelect(QStringLiteral(R"({"ID":"999"})"))).apiResponse,
              QByteArrayLiteral("[]"));
}

// Holds every thread of the global pool while it lives: what is handed to a worker to free waits, still held.
class PoolHeld {
public:
    PoolHeld()
    {
        // One waiting task for each thread the pool may run, so a task started later has to queue
        // until the promise is fulfilled. Each task holds its own copy of the future, which keeps
        // the shared state alive even after this object is gone.
        for (int i = 0; i < QThreadPool::globalInstance()->maxThreadCount(); ++i)
            QThreadPool::globalInstance()->start([held = m_held] { held.wait(); });
    }
    // Fulfilling the promise lets every waiting task end; the queued ones then run. The destructor
    // does not wait for them.
    ~PoolHeld() { m_release.set_value(); }

private:
    // Must stay ahead of `m_held`, which is initialised from it.
    std::promise<void> m_release;
    std::shared_future<void> m_held = m_release.get_future().share();
};

// A long schedule list, or a long week's preview, is freed on a worker when it goes: freeing 100,000 of
// them held the event loop 0.15 s on leaving the equipment view or the generation page.
TEST_F(EmRecordProvidersTest, LongScheduleListsAreFreedOnAWorkerWhenTheyGo)
{
    const QString list = QStringLiteral("dbo.sp_mb_em_pm_schedule_list_select");
    // Daily schedules from the start of 2026 with just the keys the reader needs. All belong to
    // equipment 1, so the same reply suits the provider for one equipment and the one for all.
    const auto scheduleRows = [](int count) {
        Json rows = Json::array();
        for (int id = 1; id <= count; ++id)
            rows.push_back(Json{{"id", id},
                                {"equipment_id", 1},
                                {"title", QStringLiteral("Plan %1").arg(id).toStdString()},
                                {"recurrence_type", "Daily"},
                                {"start_date", "2026-01-01T00:00:00"}});
        return rows;
    };
    // `witness` shares its data with the list alone: freed where the list goes, it is alone at once.
    const auto expectFreedAside = []<typename Shared>(const char *name, Shared witness,
                                                      const std::function<void()> &drop) {
        {
            // The block sets the order: the value is dropped while no worker can run, the witness
            // is checked, and then the pool is released so that the freeing can happen.
            const PoolHeld held;
            drop();
            // Still sharing its data means that the list's copy exists and waits for a worker. Had
            // the event loop freed it, the witness would be the sole owner already.
            EXPECT_FALSE(witness.isDetached()) << name << ": freed on the event loop";
        }
        EXPECT_TRUE(TestUtils::waitUntil([&] { return witness.isDetached(); })) << name << ": never freed";
    };
    forceRows(list, scheduleRows(1000));

    auto schedules = container.watch(pmScheduleByEquipmentProvider, qint64(1));
    ASSERT_TRUE(waitSettled(schedules));
    ASSERT_EQ(schedules->state().value().size(), 1000);
    // Copying a QString shares its characters with the original, which makes this copy a witness
    // for the first schedule in the list.
    expectFreedAside("the equipment view's schedules go", QString(schedules->state().value()[0].title), [&] {
        // Giving up the watch does not dispose the provider at once. The guarded pointer shows
        // when it is gone, and only then does the check on the witness mean anything.
        const QPointer<QObject> notifier = schedules.get();
        schedules.reset();
        ASSERT_TRUE(TestUtils::waitUntil([&] { return notifier.isNull(); }));
    });

    auto all = container.watch(pmScheduleAllListProvider);
    ASSERT_TRUE(waitSettled(all));
    // The schedules are daily and began months before this week, so each one gives an entry: 1000
    // in all.
    auto entries = PmWorkOrderBatch::preview(all->state().value(), QDateTime(QDate(2026, 6, 10), QTime(0, 0)), {});
    ASSERT_EQ(entries.size(), 1000);
    // The witness here is an entry's list of due days, which is shared in the same way as a
    // string. The entries are moved into a local that dies at the end of the drop.
    expectFreedAside("a week's preview goes", QList<QDateTime>(entries[0].dueDays),
                     [&] { const auto gone = std::move(entries); });
    // From here on the gateway answers with a single row, so the reload swaps the long list for a
    // short one while the provider stays watched.
    forceRows(list, scheduleRows(1));
    expectFreedAside("every schedule is loaded again, shorter", QString(all->state().value()[0].title), [&] {
        all->reload();
        // The long list is let go when the new value takes its place, so the drop is complete once
        // the state holds one row.
        ASSERT_TRUE(TestUtils::waitUntil([&] { return all->state().value().size() == 1; }));
    });
}

} // namespace

// The client writes a schedule without its place names; the stand-in joins them from its registry as the
// plant's server does, so the list and the work orders generated from it carry them.
TEST_F(EmRecordProvidersTest, ASavedScheduleComesBackWithItsLocationAndRoomNames)
{
    // The names are left empty on purpose and just the two ids are set, so any name in the list
    // must have come from the gateway.
    EmPMScheduleModel schedule = EmPMScheduleModel::empty();
    schedule.title = QStringLiteral("Joined names");
    schedule.locationID = 1;
    schedule.roomID = 3;
    ASSERT_EQ(TestUtils::await(container.watch(pmScheduleAddProvider)->save(schedule)).BHGResposneBase.Status, 1);
    auto all = container.watch(pmScheduleAllListProvider);
    ASSERT_TRUE(waitSettled(all));
    // Empty until a row with the saved title is found, so the assertion after the loop tells a
    // lost schedule from one with wrong names.
    std::optional<EmPMScheduleModel> listed;
    for (const EmPMScheduleModel &row : all->state().value())
        if (row.title == schedule.title)
            listed = row;
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->locationName, QStringLiteral("Main Plant"));
    EXPECT_EQ(listed->roomName, QStringLiteral("Grinding Room"));
}
