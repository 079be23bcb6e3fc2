/*
 * Fixes the contract of the JSON layer that the record models read and write through. Text is
 * parsed into a Json value, readers take one key at a time, and a JsonReadError carries the key
 * that failed. The readers range from strict ones, which throw on a wrong type, to lenient ones,
 * which return a fallback, an empty list or no value. Most tests parse a small literal and compare
 * either the value read or the failing key. One test runs real model classes through their own
 * JSON to show that their decimal fields accept integers.
 */
#include "core/utils/Json.h"
#include "core/models/BHGCarcassModel.h"
#include "core/models/BaseResult.h"
#include "core/models/ProductScanOptionModel.h"
#include "features/EquipmentMaintenance/Model/EmElectricalSpecsModel.h"
#include "features/EquipmentMaintenance/Model/EmMechanicalSpecsModel.h"
#include "features/ZizirOrders/Model/BHGBuildProductOrder.h"
#include "features/ZizirOrders/Model/BHGProductViewSession.h"
#include "features/ZizirOrders/Model/BHGZizirProductModel.h"
#include "features/ZizirOrders/Model/InventoryProductInfo.h"

#include <gtest/gtest.h>

using namespace JsonUtil;

namespace {

Json doc(const char *text)
{
    return parse(QByteArray(text));
}

// Runs one read and turns its outcome into text that can be compared. A read that succeeds gives
// "<no error>", so a missing failure shows up as an ordinary mismatch. Exceptions of other types
// pass through and fail the test.
QString failingKey(const std::function<void()> &read)
{
    try {
        read();
    } catch (const JsonReadError &e) {
        return e.key();
    }
    return QStringLiteral("<no error>");
}

} // namespace

TEST(JsonWriter, CompactOrderedRealsWithFractionAndNonAscii)
{
    Json value;
    // Zeta is added before alpha and has to stay first, so members keep the order of insertion and
    // are not sorted.
    value["Zeta"] = 1;
    // A whole real keeps its fraction in the text, 2.0 and not 2, so that a reader can still tell
    // it from an integer.
    value["alpha"] = 2.0;
    value["name"] = toStd(QStringLiteral("Bœuf à la crème"));
    value["list"] = Json::array({1, 2.5, "x"});
    EXPECT_EQ(dumpUtf8(value),
              QByteArray(R"({"Zeta":1,"alpha":2.0,"name":"Bœuf à la crème","list":[1,2.5,"x"]})"));
}

TEST(JsonWriter, NestedJsonTextRoundTripsByteForByte)
{
    // The gateway request nests a JSON text inside a JSON text inside the body.
    Json argument = {{"Search", "Main \"North\""}, {"paging_page", 1}, {"ratio", 0.0}};
    // Each dump becomes a string value in the next level, so its quotes are escaped once more on
    // every level. The ratio of 0.0 is there to show that a real stays a real through all of them.
    Json inner = {{"LoginID", 0}, {"JSONString", toStd(dump(argument))}};
    Json outer = {{"StoredProcedure", "dbo.x"}, {"paramValue", Json::array({toStd(dump(inner))})}};
    const QByteArray body = dumpUtf8(outer);

    // Unwraps the levels in the reverse order, each time taking the string out and parsing it
    // again.
    const Json back = parse(body);
    EXPECT_EQ(dumpUtf8(back), body);
    const Json innerBack = parse(QString::fromStdString(back["paramValue"][0].get<std::string>()));
    EXPECT_EQ(dump(innerBack), dump(inner));
    const Json argBack = parse(QString::fromStdString(innerBack["JSONString"].get<std::string>()));
    EXPECT_EQ(dumpUtf8(argBack), QByteArray(R"({"Search":"Main \"North\"","paging_page":1,"ratio":0.0})"));
}

TEST(JsonParse, MalformedTextFailsCleanly)
{
    EXPECT_THROW(parse(QByteArray("{\"a\":")), JsonReadError);
    EXPECT_FALSE(tryParse(QByteArray("not json")).has_value());
    // These bytes can never occur in UTF-8, so bad encoding is reported in the same way as bad
    // syntax.
    EXPECT_FALSE(tryParse(QByteArray("\xff\xfe")).has_value());
    EXPECT_TRUE(tryParse(QByteArray("[]")).has_value());
}

