#include "core/utils/Json.h"

#include <gtest/gtest.h>

using namespace JsonUtil;

namespace {

Json doc(const char *text)
{
    return parse(QByteArray(text));
}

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
    value["Zeta"] = 1;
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
    Json inner = {{"LoginID", 0}, {"JSONString", toStd(dump(argument))}};
    Json outer = {{"StoredProcedure", "dbo.x"}, {"paramValue", Json::array({toStd(dump(inner))})}};
    const QByteArray body = dumpUtf8(outer);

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
    EXPECT_FALSE(tryParse(QByteArray("\xff\xfe")).has_value());
    EXPECT_TRUE(tryParse(QByteArray("[]")).has_value());
}

TEST(JsonReaders, IntegerAndRealLiteralsAreTold)
{
    const Json o = doc(R"({"i":2,"r":2.0,"e":1e3,"t":"2","n":null,"big":9007199254740993})");
    EXPECT_EQ(readInt(o, "i"), 2);
    EXPECT_EQ(readInt(o, "big"), 9007199254740993LL);
    EXPECT_EQ(failingKey([&] { readInt(o, "r"); }), QStringLiteral("r"));
    EXPECT_EQ(failingKey([&] { readInt(o, "t"); }), QStringLiteral("t"));
    EXPECT_DOUBLE_EQ(readReal(o, "r"), 2.0);
    EXPECT_DOUBLE_EQ(readReal(o, "e"), 1000.0);
    EXPECT_EQ(failingKey([&] { readReal(o, "i"); }), QStringLiteral("i"));
    EXPECT_DOUBLE_EQ(readNumber(o, "i"), 2.0);
    EXPECT_DOUBLE_EQ(readNumber(o, "r"), 2.0);
}

TEST(JsonReaders, MissingAndNullTakeTheFallbackOnlyWhenGiven)
{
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
    struct Case {
        const char *json;
        bool expected;
    } cases[] = {{R"({"f":true})", true},   {R"({"f":1})", true},  {R"({"f":1.0})", true},
                 {R"({"f":false})", false}, {R"({"f":0})", false}, {R"({"f":2})", false}};
    for (const auto &c : cases)
        EXPECT_EQ(readFlag(doc(c.json), "f"), c.expected) << c.json;
    EXPECT_EQ(failingKey([] { readFlag(doc(R"({"f":"1"})"), "f"); }), QStringLiteral("f"));
    EXPECT_EQ(failingKey([] { readBool(doc(R"({"f":1})"), "f"); }), QStringLiteral("f"));
}

TEST(JsonReaders, ListsAsArrayOrAsJsonText)
{
    EXPECT_EQ(readList(doc(R"({"l":[1,2]})"), "l").size(), 2u);
    EXPECT_EQ(readList(doc(R"({"l":"[{\"a\":1}]"})"), "l")[0]["a"], 1);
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
    EXPECT_EQ(readAsText(o, "absent"), QString());
    EXPECT_EQ(failingKey([&] { readAsText(o, "o"); }), QStringLiteral("o"));
}

TEST(JsonReaders, ReadingFromANonObjectFails)
{
    EXPECT_THROW(readInt(doc("[1]"), "a", 0), JsonReadError);
    EXPECT_THROW(requireObject(doc("[]")), JsonReadError);
    EXPECT_THROW(requireArray(doc("{}")), JsonReadError);
}
