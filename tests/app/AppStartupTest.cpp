/*
 * Runs the real start-up against a support folder under the test home and checks what it leaves
 * behind: window, open boxes, log, locks and file modes. The fixture only prepares an AppStartup;
 * a test first arranges the disk (a stored address, a damaged box, a held lock), then awaits run()
 * or spawns launch(), then inspects. That order matters, since the boxes are opened and locked
 * during the run. Umask, the Zone reporter and the current box store are shared by the whole
 * process, so the tests put back what they change or drop the start-up that set it.
 */
#include "app/AppStartup.h"
#include "app/MyApp.h"
#include "core/CCommon.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "core/logging/AppLogger.h"
#include "core/session/UserSession.h"
#include "core/settings/GeneralSettingsModel.h"
#include "core/settings/SharedPreferences.h"
#include "data/AppBoxes.h"
#include "lib/boxstore/BoxFiles.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/files/PrivateFiles.h"
#include "lib/state/ProviderContainer.h"
#include "lib/ui/MessageDialog.h"
#include "lib/zone/Zone.h"

#include "TestUtils.h"

#include <QCoroTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct StartupFixture : ::testing::Test {
    QString supportDir = TestUtils::homeDir() + QStringLiteral("/support");
    ProviderContainer container;
    // Declared after the container it refers to, so it is destroyed first even without TearDown.
    std::unique_ptr<AppStartup> startup;

    void SetUp() override
    {
        QDir().mkpath(supportDir);
        startup = std::make_unique<AppStartup>(container, AppStartup::Options{supportDir});
    }
    void TearDown() override
    {
        // The start-up goes first, then the reporter is cleared, so an error in the next test does
        // not reach a reporter set during this one.
        startup.reset();
        Zone::setReporter({});
    }

    // Box files are named in lower case, so the box name is lowered before the path is built.
    QString lockPath(const QString &box) const { return BoxFiles::lockPath(supportDir, box.toLower()); }
    // Reads the whole file afresh on each call, so it can be polled while the app writes. A log
    // that cannot be opened gives an empty string.
    QString log() const
    {
        QFile file(supportDir + QLatin1Char('/') + AppLogger::FileName);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The first check guards the pointer used below it. A fatal failure here leaves this helper
    // only; the calling test goes on.
    void expectStarted()
    {
        ASSERT_NE(startup->window(), nullptr);
        EXPECT_TRUE(startup->window()->isVisible());
        EXPECT_EQ(startup->window()->windowTitle(), QStringLiteral("Tarnel"));
        for (const QString &box :
             {AppBoxes::generalSettings, AppBoxes::userAccessCache, AppBoxes::zizirOrderCache})
            EXPECT_TRUE(startup->boxStore()->isBoxOpen(box)) << qPrintable(box);
        EXPECT_TRUE(log().contains(QLatin1String("App started")));
        EXPECT_FALSE(UserSession::current().deviceFacts().deviceInfo.isEmpty());
        EXPECT_TRUE(container.exists(sharedPrefsProvider));
    }
    // Stores a server address as an earlier run would have.
    void storeAddress(const QString &address)
    {
        auto store = std::make_unique<BoxStore>(supportDir);
        AppBoxes::registerAdapters(*store);
        Box *box = TestUtils::await(store->openBox(AppBoxes::generalSettings));
        TestUtils::await(box->put(GeneralSettingsKeys::endpointIpAddress, address));
        // The box is closed before start-up opens it through a store of its own, so storeAddress
        // belongs before run().
        TestUtils::await(store->closeBox(AppBoxes::generalSettings));
    }
    // Needs the window, so it can be called only after a run that made one.
    BaseResult startupResult() const { return TestUtils::await(startup->window()->startupResult()); }
    // The message box a failed start-up shows.
    MessageDialog *failureBox() const { return TestUtils::waitForDialog(); }
};

struct ResultCase {
    const char *name;
    // Without a value nothing is written; an empty address is still written. The two cases reach
    // start-up by different paths.
    std::optional<QString> storedAddress;
    BaseResult expected;
};

