/*
 * Draws each barcode of a table as SVG, checks its size, renders it and reads it back with the
 * camera's frame decoder, so the decoder judges the drawing. Rows without a format cover input
 * that cannot be drawn, for which the generator must return an empty string.
 */
#include "BarcodePictures.h"
#include "core/barcode/BarcodeFrameDecoder.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    // The symbology as handed to the generator. Case does not matter, as "EAN-13" and "ean-13"
    // show, and "maxicode" yields an Aztec code.
    const char *name;
    const char *data;
    // What a reader sees in the picture (format as the camera names it); "" for no picture at all.
    const char *format;
    // Not always equal to `data`: brackets around a GS1 identifier go, and a left-out check digit
    // is added. For 590123412345 the digits weighted 1 and 3 in turn sum to 17 + 66 = 83, so 7 is
    // added to reach 90, and the same number ending in 8 is refused.
    const char *text;
    // The size that the SVG must state. Rows without a picture hold 0, which is not looked at.
    int width;
    int height;
};

// clang-format off
const Case cases[] = {
    {"code 39", "ABC-123", "code39", "ABC-123", 200, 80},
    {"code 39", "abc", "", "", 0, 0},
    {"code 93", "Hello 93", "code93", "Hello 93", 200, 80},
    {"code 128", "Tarnel-128", "code128", "Tarnel-128", 200, 80},
    {"code 128", "", "", "", 0, 0},
    {"gs1-128", "[01]09501101530003", "code128", "0109501101530003", 200, 80},
    {"gs1-128", "(01)09501101530003", "code128", "0109501101530003", 200, 80},
    {"gs1-128", "no ai", "", "", 0, 0},
    {"INTERLEAVED 2 of 5", "123456", "itf", "123456", 200, 80},
    {"Interleaved 2 of 5", "12345", "", "", 0, 0},
    {"EAN-13", "590123412345", "ean13", "5901234123457", 200, 80},
    {"ean-13", "5901234123457", "ean13", "5901234123457", 200, 80},
    {"ean-13", "5901234123458", "", "", 0, 0},
    {"ean-13", "59012341234", "", "", 0, 0},
    {"ean-8", "9638507", "ean8", "96385074", 200, 80},
    {"ean-8", "96385075", "", "", 0, 0},
    {"upc-a", "03600029145", "upcA", "036000291452", 200, 80},
    {"upc-a", "036000291452", "upcA", "036000291452", 200, 80},
    {"upc-a", "036000291453", "", "", 0, 0},
    {"upc-a", "03600029145x", "", "", 0, 0},
    {"upc-e", "0123456", "upcE", "01234565", 100, 80},
    {"upc-e", "01234566", "", "", 0, 0},
    {"codebar", "40156", "codebar", "40156", 200, 80},
    {"codebar", "12ab", "", "", 0, 0},
    {"qr code", "BHGTN:42", "qrCode", "BHGTN:42", 200, 200},
    {"pdf417", "Tarnel", "pdf417", "Tarnel", 200, 30},
    {"data matrix", "Tarnel", "dataMatrix", "Tarnel", 200, 200},
    {"aztec", "Tarnel", "aztec", "Tarnel", 200, 200},
    {"aztec", "", "", "", 0, 0},
    {"maxicode", "Tarnel", "aztec", "Tarnel", 200, 80},
};
// clang-format on

TEST(BarcodeGenerator, EachSymbologyDrawsReadableCodesOrNothing)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.data);
        const QString svg =
            BarcodeGenerator::buildBarcode(QString::fromUtf8(c.name), QString::fromUtf8(c.data));
        // Nothing can be read back for such a row, so it ends here.
        if (!*c.format) {
            EXPECT_EQ(svg, QString());
            continue;
        }
        ASSERT_FALSE(svg.isEmpty());
        EXPECT_TRUE(svg.contains(QStringLiteral(R"(width="%1" height="%2")").arg(c.width).arg(c.height)));
        const auto read = BarcodeFrameDecoder::decode(drawBarcode(svg));
        // Asserted, not just expected, because first() must not be called on an empty list.
        ASSERT_EQ(read.size(), 1);
        EXPECT_EQ(read.first().format, QString::fromLatin1(c.format));
        EXPECT_EQ(read.first().text, QString::fromUtf8(c.text));
    }
}

} // namespace
