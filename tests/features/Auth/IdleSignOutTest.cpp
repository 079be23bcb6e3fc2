#include "ClientFixture.h"
#include "core/session/UserSession.h"

#include "TestUtils.h"
#include "app/MyApp.h"
#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "lib/ui/MessageBarHost.h"
#include "widgets/RouteStack.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Signed in on the root window with a one-second idle time-out (the shortest the setting allows). Time is
// the test's: the detector's timer runs out in real time, but whether a period has passed is read from
// this clock, so a slow machine cannot end the session early.
class IdleSignOutTest : public ClientFixture {
protected:
    void SetUp() override
    {
        storeServer();
        session().idleDetector().setClock([this] { return now; });
        // The bar stays until the test has read it: its own four seconds can pass before a loaded machine
        // delivers the sign-out call the test waits for.
        app.messageBars()->setDurationOverride(60000);
        app.resize(900, 700);
        app.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&app));
        storeIdleTimeout(1);
        const ApiResult result = TestUtils::await(LoginAuthFacade().authenticatelogin("7", "1234"));
        ASSERT_EQ(result.BHGResposneBase.Status, 1);
        token = UserSession::current().user()->SessionToken;
        app.navigator()->replaceNamed(QStringLiteral("/home"));
        sim.clearRequests();

        QObject::connect(app.navigator(), &RouteStack::currentPageChanged, &app, [this] {
            events << QStringLiteral("route ") + app.navigator()->currentRouteName();
        });
        QObject::connect(app.messageBars(), &MessageBarHost::barShown, &app,
                         [this](const QString &text) { events << QStringLiteral("bar ") + text; });
        QObject::connect(&sim, &GatewaySim::requestRecorded, &app, [this](const HttpRequest &request) {
            // The sign-in page checks the server when it opens; that check is not part of the sign-out.
            if (request.path.endsWith(CheckRoute.toUtf8()))
                return;
            events << QStringLiteral("request ") + QString::fromUtf8(request.path) +
                          (UserSession::current().user() ? QStringLiteral(" (signed in)")
                                                         : QStringLiteral(" (signed out)"));
        });
    }

    MyApp app;
    std::chrono::milliseconds now{10'000'000};
    QString token;
    QStringList events;
};

TEST_F(IdleSignOutTest, NoInputSignsOutInOrder)
{
    now += 1s;
    ASSERT_TRUE(TestUtils::waitUntil([this] { return events.size() == 3; }));

    EXPECT_EQ(
        events,
        (QStringList{QStringLiteral("route /login"), QStringLiteral("bar Session expired due to inactivity."),
                     QStringLiteral("request /MobileApi/api/Authenticate/Logout (signed out)")}));
    EXPECT_EQ(app.navigator()->depth(), 1) << "the sign-in page is the only route";
    ASSERT_NE(app.messageBars()->current(), nullptr);
    EXPECT_EQ(app.messageBars()->current()->barStyle().durationMs, 4000);

    const QList<Json> logouts = bodiesOf(LogoutRoute);
    ASSERT_EQ(logouts.size(), 1);
    EXPECT_EQ(logouts[0]["Remarks"], "Forced Logout - Session Expired");
    EXPECT_EQ(logouts[0]["SessionToken"], token.toStdString());
    EXPECT_EQ(logouts[0]["LoginID"], 7);
    EXPECT_TRUE(UserSession::current().idleDetector().isPaused());
}

// The session ends at once; the sign-out call only tells the server, so however late its reply comes, a
// user who signed in meanwhile stays signed in.
TEST_F(IdleSignOutTest, ALateSignOutReplyLeavesTheNextUserSignedIn)
{
    sim.setFault(LogoutRoute, GatewaySim::Fault::delay(300));
    now += 1s;
    ASSERT_TRUE(TestUtils::waitUntil([this] { return requestsTo(LogoutRoute) == 1; }));
    EXPECT_FALSE(session().user().has_value()) << "signed out before the call ends";
    EXPECT_TRUE(session().idleDetector().isPaused());

    storeIdleTimeout(900);
    const ApiResult next = TestUtils::await(LoginAuthFacade().authenticatelogin("1201", "2468"));
    ASSERT_EQ(next.BHGResposneBase.Status, 1);
    QTest::qWait(400); // the sign-out's reply arrives meanwhile
    ASSERT_TRUE(session().user().has_value());
    EXPECT_EQ(session().user()->EmployeeID, QStringLiteral("1201"));
    EXPECT_FALSE(session().idleDetector().isPaused());
    const QList<Json> logouts = bodiesOf(LogoutRoute);
    ASSERT_EQ(logouts.size(), 1);
    EXPECT_EQ(logouts[0]["SessionToken"], token.toStdString()) << "the first user's token";
    EXPECT_EQ(logouts[0]["LoginID"], 7);
}

TEST_F(IdleSignOutTest, InputKeepsTheSessionAlive)
{
    for (int i = 0; i < 4; ++i) {
        now += 700ms;
        if (i % 2)
            QTest::mouseMove(app.windowHandle(), QPoint(100 + i, 100));
        else
            QTest::keyClick(&app, Qt::Key_Shift);
        QTest::qWait(400);
    }
    EXPECT_TRUE(UserSession::current().user().has_value());
    EXPECT_EQ(app.navigator()->currentRouteName(), QStringLiteral("/home"));
    EXPECT_TRUE(events.isEmpty()) << events.join(QStringLiteral("; ")).toStdString();

    now += 1s;
    EXPECT_TRUE(TestUtils::waitUntil([] { return !UserSession::current().user(); }));
    EXPECT_EQ(app.navigator()->currentRouteName(), QStringLiteral("/login"));
}

} // namespace

// The sign-out's bar is seen whole on the sign-in page at every width.
TEST_F(IdleSignOutTest, TheSignOutsBarIsSeenWholeAtEveryWidth)
{
    for (const auto &[dark, width] : {std::pair{false, 1440}, {false, 420}, {false, 360}, {true, 1440},
                                      {true, 420}, {true, 360}}) {
        SCOPED_TRACE(testing::Message() << (dark ? "dark at " : "light at ") << width);
        ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setDarkMode(dark)));
        app.resize(width, 800);
        if (!session().user()) {
            const ApiResult result = TestUtils::await(LoginAuthFacade().authenticatelogin("7", "1234"));
            ASSERT_EQ(result.BHGResposneBase.Status, 1);
            app.navigator()->replaceNamed(QStringLiteral("/home"));
        }
        app.messageBars()->dismiss(true);
        now += 1s;
        TestUtils::expectBarSeen(&app, QStringLiteral("Session expired due to inactivity."));
        ASSERT_TRUE(TestUtils::waitUntil([this] { return requestsTo(LogoutRoute) > 0; }));
        sim.clearRequests();
    }
}
