/*
 * Drives the root window through its start, its guarded close and a theme change. The fixture
 * shows an 800 by 600 window on its own container, and the close tests register a coroutine
 * handler that answers after a delay. Because that answer comes later, those tests check the
 * immediate result of close() first and then run the event loop to see what the answer did.
 */
#include "core/navigation/MyApp.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/platform/WindowCloseGuard.h"
#include "core/theme/ThemeNotifier.h"

#include "TestUtils.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct MyAppFixture : ::testing::Test {
    ProviderContainer container;
    MyApp app;
    void SetUp() override
    {
        app.resize(800, 600);
        app.show();
    }
    // The registration is static and outlives the test, while the handlers refer to a counter
    // local to the test body.
    void TearDown() override { WindowCloseGuard::unregister(); }
};

// A close handler that answers `answer` after a short delay and counts how often it was asked.
WindowCloseGuard::Handler answering(bool answer, int &asked)
{
    // `answer` and `asked` are read through the closure, `answer` even after the wait, so the
    // handler object must stay alive until its task ends and the counter must outlive it.
    return [answer, &asked]() -> QCoro::Task<bool> {
        ++asked;
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(10);
        co_await timer;
        co_return answer;
    };
}

} // namespace

TEST_F(MyAppFixture, IsTheRootWithItsTitleRoutesAndKeys)
{
    EXPECT_EQ(app.windowTitle(), QStringLiteral("Tarnel"));
    EXPECT_EQ(MyApp::instance(), &app);
    EXPECT_EQ(AppNavigator::navigatorKey(), app.navigator());
    EXPECT_EQ(AppNavigator::snackbarKey(), app.messageBars());
    EXPECT_TRUE(app.navigator()->hasRoute(QStringLiteral("/login")));
    EXPECT_TRUE(app.navigator()->hasRoute(QStringLiteral("/home")));
    EXPECT_EQ(app.navigator()->depth(), 1);
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
}

TEST_F(MyAppFixture, ClosesWithoutAskingWhenNoHandlerIsRegistered)
{
    EXPECT_TRUE(app.close());
    EXPECT_FALSE(app.isVisible());
}

TEST_F(MyAppFixture, StaysOpenWhenTheHandlerSaysNo)
{
    int asked = 0;
    WindowCloseGuard::registerHandler(answering(false, asked));
    EXPECT_FALSE(app.close());
    // A second close while the first question is open does not ask again.
    EXPECT_FALSE(app.close());
    ASSERT_TRUE(TestUtils::waitUntil([&] { return asked == 1; }));
    // Waiting 50 ms outlasts the handler's 10 ms timer, so the checks below see the state after
    // the "no" and would also catch a late second question.
    QTest::qWait(50);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(app.isVisible());
}

TEST_F(MyAppFixture, ClosesOnceTheHandlerSaysYes)
{
    int asked = 0;
    WindowCloseGuard::registerHandler(answering(true, asked));
    // The answer needs the event loop, so this close is refused and the window is still visible.
    // It is hidden later, once the handler returns true, without another close() from the test.
    EXPECT_FALSE(app.close());
    EXPECT_TRUE(app.isVisible());
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !app.isVisible(); }));
    EXPECT_EQ(asked, 1);
}

TEST_F(MyAppFixture, UnregisteredHandlerIsNotAsked)
{
    int asked = 0;
    WindowCloseGuard::registerHandler(answering(false, asked));
    WindowCloseGuard::unregister();
    EXPECT_TRUE(app.close());
    EXPECT_EQ(asked, 0);
}

TEST_F(MyAppFixture, ThemeChangeCrossFadesWithoutRebuildingPages)
{
    QPointer<QWidget> page = app.navigator()->currentPage();
    const QPalette dark = AppThemeBuilder::build(AppColorPalette::navy, true).qpalette;
    // The two looks must differ to begin with, or the palette check after the switch would prove
    // nothing.
    EXPECT_NE(QApplication::palette().color(QPalette::Window), dark.color(QPalette::Window));

    ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setDarkMode(true)));
    // The new look is in place at once; the old one fades out above it.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), dark.color(QPalette::Window));
    EXPECT_NE(app.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot")), nullptr);
    ASSERT_TRUE(TestUtils::waitUntil(
        [&] { return app.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot")) == nullptr; }));
    // The QPointer turns null if the page is destroyed, so both checks together show that the very
    // same page survived the change.
    EXPECT_EQ(app.navigator()->currentPage(), page.data());
    EXPECT_FALSE(page.isNull());
}

TEST(MyAppTheme, StartsWithTheStoredTheme)
{
    ProviderContainer container;
    // The palette is stored before the window exists, so its construction alone has to apply it.
    ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setPalette(AppColorPalette::forest)));
    MyApp app;
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              AppThemeBuilder::build(AppColorPalette::forest, false).qpalette.color(QPalette::Window));
}
