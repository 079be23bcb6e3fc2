#include "widgets/RouteStack.h"
#include "widgets/TurnQueue.h"

#include "TestUtils.h"
#include "widgets/DimmedDialog.h"
#include "lib/state/ProviderContainer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QWidget *page(const QString &name)
{
    auto *w = new QLabel(name);
    w->setObjectName(name);
    return w;
}

struct NavigatorFixture : ::testing::Test {
    QStackedWidget stack;
    RouteStack nav{&stack};

    void SetUp() override
    {
        nav.registerRoute(QStringLiteral("/login"), [] { return page(QStringLiteral("login")); });
        nav.registerRoute(QStringLiteral("/home"), [] { return page(QStringLiteral("home")); });
        nav.replace(page(QStringLiteral("splash")));
    }

    QString shown() const { return stack.currentWidget() ? stack.currentWidget()->objectName() : QString(); }
};

// Notes the size of its first resize event: a responsive page builds its frame on it.
class SizedPage : public QLabel {
public:
    QSize firstResize;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        if (!firstResize.isValid())
            firstResize = event->size();
        QLabel::resizeEvent(event);
    }
};

// Takes every key pressed on the object it watches, as a page that handles Esc itself does.
class EscapeTaker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::KeyPress; }
};

// Starts pushForResult and keeps what it ends with.
struct PendingResult {
    bool done = false;
    QVariant value;
};

QCoro::Task<> awaitInto(QCoro::Task<QVariant> task, PendingResult &out)
{
    out.value = co_await task;
    out.done = true;
}

} // namespace

TEST_F(NavigatorFixture, ReplaceNamedSwapsTheTopPageAndDeletesTheOldOne)
{
    QPointer<QWidget> splash = nav.currentPage();
    nav.replaceNamed(QStringLiteral("/login"), 50);
    EXPECT_EQ(shown(), QStringLiteral("login"));
    EXPECT_EQ(nav.currentRouteName(), QStringLiteral("/login"));
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(stack.count(), 1);
    EXPECT_TRUE(TestUtils::waitUntil([&] { return splash.isNull(); }));
}

