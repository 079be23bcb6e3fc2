/*
 * Checks how equipment records, their images and their electrical and mechanical specifications
 * are read from JSON and written back. The tests start from a few valid texts, change or drop one
 * key at a time, and look at the value read, the text written or the key named in the error. Since
 * output is compared as text, key order and number form count as much as the values. The sample
 * texts must therefore stay in exactly the form the writers produce.
 */
#include "RecordTestSupport.h"
#include "features/EquipmentMaintenance/Model/EmEquipmentModel.h"

#include <gtest/gtest.h>

using namespace RecordTest;

namespace {

// Doubles as input and as expected output, so its keys stand in the writer's order and its date
// has no time.
const char *const image =
    R"({"UUID":"a1","ID":5,"FileName":"saw.jpg","FileType":"image/jpeg","FileData":"AAEC","Description":"Front",)"
    R"("DateCreated":"2024-03-07","UploadedBy":"mkovac","Sequence":1,"ImageThumbURL":"https://img/5.jpg"})";
// Whole reals are spelled with a decimal, as in 60.0 and 10.0, because the writer puts them out
// that way; 60 would read well but fail the comparison of texts.
const char *const electrical =
    R"({"id":1,"equipment_id":12,"voltage_vac":480,"phase":3,"frequency_hz":60,"full_load_amps":12.5,)"
    R"("startup_load_amps":60.0,"power_kw":7.5,"power_hp":10.0,"plug_type":"NEMA L15-30","vfd_installed":true})";
const char *const mechanical =
    R"({"id":2,"equipment_id":12,"rpm":1750,"max_psi":120,"cfm_required":4.5,"static_weight":300,)"
    R"("dynamic_load":450,"capacity_throughput":2.0,"unit_of_measure":"carcass/h"})";

// A record with every key filled, holding one image and one specification of each kind. The three
// texts go in with a single arg call, which replaces the markers in one pass and never looks for
// markers inside the inserted text.
QString fullEquipment()
{
    return QStringLiteral(
               R"({"ID":12,"LocationID":3,"LocationName":"Plant A","RoomID":7,"RoomName":"Cooler 2",)"
               R"("Name":"Band saw","Description":"Carcass splitter","Brand":"Jarvis","Manufacturer":"Jarvis Co",)"
               R"("Serial":"SN-4411","Model":"Buster VI","CreatedDate":"2024-05-01T14:30:00.000Z",)"
               R"("CreatedBy":"mkovac","ImageList":[%1],"ElectricalSpecification":[%2],)"
               R"("MechanicalSpecification":[%3],"ImageThumbURL":"https://img/12.jpg",)"
               R"("bresp":{"Status":1,"Code":"OK","Message":"Saved"}})")
        .arg(QLatin1String(image), QLatin1String(electrical), QLatin1String(mechanical));
}

// The smallest row the reader takes.
const char *const minimalEquipment =
    R"({"ID":1,"LocationID":2,"RoomID":3,"Name":"Grinder","Description":"","Brand":"Hobart",)"
    R"("CreatedDate":"2024-05-01T14:30:00"})";

// Parses the base anew on each call, so one case cannot affect the next. The key is replaced if
// present and added if not: the minimal row has no ImageList, for example, but it does have a
// Brand.
Json withKey(const char *base, const char *key, const Json &value)
{
    Json json = doc(base);
    json[key] = value;
    return json;
}

} // namespace

TEST(EmEquipmentModelTest, FullRecordReadsAndWritesBackByteForByte)
{
    const QString text = fullEquipment();
    const auto equipment = EmEquipmentModel::fromJson(JsonUtil::parse(text));
    EXPECT_EQ(equipment.id, 12);
    EXPECT_EQ(equipment.locationID, 3);
    EXPECT_EQ(equipment.roomName, QStringLiteral("Cooler 2"));
    // The trailing Z makes this a UTC time, and it is written back with the Z. A time without a
    // zone is read as local, as the test of the defaults shows.
    EXPECT_EQ(equipment.createdDate, QDateTime(QDate(2024, 5, 1), QTime(14, 30), Qt::UTC));
    ASSERT_EQ(equipment.imageList.size(), 1);
    EXPECT_EQ(equipment.imageList[0].sequence, 1);
    ASSERT_EQ(equipment.electricalSpecification.size(), 1);
    EXPECT_DOUBLE_EQ(equipment.electricalSpecification[0].fullLoadAmps, 12.5);
    EXPECT_TRUE(equipment.electricalSpecification[0].vfdInstalled);
    ASSERT_EQ(equipment.mechanicalSpecification.size(), 1);
    EXPECT_EQ(equipment.mechanicalSpecification[0].unitOfMeasure, QStringLiteral("carcass/h"));
    EXPECT_EQ(equipment.bresp, (BaseResult{1, "OK", "Saved"}));
    // Catches what the field checks miss: a reordered key, lost milliseconds, or 2.0 turned into
    // 2.
    EXPECT_EQ(JsonUtil::dump(equipment.toJson()), text);
}