void PrintTo(const ResultCase &c, std::ostream *os)
{
    *os << c.name;
}

// Suspends before it throws, so the error comes out of the event loop after Zone::spawn has
// returned, not out of the call itself.
QCoro::Task<> failLater()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1);
    co_await timer;
    throw std::runtime_error("late task failure");
}

} // namespace

TEST_F(StartupFixture, OpensTheBoxesAndTheLogThenShowsTheRootWindow)
{
    TestUtils::await(startup->run());
    expectStarted();
    EXPECT_EQ(AppLogger::filePath(), supportDir + QLatin1Char('/') + AppLogger::FileName);
}

// The window paints before the device facts are read; the splash's start-up result waits for them.
TEST_F(StartupFixture, ShowsTheWindowBeforeReadingTheDeviceFactsAndTheResultWaitsForThem)
{
    bool ran = false;
    // The lambda object dies at the end of this statement while its coroutine lives on, so
    // everything is passed as a parameter, which the coroutine keeps, and nothing is captured. The
    // references point at locals of the test, which waits below for both coroutines to end.
    Zone::spawn([](AppStartup &startup, bool &ran) -> QCoro::Task<> {
        co_await startup.run();
        ran = true;
    }(*startup, ran));
    ASSERT_TRUE(TestUtils::waitUntil([this] { return startup->window() && startup->window()->isVisible(); }));
    UserSession &session = container.read(userSessionProvider);
    EXPECT_TRUE(session.deviceFacts().deviceInfo.isEmpty());

    // Unset means the result has not come yet. Once set, it holds the facts as they were at that
    // moment, not as they are when the test looks.
    std::optional<QString> factsWhenResultCame;
    Zone::spawn([](MyApp *window, UserSession &session, std::optional<QString> &facts) -> QCoro::Task<> {
        co_await window->startupResult();
        facts = session.deviceFacts().deviceInfo;
    }(startup->window(), session, factsWhenResultCame));
    ASSERT_TRUE(TestUtils::waitUntil([&] { return ran && factsWhenResultCame; }));
    EXPECT_FALSE(factsWhenResultCame->isEmpty());
}

class StartupResultTest : public StartupFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(StartupResultTest, TellsWhetherAServerAddressIsStored)
{
    // Written before run(), as the result is computed from the box when the root window is made.
    if (GetParam().storedAddress)
        storeAddress(*GetParam().storedAddress);
    TestUtils::await(startup->run());
    EXPECT_EQ(startupResult(), GetParam().expected);
}

const BaseResult noEndpoint{0, QStringLiteral("NO_ENDPOINT"),
                            QStringLiteral("Endpoint address not configured.")};

