// Records of the hub protocol: split and merged across frames, and what counts as a message.

#include "lib/hubclient/HubMessage.h"

#include <gtest/gtest.h>

namespace {

// Records are taken after every frame, as a reader of the socket would do, so a record split over
// two frames has to survive a takeRecords() that finds it unfinished.
TEST(HubRecordBuffer, RecordsSplitOrMergedAcrossFramesComeOutWhole)
{
    struct Case {
        const char *name;
        QList<QByteArray> frames;
        QList<QByteArray> records; // after the last frame
        QByteArray leftOver;       // what a further separator then gives
    };
    // A lone separator still yields a record, an empty one; it is HubMessage::parse that turns it
    // down.
    const QList<Case> cases = {
        {"one per frame", {"{}\x1e"}, {"{}"}, ""},
        {"split", {"{\"ty", "pe\":6}\x1e"}, {"{\"type\":6}"}, ""},
        {"merged", {"{\"a\":1}\x1e{\"b\":2}\x1e"}, {"{\"a\":1}", "{\"b\":2}"}, ""},
        {"merged with a tail", {"{}\x1e{\"ta", "il\":"}, {"{}"}, "{\"tail\":"},
        {"empty record", {"\x1e"}, {""}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HubRecordBuffer buffer;
        QList<QByteArray> records;
        for (const QByteArray &frame : c.frames) {
            buffer.append(frame);
            records += buffer.takeRecords();
        }
        EXPECT_EQ(records, c.records);
        // One more separator closes whatever the buffer still holds and so makes it visible: the
        // tail case gives {"tail":, while a drained buffer gives one empty record.
        buffer.append("\x1e");
        const QList<QByteArray> rest = buffer.takeRecords();
        ASSERT_EQ(rest.size(), 1);
        EXPECT_EQ(rest[0], c.leftOver);
    }
}

TEST(HubMessage, OnlyJsonObjectsAreMessages)
{
    EXPECT_FALSE(HubMessage::parse("not json"));
    EXPECT_FALSE(HubMessage::parse("[1,2]"));
    EXPECT_FALSE(HubMessage::parse(""));
    EXPECT_FALSE(HubMessage::parse("{\"type\":1"));
    const auto message = HubMessage::parse(R"({"type":3,"invocationId":"7"})");
    ASSERT_TRUE(message);
    EXPECT_EQ(HubMessage::typeOf(*message), 3);
    EXPECT_EQ(HubMessage::text(*message, "invocationId"), QStringLiteral("7"));
    // A field of the wrong JSON type reads like a missing one and does not throw: the string "1"
    // gives type 0, the number 7 gives an empty text.
    EXPECT_EQ(HubMessage::typeOf(HubJson{{"type", "1"}}), 0);
    EXPECT_EQ(HubMessage::text(HubJson{{"invocationId", 7}}, "invocationId"), QString());
}

TEST(HubMessage, WrittenRecordsEndWithTheSeparator)
{
    EXPECT_EQ(HubMessage::handshakeRequest(), QByteArray("{\"protocol\":\"json\",\"version\":1}\x1e"));
    EXPECT_EQ(HubMessage::ping(), QByteArray("{\"type\":6}\x1e"));
    // The raw string needs its own delimiter, because the text contains )" after "mobile", which
    // would end a plain raw string early.
    EXPECT_EQ(
        HubMessage::invocation("1", "Connect", HubJson::array({"A B (mobile)", "42", 2})),
        QByteArray(R"j({"type":1,"invocationId":"1","target":"Connect","arguments":["A B (mobile)","42",2]})j"
                   "\x1e"));
}

} // namespace
