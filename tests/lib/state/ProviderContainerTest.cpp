/*
 * Checks how long provider states live and who hears of their changes. A container builds a state
 * from its provider's factory on the first watch or read, shares it between watches and drops it
 * when the last watch goes, unless the provider is kept alive. Global counters record how many
 * counters were built and how many loads were begun, which tells a shared state from a recreated
 * one. Asynchronous loads finish in the event loop, so those tests wait for the state to change.
 */
#include "lib/state/ProviderContainer.h"
#include "lib/state/AsyncNotifier.h"

#include "TestUtils.h"

#include <QCoroTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

int g_created = 0;

class Counter : public StateNotifier<int> {
public:
    Counter() { ++g_created; }
    void increment() { setState(state() + 1); }
};

const Provider<Counter> counterProvider{"counter",
                                        [](ProviderContainer &) { return std::make_unique<Counter>(); }};
const Provider<Counter> keptCounterProvider{"keptCounter",
                                            [](ProviderContainer &) { return std::make_unique<Counter>(); },
                                            ProviderLifetime::KeepAlive};

class Named : public StateNotifier<QString> {
public:
    explicit Named(QString name) : StateNotifier<QString>(std::move(name)) {}
};
const FamilyProvider<Named, QString> namedFamily{
    "named", [](ProviderContainer &, const QString &arg) { return std::make_unique<Named>(arg); }};

int g_fetches = 0;
bool g_fail = false;
class Loader : public AsyncNotifier<int> {
protected:
    QCoro::Task<int> build() override
    {
        // The number is taken before the wait, so each build keeps its own even if another starts
        // meanwhile: the first returns 10, the second 20.
        const int n = ++g_fetches;
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(2);
        // Suspends the build until the event loop has run, which lets a test see the loading
        // state, start a second build or drop the watch in between.
        co_await timer;
        // Read after the wait, so the flag's value when the timer fires decides, not its value
        // when the load began.
        if (g_fail)
            throw std::runtime_error("server said no");
        co_return n * 10;
    }
};
const Provider<Loader> loaderProvider{"loader",
                                      [](ProviderContainer &) { return std::make_unique<Loader>(); }};

struct StateFixture : ::testing::Test {
    ProviderContainer container;
    // The container is new for each test, but the globals outlive it and have to be reset.
    void SetUp() override
    {
        g_created = 0;
        g_fetches = 0;
        g_fail = false;
    }
};

} // namespace

TEST_F(StateFixture, CreatedOnFirstWatchAndShared)
{
    EXPECT_FALSE(container.exists(counterProvider));
    auto a = container.watch(counterProvider);
    auto b = container.watch(counterProvider);
    EXPECT_EQ(g_created, 1);
    EXPECT_EQ(a.get(), b.get());
    a->increment();
    EXPECT_EQ(b->state(), 1);
    EXPECT_EQ(&ProviderContainer::current(), &container);
}

TEST_F(StateFixture, DisposedWhenTheLastWatcherGoesUnlessKeptAlive)
{
    {
        auto a = container.watch(counterProvider);
        auto kept = container.watch(keptCounterProvider);
        kept->increment();
        {
            // Going out of scope, this watch must not dispose of the state, since the outer one
            // still holds it.
            auto b = container.watch(counterProvider);
        }
        EXPECT_TRUE(container.exists(counterProvider));
    }
    EXPECT_FALSE(container.exists(counterProvider));
    EXPECT_TRUE(container.exists(keptCounterProvider));
    EXPECT_EQ(container.read(keptCounterProvider).state(), 1);
    auto again = container.watch(counterProvider);
    EXPECT_EQ(again->state(), 0);
    // Three constructions: the counter, the kept counter, and the counter again after its
    // disposal. The inner watch added none.
    EXPECT_EQ(g_created, 3);
}

// A read does not hold the state, but it stays until the event loop runs. The second read
// therefore still finds the 1 left by the first.
TEST_F(StateFixture, ReadWithoutWatchIsReleasedAtTheNextTurn)
{
    container.read(counterProvider).increment();
    EXPECT_EQ(container.read(counterProvider).state(), 1);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !container.exists(counterProvider); }));
}

TEST_F(StateFixture, FamiliesAreKeyedByValue)
{
    auto a = container.watch(namedFamily, QStringLiteral("north"));
    // Put together at run time, so the key is equal in value but does not share its characters
    // with the literal above.
    auto b = container.watch(namedFamily, QString::fromLatin1("nor") + QStringLiteral("th"));
    auto c = container.watch(namedFamily, QStringLiteral("south"));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(c->state(), QStringLiteral("south"));
    // Drops the only watch on "south", which goes at once, while "north" is still held twice.
    c.reset();
    EXPECT_FALSE(container.exists(namedFamily, QStringLiteral("south")));
    EXPECT_TRUE(container.exists(namedFamily, QStringLiteral("north")));
}