TEST(EmEquipmentModelTest, DefaultsOfOptionalKeys)
{
    const auto equipment = EmEquipmentModel::fromJson(doc(minimalEquipment));
    for (const QString &text : {equipment.manufacturer, equipment.serial, equipment.model,
                                equipment.locationName, equipment.roomName, equipment.createdBy})
        EXPECT_EQ(text, QString());
    EXPECT_EQ(equipment.imageThumbURL, QString());
    EXPECT_TRUE(equipment.imageList.isEmpty());
    // A row without a result reads as the empty one, which is written with Status 2, not 0.
    EXPECT_EQ(equipment.bresp, BaseResult::empty());
    EXPECT_EQ(equipment.createdDate, QDateTime(QDate(2024, 5, 1), QTime(14, 30), Qt::LocalTime));
    // The seven keys of the minimal row come back as the full set: absent texts as "", absent
    // lists as []. The local time gains milliseconds but no zone.
    EXPECT_EQ(
        JsonUtil::dump(equipment.toJson()),
        QStringLiteral(R"({"ID":1,"LocationID":2,"LocationName":"","RoomID":3,"RoomName":"",)"
                       R"("Name":"Grinder","Description":"","Brand":"Hobart","Manufacturer":"","Serial":"",)"
                       R"("Model":"","CreatedDate":"2024-05-01T14:30:00.000","CreatedBy":"","ImageList":[],)"
                       R"("ElectricalSpecification":[],"MechanicalSpecification":[],"ImageThumbURL":"",)"
                       R"("bresp":{"Status":2,"Code":"","Message":""}})"));
}

TEST(EmEquipmentModelTest, ImageListAsArrayOrJsonText)
{
    // The list may come as an array, as a string holding the JSON of an array, or as null, which
    // counts as no images. The second case puts the same image in twice, so two are expected.
    struct Case {
        Json value;
        qsizetype images;
    } cases[] = {
        {Json("[]"), 0},
        {Json(JsonUtil::toStd(QStringLiteral("[%1,%1]").arg(QLatin1String(image)))), 2},
        {Json::parse(QStringLiteral("[%1]").arg(QLatin1String(image)).toStdString()), 1},
        {Json(nullptr), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        const auto equipment = EmEquipmentModel::fromJson(withKey(minimalEquipment, "ImageList", c.value));
        ASSERT_EQ(equipment.imageList.size(), c.images);
        // The first image may be looked at only when there is one; two of the cases leave the list
        // empty.
        if (c.images) {
            EXPECT_EQ(equipment.imageList[0].fileName, QStringLiteral("saw.jpg"));
        }
    }
}

TEST(EmEquipmentModelTest, RefusedRowsNameTheKey)
{
    // The failing text is the path to the fault. In a list it carries the index: a 1 where an
    // image should be gives ImageList[0].EMImageModel, an empty object gives ImageList[0].UUID,
    // its first missing key. An ID must be an integer in range: 1.0 is refused although whole, and
    // 9223372036854775808 is one more than a qint64 can hold.
    struct Case {
        const char *key;
        Json value;
        const char *failing;
    } cases[] = {
        {"ImageList", 5, "ImageList"},
        {"ImageList", "{}", "ImageList"},
        {"ImageList", "not json", "ImageList"},
        {"ImageList", Json::array({1}), "ImageList[0].EMImageModel"},
        {"ImageList", Json::array({Json::object()}), "ImageList[0].UUID"},
        {"Brand", nullptr, "Brand"},
        {"ID", 1.0, "ID"},
        {"ID", "1", "ID"},
        {"ID", 9223372036854775808ULL, "ID"},
        {"Name", 5, "Name"},
        {"Manufacturer", 5, "Manufacturer"},
        {"CreatedDate", "yesterday", "CreatedDate"},
        {"CreatedDate", nullptr, "CreatedDate"},
        {"ImageThumbURL", false, "ImageThumbURL"},
        {"bresp", "OK", "bresp"},
        {"ElectricalSpecification", Json::array({Json::object()}), "ElectricalSpecification[0].id"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(failingKey([&] { EmEquipmentModel::fromJson(withKey(minimalEquipment, c.key, c.value)); }),
                  QLatin1String(c.failing));
    }
    // A missing Brand fails just as a null one does, unlike Manufacturer, which may be left out
    // but not be of another type.
    Json noBrand = doc(minimalEquipment);
    noBrand.erase("Brand");
    EXPECT_EQ(failingKey([&] { EmEquipmentModel::fromJson(noBrand); }), QStringLiteral("Brand"));
    // With everything missing, the error names ID, the first key of the record.
    EXPECT_EQ(failingKey([] { EmEquipmentModel::fromJson(doc("{}")); }), QStringLiteral("ID"));
}

TEST(EmEquipmentModelTest, ListReadKeepsOrderAndFailsWhole)
{
    Json second = doc(minimalEquipment);
    second["ID"] = 2;
    // The row with ID 2 is put first, so a reader that sorted by ID would be caught.
    const auto list = EmEquipmentModel::fromJsonList(Json::array({second, doc(minimalEquipment)}));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].id, 2);
    EXPECT_EQ(list[1].id, 1);
    // The good first row does not save the list: one unreadable row makes the whole read throw.
    EXPECT_THROW(EmEquipmentModel::fromJsonList(Json::array({second, Json::object()})),
                 JsonUtil::JsonReadError);
}