TEST_F(NavigatorFixture, AFadedReplaceLaysThePageBeforeOverTheNewOneUntilItHasFaded)
{
    stack.resize(200, 100);
    stack.show();
    nav.replaceNamed(QStringLiteral("/login"), 50);
    auto *snapshot = stack.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot"));
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(snapshot->isVisible());
    EXPECT_EQ(snapshot->geometry(), stack.rect());
    EXPECT_TRUE(snapshot->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the new page takes input at once";
    // The new page is drawn as it is, with no effect that would draw it into a picture of its own.
    EXPECT_EQ(nav.currentPage()->graphicsEffect(), nullptr);
    EXPECT_TRUE(TestUtils::waitUntil(
        [&] { return !stack.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot")); }));
}

TEST_F(NavigatorFixture, UnknownRouteThrowsAndLeavesTheStackAlone)
{
    EXPECT_THROW(nav.replaceNamed(QStringLiteral("/nowhere")), std::invalid_argument);
    EXPECT_EQ(shown(), QStringLiteral("splash"));
    EXPECT_EQ(nav.depth(), 1);
}

TEST_F(NavigatorFixture, APreparedPageIsLaidOutUnseenAndTheNextNavigationToItsNameShowsIt)
{
    int builds = 0;
    QPointer<SizedPage> built;
    nav.registerRoute(QStringLiteral("/ahead"), [&] {
        ++builds;
        built = new SizedPage;
        built->setObjectName(QStringLiteral("ahead"));
        return built.data();
    });
    stack.resize(300, 200);
    stack.show();
    nav.prepareNamed(QStringLiteral("/ahead"));
    nav.prepareNamed(QStringLiteral("/ahead"));
    ASSERT_EQ(builds, 1);
    EXPECT_EQ(shown(), QStringLiteral("splash"));
    EXPECT_FALSE(built->isVisible());
    // On a later turn it is laid out at the stack's size, still unseen.
    EXPECT_TRUE(TestUtils::waitUntil([&] { return built->firstResize.isValid(); }));
    EXPECT_EQ(built->firstResize, stack.contentsRect().size());
    EXPECT_FALSE(built->isVisible());

    nav.replaceNamed(QStringLiteral("/ahead"));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(nav.currentPage(), built.data());
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(nav.currentRouteName(), QStringLiteral("/ahead"));
    // A prepared page serves one navigation.
    nav.pushNamed(QStringLiteral("/ahead"));
    EXPECT_EQ(builds, 2);
}

// Steps asked for together run one per pass of the loop, in order, so the loop's other work goes on between
// them; a step whose context has gone is dropped.
TEST(TurnQueue, StepsRunOnePerTurnInOrderAndGoWithTheirContext)
{
    QObject first, third;
    auto *second = new QObject;
    QStringList ran;
    TurnQueue::post(&first, [&] { ran << QStringLiteral("first"); });
    TurnQueue::post(second, [&] { ran << QStringLiteral("second"); });
    TurnQueue::post(&third, [&] { ran << QStringLiteral("third"); });
    delete second;
    EXPECT_TRUE(ran.isEmpty());
    while (ran.isEmpty())
        QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList{QStringLiteral("first")});
    EXPECT_TRUE(TestUtils::waitUntil([&] { return ran.size() == 2; }));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
}

TEST_F(NavigatorFixture, APreparedPageWaitsForItsOwnNameAndGoesWhenAnotherIsPrepared)
{
    nav.prepareNamed(QStringLiteral("/login"));
    QPointer<QWidget> login = stack.findChild<QWidget *>(QStringLiteral("login"));
    ASSERT_TRUE(login);
    nav.resetToNamed(QStringLiteral("/home"));
    EXPECT_EQ(shown(), QStringLiteral("home"));
    EXPECT_TRUE(login && !login->isVisible());
    nav.prepareNamed(QStringLiteral("/home"));
    EXPECT_TRUE(login.isNull());
    EXPECT_THROW(nav.prepareNamed(QStringLiteral("/nowhere")), std::invalid_argument);
    EXPECT_EQ(nav.depth(), 1);
}

TEST_F(NavigatorFixture, PushKeepsThePageBelowAndPopReturnsToIt)
{
    QWidget *below = nav.currentPage();
    nav.push(page(QStringLiteral("detail")));
    EXPECT_EQ(shown(), QStringLiteral("detail"));
    EXPECT_EQ(nav.depth(), 2);
    ASSERT_TRUE(nav.pop());
    EXPECT_EQ(nav.currentPage(), below);
    EXPECT_EQ(shown(), QStringLiteral("splash"));
    // The last page is never popped.
    EXPECT_FALSE(nav.pop());
    EXPECT_EQ(nav.depth(), 1);
}

TEST_F(NavigatorFixture, PopHandsItsResultToThePusher)
{
    PendingResult result;
    awaitInto(nav.pushForResult(page(QStringLiteral("scanner"))), result);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(shown(), QStringLiteral("scanner"));
    ASSERT_TRUE(nav.pop(QStringLiteral("TAG-001")));
    ASSERT_TRUE(TestUtils::waitUntil([&] { return result.done; }));
    EXPECT_EQ(result.value.toString(), QStringLiteral("TAG-001"));
    EXPECT_EQ(shown(), QStringLiteral("splash"));
}

TEST_F(NavigatorFixture, PageRemovedOtherwiseEndsItsPusherWithNoValue)
{
    PendingResult result;
    awaitInto(nav.pushForResult(page(QStringLiteral("scanner"))), result);
    nav.resetToNamed(QStringLiteral("/login"));
    ASSERT_TRUE(TestUtils::waitUntil([&] { return result.done; }));
    EXPECT_FALSE(result.value.isValid());
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(shown(), QStringLiteral("login"));
}

TEST_F(NavigatorFixture, PopUntilRemovesThePagesAboveTheTarget)
{
    nav.replaceNamed(QStringLiteral("/home"));
    QWidget *home = nav.currentPage();
    nav.push(page(QStringLiteral("a")));
    nav.push(page(QStringLiteral("b")));
    nav.push(page(QStringLiteral("c")));
    nav.popUntil([home](QWidget *p) { return p == home; });
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(nav.currentPage(), home);

    // A target that is not there stops at the last page.
    nav.push(page(QStringLiteral("d")));
    nav.popUntil([](QWidget *) { return false; });
    EXPECT_EQ(nav.depth(), 1);
    EXPECT_EQ(shown(), QStringLiteral("home"));
}

TEST_F(NavigatorFixture, ThePoppedPageMayPopItselfFromItsOwnHandler)
{
    auto *button = new QPushButton(QStringLiteral("Back"));
    QObject::connect(button, &QPushButton::clicked, [this] { nav.pop(42); });
    PendingResult result;
    awaitInto(nav.pushForResult(button), result);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return result.done; }));
    EXPECT_EQ(result.value.toInt(), 42);
}