TEST_F(StateFixture, InvalidateRecreatesAndTellsWatchers)
{
    int notified = 0;
    auto w = container.watch(counterProvider, nullptr, [&] { ++notified; });
    w->increment();
    // Used for comparison alone: after invalidate() the old state may no longer be used through
    // it.
    ProviderState *before = w.get();
    container.invalidate(counterProvider);
    EXPECT_NE(w.get(), before);
    EXPECT_EQ(w->state(), 0);
    // One call for the increment and one for the replacement. The third, below, shows that the
    // same watch now follows the new state.
    EXPECT_EQ(notified, 2);
    w->increment();
    EXPECT_EQ(notified, 3);
}

TEST_F(StateFixture, OverrideReplacesTheFactory)
{
    container.overrideProvider(counterProvider, [](ProviderContainer &) {
        auto c = std::make_unique<Counter>();
        c->setState(41);
        return c;
    });
    EXPECT_EQ(container.read(counterProvider).state(), 41);
}

TEST_F(StateFixture, AFactoryThatThrowsLeavesNoBrokenState)
{
    bool fail = true;
    // Captures the flag by reference, so clearing it later lets the same factory succeed.
    container.overrideProvider(counterProvider, [&](ProviderContainer &) {
        if (fail)
            throw std::runtime_error("not implemented");
        return std::make_unique<Counter>();
    });
    EXPECT_THROW(container.read(counterProvider), std::runtime_error);
    // The failed attempt leaves no entry behind, so the next watch runs the factory again instead
    // of finding a half-made state.
    EXPECT_FALSE(container.exists(counterProvider));
    fail = false;
    auto w = container.watch(counterProvider);
    EXPECT_EQ(w->state(), 0);
}

TEST_F(StateFixture, NoCallbackAfterTheWatchingWidgetIsGone)
{
    int calls = 0;
    auto *widget = new QWidget;
    // Keeps the counter alive independently of the widget, so the second increment really changes
    // a state that could still notify.
    auto keep = container.watch(counterProvider);
    Watch<Counter> held = container.watch(counterProvider, widget, [&] { ++calls; });
    keep->increment();
    EXPECT_EQ(calls, 1);
    delete widget; // the handle outlives its receiver
    keep->increment();
    EXPECT_EQ(calls, 1);
    held.reset();
}

TEST_F(StateFixture, HandleOutlivingTheContainerIsHarmless)
{
    Watch<Counter> handle;
    {
        ProviderContainer inner;
        handle = inner.watch(counterProvider);
        EXPECT_TRUE(handle);
    }
    // The container's end empties the handle, so it tests false instead of pointing at a destroyed
    // state, and a later reset() has nothing to release.
    EXPECT_FALSE(handle);
    handle.reset();
}

TEST_F(StateFixture, AsyncValueLoadsKeepsPreviousWhileReloadingAndReportsErrors)
{
    auto w = container.watch(loaderProvider);
    EXPECT_TRUE(w->state().isLoading());
    EXPECT_FALSE(w->state().hasValue());
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !w->state().isLoading(); }));
    EXPECT_EQ(w->state().value(), 10);

    g_fail = true;
    w->reload();
    EXPECT_TRUE(w->state().isLoading());
    // The value of the first load stays readable during the reload and also after it fails, so an
    // error and an older value can stand side by side.
    EXPECT_EQ(w->state().value(), 10);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return !w->state().isLoading(); }));
    EXPECT_TRUE(w->state().hasError());
    EXPECT_EQ(w->state().errorText(), QStringLiteral("server said no"));
    EXPECT_EQ(w->state().value(), 10);
}

TEST_F(StateFixture, StaleAsyncResultIsDropped)
{
    auto w = container.watch(loaderProvider);
    w->reload(); // the first build is now stale
    // The first Data state must already come from the second build, with 20. A 10 would mean that
    // the overtaken build was let through.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return w->state().kind() == AsyncValue<int>::Kind::Data; }));
    EXPECT_EQ(w->state().value(), 20);
    // The condition is never true, so this simply runs the event loop for 20 ms and gives the
    // stale build time to do harm.
    TestUtils::waitUntil([] { return false; }, 20);
    EXPECT_EQ(w->state().value(), 20);
}

TEST_F(StateFixture, DisposedWhileLoadingDoesNotCrash)
{
    {
        auto w = container.watch(loaderProvider);
    }
    EXPECT_FALSE(container.exists(loaderProvider));
    // Long enough for the 2 ms timer of the abandoned build to fire with its state gone. The count
    // of 1 shows that nothing started a second load.
    TestUtils::waitUntil([] { return false; }, 30);
    EXPECT_EQ(g_fetches, 1);
}
