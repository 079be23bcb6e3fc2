/*
 * Checks how the tracking, production-code, scan-option and unit types turn JSON into values and
 * back, and which values they accept as valid. Literal JSON goes through doc() into a model's
 * fromMap or fromJson, and the resulting fields, display text or dumped text are compared with
 * what is expected. Refused input is checked through failingKey(), which reduces the error to the
 * key it names. The tests share nothing but the constant packOption text and the small builders,
 * so their order does not matter.
 */
#include "core/models/BHGCarcassModel.h"
#include "core/models/BHGUnitTypes.h"
#include "core/models/NonBHGTrackingModel.h"
#include "core/models/ProductProductionCodeModel.h"
#include "core/models/ProductScanOptionModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

Json doc(const char *text)
{
    return JsonUtil::parse(QByteArray(text));
}

// Reduces a refused read to the key it stopped at, so a test can compare one string. Only
// JsonReadError is caught: another exception escapes and fails the test, and a read that succeeds
// gives a marker that equals no expected key.
QString failingKey(const std::function<void()> &read)
{
    try {
        read();
    } catch (const JsonUtil::JsonReadError &e) {
        return e.key();
    }
    return QStringLiteral("<no error>");
}

// Key order and number spelling matter: one test compares the written option with this exact text,
// so 5.0 must not turn into 5. It must also stay complete and readable, because the refusal cases
// spoil one key at a time and blame that key.
const char *const packOption =
    R"({"ID":31,"ProductID":1007,"OptionUnitID":202312010,"OptionUnitName":"pack","OptionUnitSymbol":"pk",)"
    R"("Name":"Ground beef 5 lb pack","Description":"Vacuum packed","Quantity":5.0,"isAvailableForCustomer":1,)"
    R"("PerQTYUnitID":202307009,"PerQTYUnitName":"pounds","PerQTYUnitSymbol":"lb","isPrePacked":1,)"
    R"("PrePackedQty":2.5,"PrePackedUnitID":202307009,"PrePackedUnitName":"pounds","PrePackedUnitSymbol":"lb",)"
    R"("PrePackedMeasurementType":2,"CreatedDate":"2025-03-04T07:30:00.000","CreatedBy":"mkovac"})";

// The date is the same for each carcass, so a case about a missing date has to clear it
// afterwards. A carcass number left out is empty, which matters only for types other than Beef and
// Bison.
BHGCarcassModel carcass(const char *type, double weight, const char *serial, double captured,
                        const char *number = "")
{
    BHGCarcassModel c;
    c.carcassType = QString::fromUtf8(type);
    c.slaughterDate = QStringLiteral("2025-05-02");
    c.weightInLbs = weight;
    c.serialNumber = QString::fromUtf8(serial);
    c.capturedWeight = captured;
    c.carcassNumber = QString::fromUtf8(number);
    return c;
}

} // namespace

TEST(BHGCarcassModelTest, ValidityAndDisplayByType)
{
    // Beef and Bison need a serial number and a captured weight, other types need a carcass number
    // instead: pork with SN-9 and 200 captured is still invalid without one. Type and weight are
    // needed throughout. An invalid carcass shows an empty text, and a valid weight shows one
    // decimal, so 612.46 appears as 612.5 and 210 as 210.0.
    struct Case {
        const char *what;
        BHGCarcassModel carcass;
        bool valid;
        QString shown;
    } cases[] = {
        {"beef with serial and captured weight", carcass("Beef", 612.5, "SN-77", 600), true,
         QStringLiteral("Beef \u00B7 612.5 lbs")},
        {"beef without captured weight", carcass("Beef", 612.5, "SN-77", 0), false, {}},
        {"bison without serial", carcass("Bison", 500, "", 480), false, {}},
        {"weight rounded to one decimal", carcass("Bison", 612.46, "SN-1", 600), true,
         QStringLiteral("Bison \u00B7 612.5 lbs")},
        {"pork by carcass number alone", carcass("Pork", 210, "", 0, "C-12"), true,
         QStringLiteral("Pork \u00B7 210.0 lbs")},
        {"lower-case beef is another type", carcass("beef", 400, "", 0, "C-3"), true,
         QStringLiteral("beef \u00B7 400.0 lbs")},
        {"pork without carcass number", carcass("Pork", 210, "SN-9", 200), false, {}},
        {"no weight", carcass("Beef", 0, "SN-77", 600), false, {}},
        {"no type", carcass("", 612.5, "SN-77", 600), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.carcass.hasValidData(), c.valid);
        EXPECT_EQ(c.carcass.displayText(), c.shown);
    }
    // The table's rows all carry a date, so that rule needs its own value: the beef that passes in
    // the first row fails once its date is cleared.
    BHGCarcassModel noDate = carcass("Beef", 612.5, "SN-77", 600);
    noDate.slaughterDate.clear();
    EXPECT_FALSE(noDate.hasValidData());
    // The type is matched with letter case, which is why the "beef" row above passes on its
    // carcass number alone.
    EXPECT_FALSE(carcass("beef", 1, "", 0).isBeefOrBison());
}

