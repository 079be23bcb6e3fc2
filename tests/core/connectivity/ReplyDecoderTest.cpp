/*
 * Checks how a reply body becomes an ApiResult: GatewayTransport::decodeReply picks the text
 * encoding from the content type, reads the envelope with its rows, and throws on a body it cannot
 * read. The envelope cases and the random edits compare it with a plain parse of the whole body,
 * so both must accept and refuse the same input and agree on what they read. The last test feeds
 * ReplyBody in chunks and watches whether its buffer moves. Nothing here needs a server.
 */
#include "core/connectivity/GatewayTransport.h"
#include "core/connectivity/ReplyBody.h"

#include <QBuffer>

#include <QRandomGenerator>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The umlauts stand as raw UTF-8, so a wrong charset shows up in the message: "Grüße" has five
// characters, but its seven bytes read as ISO-8859-1 give seven.
const QByteArray Envelope =
    R"({"BHGResposneBase":{"Status":1,"Code":"OK","Message":"Grüße"},"apiResponse":"[{\"Name\":\"Rückenspeck\"}]",)"
    R"("apiresponseHeader":"","apiScalarresponse":1.5,"IsAPIResponseEncrypted":false,"httpStatusCode":200})";

// What "Grüße" sent as UTF-8 reads as when taken for ISO-8859-1.
const char *const Latin1Grusse = "Gr\u00C3\u00BC\u00C3\u009Fe";

struct CharsetCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // plain letters and digits.
    const char *name;
    QByteArray contentType;
    QByteArray body;
    const char *message; // nullptr: unreadable
};

class ReplyCharsetTest : public ::testing::TestWithParam<CharsetCase> {};

} // namespace

TEST_P(ReplyCharsetTest, BodyIsDecodedByTheReplyCharset)
{
    const auto &c = GetParam();
    // An unreadable body has no message to compare; the exception is the whole expectation.
    if (!c.message) {
        EXPECT_THROW(GatewayTransport::decodeReply(c.body, c.contentType), std::exception);
        return;
    }
    EXPECT_EQ(GatewayTransport::decodeReply(c.body, c.contentType).BHGResposneBase.Message,
              QString::fromUtf8(c.message));
}