TEST(JsonReaders, IntegersRefuseRealsAndNumbersTakeBoth)
{
    // The big value is 2 to the power of 53 plus 1, which a double cannot hold. Reading it back
    // exactly shows that integers do not pass through a double.
    const Json o = doc(R"({"i":2,"r":2.0,"e":1e3,"t":"2","n":null,"big":9007199254740993})");
    EXPECT_EQ(readInt(o, "i"), 2);
    EXPECT_EQ(readInt(o, "big"), 9007199254740993LL);
    // The form of the literal decides, not its value: 2.0 is refused although it is whole.
    EXPECT_EQ(failingKey([&] { readInt(o, "r"); }), QStringLiteral("r"));
    EXPECT_EQ(failingKey([&] { readInt(o, "t"); }), QStringLiteral("t"));
    EXPECT_DOUBLE_EQ(readReal(o, "r"), 2.0);
    EXPECT_DOUBLE_EQ(readReal(o, "e"), 1000.0);
    // Only the reply envelope's scalar insists on a real literal.
    EXPECT_EQ(failingKey([&] { readReal(o, "i"); }), QStringLiteral("i"));
    // Takes either kind of number, but a number written as text still fails.
    EXPECT_DOUBLE_EQ(readNumber(o, "i"), 2.0);
    EXPECT_DOUBLE_EQ(readNumber(o, "r"), 2.0);
    EXPECT_EQ(failingKey([&] { readNumber(o, "t"); }), QStringLiteral("t"));
}

namespace {

double valueOf(double value)
{
    return value;
}
// An empty optional becomes -1, which can never match, since the numbers written into the fields
// start at 2.
double valueOf(const std::optional<double> &value)
{
    return value.value_or(-1);
}

// A record's real fields, each given a different integer in the record's own JSON: the fields that did not
// read back their number, or the reader's failure.
struct RealFields {
    // Names the record in the failure message.
    const char *record;
    // Does the whole check when called, and returns an empty list when every listed field read
    // back its number.
    std::function<QStringList()> misread;
};

// Builds the check for one record type R. The JSON passed in must already satisfy the reader,
// because only the listed fields are replaced. M is the type of those members, double or an
// optional double, and one call can list only members of the same type.
template <typename R, typename M>
RealFields realFields(const char *record, Json json, R (*read)(const Json &),
                      QList<std::pair<const char *, M R::*>> fields)
{
    // Captures by value, so the check owns its JSON and field list after this function returns. It
    // is mutable because it writes the test numbers into its own copy.
    return {record, [json, read, fields]() mutable {
                // The first field gets 2, the second 3 and so on. Different numbers reveal two
                // fields that were swapped, and the cast to qint64 makes them integer literals and
                // not reals.
                for (qsizetype i = 0; i < fields.size(); ++i)
                    json[fields[i].first] = qint64(i + 2);
                QStringList misread;
                try {
                    const R value = read(json);
                    for (qsizetype i = 0; i < fields.size(); ++i) {
                        if (valueOf(value.*fields[i].second) != double(i + 2))
                            misread << QString::fromLatin1(fields[i].first);
                    }
                } catch (const JsonReadError &e) {
                    // A reader that throws gives no record to compare, so its message goes into
                    // the list and makes the check fail with the reason.
                    misread << QString::fromUtf8(e.what());
                }
                return misread;
            }};
}

} // namespace

