// The barcode widgets as their hosting pages use them: a built-in scanner double that emits the native
// events, and cameras that play pictures of codes.

#include "BarcodePictures.h"
#include "ClientFixture.h"
#include "FakeBuiltInScanner.h"
#include "FakeCamera.h"
#include "TestUtils.h"
#include "core/barcode/BarcodeFlags.h"
#include "widgets/DecodeButton.h"
#include "widgets/ListenerBarcodeReader.h"
#include "widgets/MobileCamScanner.h"

#include <QLabel>
#include <QToolButton>

using TestUtils::waitUntil;

namespace {

// The base class is constructed first, so its container is ready when both doubles are installed
// into it. The page is declared last here and so destroyed first among these members: its child
// widgets go while `record` and `scans` still exist.
class BarcodeWidgets : public ClientFixture {
protected:
    FakeBuiltInScanner &scanner = installFakeScanner(container);
    FakeCameraService &cameras = installFakeCameras(container);
    QList<BarCodeScanResultModel> scans;
    ListenerBarcodeReader::OnScan record = [this](const BarCodeScanResultModel &scan) { scans << scan; };
    QWidget page;
};

TEST_F(BarcodeWidgets, EachScannerEventReachesThePlacedListenerOnce)
{
    auto *reader = new ListenerBarcodeReader(record, &page);
    page.show();
    // The subscription may not be complete when show() returns, so it is awaited; an event emitted
    // before it could be missed.
    ASSERT_TRUE(waitUntil([&] { return container.read(routeObserver).isSubscribed(reader); }));

    scanner.scan(QStringLiteral("EAN-13"), QStringLiteral("5901234123457"));
    scanner.scan(QStringLiteral("Code 128"), QStringLiteral("Pallet-AB"));
    // There is no wait here, so events have to be delivered within scan() itself. It is an ASSERT
    // because the indexing below needs two entries.
    ASSERT_EQ(scans.size(), 2);
    EXPECT_EQ(scans[0], (BarCodeScanResultModel{"EAN-13", "5901234123457"}));
    // The listener lowers the case of the text but not of the type: "Pallet-AB" arrives as
    // "pallet-ab" while "Code 128" stays. The camera path keeps the case of both its texts.
    EXPECT_EQ(scans[1], (BarCodeScanResultModel{"Code 128", "pallet-ab"}));
    EXPECT_EQ(reader->lastBarcode(), QStringLiteral("pallet-ab"));
    EXPECT_EQ(reader->lastType(), QStringLiteral("Code 128"));
}

TEST_F(BarcodeWidgets, ListenerDropsEventsWhileOffAndBadOnes)
{
    auto *reader = new ListenerBarcodeReader(record, &page);
    page.show();
    auto &enabled = container.read(isBarCodeListenerEnabled);
    EXPECT_TRUE(enabled.state());
    enabled.set(false);
    // An event that comes while the flag is off is dropped, not held back: turning the flag on
    // again must not deliver it.
    scanner.scan(QStringLiteral("EAN-13"), QStringLiteral("1"));
    enabled.set(true);
    // Emitted directly, since scan() takes a type and a text and not a raw payload. The first
    // payload is not JSON; the second parses, but its text is refused. Neither may reach the
    // callback.
    Q_EMIT scanner.barcodeEvent(QStringLiteral("{not json"));
    Q_EMIT scanner.barcodeEvent(QStringLiteral(R"({"code":"EAN-13","text":"%%%"})"));
    EXPECT_TRUE(scans.isEmpty());

    // Destroying the reader must both turn the flag off and end the route subscription, so the
    // scan that follows finds no receiver. The delete also takes the reader out of the page's
    // children, so the page does not delete it again.
    delete reader;
    EXPECT_FALSE(enabled.state());
    EXPECT_FALSE(container.read(routeObserver).isSubscribed(reader));
    scanner.scan(QStringLiteral("EAN-13"), QStringLiteral("1"));
    EXPECT_TRUE(scans.isEmpty());
}

TEST_F(BarcodeWidgets, DecodeButtonFollowsTheTriggerAndDrivesIt)
{
    auto *button = new DecodeButton(&page);
    page.show();
    EXPECT_EQ(button->text(), QStringLiteral("Scan"));
    scanner.pressTrigger();
    EXPECT_EQ(button->text(), QStringLiteral("Scanning"));
    EXPECT_TRUE(container.read(isBarCodeButtonPressed).state());
    scanner.releaseTrigger();
    EXPECT_EQ(button->text(), QStringLiteral("Scan"));

    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), QStringLiteral("Scan")); // the look waits for the native event
    QTest::mouseRelease(button, Qt::LeftButton);
    // A press only asks the scanner to start and a release asks it to stop. The requests may
    // arrive later than the mouse events, hence the wait. The trigger pulled on the device above
    // must not be among the recorded calls.
    ASSERT_TRUE(waitUntil([&] { return scanner.calls.size() == 2; }));
    EXPECT_EQ(scanner.calls, (QStringList{"startTrigger", "stopTrigger"}));
}