TEST(BHGCarcassModelTest, ReadsAnyNumberAsWeightAndWritesReals)
{
    // Weights accept an integer, so 600 becomes 600.0, and keys that are absent take their
    // defaults instead of failing.
    const auto read =
        BHGCarcassModel::fromMap(doc(R"({"carcassType":"Beef","weightInLbs":600,"zuRivuzeId":9})"));
    EXPECT_EQ(read.weightInLbs, 600.0);
    EXPECT_EQ(read.capturedWeight, 0.0);
    EXPECT_EQ(read.serialNumber, QString());
    // Reals keep a decimal point when written (600.0, 0.0) while zuRivuzeId stays the integer 9,
    // so a written carcass can be read back under the stricter integer rule below.
    EXPECT_EQ(
        JsonUtil::dump(read.toJson()),
        QStringLiteral(R"({"carcassType":"Beef","slaughterDate":"","serialNumber":"","weightInLbs":600.0,)"
                       R"("customNumber":"","carcassNumber":"","capturedWeight":0.0,"zuRivuzeId":9})"));
    EXPECT_EQ(BHGCarcassModel::fromMap(doc("{}")), BHGCarcassModel::empty());

    // 612.46 has to survive the round trip unrounded; the one-decimal rounding belongs to
    // displayText alone.
    const BHGCarcassModel full = carcass("Bison", 612.46, "SN-1", 600.25, "C-7");
    EXPECT_EQ(BHGCarcassModel::fromMap(full.toJson()), full);

    // The leniency goes one way: an integer is taken for a real field, but 9.0 is refused for an
    // integer one, and text and numbers are not converted into each other.
    EXPECT_EQ(failingKey([] { BHGCarcassModel::fromMap(doc(R"({"zuRivuzeId":9.0})")); }),
              QStringLiteral("zuRivuzeId"));
    EXPECT_EQ(failingKey([] { BHGCarcassModel::fromMap(doc(R"({"serialNumber":77})")); }),
              QStringLiteral("serialNumber"));
    EXPECT_EQ(failingKey([] { BHGCarcassModel::fromMap(doc(R"({"weightInLbs":"600"})")); }),
              QStringLiteral("weightInLbs"));
}

TEST(NonBHGTrackingModelTest, ValidityAndDisplayByKind)
{
    const QString day = QStringLiteral("2025-07-01");
    // With selection 0 the date type decides: 1 and 2 need a date, 9 needs a description and
    // ignores the date. With selection 1 only the lot number counts. An invalid entry may still
    // show its bare prefix, such as "BB: ", so displayText cannot stand in for hasValidData.
    struct Case {
        qint64 selection;
        qint64 dateType;
        QString description;
        QString date;
        QString lot;
        bool valid;
        QString shown;
    } cases[] = {
        {0, 2, {}, day, {}, true, QStringLiteral("BB: 2025-07-01")},
        {0, 1, {}, day, {}, true, QStringLiteral("Prod: 2025-07-01")},
        {0, 9, QStringLiteral("Packed on"), {}, {}, true, QStringLiteral("Other: Packed on")},
        {0, 9, {}, day, {}, false, QStringLiteral("Other: ")},
        {0, 2, {}, {}, {}, false, QStringLiteral("BB: ")},
        {0, 0, QStringLiteral("x"), day, QStringLiteral("L-1"), false, {}},
        {1, 0, {}, day, {}, false, {}},
        {1, 2, {}, day, QStringLiteral("LOT-88"), true, QStringLiteral("LOT-88")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.selection << "/" << c.dateType);
        const NonBHGTrackingModel tracking{c.selection, c.dateType, c.description, c.date, c.lot};
        EXPECT_EQ(tracking.hasValidData(), c.valid);
        EXPECT_EQ(tracking.displayText(), c.shown);
        // Invalid entries make the round trip as well: reading and writing do not apply the
        // validity rules.
        EXPECT_EQ(NonBHGTrackingModel::fromMap(tracking.toJson()), tracking);
    }
}

TEST(NonBHGTrackingModelTest, Reading)
{
    // A null counts as an absent key here, so the field keeps its default and the result equals
    // the empty model.
    EXPECT_EQ(NonBHGTrackingModel::fromMap(doc(R"({"selectionType":null})")), NonBHGTrackingModel::empty());
    EXPECT_EQ(JsonUtil::dump(NonBHGTrackingModel::empty().toJson()),
              QStringLiteral(R"({"selectionType":0,"productionDateType":0,"dateDescription":"",)"
                             R"("selectedDate":"","serialLotNumber":""})"));
    EXPECT_EQ(failingKey([] { NonBHGTrackingModel::fromMap(doc(R"({"productionDateType":2.0})")); }),
              QStringLiteral("productionDateType"));
    EXPECT_EQ(failingKey([] { NonBHGTrackingModel::fromMap(doc(R"({"selectedDate":20250701})")); }),
              QStringLiteral("selectedDate"));
}

