/*
 * Checks how raw barcode reads become scan results. Scanner events are JSON with Base64 content
 * that comes out lower-cased, and malformed ones throw. Camera reads keep their text, have their
 * format name mapped, and give no result when empty. The tests on the client fixture cover the
 * compatibility question to the built-in scanner, which answers with text even when the call
 * behind it fails.
 */
#include "core/barcode/BarcodeReadings.h"
#include "ClientFixture.h"
#include "FakeBuiltInScanner.h"
#include "TestUtils.h"
#include "core/CCommon.h"

#include <gtest/gtest.h>

using namespace BarcodeReadings;

namespace {

// Base64 needs no escaping in JSON, but `code` is inserted as it stands, so it must hold no quotes
// or backslashes.
QString event(const QString &code, const QByteArray &content)
{
    return QStringLiteral(R"({"code":"%1","text":"%2"})").arg(code, QString::fromLatin1(content.toBase64()));
}

TEST(BarcodeReadings, ScannerEventsAreDecodedAndLowerCased)
{
    EXPECT_EQ(fromScannerEvent(event("EAN-13", "5901234123457")),
              (BarCodeScanResultModel{"EAN-13", "5901234123457"}));
    // Only the content is lowered, while the name keeps its capital. The é comes through whole
    // because the bytes are read as UTF-8.
    EXPECT_EQ(fromScannerEvent(event("Code 128", "ABC-12 é")),
              (BarCodeScanResultModel{"Code 128", "abc-12 é"}));
    // A number as the code becomes its text, and empty content is accepted here, unlike in a
    // camera read.
    EXPECT_EQ(fromScannerEvent(QStringLiteral(R"({"code":7,"text":""})")), (BarCodeScanResultModel{"7", ""}));
}

TEST(BarcodeReadings, MalformedScannerEventsFail)
{
    // In order: no JSON at all, an array instead of an object, text that is not Base64, no text,
    // and bytes that are not valid UTF-8.
    const QString cases[] = {
        QStringLiteral("not json"),
        QStringLiteral(R"(["EAN-13"])"),
        QStringLiteral(R"({"code":"EAN-13","text":"***"})"),
        QStringLiteral(R"({"code":"EAN-13"})"),
        event("EAN-13", QByteArray("\xff\xfe", 2)),
    };
    for (const QString &payload : cases)
        EXPECT_ANY_THROW(fromScannerEvent(payload)) << payload.toStdString();
}

TEST(BarcodeReadings, CameraNamesMapToTheScannerNamesExactly)
{
    // The lookup minds case: "upcA" is mapped, but "UPCA" comes back unchanged, as do other
    // unknown names and the empty one.
    const std::pair<const char *, const char *> cases[] = {
        {"upcA", "UPC-A"}, {"ean13", "EAN-13"}, {"UPCA", "UPCA"}, {"code128", "code128"}, {"", ""}};
    for (const auto &[camera, scanner] : cases) {
        EXPECT_EQ(formatDeviceBarcodeType(QString::fromLatin1(camera)), QString::fromLatin1(scanner));
        // The CCommon entry point must agree with the one above for the same input.
        EXPECT_EQ(CCommon::formatDeviceBarcodeType(QString::fromLatin1(camera)),
                  QString::fromLatin1(scanner));
    }
}

TEST(BarcodeReadings, CameraReadsNameOwnTagsAndKeepTheContent)
{
    EXPECT_EQ(fromCamera("ean13", "5901234123457"), (BarCodeScanResultModel{"EAN-13", "5901234123457"}));
    EXPECT_EQ(fromCamera("code128", "AbC"), (BarCodeScanResultModel{"code128", "AbC"}));
    // Content holding "BHGTN:" makes the read a "qr_code", even when the tag is not at the start
    // or the camera named another format, as in the next line. Lower-case "bhgtn:1" does not count
    // and keeps the camera's name.
    EXPECT_EQ(fromCamera("qrCode", "  BHGTN:42 "), (BarCodeScanResultModel{"qr_code", "  BHGTN:42 "}));
    EXPECT_EQ(fromCamera("code128", "x BHGTN:1"), (BarCodeScanResultModel{"qr_code", "x BHGTN:1"}));
    EXPECT_EQ(fromCamera("qrCode", "bhgtn:1"), (BarCodeScanResultModel{"qrCode", "bhgtn:1"}));
    EXPECT_FALSE(fromCamera("ean13", ""));
}

TEST(BarcodeReadings, ScanRecordJsonKeys)
{
    // Compared as text, so the spelling and the order of the keys both matter.
    EXPECT_EQ(JsonUtil::dump(BarCodeScanResultModel{"EAN-13", "1"}.toJson()),
              QStringLiteral(R"({"Type":"EAN-13","BarCode":"1"})"));
    EXPECT_EQ(BarCodeScanResultModel::empty(), (BarCodeScanResultModel{"", ""}));
}

class ScannerSupport : public ClientFixture {};

TEST_F(ScannerSupport, DesktopCheckAnswersWithAnErrorText)
{
    // No fake scanner is installed here, so the call finds no implementation, and the failure
    // arrives as a text instead of an exception.
    const QString answer = TestUtils::await(CCommon::isDataLogicDevice());
    EXPECT_EQ(answer,
              QStringLiteral("Error: No implementation found for method checkCompatibility on channel "
                             "app.channel.method/barcodemanager"));
}

TEST_F(ScannerSupport, CheckPassesTextAnswersAndWordsEveryFailure)
{
    using Answer = BuiltInScanner::Answer;
    const std::pair<Answer, QString> cases[] = {
        {Answer{QVariant(QStringLiteral("SUPPORTED"))}, QStringLiteral("SUPPORTED")},
        {Answer{QVariant(QStringLiteral("NOT_SUPPORTED"))}, QStringLiteral("NOT_SUPPORTED")},
        {Answer{BuiltInScanner::PlatformError{QStringLiteral("no service")}},
         QStringLiteral("Error: no service")},
        {Answer{BuiltInScanner::OtherError{QStringLiteral("channel closed")}},
         QStringLiteral("Error: channel closed")},
    };
    FakeBuiltInScanner &scanner = installFakeScanner(container);
    // The fake's answer is replaced before each call, so the check must ask the scanner afresh
    // every time; a remembered first answer would fail the second case.
    for (const auto &[answer, expected] : cases) {
        scanner.answers[QStringLiteral("checkCompatibility")] = answer;
        EXPECT_EQ(TestUtils::await(CCommon::isDataLogicDevice()), expected);
    }
    // An answer that is not text counts as a failure too. Only the prefix is checked, which leaves
    // the rest of the wording open.
    scanner.answers[QStringLiteral("checkCompatibility")] = Answer{QVariant(1)};
    EXPECT_TRUE(TestUtils::await(CCommon::isDataLogicDevice()).startsWith(QLatin1String("Error: ")));
}

} // namespace