class CameraScanning : public BarcodeWidgets {
protected:
    MobileCamScanner *makeScanner()
    {
        auto *scanner = new MobileCamScanner(record, &enabled, &page, std::chrono::milliseconds(0));
        page.show();
        // A child added to a page that is already visible stays hidden until shown itself, which
        // matters when a test calls this more than once.
        scanner->show();
        return scanner;
    }
    // Feeds the picture until the scanner has reported `count` codes in all.
    bool readUntil(const QImage &picture, int count)
    {
        // The count is cumulative over the test, since `scans` is not cleared: a second code is
        // awaited with 2, not 1. The picture is fed again on each poll, and qWait() runs the event
        // loop so that a pending result can come in.
        return waitUntil([&] {
            cameras.last()->feed(picture);
            QTest::qWait(5);
            return scans.size() >= count;
        });
    }

    BarcodeFlag enabled{true};
};

TEST_F(CameraScanning, ReportsOnceUntilThePageEnablesScanningAgain)
{
    auto *camScanner = makeScanner();
    const QImage ean = barcodePicture(QStringLiteral("ean-13"), QStringLiteral("5901234123457"));
    ASSERT_TRUE(readUntil(ean, 1));
    EXPECT_EQ(scans[0], (BarCodeScanResultModel{"EAN-13", "5901234123457"}));
    // A successful read stops the scanning by itself, without the page touching the flag.
    EXPECT_FALSE(camScanner->isScanning());

    const QImage code128 = barcodePicture(QStringLiteral("code 128"), QStringLiteral("Lot-77"));
    // Twenty frames over at least 100 ms give a different code ample chance to be read. The count
    // staying at 1 shows that the scanner is paused, and not merely ignoring a repeat of the same
    // code.
    for (int i = 0; i < 20; ++i) {
        cameras.last()->feed(code128);
        QTest::qWait(5);
    }
    EXPECT_EQ(scans.size(), 1);

    // Going off and then on gives the scanner a change to react to, whatever state the first read
    // left the flag in.
    enabled.set(false);
    enabled.set(true);
    ASSERT_TRUE(readUntil(code128, 2));
    // The camera names this type "code128", where the built-in scanner's event says "Code 128";
    // code comparing types must expect both spellings.
    EXPECT_EQ(scans[1], (BarCodeScanResultModel{"code128", "Lot-77"}));
}

TEST_F(CameraScanning, OwnTagsAreQrCodes)
{
    makeScanner();
    ASSERT_TRUE(readUntil(barcodePicture(QStringLiteral("qr code"), QStringLiteral(" BHGTN:0042 ")), 1));
    // The spaces at both ends are part of the result: the camera path does not trim.
    EXPECT_EQ(scans[0], (BarCodeScanResultModel{"qr_code", " BHGTN:0042 "}));
}

TEST_F(CameraScanning, TorchOnlyWhenTheCameraHasOneAndSwitchMovesOn)
{
    makeScanner();
    EXPECT_FALSE(page.findChild<QToolButton *>(QStringLiteral("torchButton"))->isVisible());
    QTest::mouseClick(page.findChild<QToolButton *>(QStringLiteral("switchCameraButton")), Qt::LeftButton);
    EXPECT_EQ(cameras.last()->switches, 1);

    // Set before the second scanner is built, because the torch button's visibility is checked as
    // soon as that scanner is shown. From then on cameras.last() is the second scanner's camera.
    cameras.torch = true;
    auto *second = new MobileCamScanner(record, &enabled, &page);
    second->show();
    auto *torch = second->findChild<QToolButton *>(QStringLiteral("torchButton"));
    EXPECT_TRUE(torch->isVisible());
    QTest::mouseClick(torch, Qt::LeftButton);
    EXPECT_TRUE(cameras.last()->torchOn);
    // Deleting the widget has to release its camera, which the fake shows by marking the last one
    // as no longer open.
    delete second;
    EXPECT_FALSE(cameras.opened.last());
}

TEST_F(CameraScanning, CameraFailuresAreWordedByKind)
{
    // Only the last kind passes the camera's own message on: "device lost" becomes "Error: device
    // lost", while "denied" and "busy" give way to fixed sentences.
    const std::pair<CameraError, QString> cases[] = {
        {{CameraError::Kind::PermissionDenied, "denied"}, QStringLiteral("Camera permission denied")},
        {{CameraError::Kind::General, "busy"}, QStringLiteral("No camera available on this device")},
        {{CameraError::Kind::Other, "device lost"}, QStringLiteral("Error: device lost")},
    };
    for (const auto &[error, text] : cases) {
        cameras.failure = error;
        auto *camScanner = makeScanner();
        auto *shown = camScanner->findChild<QLabel *>(QStringLiteral("cameraError"));
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->text(), text);
        delete camScanner;
    }
}

} // namespace
