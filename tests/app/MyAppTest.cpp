/*
 * Drives the root window through the event loop and looks at what it sets up: title, routes,
 * locale, and the navigator key and feedback slot that it publishes for as long as it lives. The
 * closing tests register an asynchronous handler with the close guard and tell the refusal given
 * at once from the close that follows a yes. The theme tests change or preset the theme and
 * compare the application's palette with a freshly built one.
 */
#include "app/MyApp.h"
#include "core/feedback/Feedback.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Routes.h"
#include "core/platform/WindowCloseGuard.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/RouteStack.h"

#include "TestUtils.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The container is declared before the window, so it is built first and destroyed last. The window
// finds it without being handed it.
struct MyAppFixture : ::testing::Test {
    ProviderContainer container;
    MyApp app;
    void SetUp() override
    {
        app.resize(800, 600);
        app.show();
    }
    WindowCloseGuard &closeGuard() { return container.read(windowCloseGuardProvider); }
};

// A close handler that answers `answer` after a short delay and counts how often it was asked.
WindowCloseGuard::Handler answering(bool answer, int &asked)
{
    // `asked` is held by reference, so the caller's counter must outlive the handler. The captures
    // live in the closure, not in the coroutine's frame, so the stored handler must stay alive
    // until the coroutine has ended.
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
    EXPECT_EQ(AppNavigator::navigatorKey(), static_cast<Navigator *>(app.navigator()));
    EXPECT_NE(container.read(feedbackSlotProvider).get(), nullptr);
    for (const QString &route : {Routes::login, Routes::home, Routes::serverSetup, Routes::systemSettings})
        EXPECT_TRUE(app.navigator()->hasRoute(route)) << route.toStdString();
    EXPECT_EQ(app.navigator()->depth(), 1);
    // A default-constructed QLocale takes the process-wide default, so this checks a setting of
    // the whole application, not of the window.
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
}

TEST(MyAppKeys, GoWithTheWindow)
{
    ProviderContainer container;
    {
        // The inner scope destroys the window while the container lives on, so the slot can still
        // be read and must be empty by then.
        MyApp app;
    }
    EXPECT_EQ(AppNavigator::navigatorKey(), nullptr);
    EXPECT_EQ(container.read(feedbackSlotProvider).get(), nullptr);
}

TEST_F(MyAppFixture, ClosesWithoutAskingWhenNoHandlerIsRegistered)
{
    EXPECT_TRUE(app.close());
    EXPECT_FALSE(app.isVisible());
}

TEST_F(MyAppFixture, StaysOpenWhenTheHandlerSaysNo)
{
    int asked = 0;
    closeGuard().registerHandler(answering(false, asked));
    EXPECT_FALSE(app.close());
    // A second close while the first question is open does not ask again.
    EXPECT_FALSE(app.close());
    ASSERT_TRUE(TestUtils::waitUntil([&] { return asked == 1; }));
    // Waits well past the handler's 10 ms, so that a late second question or a late close would
    // show in the checks below.
    QTest::qWait(50);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(app.isVisible());
}

TEST_F(MyAppFixture, ClosesOnceTheHandlerSaysYes)
{
    int asked = 0;
    closeGuard().registerHandler(answering(true, asked));
    // False even though the answer will be yes: the handler is still waiting on its timer, and the
    // window closes by itself later.
    EXPECT_FALSE(app.close());
    EXPECT_TRUE(app.isVisible());
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !app.isVisible(); }));
    EXPECT_EQ(asked, 1);
}

TEST_F(MyAppFixture, UnregisteredHandlerIsNotAsked)
{
    int asked = 0;
    closeGuard().registerHandler(answering(false, asked));
    closeGuard().unregister();
    EXPECT_TRUE(app.close());
    EXPECT_EQ(asked, 0);
}

TEST_F(MyAppFixture, ThemeChangeCrossFadesWithoutRebuildingPages)
{
    // A QPointer turns null when the page is deleted, so a kept page can be told from a new one at
    // the same address.
    QPointer<QWidget> page = app.navigator()->currentPage();
    const QPalette dark = AppThemeBuilder::build(AppColorPalette::navy, true).qpalette;
    // The starting colour must differ from the dark one, or the wait for the dark palette below
    // would prove nothing.
    EXPECT_NE(QApplication::palette().color(QPalette::Window), dark.color(QPalette::Window));

    ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setDarkMode(true)));
    // The old look covers the window at once; the new one is applied under it a turn later, then the old
    // one fades out.
    EXPECT_NE(app.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot")), nullptr);
    ASSERT_TRUE(TestUtils::waitUntil(
        [&] { return QApplication::palette().color(QPalette::Window) == dark.color(QPalette::Window); }));
    ASSERT_TRUE(TestUtils::waitUntil(
        [&] { return app.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot")) == nullptr; }));
    EXPECT_EQ(app.navigator()->currentPage(), page.data());
    EXPECT_FALSE(page.isNull());
}

TEST(MyAppTheme, StartsWithTheStoredTheme)
{
    ProviderContainer container;
    // Stored before the window exists, so the palette must be right straight after construction,
    // with no turn of the event loop in between.
    ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setPalette(AppColorPalette::forest)));
    MyApp app;
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              AppThemeBuilder::build(AppColorPalette::forest, false).qpalette.color(QPalette::Window));
}