// A known charset decides, whatever its case or quotes. Without one, JSON counts as UTF-8, while
// plain text, a missing content type and an unknown charset fall back to ISO-8859-1. In
// MalformedUtf8 the byte C3 opens a two-byte sequence and 28, an opening parenthesis, cannot
// continue it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplyCharsetTest,
    ::testing::Values(
        CharsetCase{"Utf8Given", "application/json; charset=utf-8", Envelope, "Grüße"},
        CharsetCase{"JsonWithoutCharsetIsUtf8", "application/json", Envelope, "Grüße"},
        CharsetCase{"QuotedUpperCaseCharset", "application/json; charset=\"UTF-8\"", Envelope, "Grüße"},
        CharsetCase{"Latin1Given", "application/json; charset=ISO-8859-1", Envelope, Latin1Grusse},
        CharsetCase{"TextWithoutCharsetIsLatin1", "text/plain", Envelope, Latin1Grusse},
        CharsetCase{"UnknownCharsetIsLatin1", "application/json; charset=klingon", Envelope, Latin1Grusse},
        CharsetCase{"NoContentTypeIsLatin1", "", Envelope, Latin1Grusse},
        CharsetCase{"MalformedUtf8", "application/json", QByteArray(Envelope).replace("Grüße", "Gr\xC3\x28"),
                    nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// Kept without the outer braces, so that a case can place it before or after the other members.
const char *const Base = R"("BHGResposneBase":{"Status":1,"Code":"OK","Message":"OK"})";

// One body that is given to both decodeReply and the whole parse. When error is set, rows is left
// empty and plays no part in a refusal.
struct RowsCase {
    const char *name;
    QByteArray body;
    QByteArray rows;   // what "apiResponse" reads as, when the reply reads
    const char *error; // nullptr: the reply reads; else a part of the error's text
};

// Pastes the members in as raw text after Base and a comma, so they must not be empty or start
// with a comma. Nothing is checked or escaped here, which is what lets the cases build broken
// bodies.
QByteArray envelopeWith(const QByteArray &members)
{
    return "{" + QByteArray(Base) + "," + members + "}";
}

class EnvelopeRowsTest : public ::testing::TestWithParam<RowsCase> {};

// What the library's parser makes of the whole body, or nullopt where it refuses it.
std::optional<ApiResult> wholeParse(const QByteArray &body)
{
    const std::optional<Json> json = JsonUtil::tryParse(body);
    // A body can be valid JSON and still be no envelope, as an array is; that counts as refused
    // too.
    if (!json || !json->is_object())
        return std::nullopt;
    try {
        // Only the error for a member of the wrong type means refusal. Another exception leaves
        // the function and fails the test.
        return ApiResult::fromJson(*json);
    } catch (const JsonUtil::JsonReadError &) {
        return std::nullopt;
    }
}

} // namespace

TEST_P(EnvelopeRowsTest, RowsReadAsTheJsonParserReadsThem)
{
    const auto &c = GetParam();
    // Either way out is checked against the case: a reply that reads must have no expected error,
    // and one that throws must have one whose text is part of the message. An exception of another
    // type fails the test.
    try {
        const ApiResult result = GatewayTransport::decodeReply(c.body, "application/json");
        EXPECT_EQ(c.error, nullptr) << "accepted";
        EXPECT_EQ(result.apiResponse, c.rows);
        EXPECT_EQ(result.BHGResposneBase.Code, QStringLiteral("OK"));
    } catch (const std::runtime_error &e) {
        ASSERT_NE(c.error, nullptr) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.error))) << e.what();
    }
    // And the same as the whole parse gives.
    const std::optional<ApiResult> whole = wholeParse(c.body);
    // Holds the two readers together: a body that only one of them accepts fails here, even if
    // decodeReply did what the case says.
    EXPECT_EQ(whole.has_value(), c.error == nullptr);
    if (whole && !c.error) {
        EXPECT_EQ(whole->apiResponse, c.rows);
    }
}

