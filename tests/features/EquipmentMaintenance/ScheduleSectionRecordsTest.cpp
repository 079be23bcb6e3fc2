/*
 * Checks how a maintenance schedule and its sections are read from JSON, copied and written back.
 * The schedule reader is lenient: numbers, dates and lists it cannot use fall back to defaults,
 * and just its text fields refuse a value of another type. The section reader is strict about
 * types, and a schedule carries its sections as JSON text inside a string, where one refused
 * section empties the list. Records are built through two small helpers that hand the reader a
 * fixed current time, so a date that falls back to "now" can be compared exactly.
 */
#include "RecordTestSupport.h"
#include "features/EquipmentMaintenance/Model/EmPMScheduleModel.h"

#include <gtest/gtest.h>

using namespace RecordTest;

namespace {

// Keys stand in the order the writer emits them, and dates carry milliseconds, because the text is
// compared whole after a round trip. The location and room names are left out: they are read but
// not written, so including them would break that comparison.
const char *const fullSchedule =
    R"({"id":31,"equipment_id":12,"equipment_name":"Band saw","title":"Blade check","summary":"Weekly",)"
    R"("location_id":3,"room_id":7,"priority":"High","estimated_duration_minutes":45,"recurrence_type":"Weekly",)"
    R"("start_date":"2025-01-06T07:00:00.000","end_date":"2025-12-29T07:00:00.000Z","interval_value":2,)"
    R"("week_days":"[1,3]","month_day":1,"year_month":1,"year_day":1,"run_on_weekdays":true,)"
    R"("sections_json":"[{\"type\":\"checklist\",\"sequence\":1,\"content\":\"[\\\"Tension\\\"]\",)"
    R"(\"image_data\":null,\"image_description\":null}]","created_date":"2024-12-20T10:00:00.000",)"
    R"("created_by_id":7,"created_by":"mkovac"})";

// Passing the fixed time here keeps the date fallbacks repeatable; the real clock would differ
// between two reads.
EmPMScheduleModel schedule(const Json &json)
{
    return EmPMScheduleModel::fromJson(json, fixedNow());
}

// Only the given key is present, so the other fields take their defaults and a failure can come
// from that key alone.
EmPMScheduleModel scheduleWith(const char *key, const Json &value)
{
    Json json = Json::object();
    json[key] = value;
    return schedule(json);
}

} // namespace

TEST(EmPMScheduleModelTest, FullRecordWritesBackByteForByte)
{
    const auto read = schedule(doc(fullSchedule));
    EXPECT_EQ(read.weekDays, (QList<qint64>{1, 3}));
    ASSERT_EQ(read.sections.size(), 1);
    // The content is JSON text inside a section that is itself inside JSON text. Reading undoes
    // the escaping of the outer levels and leaves the content as a string, not as a parsed list.
    EXPECT_EQ(read.sections[0].content, QStringLiteral(R"(["Tension"])"));
    // The trailing Z marks UTC and has to survive the writing below, while the start date has no Z
    // and is written without one.
    EXPECT_EQ(read.endDate, QDateTime(QDate(2025, 12, 29), QTime(7, 0), Qt::UTC));
    EXPECT_EQ(JsonUtil::dump(read.toJson()), QLatin1String(fullSchedule));
}

TEST(EmPMScheduleModelTest, EmptyObjectReadsDefaultsAndNamesAreReadOnly)
{
    // Not all defaults are zero: the interval and the month and year days start at 1, the priority
    // is Medium and the recurrence Once. The start and creation dates take the time handed in, but
    // the end date stays null.
    const QString blank = QStringLiteral(
        R"({"id":0,"equipment_id":0,"equipment_name":"","title":"","summary":"","location_id":0,"room_id":0,)"
        R"("priority":"Medium","estimated_duration_minutes":0,"recurrence_type":"Once",)"
        R"("start_date":"2025-06-30T08:15:42.250","end_date":null,"interval_value":1,"week_days":"[]",)"
        R"("month_day":1,"year_month":1,"year_day":1,"run_on_weekdays":false,"sections_json":"[]",)"
        R"("created_date":"2025-06-30T08:15:42.250","created_by_id":0,"created_by":""})");
    EXPECT_EQ(JsonUtil::dump(schedule(doc("{}")).toJson()), blank);
    EXPECT_EQ(schedule(doc("{}")), EmPMScheduleModel::empty(fixedNow()));

    // A null priority counts as absent and gives Medium. The two names are kept in the record, yet
    // the text written is the same as for an empty object.
    const auto named = schedule(doc(R"({"location_name":"Plant A","room_name":"Cooler 2","priority":null})"));
    EXPECT_EQ(named.locationName, QStringLiteral("Plant A"));
    EXPECT_EQ(named.roomName, QStringLiteral("Cooler 2"));
    EXPECT_EQ(named.priority, QStringLiteral("Medium"));
    EXPECT_EQ(JsonUtil::dump(named.toJson()), blank);
}

TEST(EmPMScheduleModelTest, WeekDays)
{
    // The list may come as an array or as text holding one. Items are converted singly: "3" gives
    // 3 and 4.9 is cut to 4, while an item that cannot be converted becomes 0 and keeps its place,
    // so three bad items give three zeros. Text that is no array, or a bare number, gives an empty
    // list.
    struct Case {
        Json value;
        QList<qint64> days;
    } cases[] = {
        {Json::parse(R"([1,"3",4.9])"), {1, 3, 4}},
        {"[2,5]", {2, 5}},
        {" [6] ", {6}},
        {"", {}},
        {"Mon,Wed", {}},
        {"{}", {}},
        {Json::parse(R"([null,"x",true])"), {0, 0, 0}},
        {7, {}},
        {nullptr, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(scheduleWith("week_days", c.value).weekDays, c.days);
    }
    auto read = schedule(doc("{}"));
    read.weekDays = {1, 3};
    // The days are written as compact JSON text, not as an array.
    EXPECT_EQ(read.toJson()["week_days"], "[1,3]");
}

TEST(EmPMScheduleModelTest, IntegerConversionWithFallback)
{
    // The fallback of 1 stands for a failed conversion, not for an unwelcome number: "0" stays 0.
    // Fractions are cut toward zero, so -3.9 gives -3. 9223372036854775807 is the largest value
    // that fits; one more falls back to 1, as do true and an array.
    struct Case {
        Json value;
        qint64 interval;
    } cases[] = {
        {"0", 0},
        {" 12 ", 12},
        {"abc", 1},
        {nullptr, 1},
        {"", 1},
        {3.9, 3},
        {-3.9, -3},
        {1e30, 1},
        {"99999999999999999999", 1},
        {9223372036854775808ULL, 1},
        {9223372036854775807LL, 9223372036854775807LL},
        {true, 1},
        {Json::array({5}), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(scheduleWith("interval_value", c.value).intervalValue, c.interval);
    }
    // The fallback belongs to the field: the id gets 0 where the interval gets 1. Text with a
    // fraction is refused, although the number 3.9 above is cut to 3.
    EXPECT_EQ(scheduleWith("id", "12.5").id, 0);
    EXPECT_EQ(scheduleWith("id", 1e30).id, 0);
}

TEST(EmPMScheduleModelTest, RunOnWeekdaysIsTrueOrOne)
{
    // Stricter than the integer fields: the text "1" is not converted, and 2 does not count as
    // true.
    struct Case {
        Json value;
        bool expected;
    } cases[] = {{1, true},  {1.0, true},    {true, true}, {"1", false},
                 {0, false}, {false, false}, {2, false},   {nullptr, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(scheduleWith("run_on_weekdays", c.value).runOnWeekdays, c.expected);
    }
}

TEST(EmPMScheduleModelTest, LenientDates)
{
    // A start date that cannot be read becomes the current time, and a bare number is not taken
    // for a date even when its digits look like one. Surrounding blanks are ignored, and a date
    // without a time means local midnight.
    EXPECT_EQ(scheduleWith("start_date", "next week").startDate, fixedNow());
    EXPECT_EQ(scheduleWith("start_date", 20250101).startDate, fixedNow());
    EXPECT_EQ(scheduleWith("start_date", " 2025-01-06 ").startDate,
              QDateTime(QDate(2025, 1, 6), QTime(0, 0), Qt::LocalTime));
    // The end date is optional, so blank text leaves it unset instead of falling back to the
    // current time.
    const auto noEnd = scheduleWith("end_date", "");
    EXPECT_FALSE(noEnd.endDate.has_value());
    EXPECT_TRUE(noEnd.toJson()["end_date"].is_null());
    // The offset is honoured: 10:00 at +02:00 is the same instant as 08:00 UTC.
    EXPECT_EQ(scheduleWith("end_date", "2025-03-01T10:00:00+02:00").endDate,
              QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC));
}

TEST(EmPMScheduleModelTest, SectionsOnlyFromJsonText)
{
    const Json section = {{"type", "text"}, {"sequence", 1}, {"content", "Lock out"}};
    // The sequence is text here, which the section reader refuses.
    const Json badSection = {{"type", "text"}, {"sequence", "2"}};
    // A refused section takes its valid neighbours with it: one good and one bad give 0, not 1.
    // Text holding a single section object is not treated as a list of one.
    struct Case {
        Json value;
        qsizetype sections;
    } cases[] = {
        {JsonUtil::asJsonText(Json::array({section, section})), 2},
        {Json::array({section}), 0}, // a plain array is not read
        {JsonUtil::asJsonText(Json::array({section, badSection})), 0},
        {"[]", 0},
        {"   ", 0},
        {"oops", 0},
        {JsonUtil::asJsonText(section), 0},
        {5, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(scheduleWith("sections_json", c.value).sections.size(), c.sections);
    }
}

TEST(EmPMScheduleModelTest, OnlyTextFieldsOfAnotherTypeFail)
{
    // The location and room names are checked as strictly as the rest, although they are never
    // written back.
    for (const char *key : {"title", "equipment_name", "summary", "priority", "recurrence_type", "created_by",
                            "location_name", "room_name"}) {
        EXPECT_EQ(failingKey([&] { scheduleWith(key, 5); }), QLatin1String(key));
    }
    // In a list the failing key is prefixed with its index. The empty object at 0 reads without
    // trouble, so the error names item 1.
    EXPECT_EQ(failingKey([] {
                  EmPMScheduleModel::fromJsonList(Json::array({Json::object(), {{"title", 1}}}));
              }),
              QStringLiteral("[1].title"));
    // Records keep the order of the array and are not sorted by id; the text "1" is converted as
    // it is for a single record.
    const auto list = EmPMScheduleModel::fromJsonList(doc(R"([{"id":2},{"id":"1"}])"), fixedNow());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].id, 2);
    EXPECT_EQ(list[1].id, 1);
}

TEST(EmPMScheduleModelTest, CopyKeepsIdAndUngivenFields)
{
    const auto before = schedule(doc(fullSchedule));
    // An empty optional means "not given". The end date therefore survives, and copyWith cannot be
    // used to clear it.
    const auto same = before.copyWith({.title = std::nullopt, .endDate = std::nullopt});
    EXPECT_EQ(same, before);

    // A given false must replace the stored true, so the flag has to tell false apart from not
    // given.
    const auto after = before.copyWith(
        {.title = QStringLiteral("Blade swap"), .weekDays = QList<qint64>{5}, .runOnWeekdays = false});
    EXPECT_EQ(after.id, 31);
    EXPECT_EQ(after.title, QStringLiteral("Blade swap"));
    EXPECT_EQ(after.weekDays, QList<qint64>{5});
    EXPECT_FALSE(after.runOnWeekdays);
    EXPECT_EQ(after.endDate, before.endDate);
    EXPECT_EQ(after.sections, before.sections);
    EXPECT_EQ(before.title, QStringLiteral("Blade check"));
}

TEST(EmPMSectionModelTest, ReadDefaultsAndStrictTypes)
{
    // A section with just a type is accepted: missing keys take defaults, and the two image fields
    // are written as explicit nulls.
    const auto divider = EmPMSectionModel::fromJson(doc(R"({"type":"divider"})"));
    EXPECT_EQ(divider.sequence, 0);
    EXPECT_EQ(divider.content, QString());
    EXPECT_FALSE(divider.imageData.has_value());
    EXPECT_EQ(
        JsonUtil::dump(divider.toJson()),
        QStringLiteral(
            R"({"type":"divider","sequence":0,"content":"","image_data":null,"image_description":null})"));
    EXPECT_EQ(EmPMSectionModel::fromJson(doc("{}")).type, QStringLiteral("text"));

    const char *const image =
        R"({"type":"image","sequence":4,"content":"","image_data":"data:image/png;base64,AA==","image_description":"Guard"})";
    EXPECT_EQ(rewritten<EmPMSectionModel>(image), QLatin1String(image));

    // Unlike the schedule's own integers, the sequence takes neither the text "1" nor the number
    // 1.0. The first entry spells out the pair type so that the bare braces after it can convert
    // to it.
    for (const auto &[key, value] : {std::pair<const char *, Json>{"sequence", "1"},
                                     {"sequence", 1.0},
                                     {"type", 3},
                                     {"content", Json::array()},
                                     {"image_data", 1},
                                     {"image_description", false}}) {
        Json json = Json::object();
        json[key] = value;
        EXPECT_EQ(failingKey([&] { EmPMSectionModel::fromJson(json); }), QLatin1String(key));
    }
    // The order of the array decides, not the sequence numbers: the section with sequence 1 stays
    // second.
    EXPECT_EQ(EmPMSectionModel::fromJsonList(doc(R"([{"sequence":2},{"sequence":1}])")).at(1).sequence, 1);
}

TEST(EmPMSectionModelTest, StartingContentOfEachType)
{
    // Content is text for all types, and the structured ones start with their keys present but
    // blank. The comparison is of the exact text, so the order of the keys matters too.
    struct Case {
        const char *type;
        const char *content;
    } cases[] = {
        {"checklist", "[]"},
        {"callout", R"({"level":"info","text":""})"},
        {"measurement", R"({"label":"","expected":"","unit":"","note":""})"},
        {"number_input", R"({"label":"","unit":"","min":"","max":""})"},
        {"image", ""},
        {"header", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        const auto section = EmPMSectionModel::ofType(QLatin1String(c.type), 3);
        EXPECT_EQ(section.type, QLatin1String(c.type));
        EXPECT_EQ(section.sequence, 3);
        EXPECT_EQ(section.content, QLatin1String(c.content));
        EXPECT_FALSE(section.imageData.has_value());
        EXPECT_FALSE(section.imageDescription.has_value());
    }
}

TEST(EmPMSectionModelTest, CopyKeepsTypeAndUngivenValues)
{
    auto section = EmPMSectionModel::ofType(QStringLiteral("image"), 2);
    section.imageData = QStringLiteral("data:image/png;base64,AA==");
    // Type and sequence come from the source section; the image data is not given and is carried
    // over.
    const auto copy =
        section.copyWith({.content = QStringLiteral("x"), .imageDescription = QStringLiteral("Guard")});
    EXPECT_EQ(copy.type, QStringLiteral("image"));
    EXPECT_EQ(copy.content, QStringLiteral("x"));
    EXPECT_EQ(copy.imageData, section.imageData);
    EXPECT_EQ(copy.imageDescription, QStringLiteral("Guard"));
    EXPECT_EQ(copy.sequence, 2);
    EXPECT_EQ(section.copyWith({}), section);
}