TEST(EmEquipmentModelTest, EmptyRecordAndImageCopy)
{
    // The time is passed in rather than taken from the clock, so the expected text can hold a
    // fixed date down to the milliseconds.
    const auto blank = EmEquipmentModel::empty(fixedNow());
    EXPECT_EQ(
        JsonUtil::dump(blank.toJson()),
        QStringLiteral(R"({"ID":0,"LocationID":0,"LocationName":"","RoomID":0,"RoomName":"","Name":"",)"
                       R"("Description":"","Brand":"","Manufacturer":"","Serial":"","Model":"",)"
                       R"("CreatedDate":"2025-06-30T08:15:42.250","CreatedBy":"","ImageList":[],)"
                       R"("ElectricalSpecification":[],"MechanicalSpecification":[],"ImageThumbURL":"",)"
                       R"("bresp":{"Status":2,"Code":"","Message":""}})"));

    const auto saw = EmEquipmentModel::fromJson(JsonUtil::parse(fullEquipment()));
    // Replaces the images and drops the result of the last call; the other fields are carried
    // over.
    const auto copy = saw.copyWith({EMImageModel::empty(fixedNow()), EMImageModel::empty(fixedNow())});
    EXPECT_EQ(copy.imageList.size(), 2);
    EXPECT_FALSE(copy.bresp.has_value());
    // An unset result is written like an empty one, so the two can be told apart in the record but
    // not in its JSON.
    EXPECT_EQ(copy.toJson()["bresp"], BaseResult::empty().toJson());
    // Built from the source record with just the two differences applied, so that the comparison
    // covers all the remaining fields, including ones added later to the record's equality.
    auto expected = saw;
    expected.imageList = copy.imageList;
    expected.bresp.reset();
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(saw.imageList.size(), 1);
}