// A missing key or null gives empty rows, while a number or an array is refused. The pair d83d,
// de00 joins to U+1F600, the four bytes F0 9F 98 80; half a pair is refused. EscapedNul passes its
// length of 3, since a plain literal would end at the zero byte. CutInsideRows drops the last four
// characters and stops after "[1,"; CutAfterRows loses just the closing brace.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvelopeRowsTest,
    ::testing::Values(
        RowsCase{"PlainRows", envelopeWith(R"("apiResponse":"[1,2]")"), "[1,2]", nullptr},
        RowsCase{"ShortEscapes", envelopeWith(R"("apiResponse":"[\"a\\b\/c\b\f\n\r\t\"]")"),
                 "[\"a\\b/c\b\f\n\r\t\"]", nullptr},
        RowsCase{"UnicodeEscapes", envelopeWith(R"("apiResponse":"\u00fc\u20AC\u0041")"), "ü€A", nullptr},
        RowsCase{"SurrogatePair", envelopeWith(R"("apiResponse":"x\ud83d\ude00y")"), "x\xF0\x9F\x98\x80y",
                 nullptr},
        RowsCase{"EscapedNul", envelopeWith(R"("apiResponse":"a\u0000b")"), QByteArray("a\0b", 3), nullptr},
        RowsCase{"RawUtf8", envelopeWith(R"("apiResponse":"Rückenspeck 😀")"), "Rückenspeck 😀", nullptr},
        RowsCase{"EmptyString", envelopeWith(R"("apiResponse":"")"), "", nullptr},
        RowsCase{"SpacesAroundTokens",
                 " \r\n{ " + QByteArray(Base) +
                     " ,\t\"apiResponse\" :\n \"[3]\" , \"httpStatusCode\" : 200 }\n",
                 "[3]", nullptr},
        RowsCase{"RowsFirst", R"({"apiResponse":"[4]",)" + QByteArray(Base) + "}", "[4]", nullptr},
        RowsCase{"KeyInsideAnotherString",
                 envelopeWith(R"("apiresponseHeader":"\"apiResponse\":\"no\"","apiResponse":"[5]")"), "[5]",
                 nullptr},
        RowsCase{
            "KeyInNestedObject",
            envelopeWith(R"("other":{"apiResponse":"no","list":[{"apiResponse":"no"}]},"apiResponse":"[6]")"),
            "[6]", nullptr},
        RowsCase{"OnlyNestedKey", envelopeWith(R"("other":{"apiResponse":"no"})"), "", nullptr},
        RowsCase{"MissingKey", envelopeWith(R"("httpStatusCode":200)"), "", nullptr},
        RowsCase{"EscapedKey", envelopeWith(R"("api\u0052esponse":"[7]")"), "[7]", nullptr},
        RowsCase{"RepeatedKeyKeepsTheLast", envelopeWith(R"("apiResponse":"[1]","apiResponse":"[8]")"), "[8]",
                 nullptr},
        RowsCase{"NullValue", envelopeWith(R"("apiResponse":null)"), "", nullptr},
        RowsCase{"NumberValue", envelopeWith(R"("apiResponse":5)"), "", "not an ApiResult"},
        RowsCase{"ArrayValue", envelopeWith(R"("apiResponse":["[1]"])"), "", "not an ApiResult"},
        RowsCase{"UnknownEscape", envelopeWith(R"("apiResponse":"[\x41]")"), "", "not JSON"},
        RowsCase{"BadHex", envelopeWith(R"("apiResponse":"\u00g1")"), "", "not JSON"},
        RowsCase{"ShortHexAtEnd", envelopeWith(R"("apiResponse":"\u00f")"), "", "not JSON"},
        RowsCase{"LoneHighSurrogate", envelopeWith(R"("apiResponse":"\ud83d")"), "", "not JSON"},
        RowsCase{"HighSurrogateThenLetter", envelopeWith(R"("apiResponse":"\ud83d\u0041")"), "", "not JSON"},
        RowsCase{"LoneLowSurrogate", envelopeWith(R"("apiResponse":"\ude00")"), "", "not JSON"},
        RowsCase{"RawControlCharacter", envelopeWith("\"apiResponse\":\"a\tb\""), "", "not JSON"},
        RowsCase{"OverlongUtf8", envelopeWith("\"apiResponse\":\"\xC0\x80\""), "", "not valid UTF-8"},
        RowsCase{"EncodedSurrogate", envelopeWith("\"apiResponse\":\"\xED\xA0\x80\""), "", "not valid UTF-8"},
        RowsCase{"BeyondUnicode", envelopeWith("\"apiResponse\":\"\xF4\x90\x80\x80\""), "",
                 "not valid UTF-8"},
        RowsCase{"CutSequence", envelopeWith("\"apiResponse\":\"\xE2\x82\""), "", "not valid UTF-8"},
        RowsCase{"CutInsideRows", envelopeWith(R"("apiResponse":"[1,2]")").chopped(4), "", "not JSON"},
        RowsCase{"CutAfterRows", envelopeWith(R"("apiResponse":"[1,2]")").chopped(1), "", "not JSON"},
        RowsCase{"TrailingText", envelopeWith(R"("apiResponse":"[1]")") + "x", "", "not JSON"},
        RowsCase{"BrokenElsewhere", envelopeWith(R"("apiResponse":"[1]","httpStatusCode":2x)"), "",
                 "not JSON"},
        RowsCase{"MissingComma", envelopeWith(R"("apiResponse":"[1]" "httpStatusCode":2)"), "", "not JSON"},
        RowsCase{"TopLevelArray", R"(["apiResponse","[1]"])", "", "not a JSON object"}),
    [](const auto &info) { return std::string(info.param.name); });

