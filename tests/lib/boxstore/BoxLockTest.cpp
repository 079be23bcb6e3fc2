#include "BoxTestSupport.h"

#include <QFileInfo>
#include <QProcess>

#include <optional>

namespace {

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

// The safe opening never deletes the lock file of a box that a live process holds; once that process is
// gone, a lock file it left behind that cannot even be opened is deleted and the opening retried. Neither
// half leans on file permissions, so both bind root as well.
TEST_F(BoxLockTest, PathAccessRetryDeletesOnlyAStaleLockFile)
{
    QProcess holder;
    holder.start(QStringLiteral(BOX_LOCK_PROBE), QStringList{dir, settingsBox, QStringLiteral("hold")});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readAllStandardOutput().trimmed(), QByteArray("held"));

    const auto error = safeOpenError(*store);
    ASSERT_TRUE(error) << "opened a held box";
    EXPECT_EQ(error->kind(), BoxError::Kind::LockHeld);
    EXPECT_TRUE(store->isLockHeld(settingsBox)) << "the holder's lock file was deleted";
    EXPECT_FALSE(store->isBoxOpen(settingsBox));

    holder.closeWriteChannel(); // it ends without closing the box
    ASSERT_TRUE(holder.waitForFinished(20000));
    ASSERT_EQ(holder.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(lockPath()));
    EXPECT_FALSE(store->isLockHeld(settingsBox));

    // A link into a folder that is gone: no process can open it, root included.
    ASSERT_TRUE(QFile::remove(lockPath()));
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/gone/box.lock"), lockPath()));
    try {
        TestUtils::await(store->openBox(settingsBox));
        ADD_FAILURE() << "opened through an unusable lock file";
    } catch (const BoxError &e) {
        EXPECT_EQ(e.kind(), BoxError::Kind::PathAccess);
    }
    EXPECT_FALSE(safeOpenError(*store));
    EXPECT_FALSE(QFileInfo(lockPath()).isSymLink());
    EXPECT_TRUE(store->isLockHeld(settingsBox));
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
