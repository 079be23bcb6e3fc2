/*
 * Pins how location and room records are read from JSON and written back. Sample texts go through
 * doc() and fromJson(), and the result is compared field by field or, dumped again, as exact text,
 * so key order, date form and null against "" all count. The refusal tests spoil one key of a
 * sample that otherwise reads well and expect failingKey() to name that key. Several tests share a
 * sample, so a change to one text can move more than one result; tests that alter a record do so
 * on their own parsed copy.
 */
#include "RecordTestSupport.h"
#include "features/EquipmentMaintenance/Model/EmLocationModel.h"
#include "features/EquipmentMaintenance/Model/EmRoomModel.h"

#include <gtest/gtest.h>

using namespace RecordTest;

namespace {

// One picture without list brackets: the location test wraps it in [ ] to get a list held as text,
// and the room test reads it directly for copyWith().
const char *const placeImage =
    R"({"UUID":"a1","ID":5,"FileName":"dock.jpg","FileType":"image/jpeg","FileData":"AAEC","Description":"",)"
    R"("DateCreated":"2024-03-07","UploadedBy":"mkovac","Sequence":3,"ImageThumbURL":""})";

// Keys stand in the order toJson() writes them and the date has its milliseconds, because the
// round trip compares text. Status 1 differs from the empty result's 2, so a dropped bresp would
// show.
const char *const fullLocation =
    R"({"ID":4,"Code":"LOC-04","Name":"Shipping dock","Description":"North side",)"
    R"("CreatedDate":"2024-02-01T09:00:00.000","CreatedBy":"mkovac","CountRooms":2,"CountEquipments":9,)"
    R"("ImageList":[{"UUID":"a1","ID":5,"FileName":"dock.jpg","FileType":"image/jpeg","FileData":"AAEC",)"
    R"("Description":"","DateCreated":"2024-03-07","UploadedBy":"mkovac","Sequence":3,"ImageThumbURL":""}],)"
    R"("ImageThumbURL":"https://img/4.jpg","bresp":{"Status":1,"Code":"","Message":"Saved"}})";

// Leaves out ImageList, ImageThumbURL and bresp, which a location may lack.
const char *const minimalLocation =
    R"({"ID":4,"Code":"LOC-04","Name":"Shipping dock","Description":"","CreatedDate":"2024-02-01T09:00:00",)"
    R"("CreatedBy":"mkovac","CountRooms":2,"CountEquipments":9})";

// A room counts under CountEquipment, a location under CountEquipments; the refusal tests depend
// on that one letter.
const char *const fullRoom =
    R"({"ID":8,"LocationID":4,"LocationName":"Shipping dock","Name":"Cooler 2","Description":"",)"
    R"("CreatedDate":"2024-02-01T09:00:00.000Z","CreatedBy":"system","CountEquipment":3,"ImageList":[],)"
    R"("ImageThumbURL":"https://img/8.jpg","bresp":{"Status":2,"Code":"","Message":""}})";

const char *const formRoom =
    R"({"ID":8,"LocationID":4,"LocationName":"Shipping dock","Name":"Cooler 2","Description":"",)"
    R"("CreatedDate":null,"CreatedBy":"system","CountEquipment":3})";

} // namespace

TEST(EmLocationModelTest, FullRecordWritesBackByteForByte)
{
    const auto location = EmLocationModel::fromJson(doc(fullLocation));
    EXPECT_EQ(location.countRooms, 2);
    EXPECT_EQ(location.countEquipments, 9);
    ASSERT_EQ(location.imageList.size(), 1);
    EXPECT_EQ(location.imageThumbURL, QStringLiteral("https://img/4.jpg"));
    EXPECT_EQ(JsonUtil::dump(location.toJson()), QLatin1String(fullLocation));
}

TEST(EmLocationModelTest, MissingListAndThumbnail)
{
    const auto location = EmLocationModel::fromJson(doc(minimalLocation));
    EXPECT_TRUE(location.imageList.isEmpty());
    EXPECT_FALSE(location.imageThumbURL.has_value());
    // Absent keys are still written, each with its default: an empty list, null and the empty
    // result.
    const Json written = location.toJson();
    EXPECT_EQ(written["ImageList"], Json::array());
    EXPECT_TRUE(written["ImageThumbURL"].is_null()); // the equipment record writes "" here
    EXPECT_EQ(written["bresp"], BaseResult::empty().toJson());

    // The picture list may also arrive as a string that itself holds JSON; it must read like a
    // real array.
    Json textList = doc(minimalLocation);
    textList["ImageList"] = JsonUtil::toStd(QStringLiteral("[%1]").arg(QLatin1String(placeImage)));
    const auto withImages = EmLocationModel::fromJson(textList);
    ASSERT_EQ(withImages.imageList.size(), 1);
    EXPECT_EQ(withImages.imageList[0].fileName, QStringLiteral("dock.jpg"));
}