TEST(JsonReaders, EveryRealFieldOfARecordReadsAnInteger)
{
    using Product = BHGZizirProductModel;
    using Build = BHGBuildProductOrder;
    using Option = ProductScanOptionModel;
    using Electrical = EmElectricalSpecsModel;
    using Mechanical = EmMechanicalSpecsModel;
    using Info = InventoryProductInfo;
    Option option; // its date has to read back
    option.CreatedDate = QDateTime(QDate(2025, 3, 7), QTime(8, 0));
    // The template arguments are spelled out because M cannot be deduced from the braced field
    // lists. Each pair joins a JSON key to its member, and the two names may differ, as with
    // full_load_amps and fullLoadAmps. The starting JSON comes from the record's own writer, so
    // the other fields are present in a form its reader takes.
    const RealFields records[] = {
        realFields<Product, double>(
            "BHGZizirProductModel", Product::empty().toJson(), &Product::fromJson,
            {{"enteredQuantity", &Product::enteredQuantity}, {"stockQty", &Product::stockQty}}),
        realFields<Build, double>("BHGBuildProductOrder", Build::empty().toJson(), &Build::fromJson,
                                  {{"unitQuantity", &Build::unitQuantity},
                                   {"price", &Build::price},
                                   {"perUnitQty", &Build::perUnitQty},
                                   {"weightInLbs", &Build::weightInLbs},
                                   {"weightInKgs", &Build::weightInKgs}}),
        realFields<Option, double>(
            "ProductScanOptionModel", option.toJson(), &Option::fromJson,
            {{"Quantity", &Option::Quantity}, {"PrePackedQty", &Option::PrePackedQty}}),
        realFields<BHGProductViewSession, double>(
            "BHGProductViewSession", BHGProductViewSession::empty().toMap(), &BHGProductViewSession::fromMap,
            {{"enteredQuantity", &BHGProductViewSession::enteredQuantity}}),
        realFields<BHGCarcassModel, double>("BHGCarcassModel", BHGCarcassModel::empty().toJson(),
                                            &BHGCarcassModel::fromMap,
                                            {{"weightInLbs", &BHGCarcassModel::weightInLbs},
                                             {"capturedWeight", &BHGCarcassModel::capturedWeight}}),
        realFields<Info, std::optional<double>>("InventoryProductInfo", Info{}.toJson(), &Info::fromJson,
                                                {{"PerUnitCost", &Info::PerUnitCost},
                                                 {"StockQty", &Info::StockQty},
                                                 {"default_StockUnitPrice", &Info::default_StockUnitPrice},
                                                 {"minStockLevel", &Info::minStockLevel},
                                                 {"maxStockLevel", &Info::maxStockLevel}}),
        realFields<Electrical, double>("EmElectricalSpecsModel", Electrical{}.toJson(), &Electrical::fromJson,
                                       {{"full_load_amps", &Electrical::fullLoadAmps},
                                        {"startup_load_amps", &Electrical::startupLoadAmps},
                                        {"power_kw", &Electrical::powerKw},
                                        {"power_hp", &Electrical::powerHp}}),
        realFields<Mechanical, double>("EmMechanicalSpecsModel", Mechanical{}.toJson(), &Mechanical::fromJson,
                                       {{"cfm_required", &Mechanical::cfmRequired},
                                        {"capacity_throughput", &Mechanical::capacityThroughput}}),
    };
    for (const RealFields &record : records)
        EXPECT_EQ(record.misread(), QStringList()) << record.record;
}

TEST(JsonReaders, MissingAndNullTakeTheFallbackOnlyWhenGiven)
{
    // Null and a missing key are treated alike: a given fallback is returned, and without one the
    // read fails. The optional readers need no fallback and return no value.
    const Json o = doc(R"({"n":null})");
    EXPECT_EQ(readInt(o, "n", 7), 7);
    EXPECT_EQ(readInt(o, "absent", 0), 0);
    EXPECT_EQ(readText(o, "n", QString()), QString());
    EXPECT_EQ(failingKey([&] { readInt(o, "absent"); }), QStringLiteral("absent"));
    EXPECT_EQ(failingKey([&] { readText(o, "n"); }), QStringLiteral("n"));
    EXPECT_FALSE(readOptionalText(o, "n").has_value());
    EXPECT_FALSE(readOptionalInt(o, "absent").has_value());
}

TEST(JsonReaders, FlagsAreTrueOrOne)
{
    // Only true and the number 1 count as set, whether written 1 or 1.0. Any other number is
    // false, so 2 does not count as true.
    struct Case {
        const char *json;
        bool expected;
    } cases[] = {{R"({"f":true})", true},   {R"({"f":1})", true},  {R"({"f":1.0})", true},
                 {R"({"f":false})", false}, {R"({"f":0})", false}, {R"({"f":2})", false}};
    for (const auto &c : cases)
        EXPECT_EQ(readFlag(doc(c.json), "f"), c.expected) << c.json;
    // Text is an error here and not false, even when it says 1. The plain bool reader is stricter
    // still and refuses the number 1.
    EXPECT_EQ(failingKey([] { readFlag(doc(R"({"f":"1"})"), "f"); }), QStringLiteral("f"));
    EXPECT_EQ(failingKey([] { readBool(doc(R"({"f":1})"), "f"); }), QStringLiteral("f"));
}

