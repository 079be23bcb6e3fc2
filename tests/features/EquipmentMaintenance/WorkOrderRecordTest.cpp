/*
 * Checks how a work order is read from JSON, copied and written back, and how its request type is
 * worked out. The text fields tested here turn a value of another type into text, while a handful
 * of free-form fields keep their JSON value untouched. Integers and dates that cannot be read fall
 * back to a default, the current time or null, depending on the field. Sections may arrive as a
 * plain array or as JSON text, and the two forms differ in what a refused section does. Lookups of
 * the request type settle on corrective when nothing matches.
 */
#include "RecordTestSupport.h"
#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"

#include <gtest/gtest.h>

using namespace RecordTest;

namespace {

// The free-form fields hold unlike kinds of value: a number as root cause, an object as corrective
// action and a closing date that is not in ISO form. The request type id is text while the
// priority id is a number. All of it has to come back exactly, in this key order.
const char *const fullOrder =
    R"({"id":501,"work_order_number":"WO-1042","equipment_id":12,"location_id":3,"location_name":"Plant A",)"
    R"("room_id":7,"room_name":"Cooler 2","sections_json":"[{\"type\":\"text\",\"sequence\":1,)"
    R"(\"content\":\"Lock out\",\"image_data\":null,\"image_description\":null}]","maintenance_plan_id":31,)"
    R"("request_type_id":"2","request_type_name":"Preventive","priority_id":3,"priority_name":"High",)"
    R"("status":"Closed","issue_description":"Blade dull","root_cause":7,"corrective_action":{"step":"swap"},)"
    R"("requested_by":"mkovac","assigned_to":"tlindqvist","created_date":"2025-01-06T07:00:00.000",)"
    R"("scheduled_start":"2025-01-06T08:00:00.000","actual_start":"2025-01-06T08:10:00.000Z",)"
    R"("actual_end":"2025-01-06T09:00:00.000","estimated_cost":120,"actual_cost":97.5,"downtime_minutes":50,)"
    R"("requires_followup":true,"closed_by":"tlindqvist","closed_date":"06/01/2025",)"
    R"("created_by_id":7,"created_by":"mkovac"})";

// The fixed time makes two reads of the same object equal, which the comparisons with an empty
// record rely on.
EMWorkOrderModel order(const Json &json)
{
    return EMWorkOrderModel::fromJson(json, fixedNow());
}

// The other fields stay at their defaults, so a result or an error can be traced to this key.
EMWorkOrderModel orderWith(const char *key, const Json &value)
{
    Json json = Json::object();
    json[key] = value;
    return order(json);
}

} // namespace

TEST(EMWorkOrderModelTest, FullRecordWritesBackByteForByte)
{
    const auto read = order(doc(fullOrder));
    ASSERT_EQ(read.sections.size(), 1);
    EXPECT_EQ(read.sections[0].content, QStringLiteral("Lock out"));
    EXPECT_EQ(read.requestType(), EMRequestType::preventive);
    // Without a trailing Z the time is local; the actual start in the same record has one and must
    // keep it.
    EXPECT_EQ(read.actualEnd, QDateTime(QDate(2025, 1, 6), QTime(9, 0), Qt::LocalTime));
    EXPECT_EQ(JsonUtil::dump(read.toJson()), QLatin1String(fullOrder));
}

TEST(EMWorkOrderModelTest, EmptyObjectAndEmptyRecord)
{
    // The scheduled and actual start take the current time along with the creation date, while the
    // actual end stays null. The request type id defaults to the text "1" and the priority id to
    // the number 1.
    const QString blank = QStringLiteral(
        R"({"id":0,"work_order_number":"","equipment_id":0,"location_id":0,"location_name":"","room_id":0,)"
        R"("room_name":"","sections_json":"[]","maintenance_plan_id":0,"request_type_id":"1",)"
        R"("request_type_name":"","priority_id":1,"priority_name":"","status":"Open","issue_description":"",)"
        R"("root_cause":null,"corrective_action":null,"requested_by":"","assigned_to":"",)"
        R"("created_date":"2025-06-30T08:15:42.250","scheduled_start":"2025-06-30T08:15:42.250",)"
        R"("actual_start":"2025-06-30T08:15:42.250","actual_end":null,"estimated_cost":0,"actual_cost":null,)"
        R"("downtime_minutes":0,"requires_followup":false,"closed_by":null,"closed_date":null,)"
        R"("created_by_id":0,"created_by":""})");
    EXPECT_EQ(JsonUtil::dump(EMWorkOrderModel::empty(fixedNow()).toJson()), blank);
    EXPECT_EQ(order(doc("{}")), EMWorkOrderModel::empty(fixedNow()));
    // Reading the defaults back gives the same text, so an untouched record does not change
    // however often it is stored.
    EXPECT_EQ(JsonUtil::dump(order(JsonUtil::parse(blank)).toJson()), blank);
}

TEST(EMWorkOrderModelTest, AnyValueReadsAsText)
{
    // Null counts as absent and gives the field's default, "Open" or "1". Other values become
    // their JSON text: 7.0 keeps its decimal and an array turns into compact JSON.
    struct Case {
        const char *key;
        Json value;
        const char *text;
    } cases[] = {
        {"work_order_number", 1042, "1042"},
        {"request_type_id", 2, "2"},
        {"request_type_id", nullptr, "1"},
        {"status", nullptr, "Open"},
        {"status", 7.0, "7.0"},
        {"assigned_to", true, "true"},
        {"issue_description", Json::array({1, "a"}), R"([1,"a"])"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        // Compared after writing, which also shows that the number 1042 goes out as a string and
        // not as the number that came in.
        const Json written = orderWith(c.key, c.value).toJson();
        EXPECT_EQ(written[c.key], c.text);
    }
}

TEST(EMWorkOrderModelTest, IntegersConvertWithTheirFallbacks)
{
    // The priority falls back to 1, whereas the cost and the id further down fall back to 0. A
    // whole number written as 3.0 and text with blanks around it are both converted.
    EXPECT_EQ(orderWith("priority_id", "urgent").priorityId, 1);
    EXPECT_EQ(orderWith("priority_id", 3.0).priorityId, 3);
    EXPECT_EQ(orderWith("priority_id", " 4 ").priorityId, 4);
    EXPECT_EQ(orderWith("downtime_minutes", "45").downtimeMinutes, 45);
    EXPECT_EQ(orderWith("estimated_cost", 1e30).estimatedCost, 0);
    EXPECT_EQ(orderWith("id", "99999999999999999999").id, 0);
    EXPECT_TRUE(orderWith("requires_followup", 1).requiresFollowup);
    // The flag is true for the number 1, but the text "true" is not converted.
    EXPECT_FALSE(orderWith("requires_followup", "true").requiresFollowup);
}

TEST(EMWorkOrderModelTest, DatesFallBackToNowOrUnset)
{
    const auto missing = order(doc("{}"));
    // A missing planned start becomes the time handed to the reader, written with its milliseconds
    // and without a zone mark because it is local.
    EXPECT_EQ(missing.scheduledStart, fixedNow());
    EXPECT_EQ(missing.toJson()["scheduled_start"], "2025-06-30T08:15:42.250");
    EXPECT_EQ(orderWith("created_date", "TBD").createdDate, fixedNow());
    const auto ended = orderWith("actual_end", "2025-02-03T04:05:06.789Z");
    EXPECT_EQ(ended.toJson()["actual_end"], "2025-02-03T04:05:06.789Z");
    // An actual end that cannot be read is left unset. Falling back to the current time would make
    // an unfinished order look finished.
    for (const Json &notADate : {Json("later"), Json(""), Json(5)})
        EXPECT_TRUE(orderWith("actual_end", notADate).toJson()["actual_end"].is_null()) << notADate.dump();
}

TEST(EMWorkOrderModelTest, FreeFormValuesComeBackUnchanged)
{
    for (const char *key : {"root_cause", "corrective_action", "actual_cost", "closed_by", "closed_date"}) {
        // The values are parsed from text so that 7 and 7.0 enter as different JSON numbers. A
        // reader that turned these fields into a number or a string type would lose that
        // difference.
        for (const char *value : {"7", "7.0", R"("06/01/2025")", "false", R"({"a":[1,2.50]})"}) {
            SCOPED_TRACE(std::string(key) + " " + value);
            const Json written = orderWith(key, Json::parse(value)).toJson();
            EXPECT_EQ(JsonUtil::dump(written[key]), JsonUtil::dump(Json::parse(value)));
        }
    }
    // The loop compares two dumps with each other; these lines fix the text itself, so a dump that
    // wrote 7.0 as 7 on both sides would be noticed.
    EXPECT_EQ(JsonUtil::dump(orderWith("actual_cost", 7.0).toJson()["actual_cost"]), QStringLiteral("7.0"));
    EXPECT_EQ(JsonUtil::dump(orderWith("actual_cost", 7).toJson()["actual_cost"]), QStringLiteral("7"));
}

TEST(EMWorkOrderModelTest, SectionsInThreeSteps)
{
    const Json section = {{"type", "text"}, {"sequence", 1}, {"content", "Lock out"}};
    // Refused for its sequence, which is text instead of a number.
    const Json badSection = {{"type", "text"}, {"sequence", "2"}};
    // An array is read directly, text is parsed first, and anything else gives no sections. Within
    // text a refused section empties the whole list without an error, so one good and one bad give
    // 0.
    struct Case {
        Json value;
        qsizetype sections;
    } cases[] = {
        {Json::array({section, section}), 2},
        {JsonUtil::asJsonText(Json::array({section})), 1},
        {"[]", 0},
        {"  ", 0},
        {"not json", 0},
        {JsonUtil::asJsonText(Json::array({section, badSection})), 0},
        {JsonUtil::asJsonText(section), 0},
        {12, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(orderWith("sections_json", c.value).sections.size(), c.sections);
    }
    // Only a plain array holding a refused section fails the order.
    EXPECT_EQ(failingKey([&] {
                  // The same pair that gave 0 sections as text throws here. The error names the
                  // path down to the value: the second section, index 1, and its sequence.
                  orderWith("sections_json", Json::array({section, badSection}));
              }),
              QStringLiteral("sections_json[1].sequence"));
}

TEST(EMWorkOrderModelTest, RequestTypeFromItsIdText)
{
    // The id is stored as text and converted on request. Blank text, a fraction such as "2.5", a
    // word and a number with no type of its own all end up as corrective.
    struct Case {
        const char *id;
        EMRequestType expected;
    } cases[] = {{"2", EMRequestType::preventive}, {"4", EMRequestType::emergency},
                 {"", EMRequestType::corrective},  {"2.5", EMRequestType::corrective},
                 {"9", EMRequestType::corrective}, {"three", EMRequestType::corrective}};
    for (const Case &c : cases) {
        auto read = EMWorkOrderModel::empty(fixedNow());
        // Set on the record directly, so the lookup is tested without the reader's own default of
        // "1" for a missing id.
        read.requestTypeId = QLatin1String(c.id);
        EXPECT_EQ(read.requestType(), c.expected) << c.id;
    }
}

TEST(EMWorkOrderModelTest, CopyKeepsIdClosedDateAndUngivenFields)
{
    const auto before = order(doc(fullOrder));
    // A JSON null counts as not given, just as an empty optional does: the root cause keeps its 7.
    // Copying therefore cannot clear these fields.
    EXPECT_EQ(before.copyWith({.rootCause = Json(nullptr), .actualEnd = std::nullopt}), before);

    const auto after = before.copyWith({.status = QStringLiteral("Open"),
                                        .rootCause = Json("belt"),
                                        .actualCost = Json(12),
                                        .closedBy = Json(nullptr)});
    EXPECT_EQ(after.id, 501);
    EXPECT_EQ(after.closedDate, before.closedDate);
    EXPECT_EQ(after.status, QStringLiteral("Open"));
    EXPECT_EQ(after.rootCause, Json("belt"));
    EXPECT_EQ(after.actualCost, Json(12));
    // Null was passed for the closing name, and the old one stays even though the status went back
    // to Open. Whoever reopens an order must not expect the copy to drop the closing details.
    EXPECT_EQ(after.closedBy, before.closedBy);
    EXPECT_EQ(after.sections, before.sections);
    EXPECT_EQ(before.status, QStringLiteral("Closed"));
}

TEST(EMRequestTypeTest, LookupsFallBackToCorrective)
{
    // The order of the labels matters: Preventive is second and has id 2, Emergency is fourth and
    // has id 4.
    EXPECT_EQ(EMRequestType::labels(), (QStringList{"Corrective", "Preventive", "Predictive", "Emergency"}));
    // Names are matched without regard to case; blank and unknown names give corrective.
    struct Case {
        const char *name;
        EMRequestType expected;
    } cases[] = {{"CORRECTIVE", EMRequestType::corrective},
                 {"emergency", EMRequestType::emergency},
                 {"Predictive", EMRequestType::predictive},
                 {"", EMRequestType::corrective},
                 {"Urgent", EMRequestType::corrective}};
    for (const Case &c : cases)
        EXPECT_EQ(EMRequestType::fromName(QLatin1String(c.name)), c.expected) << c.name;
    EXPECT_EQ(EMRequestType::fromID(2), EMRequestType::preventive);
    // 0 and 5 lie just outside the ids in use, one on either side, and neither is an error.
    EXPECT_EQ(EMRequestType::fromID(0), EMRequestType::corrective);
    EXPECT_EQ(EMRequestType::fromID(5), EMRequestType::corrective);
    // The text is the qualified name, not the label shown in the list above.
    EXPECT_EQ(EMRequestType(EMRequestType::predictive).toString(),
              QStringLiteral("EMRequestType.predictive"));
    EXPECT_EQ(EMRequestType(EMRequestType::emergency).id(), 4);
}