TEST(EmLocationModelTest, RefusedRows)
{
    // With nothing present, the key reported is ID, so it is checked ahead of the other required
    // keys.
    EXPECT_EQ(failingKey([] { EmLocationModel::fromJson(doc("{}")); }), QStringLiteral("ID"));
    for (const char *key :
         {"Code", "Description", "CreatedDate", "CreatedBy", "CountRooms", "CountEquipments"}) {
        Json json = doc(minimalLocation);
        json.erase(key);
        EXPECT_EQ(failingKey([&] { EmLocationModel::fromJson(json); }), QLatin1String(key));
    }
    // The room's spelling of the count must not pass for the location's, even with a valid number
    // in it.
    Json roomCount = doc(minimalLocation);
    roomCount.erase("CountEquipments");
    roomCount["CountEquipment"] = 9;
    EXPECT_EQ(failingKey([&] { EmLocationModel::fromJson(roomCount); }), QStringLiteral("CountEquipments"));
}

TEST(EmLocationModelTest, EmptyLocation)
{
    EXPECT_EQ(JsonUtil::dump(EmLocationModel::empty(fixedNow()).toJson()),
              QStringLiteral(R"({"ID":0,"Code":"","Name":"","Description":"",)"
                             R"("CreatedDate":"2025-06-30T08:15:42.250","CreatedBy":"system","CountRooms":0,)"
                             R"("CountEquipments":0,"ImageList":[],"ImageThumbURL":null,)"
                             R"("bresp":{"Status":2,"Code":"","Message":""}})"));
}

TEST(EmRoomModelTest, FullRecordWritesBackByteForByte)
{
    const auto room = EmRoomModel::fromJson(doc(fullRoom));
    // The trailing Z makes this 09:00 UTC, and the round trip below needs the Z kept on writing.
    EXPECT_EQ(room.createdDate, QDateTime(QDate(2024, 2, 1), QTime(9, 0), Qt::UTC));
    EXPECT_EQ(room.countEquipment, 3);
    EXPECT_EQ(JsonUtil::dump(room.toJson()), QLatin1String(fullRoom));
}

TEST(EmRoomModelTest, RowsFromTheRoomFormsHaveNoDate)
{
    const auto room = EmRoomModel::fromJson(doc(formRoom));
    EXPECT_FALSE(room.createdDate.has_value());
    EXPECT_EQ(JsonUtil::dump(room.toJson()),
              QStringLiteral(
                  R"({"ID":8,"LocationID":4,"LocationName":"Shipping dock","Name":"Cooler 2",)"
                  R"("Description":"","CreatedDate":null,"CreatedBy":"system","CountEquipment":3,)"
                  R"("ImageList":[],"ImageThumbURL":null,"bresp":{"Status":2,"Code":"","Message":""}})"));
    // A missing date key counts the same as an explicit null.
    Json noDate = doc(formRoom);
    noDate.erase("CreatedDate");
    EXPECT_FALSE(EmRoomModel::fromJson(noDate).createdDate.has_value());
}

TEST(EmRoomModelTest, RefusedRows)
{
    // Null is fine for CreatedDate, but unreadable text or a number is refused. Nothing is
    // converted either: the text "3" is no count, and 0 is no empty list.
    struct Case {
        const char *key;
        Json value;
    } cases[] = {
        {"CreatedDate", "soon"},   {"CreatedDate", 20240201}, {"CountEquipment", nullptr},
        {"LocationName", nullptr}, {"ImageList", 0},          {"CountEquipment", "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        Json json = doc(formRoom);
        json[c.key] = c.value;
        EXPECT_EQ(failingKey([&] { EmRoomModel::fromJson(json); }), QLatin1String(c.key));
    }
    Json locationCount = doc(formRoom);
    locationCount.erase("CountEquipment");
    locationCount["CountEquipments"] = 3;
    EXPECT_EQ(failingKey([&] { EmRoomModel::fromJson(locationCount); }), QStringLiteral("CountEquipment"));
    EXPECT_EQ(failingKey([] { EmRoomModel::fromJson(doc("{}")); }), QStringLiteral("ID"));
}

TEST(EmRoomModelTest, EmptyRoomAndImageCopy)
{
    const QString blank = QStringLiteral(
        R"({"ID":0,"LocationID":0,"LocationName":"","Name":"","Description":"","CreatedDate":null,)"
        R"("CreatedBy":"system","CountEquipment":0,"ImageList":[],"ImageThumbURL":"",)"
        R"("bresp":{"Status":2,"Code":"","Message":""}})");
    // An empty room has "" as its thumbnail, while a row without that key gets null; reading the
    // blank text back must keep the "".
    EXPECT_EQ(JsonUtil::dump(EmRoomModel::empty().toJson()), blank);
    EXPECT_EQ(JsonUtil::dump(EmRoomModel::fromJson(JsonUtil::parse(blank)).toJson()), blank);

    auto room = EmRoomModel::fromJson(doc(fullRoom));
    // Set to something other than the default, so that a copy which reset bresp would fail the
    // comparison.
    room.bresp = {1, "OK", "Saved"};
    const auto copy = room.copyWith({EMImageModel::fromJson(doc(placeImage))});
    ASSERT_EQ(copy.imageList.size(), 1);
    EXPECT_EQ(copy.bresp, (BaseResult{1, "OK", "Saved"}));
    // Built from the original with just the list exchanged, so the comparison covers the remaining
    // fields too.
    auto expected = room;
    expected.imageList = copy.imageList;
    EXPECT_EQ(copy, expected);
    EXPECT_TRUE(room.imageList.isEmpty());
}
