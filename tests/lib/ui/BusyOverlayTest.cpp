/*
 * Drives the busy overlays of a real root window and checks that they block input, dim and colour
 * the window, repaint sparingly and follow its size. The fixture tests show an overlay through
 * CCommon, then examine the one the app hands out: busyOverlay() for the global kind,
 * loaderOverlay() for the screen kind. The page's click count and field text are the evidence of
 * whether input passed. The last test needs no app: it sets the global style directly and shows
 * that a new ProviderContainer resets it.
 */
#include "lib/ui/BusyOverlay.h"
#include "app/MyApp.h"
#include "core/CCommon.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/RouteStack.h"

#include "TestUtils.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The root window showing a page with a button and a text field.
struct OverlayFixture : ::testing::Test {
    // Declared before the app, so it is built first and destroyed last: the app lives wholly
    // within it.
    ProviderContainer container;
    MyApp app;
    QPushButton *button = nullptr;
    QLineEdit *field = nullptr;
    int clicks = 0;

    void SetUp() override
    {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        button = new QPushButton(QStringLiteral("Save"), page);
        button->setObjectName(QStringLiteral("saveButton"));
        field = new QLineEdit(page);
        field->setObjectName(QStringLiteral("nameField"));
        layout->addWidget(button);
        layout->addWidget(field);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        app.navigator()->push(page);
        app.resize(800, 600);
        app.show();
        app.activateWindow();
        field->setFocus();
        // A fatal failure here makes gtest skip the test body, so no test runs against a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
    }

    // Clicks the button and types into the field; true when either reached its widget.
    bool inputGetsThrough()
    {
        // Clicks are compared with the count at entry, but the field is never cleared. Within one
        // test, a call expected to give false must therefore come before any call that lets text
        // in.
        const int before = clicks;
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("x"));
        // If this Return ends up pressing the button, it counts as a click as well.
        QTest::keyClick(&app, Qt::Key_Return);
        return clicks != before || !field->text().isEmpty();
    }
};

} // namespace

TEST_F(OverlayFixture, InputReachesThePageWhenNoOverlayShows)
{
    EXPECT_TRUE(inputGetsThrough());
}

TEST_F(OverlayFixture, GlobalOverlayBlocksInputUntilDismissed)
{
    CCommon::showBusyOverlay(QStringLiteral("loading"));
    ASSERT_TRUE(app.busyOverlay()->isShowing());
    EXPECT_TRUE(app.busyOverlay()->isVisible());
    EXPECT_EQ(app.busyOverlay()->status(), QStringLiteral("loading"));
    EXPECT_EQ(app.busyOverlay()->geometry(), app.rect());
    EXPECT_FALSE(inputGetsThrough());

    CCommon::dismissBusyOverlay();
    EXPECT_FALSE(app.busyOverlay()->isVisible());
    EXPECT_TRUE(inputGetsThrough());
}

TEST_F(OverlayFixture, GlobalOverlayDimsTheWholeWindow)
{
    EXPECT_EQ(BusyOverlay::globalStyle().mask, BusyOverlay::darkStyle().mask)
        << "start-up's style is the default";
    EXPECT_GE(BusyOverlay::darkStyle().maskOpacity, 0.3);
    const QPoint corner(4, 4); // outside the centred box
    // Taken before the overlay shows, as the reference the masked pixel is compared with.
    const QColor before = app.grab().toImage().pixelColor(corner);
    CCommon::showBusyOverlay(QStringLiteral("Verifying..."));
    const QColor masked = app.grab().toImage().pixelColor(corner);
    // Lightness runs from 0 to 255. Under a black mask of opacity 0.3, a background of 240 falls
    // to 168, a drop of 72; one of 100 would drop only 30, so the check needs a light window.
    EXPECT_LT(masked.lightness(), before.lightness() - 40)
        << before.name().toStdString() << " -> " << masked.name().toStdString();
    CCommon::dismissBusyOverlay();
}

TEST_F(OverlayFixture, GlobalOverlayBoxTakesThePalettesColours)
{
    BusyOverlay *overlay = app.busyOverlay();
    QPalette palette = overlay->palette();
    // An unlikely colour for any theme, so a match cannot be a coincidence. Only this role changes
    // in the copy; the others stay as they were.
    palette.setColor(QPalette::ToolTipBase, QColor(0x12, 0x34, 0x56));
    overlay->setPalette(palette);
    CCommon::showBusyOverlay(QStringLiteral("Verifying..."));
    // Inside the box, above the indicator.
    const int contentHeight = 40 + 12 + QFontMetrics(overlay->font()).height();
    // Half the content height up from the centre is the top of the content; 12 px more lies in the
    // box's padding. With a font 16 px high the content is 68 px, so the point is 46 px above the
    // centre.
    const QPoint inBox(overlay->rect().center().x(), overlay->rect().center().y() - contentHeight / 2 - 12);
    EXPECT_EQ(overlay->grab().toImage().pixelColor(inBox), QColor(0x12, 0x34, 0x56));
    CCommon::dismissBusyOverlay();
}