TEST(EmElectricalSpecsModelTest, RealsAreNumbersAndHorsepowerMayBeMissing)
{
    // powerHp is the value expected after a good read: 10.0 comes from the sample text when
    // another key is changed. In the failing cases it is not looked at. An integer 3 is taken as
    // 3.0 and null as 0.0, but numbers in quotes are refused, and so is 1 for a boolean.
    struct Case {
        const char *key;
        Json value;
        const char *failing;
        double powerHp;
    } cases[] = {
        {"full_load_amps", 12.5, "<no error>", 10.0},
        {"full_load_amps", "12", "full_load_amps", 0},
        {"power_hp", 3, "<no error>", 3.0},
        {"power_hp", nullptr, "<no error>", 0.0},
        {"power_hp", "3", "power_hp", 0},
        {"vfd_installed", 1, "vfd_installed", 0},
        {"plug_type", nullptr, "plug_type", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        Json json = doc(electrical);
        json[c.key] = c.value;
        EXPECT_EQ(failingKey([&] { EmElectricalSpecsModel::fromJson(json); }), QLatin1String(c.failing));
        // Reads again only where no error is expected, since the exception would otherwise leave
        // the loop and skip the remaining cases.
        if (QLatin1String(c.failing) == QLatin1String("<no error>")) {
            EXPECT_DOUBLE_EQ(EmElectricalSpecsModel::fromJson(json).powerHp, c.powerHp);
        }
    }
    // Leaving the key out gives the same zero as null does, and it is written as the real 0.0.
    Json noHp = doc(electrical);
    noHp.erase("power_hp");
    const auto row = EmElectricalSpecsModel::fromJson(noHp);
    EXPECT_EQ(JsonUtil::dump(row.toJson()["power_hp"]), QStringLiteral("0.0"));
    EXPECT_EQ(JsonUtil::dump(EmElectricalSpecsModel::fromJson(doc(electrical)).toJson()),
              QLatin1String(electrical));
    EXPECT_EQ(failingKey([] { EmElectricalSpecsModel::fromJson(doc("{}")); }), QStringLiteral("id"));
}

TEST(EmMechanicalSpecsModelTest, AllKeysRequiredOfTheirTypes)
{
    EXPECT_EQ(rewritten<EmMechanicalSpecsModel>(mechanical), QLatin1String(mechanical));
    // The first entry names the pair type, and the braced ones after it take that type over.
    // Integers and reals are kept apart here too: rpm refuses 1750.0 although it is a whole
    // number.
    for (const auto &[key, value] : {std::pair<const char *, Json>{"cfm_required", "4"},
                                     {"capacity_throughput", true},
                                     {"rpm", 1750.0},
                                     {"unit_of_measure", 1}}) {
        Json json = doc(mechanical);
        json[key] = value;
        EXPECT_EQ(failingKey([&] { EmMechanicalSpecsModel::fromJson(json); }), QLatin1String(key));
    }
    EXPECT_EQ(failingKey([] { EmMechanicalSpecsModel::fromJson(doc("{}")); }), QStringLiteral("id"));
}

TEST(EMImageModelTest, DateCreatedIsWrittenAsTheDateAlone)
{
    // Any time of day is dropped on writing. A value of 23:30 UTC keeps its own day, where a
    // change to local time could move it to the 8th. The last case has a year below 1000, which
    // must keep its leading zero, and a blank instead of the T.
    struct Case {
        const char *dateCreated;
        const char *written;
    } cases[] = {
        {"2024-03-07T16:45:10", "2024-03-07"},
        {"2024-03-07T23:30:00Z", "2024-03-07"}, // the UTC day of a UTC value
        {"2024-03-07", "2024-03-07"},
        {"0987-01-02 05:00", "0987-01-02"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dateCreated);
        Json json = doc(image);
        json["DateCreated"] = c.dateCreated;
        const QString written = JsonUtil::dump(EMImageModel::fromJson(json).toJson());
        EXPECT_EQ(JsonUtil::parse(written)["DateCreated"], c.written);
        // Read back as midnight of that day, it writes the same text.
        EXPECT_EQ(JsonUtil::dump(EMImageModel::fromJson(JsonUtil::parse(written)).toJson()), written);
    }
    EXPECT_EQ(rewritten<EMImageModel>(image), QLatin1String(image));
}

TEST(EMImageModelTest, ThumbnailOptionalOtherKeysRequired)
{
    Json noThumb = doc(image);
    noThumb.erase("ImageThumbURL");
    const auto read = EMImageModel::fromJson(noThumb);
    // An absent thumbnail stays distinct from an empty one in the record, though it is written as
    // "" so that the key is still there.
    EXPECT_FALSE(read.imageThumbURL.has_value());
    EXPECT_EQ(read.toJson()["ImageThumbURL"], "");
    EXPECT_EQ(failingKey([] { EMImageModel::fromJson(doc("{}")); }), QStringLiteral("UUID"));
    // Each key is erased from a fresh copy, so the error can only come from that one. UUID is
    // already covered by the empty object above.
    for (const char *key : {"ID", "FileData", "DateCreated", "UploadedBy", "Sequence"}) {
        Json json = doc(image);
        json.erase(key);
        EXPECT_EQ(failingKey([&] { EMImageModel::fromJson(json); }), QLatin1String(key));
    }
}

TEST(EMImageModelTest, EmptyImage)
{
    // An empty image has Sequence 3, not 0, and takes its date from the time passed in, cut to the
    // day: 2025-06-30T08:15:42.250 becomes 2025-06-30.
    EXPECT_EQ(
        JsonUtil::dump(EMImageModel::empty(fixedNow()).toJson()),
        QStringLiteral(R"({"UUID":"","ID":0,"FileName":"","FileType":"","FileData":"","Description":"",)"
                       R"("DateCreated":"2025-06-30","UploadedBy":"","Sequence":3,"ImageThumbURL":""})"));
}
