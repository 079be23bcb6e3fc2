#include "core/connectivity/GatewayTransport.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

const QByteArray Envelope =
    R"({"BHGResposneBase":{"Status":1,"Code":"OK","Message":"Grüße"},"apiResponse":"[{\"Name\":\"Rückenspeck\"}]",)"
    R"("apiresponseHeader":"","apiScalarresponse":1.5,"IsAPIResponseEncrypted":false,"httpStatusCode":200})";

// What "Grüße" sent as UTF-8 reads as when taken for ISO-8859-1.
const char *const Latin1Grusse = "Gr\u00C3\u00BC\u00C3\u009Fe";

struct CharsetCase {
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
    if (!c.message) {
        EXPECT_THROW(GatewayTransport::decodeReply(c.body, c.contentType), std::exception);
        return;
    }
    EXPECT_EQ(GatewayTransport::decodeReply(c.body, c.contentType).BHGResposneBase.Message,
              QString::fromUtf8(c.message));
}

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

// Random and truncated bodies: never a crash, never anything but the decoder's error.
TEST(ReplyDecoderRobustnessTest, RandomAndTruncatedBodiesAreRejected)
{
    QRandomGenerator random(20250304);
    auto expectRejected = [](const QByteArray &body) {
        try {
            GatewayTransport::decodeReply(body, "application/json");
            ADD_FAILURE() << "accepted " << body.toHex().constData();
        } catch (const std::runtime_error &) {
        } catch (...) {
            ADD_FAILURE() << "unexpected exception type for " << body.toHex().constData();
        }
    };
    for (qsizetype cut = 0; cut < Envelope.size(); ++cut)
        expectRejected(Envelope.left(cut));
    // Mutations inside a text may still leave a readable reply; the decoder must only never fail otherwise.
    for (int round = 0; round < 2000; ++round) {
        QByteArray body = Envelope;
        const int edits = 1 + random.bounded(4);
        for (int i = 0; i < edits; ++i)
            body[random.bounded(int(body.size()))] = char(random.bounded(256));
        try {
            GatewayTransport::decodeReply(body, "application/json");
        } catch (const std::runtime_error &) {
        } catch (...) {
            ADD_FAILURE() << "unexpected exception type for " << body.toHex().constData();
        }
    }
    for (int round = 0; round < 500; ++round) {
        QByteArray noise(random.bounded(200), Qt::Uninitialized);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        expectRejected(noise);
    }
}