// Random and truncated bodies: never a crash, never anything but the decoder's error.
TEST(ReplyDecoderRobustnessTest, RandomAndTruncatedBodiesAreRejected)
{
    // The fixed seed gives the same bodies in each run, so a reported failure can be repeated.
    QRandomGenerator random(20250304);
    // Passes only when decodeReply throws a std::runtime_error; the failing body is printed in hex
    // because it may not be printable text.
    auto expectRejected = [](const QByteArray &body) {
        try {
            GatewayTransport::decodeReply(body, "application/json");
            ADD_FAILURE() << "accepted " << body.toHex().constData();
        } catch (const std::runtime_error &) {
        } catch (...) {
            ADD_FAILURE() << "unexpected exception type for " << body.toHex().constData();
        }
    };
    // Covers each proper prefix, from the empty body to the one that lacks just the closing brace.
    for (qsizetype cut = 0; cut < Envelope.size(); ++cut)
        expectRejected(Envelope.left(cut));
    // Mutations inside a text may still leave a readable reply: it must read as the whole parse reads it.
    const QByteArray escaped = envelopeWith(
        R"("apiResponse":"[{\"Name\":\"R\u00fcckenspeck \ud83d\ude00\\n\"}]","apiresponseHeader":"{\"apiResponse\":1}")");
    for (int round = 0; round < 4000; ++round) {
        // Odd rounds edit the envelope with raw UTF-8, even rounds the one with escapes, so both
        // ways of writing text are damaged.
        QByteArray body = round % 2 ? Envelope : escaped;
        // One to four edits, as bounded() leaves out its upper limit. An edit may hit the same
        // place twice or write the byte already there, so a body can come through unchanged.
        const int edits = 1 + random.bounded(4);
        for (int i = 0; i < edits; ++i)
            body[random.bounded(int(body.size()))] = char(random.bounded(256));
        const std::optional<ApiResult> whole = wholeParse(body);
        try {
            const ApiResult result = GatewayTransport::decodeReply(body, "application/json");
            // Accepting is right only if the whole parse accepts as well and gives an equal
            // result.
            EXPECT_TRUE(whole && result == *whole) << "read otherwise: " << body.toHex().constData();
        } catch (const std::runtime_error &) {
            EXPECT_FALSE(whole) << "refused: " << body.toHex().constData();
        } catch (...) {
            ADD_FAILURE() << "unexpected exception type for " << body.toHex().constData();
        }
    }
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 199, so the empty body can occur here too; the loop below fills
        // the uninitialized bytes.
        QByteArray noise(random.bounded(200), Qt::Uninitialized);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        expectRejected(noise);
    }
}

// A body arrives in chunks; one of announced length fills a single buffer of that size, never moved while it
// grows, and any other grows as it comes; each keeps every byte in order.
TEST(ReplyBodyTest, AnnouncedBodyFillsOneBufferOfItsLength)
{
    QByteArray whole(4 * 1024 * 1024, Qt::Uninitialized);
    // The pattern repeats every 251 bytes. A chunk of 16384 bytes is 65 repeats and 69 bytes more,
    // so neighbouring chunks differ and a swapped or lost one is noticed.
    for (qsizetype i = 0; i < whole.size(); ++i)
        whole[i] = char(i * 7 % 251);
    constexpr qsizetype chunk = 16 * 1024;
    // Passes the data through one ReplyBody in 256 chunks, naming the announced length each time,
    // and reports through moved whether the buffer's address changed after the first chunk.
    const auto gather = [&whole](qint64 announced, bool &moved) {
        ReplyBody body;
        const char *first = nullptr;
        moved = false;
        for (qsizetype at = 0; at < whole.size(); at += chunk) {
            QBuffer device;
            device.setData(whole.mid(at, chunk));
            device.open(QIODevice::ReadOnly);
            body.readFrom(device, announced);
            // The address is taken after the first read, when the buffer already holds data;
            // before that there is nothing to compare with.
            if (!first)
                first = body.bytes().constData();
            moved = moved || body.bytes().constData() != first;
        }
        return body.take();
    };
    bool moved = true;
    EXPECT_EQ(gather(whole.size(), moved), whole);
    EXPECT_FALSE(moved);
    // No length, a zero length and one of a tebibyte: none matches the body, and the bytes must
    // still arrive complete. Whether the buffer moves is left open here, since a growing one may.
    for (const qint64 unknown : {qint64(-1), qint64(0), qint64(1) << 40}) {
        EXPECT_EQ(gather(unknown, moved), whole) << unknown;
    }
}
