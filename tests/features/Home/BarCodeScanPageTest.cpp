// The hardware-scanner page on a desktop (no built-in scanner) and on a device whose scanner is supported.

#include "features/Home/Presentation/BarCodeScanPage.h"
#include "ClientFixture.h"
#include "FakeBuiltInScanner.h"
#include "TestUtils.h"
#include "widgets/DecodeButton.h"
#include "widgets/ListenerBarcodeReader.h"

#include <QLabel>

using TestUtils::waitUntil;

namespace {

// Builds BarCodeScanPage once with no usable scanner and once with a fake one in the container,
// and checks which widgets the page creates for each. The compatibility answer arrives after
// construction, so both tests wait for its effect before looking at the children.
class ScanPage : public ClientFixture {};

TEST_F(ScanPage, DesktopShowsTheNotSupportedNotice)
{
    BarCodeScanPage page;
    page.resize(400, 700);
    page.show();
    // "Unknown" is the status until the answer is in; an earlier look could miss the notice.
    ASSERT_TRUE(waitUntil([&] { return page.status() != QLatin1String("Unknown"); }));
    EXPECT_TRUE(page.status().startsWith(QLatin1String("Error: ")));
    auto *notice = page.findChild<QLabel *>(QStringLiteral("scannerNotice"));
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("Camera is not supported in Windows"));
    EXPECT_FALSE(page.findChild<DecodeButton *>());
}

TEST_F(ScanPage, SupportedScannerGetsTheTriggerAndTheListener)
{
    // The fake and its answer are in place before the page exists, because the page asks
    // checkCompatibility on its own.
    FakeBuiltInScanner &scanner = installFakeScanner(container);
    scanner.answers[QStringLiteral("checkCompatibility")] =
        BuiltInScanner::Answer{QVariant(QStringLiteral("SUPPORTED"))};
    BarCodeScanPage page;
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.findChild<DecodeButton *>() != nullptr; }));
    EXPECT_TRUE(page.findChild<ListenerBarcodeReader *>());
    EXPECT_FALSE(page.findChild<QLabel *>(QStringLiteral("scannerNotice")));
    EXPECT_EQ(scanner.calls, QStringList{"checkCompatibility"});
    scanner.scan(QStringLiteral("EAN-13"), QStringLiteral("1")); // the page ignores codes
}

} // namespace