// Records the region of each paint a widget receives.
struct PaintRegions : QObject {
    QList<QRegion> regions;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions.append(static_cast<QPaintEvent *>(event)->region());
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
};

TEST_F(OverlayFixture, WhileShownOnlyTheTurningRingIsRepainted)
{
    // A whole-window repaint on every turn of the ring would cost each frame what a page opening needs.
    CCommon::showBusyOverlay(QStringLiteral("loading"));
    BusyOverlay *overlay = app.busyOverlay();
    ASSERT_TRUE(TestUtils::waitUntil([&] { return overlay->isVisible(); }));
    // Lets the first, full paint pass before the filters are installed; recorded, it would break
    // the 48 px limit below.
    QCoreApplication::processEvents();
    PaintRegions overlayPaints;
    PaintRegions pagePaints;
    // The filters need no removal: Qt drops a filter object from the widget when it is destroyed.
    overlay->installEventFilter(&overlayPaints);
    button->installEventFilter(&pagePaints);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return overlayPaints.regions.size() >= 3; }));
    for (const QRegion &region : std::as_const(overlayPaints.regions)) {
        EXPECT_LE(region.boundingRect().width(), 48) << "the ring is 40 px wide";
        EXPECT_LE(region.boundingRect().height(), 48);
    }
    EXPECT_TRUE(pagePaints.regions.isEmpty()) << "the page beneath, away from the ring, is not repainted";
    CCommon::dismissBusyOverlay();
}

TEST_F(OverlayFixture, ScreenOverlayBlocksInputFadesInAndGoesAtOnce)
{
    CCommon::showLoadingModal(button);
    BusyOverlay *overlay = app.loaderOverlay();
    ASSERT_TRUE(overlay->isShowing());
    // The screen style fades in over 3000 ms, so straight after the call the opacity is still well
    // below 1. Input must be blocked from the start of the fade, not from its end.
    EXPECT_LT(overlay->opacity(), 1.0); // still fading in
    EXPECT_FALSE(inputGetsThrough());

    CCommon::hideLoadingModal(button);
    // Checked without a turn of the event loop, so the overlay has to go within the call itself.
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(inputGetsThrough());
}

TEST_F(OverlayFixture, AutoHideHidesTheScreenOverlayAfterTheCurrentFrame)
{
    CCommon::showLoadingModal(button);
    CCommon::autoHideLoadingModal(button);
    // No event has been handled since the call, so a hide that waits for the loop has not happened
    // yet.
    EXPECT_TRUE(app.loaderOverlay()->isShowing());
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !app.loaderOverlay()->isShowing(); }));
    // Hiding an overlay that is not shown changes nothing.
    CCommon::autoHideLoadingModal(button);
    // Gives a deferred hide the chance to run before the state is checked again.
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.loaderOverlay()->isShowing());
}

TEST_F(OverlayFixture, OverlayFollowsTheWindowSize)
{
    CCommon::showBusyOverlay();
    app.resize(1000, 700);
    // Compares with the size the window really has, so a platform that grants something other than
    // 1000 x 700 does not fail the test.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return app.busyOverlay()->size() == app.size(); }));
}

TEST(BusyOverlayStyle, ConfiguredGlobalStyleReachesExistingAndNewOverlays)
{
    QWidget window;
    BusyOverlay *before = BusyOverlay::of(&window, BusyOverlay::Kind::Global);
    BusyOverlay::Style dark = BusyOverlay::globalStyle();
    dark.box = false;
    BusyOverlay::setGlobalStyle(dark);
    QWidget other;
    EXPECT_FALSE(BusyOverlay::globalStyle().box);
    // Asking again for the same window and kind gives the same overlay, not a second one.
    EXPECT_EQ(BusyOverlay::of(&window, BusyOverlay::Kind::Global), before);
    EXPECT_NE(BusyOverlay::of(&other, BusyOverlay::Kind::Global), nullptr);
    EXPECT_EQ(BusyOverlay::screenStyle().fadeInMs, 3000);
    EXPECT_NEAR(BusyOverlay::screenStyle().maskOpacity, 0.4, 0.01);

    // Building a container puts the shared style back. Without it, the style set above would stay
    // in force for later tests in the same process.
    ProviderContainer nextRun;
    EXPECT_TRUE(BusyOverlay::globalStyle().box) << "a new run starts from the dark style";
}
