#include "BoxTestSupport.h"

#include <QProcess>

#include <optional>

#include <unistd.h>

namespace {

const QString settingsBox = QStringLiteral("PrefGeneralSettings");

class BoxLockTest : public BoxStoreFixture {
protected:
    int probe(const QStringList &extra = {})
    {
        QProcess p;
        p.start(QStringLiteral(BOX_LOCK_PROBE), QStringList{dir, settingsBox} + extra);
        EXPECT_TRUE(p.waitForFinished(20000));
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString lockPath() const { return BoxFiles::lockPath(dir, settingsBox.toLower()); }
    static bool runningAsRoot() { return ::geteuid() == 0; }
    // What the safe opening of the settings box in `s` fails with; nothing when it opens.
    static std::optional<BoxError> safeOpenError(BoxStore &s)
    {
        try {
            TestUtils::await(s.openBoxSafe(settingsBox));
            return std::nullopt;
        } catch (const BoxError &e) {
            return e;
        }
    }
};

TEST_F(BoxLockTest, AnotherProcessCannotOpenAHeldBox)
{
    open(settingsBox);
    EXPECT_TRUE(store->isLockHeld(settingsBox));
    EXPECT_EQ(probe(), 2);

    TestUtils::await(store->closeBox(settingsBox));
    EXPECT_FALSE(QFile::exists(lockPath()));
    EXPECT_FALSE(store->isLockHeld(settingsBox));
    EXPECT_EQ(probe(), 0);
}

TEST_F(BoxLockTest, ALockFileLeftByAProcessThatDiedDoesNotBlock)
{
    EXPECT_EQ(probe({QStringLiteral("crash")}), 0);
    EXPECT_TRUE(QFile::exists(lockPath()));
    EXPECT_FALSE(store->isLockHeld(settingsBox));
    EXPECT_NO_THROW(open(settingsBox));
}

TEST_F(BoxLockTest, SafeOpeningOfABoxHeldByALiveInstanceSaysTheAppIsRunning)
{
    open(settingsBox);
    auto second = makeStore();
    const auto error = safeOpenError(*second);
    ASSERT_TRUE(error) << "opened a held box";
    EXPECT_EQ(error->kind(), BoxError::Kind::LockHeld);
    EXPECT_TRUE(store->isLockHeld(settingsBox));
}

// A lock file this process may not write to: the path-access retry must not delete it while its owner
// lives, and deletes it when the owner is gone.
TEST_F(BoxLockTest, PathAccessRetryDeletesOnlyAStaleLockFile)
{
    if (runningAsRoot())
        GTEST_SKIP() << "file permissions do not bind root";
    open(settingsBox);
    QFile::setPermissions(lockPath(), QFileDevice::ReadOwner);
    auto second = makeStore();
    const auto error = safeOpenError(*second);
    ASSERT_TRUE(error) << "opened a held box";
    EXPECT_EQ(error->kind(), BoxError::Kind::LockHeld);
    EXPECT_TRUE(QString::fromUtf8(error->what()).contains(QLatin1String("already running")));
    EXPECT_TRUE(QFile::exists(lockPath()));

    store.reset(); // the owner goes, its lock file stays behind unwritable
    EXPECT_EQ(probe({QStringLiteral("crash")}), 0);
    QFile::setPermissions(lockPath(), QFileDevice::ReadOwner);
    EXPECT_THROW(TestUtils::await(second->openBox(settingsBox)), BoxError);
    EXPECT_NO_THROW(TestUtils::await(second->openBoxSafe(settingsBox)));
}

TEST_F(BoxLockTest, PathAccessFailingTwiceIsReported)
{
    QDir().mkpath(lockPath()); // a directory where the lock file belongs
    const auto error = safeOpenError(*store);
    ASSERT_TRUE(error) << "opened without a lock";
    EXPECT_EQ(error->kind(), BoxError::Kind::PathAccess);
    EXPECT_FALSE(store->isBoxOpen(settingsBox));
}

} // namespace