// The generated names become part of the test names, which googletest allows only letters, digits
// and underscores in.
INSTANTIATE_TEST_SUITE_P(Cases, StartupResultTest,
                         ::testing::Values(ResultCase{"FirstRun", std::nullopt, noEndpoint},
                                           ResultCase{"EmptyAddress", QString(), noEndpoint},
                                           ResultCase{"StoredAddress", QStringLiteral("10.1.2.3:8443"),
                                                      BaseResult{1, QStringLiteral("OK"), QString()}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartupFixture, StartupResultIsComputedOnceForTheRun)
{
    TestUtils::await(startup->run());
    // Writes through the store that start-up left open, so a fresh computation now finds an
    // address.
    TestUtils::await(BoxStore::current()
                         .box(AppBoxes::generalSettings)
                         .put(GeneralSettingsKeys::endpointIpAddress, QStringLiteral("10.1.2.3:8443")));
    // The fresh computation gives 1 while the kept result stays at 0, which shows the two are
    // separate.
    EXPECT_EQ(MyApp::fetchData().Status, 1);
    // Every reader of the kept result still sees the one computed when the root window was made.
    EXPECT_EQ(startupResult(), noEndpoint);
    EXPECT_EQ(startupResult(), noEndpoint);
}

// A plain TEST without the fixture: no start-up has opened a store here, so computing the result
// throws and the await passes the error on.
TEST(StartupResultWithoutStore, ReachesItsReaderAsAnError)
{
    ProviderContainer container;
    MyApp app;
    EXPECT_ANY_THROW(TestUtils::await(app.startupResult()));
}

// What the box store repaired while opening happened before the log was open; it is written right after.
TEST_F(StartupFixture, BoxRepairBeforeTheLogIsWrittenOnceTheLogIsOpen)
{
    // The file has to be in place before the run, under the lower-case name the store looks for.
    QFile damaged(supportDir + QStringLiteral("/prefzizirordercache.box"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(40, '\x7f'));
    damaged.close();
    TestUtils::await(startup->run());
    expectStarted();
    const QString text = log();
    const qsizetype started = text.indexOf(QLatin1String("App started"));
    // The search starts at the "App started" entry, so a "[Zone]" line before it does not count. A
    // missing repair entry gives -1 and fails the last check.
    const qsizetype repair = text.indexOf(QLatin1String("[Zone]"), started);
    EXPECT_GE(started, 0);
    EXPECT_GT(repair, started) << qPrintable(text);
}

TEST_F(StartupFixture, LockFileLeftByADeadProcessDoesNotStopTheOpening)
{
    // Only the file is left and nobody holds a lock on it. Its mere existence must not count as a
    // running instance.
    QFile stale(lockPath(AppBoxes::generalSettings));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    TestUtils::await(startup->run());
    expectStarted();
}

// Running as root, permissions cannot make the lock file unwritable; a lock file that is a link into a
// missing folder fails the same way (path access) and is gone once deleted.
TEST_F(StartupFixture, PathAccessErrorRemovesTheUnheldLockAndOpensOnceMore)
{
    const QString lock = lockPath(AppBoxes::userAccessCache);
    ASSERT_TRUE(QFile::link(supportDir + QStringLiteral("/missing-folder/lock"), lock));
    TestUtils::await(startup->run());
    expectStarted();
    // isSymLink looks at the link itself, so it would still see one whose target is missing.
    EXPECT_FALSE(QFileInfo(lock).isSymLink());
}

// The first box, or the last one after the two others were opened.
class HeldLockTest : public StartupFixture, public ::testing::WithParamInterface<QString> {};

TEST_P(HeldLockTest, LockHeldByAnotherRunningProcessEndsStartUpWithAClearMessage)
{
    const QString lock = lockPath(GetParam());
    // The lock passes to flock's command, so the command must end with the case: cat ends when its input
    // closes, which the process object does when it goes (a sleep would outlive a killed flock, lock held).
    QProcess holder;
    // Takes an exclusive lock on the file and keeps it for as long as cat runs.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), lock, QStringLiteral("cat")});
    ASSERT_TRUE(holder.waitForStarted());
    // A started process may not have the lock yet; launching before it does would let start-up win
    // the race.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return BoxFileLock::isHeld(lock); }));

    // Spawned and not awaited, because the test has to go on to find the message box and click it.
    // launch() is used here since it turns the failure into that box.
    Zone::spawn(startup->launch());
    MessageDialog *box = failureBox();
    ASSERT_NE(box, nullptr);
    const QString message = box->findChild<QLabel *>(QStringLiteral("dialogMessage"))->text();
    EXPECT_EQ(message, QStringLiteral("Tarnel is already running."));
    EXPECT_EQ(startup->window(), nullptr);
    // The box failed before the log was open; it is written all the same, naming the box.
    EXPECT_TRUE(log().contains(QLatin1String("[Zone]")));
    EXPECT_TRUE(log().contains(QLatin1String("another running instance")));

    // Dismissing the message ends the process, which lets go of the boxes it had opened.
    QTimer::singleShot(0, [box] {
        // The click comes from a timer so that it lands inside exec() below. Quitting before the
        // loop runs has no effect, and exec() would then not return.
        QTest::mouseClick(box->findChild<QPushButton *>(QStringLiteral("startupFailureOkButton")),
                          Qt::LeftButton);
    });
    EXPECT_EQ(QApplication::exec(), 1);
    // The start-up object owns the store, so it must be gone before the locks are looked at.
    startup.reset();
    for (const QString &other :
         {AppBoxes::generalSettings, AppBoxes::userAccessCache, AppBoxes::zizirOrderCache})
        if (other != GetParam()) {
            EXPECT_FALSE(BoxFileLock::isHeld(lockPath(other))) << qPrintable(other);
        }
    // cat sees the end of its input and exits, flock follows, and the lock is released.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished());
    EXPECT_FALSE(BoxFileLock::isHeld(lock));
}

INSTANTIATE_TEST_SUITE_P(Boxes, HeldLockTest,
                         ::testing::Values(AppBoxes::generalSettings, AppBoxes::zizirOrderCache),
                         [](const auto &info) { return info.param.toStdString(); });

struct PrivacyCase {
    const char *name;
    mode_t umask;
    bool filesFromALooseRun; // else a first start
};

void PrintTo(const PrivacyCase &c, std::ostream *os)
{
    *os << c.name;
}

class StoredFilesPrivacyTest : public StartupFixture, public ::testing::WithParamInterface<PrivacyCase> {
protected:
    // QSettings itself is asked for the path, with the application's names, so the test looks at
    // the file Qt would use.
    QString iniPath = QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                                QCoreApplication::applicationName())
                          .fileName();
    QStringList folders() const { return {supportDir, QFileInfo(iniPath).path()}; }
    // Eight paths: the settings file, the log, and a data file and a lock for each of three boxes.
    QStringList files() const
    {
        QStringList paths{iniPath, supportDir + QLatin1Char('/') + AppLogger::FileName};
        for (const QString &box :
             {AppBoxes::generalSettings, AppBoxes::userAccessCache, AppBoxes::zizirOrderCache})
            paths << BoxFiles::dataPath(supportDir, box.toLower()) << lockPath(box);
        return paths;
    }
    // Keeps the nine read, write and execute bits only, so the results compare directly with 0700
    // and 0600.
    static std::filesystem::perms mode(const QString &path)
    {
        return std::filesystem::status(path.toStdString()).permissions() & std::filesystem::perms::all;
    }
    void TearDown() override
    {
        ::umask(umaskBefore);
        StartupFixture::TearDown();
    }
    // A member initialiser runs before SetUp, so the umask is already in force when the fixture
    // starts making folders. The call returns the former value, which TearDown restores for the
    // tests that follow.
    mode_t umaskBefore = ::umask(GetParam().umask);
};

// Whatever the umask, and over files an earlier run left open to everyone, the folders are the user's alone
// (0700) and so are the boxes, their locks, the log and the settings file (0600), also once rewritten.
TEST_P(StoredFilesPrivacyTest, FoldersAndFilesAreTheUsersAlone)
{
    using std::filesystem::perms;
    // SetUp has already made the support folder; it is removed so that start-up has to make it.
    QDir(supportDir).removeRecursively();
    QFile::remove(iniPath);
    if (GetParam().filesFromALooseRun) {
        storeAddress(QStringLiteral("10.1.2.3:8443"));
        QDir().mkpath(QFileInfo(iniPath).path());
        for (const QString &path : files()) {
            // Append creates a missing file and leaves the content of an existing one, so the box
            // just stored stays readable.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append)) << qPrintable(path);
            // Qt gives owner, user, group and other one hex digit each, so 0x6666 is mode 0666,
            // and 0x7777 below is 0777.
            ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions(0x6666)));
        }
        for (const QString &path : folders())
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions(0x7777)));
    }

    TestUtils::await(startup->run());
    expectStarted();
    // Makes the settings file be written again after start-up, so the checks cover a rewritten
    // file too.
    ASSERT_TRUE(TestUtils::await(container.read(sharedPrefsProvider).setString(QStringLiteral("k"), QStringLiteral("v"))));

    for (const QString &path : folders())
        EXPECT_EQ(mode(path), perms::owner_all) << qPrintable(path);
    for (const QString &path : files())
        EXPECT_EQ(mode(path), perms::owner_read | perms::owner_write) << qPrintable(path);
}