TEST(JsonReaders, ListsAsArrayOrAsJsonText)
{
    EXPECT_EQ(readList(doc(R"({"l":[1,2]})"), "l").size(), 2u);
    // The list may arrive as a string that holds JSON text, which is then parsed.
    EXPECT_EQ(readList(doc(R"({"l":"[{\"a\":1}]"})"), "l")[0]["a"], 1);
    // The text is valid JSON but holds an object, so it fails just like text that does not parse.
    EXPECT_EQ(failingKey([] { readList(doc(R"({"l":"{}"})"), "l"); }), QStringLiteral("l"));
    EXPECT_EQ(failingKey([] { readList(doc(R"({"l":"oops"})"), "l"); }), QStringLiteral("l"));
    EXPECT_EQ(failingKey([] { readList(doc(R"({"l":3})"), "l"); }), QStringLiteral("l"));
    EXPECT_TRUE(readList(doc("{}"), "l", Json::array()).empty());
}

TEST(JsonReaders, AsTextGivesDecimalTextOfScalars)
{
    const Json o = doc(R"({"n":7,"s":"x","b":true,"r":1.5,"o":{}})");
    EXPECT_EQ(readAsText(o, "n"), QStringLiteral("7"));
    EXPECT_EQ(readAsText(o, "s"), QStringLiteral("x"));
    EXPECT_EQ(readAsText(o, "r"), QStringLiteral("1.5"));
    // A missing key gives empty text without any fallback being passed, whereas an object has no
    // scalar text and fails.
    EXPECT_EQ(readAsText(o, "absent"), QString());
    EXPECT_EQ(failingKey([&] { readAsText(o, "o"); }), QStringLiteral("o"));
}

TEST(JsonReaders, ReadingFromANonObjectFails)
{
    // The fallback covers a missing key only. A value that is no object at all fails even though 0
    // is offered.
    EXPECT_THROW(readInt(doc("[1]"), "a", 0), JsonReadError);
    EXPECT_THROW(requireObject(doc("[]")), JsonReadError);
    EXPECT_THROW(requireArray(doc("{}")), JsonReadError);
}

TEST(JsonReaders, RequiredIntegersBeyond64BitsFail)
{
    // Both ends of the signed 64-bit range are accepted, and the value one above the maximum is
    // refused, not wrapped to a negative number.
    const Json o = doc(
        R"({"max":9223372036854775807,"over":9223372036854775808,"huge":1e30,"neg":-9223372036854775808})");
    EXPECT_EQ(readInt(o, "max"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(readInt(o, "neg"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(failingKey([&] { readInt(o, "over"); }), QStringLiteral("over"));
    EXPECT_EQ(failingKey([&] { readInt(o, "huge"); }), QStringLiteral("huge"));
    EXPECT_EQ(readTruncated(o, "max"), std::numeric_limits<qint64>::max());
    // The fraction is dropped toward zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(readTruncated(doc(R"({"p":-2.9})"), "p"), -2);
    EXPECT_EQ(failingKey([&] { readTruncated(o, "huge"); }), QStringLiteral("huge"));
    EXPECT_EQ(failingKey([&] { readTruncated(o, "over"); }), QStringLiteral("over"));
    EXPECT_EQ(failingKey([] { readTruncated(doc(R"({"p":"2"})"), "p"); }), QStringLiteral("p"));
}

TEST(JsonReaders, IntegerConversionFallsBackInsteadOfFailing)
{
    // The fallback is -1 so that it differs from a real 0. A real number loses its fraction, -7.9
    // giving -7, but the text "1.5" is not an integer and falls back. Text may have blanks around
    // it, and anything outside 64 bits falls back whether it is a number or text.
    struct Case {
        const char *json;
        qint64 expected;
    } cases[] = {
        {R"({"v":42})", 42},
        {R"({"v":-7.9})", -7},
        {R"({"v":" 15 "})", 15},
        {R"({"v":"0"})", 0},
        {R"({"v":"1.5"})", -1},
        {R"({"v":"abc"})", -1},
        {R"({"v":""})", -1},
        {R"({"v":null})", -1},
        {R"({})", -1},
        {R"({"v":true})", -1},
        {R"({"v":[1]})", -1},
        {R"({"v":1e30})", -1},
        {R"({"v":-1e30})", -1},
        {R"({"v":9223372036854775808})", -1},
        {R"({"v":"99999999999999999999"})", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(convertInt(doc(c.json), "v", -1), c.expected) << c.json;
}

TEST(JsonReaders, DateTimes)
{
    // The three good values differ in form: no zone means local time, Z means UTC with a blank
    // allowed before the time, and a bare day means local midnight. The fraction .5 is half a
    // second, read as 500 milliseconds.
    const Json o = doc(R"({"local":"2024-03-07T16:45:10","utc":"2024-03-07 16:45:10.5Z","day":"2024-03-07",)"
                       R"("bad":"07/03/2024","num":20240307,"blank":" ","n":null})");
    EXPECT_EQ(readDateTime(o, "local"), QDateTime(QDate(2024, 3, 7), QTime(16, 45, 10), Qt::LocalTime));
    EXPECT_EQ(readDateTime(o, "utc"), QDateTime(QDate(2024, 3, 7), QTime(16, 45, 10, 500), Qt::UTC));
    EXPECT_EQ(readDateTime(o, "day"), QDateTime(QDate(2024, 3, 7), QTime(0, 0), Qt::LocalTime));
    for (const char *key : {"bad", "num", "blank", "n", "absent"})
        EXPECT_EQ(failingKey([&] { readDateTime(o, key); }), QLatin1String(key));
    EXPECT_FALSE(readOptionalDateTime(o, "n").has_value());
    EXPECT_FALSE(readOptionalDateTime(o, "absent").has_value());
    // Optional covers null and a missing key only; a date that is present but unreadable is still
    // an error.
    EXPECT_EQ(failingKey([&] { readOptionalDateTime(o, "bad"); }), QStringLiteral("bad"));

    EXPECT_EQ(readLenientDate(o, "utc"), readDateTime(o, "utc"));
    // The lenient reader gives no value for the very keys on which the strict one fails.
    for (const char *key : {"bad", "num", "blank", "n", "absent"})
        EXPECT_FALSE(readLenientDate(o, key).has_value()) << key;

    // The written form has three fraction digits whatever the input had, so the text can differ
    // from what was read while the moment stays the same.
    EXPECT_EQ(writeDateTime(readDateTime(o, "utc")), "2024-03-07T16:45:10.500Z");
    EXPECT_EQ(writeDateTime(readDateTime(o, "local")), "2024-03-07T16:45:10.000");
    EXPECT_TRUE(writeDateTime(std::optional<QDateTime>()).is_null());
}

TEST(JsonReaders, OutcomeDefaultsToNoOutcomeYet)
{
    // A missing or null outcome gives the same value as BaseResult::empty().
    EXPECT_EQ(readOutcome(doc("{}"), "bresp"), BaseResult::empty());
    EXPECT_EQ(readOutcome(doc(R"({"bresp":null})"), "bresp"), BaseResult::empty());
    EXPECT_EQ(readOutcome(doc(R"({"bresp":{"Status":1,"Message":"Saved"}})"), "bresp"),
              (BaseResult{1, "", "Saved"}));
    EXPECT_EQ(failingKey([] { readOutcome(doc(R"({"bresp":"OK"})"), "bresp"); }), QStringLiteral("bresp"));
    // A fault inside the outcome is reported under the outer key, so the caller sees bresp and not
    // Status.
    EXPECT_EQ(failingKey([] { readOutcome(doc(R"({"bresp":{"Status":"1"}})"), "bresp"); }),
              QStringLiteral("bresp"));
    // Writing no outcome still gives a full object, with Status 2 and empty texts, and not null.
    EXPECT_EQ(dump(writeOutcome(std::nullopt)), QStringLiteral(R"({"Status":2,"Code":"","Message":""})"));
}

TEST(JsonReaders, LenientScalars)
{
    // Uses the same rule for true as readFlag, but a wrong type such as the text "1" or an array
    // gives false where readFlag would throw.
    const Json o =
        doc(R"({"t":true,"one":1,"oneReal":1.0,"two":2,"text":"1","f":false,"real":7.0,"arr":[1,"a"]})");
    for (const char *key : {"t", "one", "oneReal"})
        EXPECT_TRUE(readTrueOrOne(o, key)) << key;
    for (const char *key : {"two", "text", "f", "absent", "arr"})
        EXPECT_FALSE(readTrueOrOne(o, key)) << key;

    // Values that are not text are written as their JSON text, so 7.0 keeps its fraction and the
    // array keeps its brackets and quotes.
    EXPECT_EQ(readAnyAsText(o, "real"), QStringLiteral("7.0"));
    EXPECT_EQ(readAnyAsText(o, "f"), QStringLiteral("false"));
    EXPECT_EQ(readAnyAsText(o, "arr"), QStringLiteral(R"([1,"a"])"));
    EXPECT_EQ(readAnyAsText(o, "absent", QStringLiteral("Open")), QStringLiteral("Open"));

    // The value keeps its number type, so 7.0 and 1 are written back as they came. Null counts as
    // no value.
    EXPECT_EQ(dump(*readAnyValue(o, "real")), QStringLiteral("7.0"));
    EXPECT_EQ(dump(*readAnyValue(o, "one")), QStringLiteral("1"));
    EXPECT_FALSE(readAnyValue(doc(R"({"n":null})"), "n").has_value());
}

TEST(JsonReaders, IntegerLists)
{
    // Elements are converted one by one: "3" gives 3 and 4.9 gives 4. One that cannot be converted
    // becomes 0 and keeps its place, so [null,1e30] gives two zeros. When the whole value is not a
    // list, or is text that holds none, the result is empty.
    struct Case {
        const char *json;
        QList<qint64> expected;
    } cases[] = {
        {R"({"l":[1,"3",4.9]})", {1, 3, 4}},
        {R"({"l":"[2,5]"})", {2, 5}},
        {R"({"l":""})", {}},
        {R"({"l":"x"})", {}},
        {R"({"l":"{\"a\":1}"})", {}},
        {R"({"l":5})", {}},
        {R"({"l":[null,1e30]})", {0, 0}},
        {R"({})", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readIntList(doc(c.json), "l"), c.expected) << c.json;
    EXPECT_EQ(asJsonText(Json::array({1, 3})), "[1,3]");
}

TEST(JsonReaders, RecordListsStrictTextOnlyAndLenient)
{
    // A record reader that takes objects with an integer "n".
    const auto readN = [](const Json &element) {
        requireObject(element);
        return readInt(element, "n");
    };
    // badArray and badText hold the same kind of fault, once in a real array and once in JSON
    // text, because the lenient reader treats the two differently.
    const Json o = doc(R"({"array":[{"n":1},{"n":2}],"text":"[{\"n\":3}]","badArray":[{"n":1},{"n":"2"}],)"
                       R"("badText":"[{\"n\":\"3\"}]","notList":"{}","num":4})");

    EXPECT_EQ(readRecords<qint64>(o, "array", readN), (QList<qint64>{1, 2}));
    EXPECT_EQ(readRecords<qint64>(o, "text", readN), (QList<qint64>{3}));
    EXPECT_TRUE(readRecords<qint64>(o, "absent", readN).isEmpty());
    // The path names the list, the position counted from zero and the key inside the element, so
    // [1] is the second record.
    EXPECT_EQ(failingKey([&] { readRecords<qint64>(o, "badArray", readN); }),
              QStringLiteral("badArray[1].n"));
    EXPECT_EQ(failingKey([&] { readRecords<qint64>(o, "notList", readN); }), QStringLiteral("notList"));
    EXPECT_EQ(failingKey([&] { readRecords<qint64>(o, "num", readN); }), QStringLiteral("num"));

    // Accepts only a list held as text. A real array gives an empty result, and a failing element
    // empties the whole list without an error.
    EXPECT_EQ(readRecordsFromText<qint64>(o, "text", readN), (QList<qint64>{3}));
    for (const char *key : {"array", "badArray", "badText", "notList", "num", "absent"})
        EXPECT_TRUE(readRecordsFromText<qint64>(o, key, readN).isEmpty()) << key;

    EXPECT_EQ(readRecordsLeniently<qint64>(o, "array", readN), (QList<qint64>{1, 2}));
    EXPECT_EQ(readRecordsLeniently<qint64>(o, "text", readN), (QList<qint64>{3}));
    for (const char *key : {"badText", "notList", "num", "absent"})
        EXPECT_TRUE(readRecordsLeniently<qint64>(o, key, readN).isEmpty()) << key;
    // Leniency ends at a real array: a bad element there still throws, while the same fault inside
    // text gives an empty list.
    EXPECT_EQ(failingKey([&] { readRecordsLeniently<qint64>(o, "badArray", readN); }),
              QStringLiteral("badArray[1].n"));
}