TEST(ProductProductionCodeModelTest, EveryKeyIsRequired)
{
    // Written in the key order toJson uses, since the dump is compared with this same text.
    const char *const text = R"({"month":"G","day":"14","productCode":"GB-5","batchNumber":"B0032"})";
    const auto code = ProductProductionCodeModel::fromMap(doc(text));
    EXPECT_EQ(code.month, QStringLiteral("G"));
    EXPECT_EQ(JsonUtil::dump(code.toJson()), QLatin1String(text));
    EXPECT_EQ(code.copyWith("H", "2", "GB-6", "B1"), (ProductProductionCodeModel{"H", "2", "GB-6", "B1"}));
    // Unlike the carcass, this model has no defaults: a missing key is an error that names it.
    // Both copies are parsed afresh so that each has just one damaged key, and the number 14 is
    // refused even for day, whose proper value is the text "14".
    for (const char *key : {"month", "day", "productCode", "batchNumber"}) {
        Json missing = doc(text);
        missing.erase(key);
        EXPECT_EQ(failingKey([&] { ProductProductionCodeModel::fromMap(missing); }), QLatin1String(key));
        Json number = doc(text);
        number[key] = 14;
        EXPECT_EQ(failingKey([&] { ProductProductionCodeModel::fromMap(number); }), QLatin1String(key));
    }
}

TEST(ProductScanOptionModelTest, WritesBackByteForByte)
{
    const auto option = ProductScanOptionModel::fromJson(doc(packOption));
    EXPECT_EQ(option.Quantity, 5.0);
    // The text carries no zone, so 07:30 is taken as local time; reading it as UTC would shift the
    // moment on machines elsewhere.
    EXPECT_EQ(option.CreatedDate, QDateTime(QDate(2025, 3, 4), QTime(7, 30), Qt::LocalTime));
    EXPECT_EQ(BHGUnitTypes::fromID(option.PrePackedUnitID), BHGUnitTypes::pounds);
    EXPECT_EQ(JsonUtil::dump(option.toJson()), QLatin1String(packOption));
}

TEST(ProductScanOptionModelTest, RefusedOptions)
{
    // Near misses are refused too: ID takes 31 but not 31.0, and isPrePacked takes 1 but not true.
    // CreatedDate appears twice because unreadable text and a number are separate ways to fail.
    struct Case {
        const char *key;
        Json value;
    } cases[] = {
        {"Quantity", "1"},       {"PrePackedQty", "2"}, {"ID", 31.0},          {"Name", nullptr},
        {"CreatedDate", "soon"}, {"CreatedDate", 2025}, {"isPrePacked", true}, {"CreatedBy", 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.value.dump());
        Json json = doc(packOption);
        // Replaces one value in an otherwise good option, so the reported key can only come from
        // this change.
        json[c.key] = c.value;
        EXPECT_EQ(failingKey([&] { ProductScanOptionModel::fromJson(json); }), QLatin1String(c.key));
    }
    Json missing = doc(packOption);
    missing.erase("PerQTYUnitSymbol");
    EXPECT_EQ(failingKey([&] { ProductScanOptionModel::fromJson(missing); }),
              QStringLiteral("PerQTYUnitSymbol"));
}

TEST(BHGUnitTypesTest, IdsAndFallBack)
{
    EXPECT_EQ(BHGUnitTypes::fromID(202307009), BHGUnitTypes::pounds);
    EXPECT_EQ(BHGUnitTypes::fromID(202506017), BHGUnitTypes::basket);
    // One above the id of pounds: an unknown id falls back to none instead of failing or picking a
    // neighbour.
    EXPECT_EQ(BHGUnitTypes::fromID(202307010), BHGUnitTypes::none);
    EXPECT_EQ(BHGUnitTypes::fromID(0), BHGUnitTypes::none);
    EXPECT_EQ(BHGUnitTypes(BHGUnitTypes::pack).id(), 202312010);
    EXPECT_EQ(BHGUnitTypes(BHGUnitTypes::bag).index(), 13);
    EXPECT_EQ(BHGUnitTypes(BHGUnitTypes::pounds).toString(), QStringLiteral("BHGUnitTypes.pounds"));
    const auto all = BHGUnitTypes::values();
    ASSERT_EQ(all.size(), 18);
    // Looking each unit up by its own id also proves the ids distinct, since of two units sharing
    // an id fromID could return only one. A new unit changes the count above as well.
    for (const BHGUnitTypes unit : all)
        EXPECT_EQ(BHGUnitTypes::fromID(unit.id()), unit) << unit.toString().toStdString();
}