// The umask alone would give folders 0777 and files 0666 in the first case, 0755 and 0644 in the
// second. The third starts from files and folders that already have open modes.
INSTANTIATE_TEST_SUITE_P(
    Starts, StoredFilesPrivacyTest,
    ::testing::Values(PrivacyCase{"FirstStartUnderAnOpenUmask", 0, false},
                      PrivacyCase{"FirstStartUnderTheCommonUmask", 022, false},
                      PrivacyCase{"OverFilesOpenToEveryone", 0, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The entries of `folder` whose mode changed while `work` ran (a folder narrowed after it was made).
QStringList modesChangedIn(const QString &folder, const std::function<void()> &work)
{
    // Events queue up in the kernel while `work` runs and are read afterwards. Without IN_NONBLOCK
    // the read on the emptied queue would wait for ever; with it the read fails and ends the loop.
    const int watcher = inotify_init1(IN_NONBLOCK);
    // The watch covers the folder and its direct entries, not deeper ones, so the caller passes
    // the parent of what it wants to observe.
    inotify_add_watch(watcher, folder.toLocal8Bit().constData(), IN_ATTRIB);
    work();
    QStringList names;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watcher, buffer, sizeof buffer)) > 0;) {
        // One read can return several events of different lengths: each is a fixed header followed
        // by `len` bytes of padded name, and the step must add both.
        for (char *at = buffer; at < buffer + n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            // An event about the watched folder itself carries no name and is left out.
            if (event->len > 0)
                names << QString::fromLocal8Bit(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watcher);
    return names;
}

// Under an open umask the support folder and the picture cache's folders are the user's from the moment
// they are made, not made open and narrowed after.
TEST_F(StartupFixture, FoldersAreMadePrivateFromTheStart)
{
    // The destructor restores the umask on every way out, including a failed ASSERT.
    struct Umask {
        mode_t before = ::umask(0);
        ~Umask() { ::umask(before); }
    } open;
    QDir(supportDir).removeRecursively();
    const QStringList support = modesChangedIn(TestUtils::homeDir(), [this] { TestUtils::await(startup->run()); });
    expectStarted();
    // Only the support folder's name is looked for, as other entries of the home folder may change
    // for their own reasons.
    EXPECT_FALSE(support.contains(QFileInfo(supportDir).fileName())) << qPrintable(support.join(u' '));

    const QString pictures = TestUtils::homeDir() + QStringLiteral("/pictures");
    // Made before the watch starts, so only what the cache makes inside it can show up.
    ASSERT_TRUE(PrivateFiles::makeDir(pictures));
    const QStringList cache = modesChangedIn(pictures, [&] { NetworkImageCache made(pictures); });
    EXPECT_TRUE(cache.isEmpty()) << qPrintable(cache.join(u' '));
}

TEST_F(StartupFixture, ErrorsEscapingCallbacksAndTasksAreLoggedAndTheAppGoesOn)
{
    TestUtils::await(startup->run());
    // One error leaves a plain callback and the other a coroutine; both have to end up in the log.
    QTimer::singleShot(0, Zone::wrap([] { throw std::runtime_error("late callback failure"); }));
    Zone::spawn(failLater());
    ASSERT_TRUE(TestUtils::waitUntil([&] {
        return log().contains(QLatin1String("late callback failure")) &&
               log().contains(QLatin1String("late task failure"));
    }));
    EXPECT_TRUE(log().contains(QLatin1String("[Zone]")));
    bool later = false;
    // A timer set after both errors still fires only if the event loop survived them.
    QTimer::singleShot(0, [&] { later = true; });
    EXPECT_TRUE(TestUtils::waitUntil([&] { return later; }));
    EXPECT_TRUE(startup->window()->isVisible());
}