// Esc closes a pushed page unless a control of the page takes it; the first page stays.
TEST_F(NavigatorFixture, EscapeLeftAloneByThePagePopsIt)
{
    stack.show();
    nav.replaceNamed(QStringLiteral("/home"));
    nav.push(page(QStringLiteral("order")));
    auto *field = new QLineEdit(stack.currentWidget());
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringLiteral("home"));

    auto *keeper = new QLabel(QStringLiteral("keeps Esc"));
    keeper->installEventFilter(new EscapeTaker(keeper));
    nav.push(keeper);
    QTest::keyClick(keeper, Qt::Key_Escape);
    EXPECT_EQ(stack.currentWidget(), keeper);
    nav.pop();
    QTest::keyClick(stack.currentWidget(), Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringLiteral("home"));
}

// Typing goes where it went before a page was pushed over it (the sign-in page's ID after its Settings).
TEST_F(NavigatorFixture, APageShownAgainGetsItsFocusBack)
{
    auto *signIn = new QWidget;
    auto *other = new QLineEdit(signIn);
    auto *id = new QLineEdit(signIn);
    id->move(0, 40);
    nav.replace(signIn);
    stack.show();
    stack.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stack));
    id->setFocus();
    auto *settings = new QLineEdit;
    nav.push(settings);
    settings->setFocus();
    nav.pop();
    EXPECT_TRUE(id->hasFocus());
    EXPECT_FALSE(other->hasFocus());
}

TEST(NavigatorLifetime, NavigatorGoingAwayEndsItsPushersWithNoValue)
{
    QStackedWidget stack;
    auto nav = std::make_unique<RouteStack>(&stack);
    nav->replace(page(QStringLiteral("home")));
    PendingResult result;
    awaitInto(nav->pushForResult(page(QStringLiteral("scanner"))), result);
    nav.reset();
    ASSERT_TRUE(TestUtils::waitUntil([&] { return result.done; }));
    EXPECT_FALSE(result.value.isValid());
}

// A lookup opened from a dialog over the window (a carcass's search) is the one the user sees and taps; the
// dialog is back as it was once the lookup has answered.
TEST(NavigatorOverlays, APagePushedForAResultStandsAboveTheWindowsDialogUntilItIsGone)
{
    ProviderContainer container;
    QWidget window;
    auto *stack = new QStackedWidget;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(stack);
    RouteStack nav(stack);
    nav.replace(page(QStringLiteral("order")));
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    auto *dialog = new DimmedDialog(nav.currentPage());
    dialog->setPlacement(
        [](const QSize &size, const QFrame &) { return QRect(QPoint(), size).adjusted(40, 40, -40, -40); });
    auto *search = new QPushButton(QStringLiteral("Search"), dialog->card());
    dialog->place();
    dialog->show();
    search->setFocus();
    const QPoint centre = window.rect().center();
    ASSERT_TRUE(dialog->isAncestorOf(window.childAt(centre)));

    auto *lookup = new QPushButton(QStringLiteral("Carcass 17"));
    QObject::connect(lookup, &QPushButton::clicked, [&nav] { nav.pop(QStringLiteral("17")); });
    PendingResult result;
    awaitInto(nav.pushForResult(lookup), result);
    EXPECT_TRUE(lookup->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(window.childAt(centre), lookup);
    // Pressed on the window where the lookup is, not on the button itself: whatever is on top takes it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return result.done; }));

    EXPECT_EQ(result.value.toString(), QStringLiteral("17"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isAncestorOf(window.childAt(centre)));
    EXPECT_TRUE(search->hasFocus());
}
