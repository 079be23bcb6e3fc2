/*
 * Exercises the background picture from picking to display, driving the real notifier against real
 * files and preferences. Most tests read the notifier from the fixture's container, await one of
 * its coroutines on a picker that answers at once, and then compare the notifier's state, the
 * copied file and the stored keys, which have to agree. A restart is imitated by reading the
 * provider through a second container, which has only the stored values to go by. The tests for
 * failed writes swap in a store that cannot be written, and expect the earlier state to survive
 * whole.
 */
#include "core/settings/SharedPreferences.h"
#include "core/theme/BackgroundImageNotifier.h"

#include "TestUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The keys are spelled out here, so renaming one in the notifier fails these tests instead of
// silently losing choices already stored.
const QString kPathKey = QStringLiteral("prefBgImagePath");
const QString kUseOriginalKey = QStringLiteral("prefBgUseOriginal");
const QString kStoreFailed = QStringLiteral("Could not save the background choice.");

class BackgroundImageTest : public ::testing::Test {
protected:
    // A picture the user could pick, in a folder of its own.
    QString makePicture(const char *format, QRgb colour)
    {
        // The name depends on the format alone, so a second call with "png" overwrites
        // pictures/picked.png from the first.
        const QString path =
            TestUtils::homeDir() + QStringLiteral("/pictures/picked.") + QLatin1String(format);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        // A failed save is recorded but does not stop the test: the ASSERT macros return without a
        // value, which a function returning QString cannot do.
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // Stands in for the file dialog; std::nullopt means the user cancelled. The captured path
    // lives in the closure and not in the coroutine's frame, which holds here because nothing
    // suspends before co_return.
    static BackgroundImageNotifier::ImagePicker picking(std::optional<QString> path)
    {
        return [path]() -> QCoro::Task<std::optional<QString>> { co_return path; };
    }

    // A file that cannot be opened reads as empty, so two missing files compare equal. Where that
    // could hide a failure, the test must also check that the bytes are not empty.
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Gives the state a new start of the client would load. The local container is separate from
    // the fixture's, so nothing the running notifier holds in memory can leak into the answer.
    static BgImageState loadedAtStart()
    {
        ProviderContainer container;
        return container.read(backgroundImageProvider).state();
    }

    // Call this before the first read of backgroundImageProvider, so that the notifier is built on
    // the store that refuses writes.
    SharedPreferences &useUnwritablePreferences()
    {
        container.overrideProvider(sharedPrefsProvider,
                                   [](ProviderContainer &) { return TestUtils::unwritablePreferences(); });
        return container.read(sharedPrefsProvider);
    }

    // Each test gets its own fixture object and with it a new container, so no notifier is carried
    // from one test to the next.
    ProviderContainer container;
};

TEST_F(BackgroundImageTest, EmptyPreferencesShowTheBuiltInPicture)
{
    const BgImageState state = container.read(backgroundImageProvider).state();
    EXPECT_FALSE(state.path);
    EXPECT_TRUE(state.useOriginal);
    EXPECT_EQ(BackgroundImageNotifier::pictureFor(state), BackgroundImageNotifier::builtInImage());
    EXPECT_TRUE(QFile::exists(BackgroundImageNotifier::builtInImage()));
}

TEST_F(BackgroundImageTest, PickedPngIsCopiedUnchangedAsBgCustomJpgAndShown)
{
    const QString picked = makePicture("png", 0xFF336699);
    auto &bg = container.read(backgroundImageProvider);
    TestUtils::await(bg.pickAndSave(picking(picked)));

    const QString copy = BackgroundImageNotifier::customImagePath();
    EXPECT_TRUE(copy.endsWith(QStringLiteral("/bg_custom.jpg")));
    // Equal bytes show that the picture is not encoded again: the copy holds PNG data under a .jpg
    // name, so whoever opens it must go by the content and not by the suffix.
    EXPECT_EQ(bytesOf(copy), bytesOf(picked));
    EXPECT_EQ(bg.state(), (BgImageState{copy, false}));
    EXPECT_EQ(BackgroundImageNotifier::pictureFor(bg.state()), copy);

    // Looks at the store through an object of its own, apart from the one the notifier writes
    // with.
    SharedPreferences prefs;
    EXPECT_EQ(prefs.getString(kPathKey), copy);
    EXPECT_EQ(prefs.getBool(kUseOriginalKey), false);
    EXPECT_EQ(loadedAtStart(), (BgImageState{copy, false}));
}

// Whatever the umask, the copy is the user's alone (0600), as is the documents folder when the client
// makes it; a folder the user already keeps stays as the user keeps it. A copy an earlier version left
// open is narrowed when it is next loaded.
TEST_F(BackgroundImageTest, TheCopyIsTheUsersAloneWhateverTheUmask)
{
    constexpr QFileDevice::Permissions ownerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    constexpr QFileDevice::Permissions ownerDir = ownerFile | QFileDevice::ExeOwner;
    // A file of mode 0600 that we own is reported as 0x6600; clearing the 0x0700 bits leaves
    // 0x6000, which equals ownerFile.
    const auto mode = [](const QString &path) {
        // Qt reports the user's bits beside the owner's; the owner's, group's and others' are what count.
        return QFile::permissions(path) & ~QFileDevice::Permissions(0x0700);
    };
    // With a umask of 0 the system strips no bits, so narrow permissions can only come from the
    // notifier. The umask belongs to the whole process, and the destructor puts it back even when
    // an ASSERT leaves the test early.
    const struct OpenUmask {
        mode_t before = ::umask(0);
        ~OpenUmask() { ::umask(before); }
    } openUmask;
    const QString copy = BackgroundImageNotifier::customImagePath();
    const QString documents = QFileInfo(copy).path();

    // With the folder gone, the pick has to create it, which is the case where its mode is the
    // client's to choose.
    ASSERT_TRUE(QDir(documents).removeRecursively());
    TestUtils::await(
        container.read(backgroundImageProvider).pickAndSave(picking(makePicture("png", 0xFF336699))));
    EXPECT_EQ(mode(copy), ownerFile);
    EXPECT_EQ(mode(documents), ownerDir);

    // This is 0750, unlike the 0700 the client gives a folder it makes, so a reset of the folder's
    // mode would show.
    const QFileDevice::Permissions usersOwn = ownerDir | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    ASSERT_TRUE(QFile::setPermissions(documents, usersOwn));
    // Removing the copy makes the next pick create a file, so its mode cannot be inherited from
    // the first one.
    ASSERT_TRUE(QFile::remove(copy));
    TestUtils::await(
        container.read(backgroundImageProvider).pickAndSave(picking(makePicture("jpg", 0xFF112233))));
    EXPECT_EQ(mode(copy), ownerFile);
    EXPECT_EQ(mode(documents), usersOwn);

    // 0x6666 is read and write for everyone, 0666 on disk; loading alone, without a new pick, must
    // bring it back to 0600.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::Permissions(0x6666)));
    EXPECT_EQ(loadedAtStart(), (BgImageState{copy, false}));
    EXPECT_EQ(mode(copy), ownerFile);
}

TEST_F(BackgroundImageTest, CancelledPickChangesNothing)
{
    auto &bg = container.read(backgroundImageProvider);
    int changes = 0;
    auto watch = container.watch(backgroundImageProvider, nullptr, [&] { ++changes; });
    TestUtils::await(bg.pickAndSave(picking(std::nullopt)));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(QFile::exists(BackgroundImageNotifier::customImagePath()));
    EXPECT_FALSE(SharedPreferences().containsKey(kPathKey));
}

TEST_F(BackgroundImageTest, FailedCopyKeepsStateAndEarlierCopy)
{
    auto &bg = container.read(backgroundImageProvider);
    TestUtils::await(bg.pickAndSave(picking(makePicture("png", 0xFF112233))));
    const QByteArray earlier = bytesOf(BackgroundImageNotifier::customImagePath());

    // The picked file does not exist, so the copy fails at its source, and the earlier copy must
    // not have been removed or truncated by then.
    EXPECT_EQ(TestUtils::await(bg.pickAndSave(picking(TestUtils::homeDir() + QStringLiteral("/gone.png")))),
              QStringLiteral("Could not copy the picture."));
    EXPECT_EQ(bytesOf(BackgroundImageNotifier::customImagePath()), earlier);
    EXPECT_EQ(bg.state(), (BgImageState{BackgroundImageNotifier::customImagePath(), false}));
}

TEST_F(BackgroundImageTest, ChangeThatCannotBeStoredIsReturnedAndLeavesTheEarlierChoice)
{
    // The earlier choice, a custom copy on show, is stored; then the store's folder becomes a file, so no
    // later write can land.
    const QString folder = TestUtils::homeDir() + QStringLiteral("/prefs-folder");
    QDir().mkpath(folder);
    SharedPreferences prefs(folder + QStringLiteral("/prefs.ini"));
    const QString copy = BackgroundImageNotifier::customImagePath();
    // QFile::copy neither creates folders nor overwrites, so this needs the documents folder to be
    // there already and to hold no copy yet.
    ASSERT_TRUE(QFile::copy(makePicture("png", 0xFF0F0F0F), copy));
    ASSERT_TRUE(TestUtils::await(prefs.setString(kPathKey, copy)));
    ASSERT_TRUE(TestUtils::await(prefs.setBool(kUseOriginalKey, false)));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // Opening for writing creates a plain file under the folder's name, so the folder cannot be
    // made again either.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Built directly and not through the container, so that it uses this store. The file behind
    // prefs is already gone, so the state asserted next comes from the values prefs still holds in
    // memory.
    BackgroundImageNotifier bg(prefs);
    ASSERT_EQ(bg.state(), (BgImageState{copy, false}));
    const QByteArray earlierBytes = bytesOf(copy);
    int changes = 0;
    QObject::connect(&bg, &ProviderState::changed, [&] { ++changes; });

    // The changes are wrapped in functions so that each starts only when the loop reaches it, not
    // while the table is built.
    const struct {
        const char *change;
        std::function<QCoro::Task<BackgroundImageNotifier::Failure>()> run;
    } cases[] = {
        {"pick a new picture", [&] { return bg.pickAndSave(picking(makePicture("png", 0xFFABCDEF))); }},
        {"show the built-in picture", [&] { return bg.setActive(true); }},
        {"remove the custom picture", [&] { return bg.removeCustomImage(); }},
    };
    // Nothing is reset between the cases: each must leave state, store and copy untouched, or the
    // next one starts wrong and fails too.
    for (const auto &c : cases) {
        EXPECT_EQ(TestUtils::await(c.run()), kStoreFailed) << c.change;
        EXPECT_EQ(bg.state(), (BgImageState{copy, false})) << c.change;
        EXPECT_EQ(prefs.getString(kPathKey), copy) << c.change;
        EXPECT_EQ(prefs.getBool(kUseOriginalKey), false) << c.change;
        EXPECT_EQ(bytesOf(copy), earlierBytes) << c.change;
        EXPECT_FALSE(QFile::exists(copy + QStringLiteral(".part"))) << c.change;
    }
    // Catches a change that is announced and then taken back, which the comparisons of the final
    // state would miss.
    EXPECT_EQ(changes, 0);
}

TEST_F(BackgroundImageTest, FirstPickThatCannotBeStoredLeavesNoCopy)
{
    useUnwritablePreferences();
    auto &bg = container.read(backgroundImageProvider);
    EXPECT_EQ(TestUtils::await(bg.pickAndSave(picking(makePicture("jpg", 0xFF445566)))), kStoreFailed);
    EXPECT_EQ(bg.state(), (BgImageState{std::nullopt, true}));
    // Listing the whole folder also catches leftovers under other names, such as a partial copy.
    EXPECT_EQ(QDir(QFileInfo(BackgroundImageNotifier::customImagePath()).path()).entryList(QDir::Files),
              QStringList());
}

TEST_F(BackgroundImageTest, PickingTheCurrentCopyAgainKeepsIt)
{
    auto &bg = container.read(backgroundImageProvider);
    TestUtils::await(bg.pickAndSave(picking(makePicture("jpg", 0xFF445566))));
    const QString copy = BackgroundImageNotifier::customImagePath();
    const QByteArray bytes = bytesOf(copy);
    // Source and destination are the same file here; clearing the destination before reading the
    // source would destroy the picture.
    TestUtils::await(bg.pickAndSave(picking(copy)));
    EXPECT_EQ(bytesOf(copy), bytes);
    EXPECT_FALSE(bytes.isEmpty());
}

TEST_F(BackgroundImageTest, SetActiveSwitchesBetweenBuiltInAndCopyKeepingThePath)
{
    auto &bg = container.read(backgroundImageProvider);
    TestUtils::await(bg.pickAndSave(picking(makePicture("png", 0xFF998877))));
    const QString copy = BackgroundImageNotifier::customImagePath();

    // True selects the built-in picture and false the custom copy. The path and the file both
    // stay, so switching back needs no new pick.
    TestUtils::await(bg.setActive(true));
    EXPECT_EQ(bg.state(), (BgImageState{copy, true}));
    EXPECT_EQ(BackgroundImageNotifier::pictureFor(bg.state()), BackgroundImageNotifier::builtInImage());
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(SharedPreferences().getBool(kUseOriginalKey), true);

    TestUtils::await(bg.setActive(false));
    EXPECT_EQ(BackgroundImageNotifier::pictureFor(bg.state()), copy);
}

TEST_F(BackgroundImageTest, RemoveForgetsBothKeysAndDeletesTheCopy)
{
    auto &bg = container.read(backgroundImageProvider);
    TestUtils::await(bg.pickAndSave(picking(makePicture("png", 0xFF010203))));
    TestUtils::await(bg.removeCustomImage());

    EXPECT_EQ(bg.state(), (BgImageState{std::nullopt, true}));
    EXPECT_FALSE(QFile::exists(BackgroundImageNotifier::customImagePath()));
    SharedPreferences prefs;
    // The keys must be absent, not merely hold default values, so that the next start finds the
    // same as empty preferences.
    EXPECT_FALSE(prefs.containsKey(kPathKey));
    EXPECT_FALSE(prefs.containsKey(kUseOriginalKey));
    EXPECT_EQ(loadedAtStart(), (BgImageState{std::nullopt, true}));
}

TEST_F(BackgroundImageTest, StoredPathWhoseFileIsGoneIsDroppedAtLoad)
{
    {
        SharedPreferences prefs;
        TestUtils::await(
            prefs.setString(kPathKey, TestUtils::homeDir() + QStringLiteral("/Documents/bg_custom.jpg")));
        TestUtils::await(prefs.setBool(kUseOriginalKey, false));
    }
    const BgImageState state = container.read(backgroundImageProvider).state();
    EXPECT_FALSE(state.path);
    // Only the path is dropped; the stored false stays as it was. The built-in picture is shown
    // because there is no path, not because of this flag.
    EXPECT_FALSE(state.useOriginal);
    EXPECT_EQ(BackgroundImageNotifier::pictureFor(state), BackgroundImageNotifier::builtInImage());
    // The key may be removed from the store after the state is already available, so the test
    // polls, with a new SharedPreferences object each time.
    ASSERT_TRUE(TestUtils::waitUntil([] { return !SharedPreferences().containsKey(kPathKey); }));
    EXPECT_EQ(SharedPreferences().getBool(kUseOriginalKey), false);
}

TEST_F(BackgroundImageTest, PictureIsDecodedOnceAtTheSizeShown)
{
    const QString path = TestUtils::homeDir() + QStringLiteral("/wide.jpg");
    QImage wide(2000, 1000, QImage::Format_RGB32);
    wide.fill(0xFF336699);
    ASSERT_TRUE(wide.save(path));
    auto &bg = container.read(backgroundImageProvider);
    auto cover = [&](QSize size) { return TestUtils::await(bg.coverPicture(path, size)); };

    // Halved twice: a third time, 250 wide, would not cover 300.
    const QImage first = cover(QSize(300, 200));
    // 2000x1000 is halved to 1000x500 and then to 500x250, which still covers 300x200.
    EXPECT_EQ(first.size(), QSize(500, 250));
    // Images that share the same data have the same cacheKey and a separate decode gets a new one,
    // so equal keys show that the file was not decoded again.
    EXPECT_EQ(cover(QSize(200, 100)).cacheKey(), first.cacheKey()) << "a smaller box";
    EXPECT_EQ(cover(QSize(500, 250)).cacheKey(), first.cacheKey()) << "still covered";
    EXPECT_EQ(cover(QSize(600, 200)).size(), QSize(1000, 500)) << "a larger box";
    EXPECT_EQ(cover(QSize(4000, 4000)).size(), QSize(2000, 1000)) << "never enlarged";

    // Asked for again because the larger boxes may have replaced the first image.
    const QImage before = cover(QSize(300, 200));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The content stays the same, so the modification time alone must cause the new decode. Five
    // seconds ahead is a clear difference even on a file system with coarse timestamps.
    file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_NE(cover(QSize(300, 200)).cacheKey(), before.cacheKey()) << "a newer file";
}

TEST_F(BackgroundImageTest, CopyThatDisappearsWhileRunningShowsTheBuiltInPicture)
{
    auto &bg = container.read(backgroundImageProvider);
    TestUtils::await(bg.pickAndSave(picking(makePicture("png", 0xFF0A0B0C))));
    QFile::remove(BackgroundImageNotifier::customImagePath());
    // The state is not corrected when the file vanishes; pictureFor finds it missing when asked
    // and falls back.
    EXPECT_EQ(bg.state().path, BackgroundImageNotifier::customImagePath());
    EXPECT_EQ(BackgroundImageNotifier::pictureFor(bg.state()), BackgroundImageNotifier::builtInImage());
}

} // namespace
