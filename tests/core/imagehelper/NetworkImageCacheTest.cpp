// The run's picture cache against the stand-in's GET /images/<name>: what reaches the server, what comes
// from the disk copy, and what eviction forgets.

#include "core/imagehelper/NetworkImageCache.h"
#include "ClientFixture.h"
#include "TestUtils.h"
#include "core/imagehelper/PhotoGalleryModel.h"

#include <QBuffer>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

using TestUtils::waitUntil;
using Status = NetworkImageCache::Status;

// Qt reports the user's bits beside the owner's; the owner's, group's and others' are what count.
constexpr QFileDevice::Permissions ownerAndUser =
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

namespace {

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage solid(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class ImageCache : public ClientFixture {
protected:
    ImageCache()
    {
        sim.data().storeImage(QStringLiteral("pump.png"), png(solid({40, 30}, Qt::red)));
        url = sim.imageUrl(QStringLiteral("pump.png"));
    }

    // GETs of that picture the stand-in has received.
    int downloadsOf(const QString &pictureUrl) const
    {
        const QByteArray path = QUrl(pictureUrl).path(QUrl::FullyEncoded).toUtf8();
        return int(std::count_if(sim.requests().cbegin(), sim.requests().cend(),
                                 [&](const HttpRequest &r) { return r.method == "GET" && r.path == path; }));
    }
    // Fetches until the picture is in memory; the image, or a null one when the load failed.
    QImage load(NetworkImageCache &cache, const QString &pictureUrl)
    {
        QSignalSpy failed(&cache, &NetworkImageCache::failed);
        NetworkImageCache::Lookup lookup = cache.fetch(pictureUrl);
        const bool ended = waitUntil([&] {
            if (!failed.isEmpty())
                return true;
            lookup = cache.fetch(pictureUrl);
            return lookup.status == Status::Ready;
        });
        EXPECT_TRUE(ended) << qPrintable(pictureUrl);
        return lookup.image;
    }

    QTemporaryDir disk;
    NetworkImageCache cache{disk.path()};
    QString url;
};

TEST_F(ImageCache, SecondLoadDoesNotReachTheServerInThisRunNorTheNext)
{
    EXPECT_EQ(cache.fetch(url).status, Status::Loading);
    const QImage first = load(cache, url);
    EXPECT_EQ(first.size(), QSize(40, 30));
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(downloadsOf(url), 1);

    EXPECT_EQ(cache.fetch(url).status, Status::Ready);
    // A new run on the same disk cache takes the downloaded copy.
    NetworkImageCache nextRun(disk.path());
    EXPECT_EQ(nextRun.fetch(url).status, Status::Loading);
    EXPECT_EQ(load(nextRun, url).size(), QSize(40, 30));
    EXPECT_EQ(downloadsOf(url), 1);
}

TEST_F(ImageCache, EvictionForgetsWhatItNames)
{
    load(cache, url);
    // Memory only: the disk copy serves the next load.
    cache.evictFromMemory(url);
    EXPECT_EQ(cache.fetch(url).status, Status::Loading);
    load(cache, url);
    EXPECT_EQ(downloadsOf(url), 1);

    // Both: downloaded anew, and the new picture is the one shown.
    sim.data().storeImage(QStringLiteral("pump.png"), png(solid({40, 30}, Qt::blue)));
    cache.evict(url);
    EXPECT_EQ(cache.fetch(url).status, Status::Loading);
    EXPECT_EQ(load(cache, url).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(downloadsOf(url), 2);

    EXPECT_TRUE(cache.evictFromDisk(url));
    EXPECT_FALSE(cache.evictFromDisk(url));
    // The memory copy stays until it is evicted too.
    EXPECT_EQ(cache.fetch(url).status, Status::Ready);
}

// Another local user must not read or plant pictures: whatever the umask, and over a folder an earlier
// run left open, the cache's folders are 0700 (with any parent it adds) and its files 0600.
TEST_F(ImageCache, ItsFoldersAndFilesAreTheUsersAloneWhateverTheUmask)
{
    const struct OpenUmask {
        mode_t before = ::umask(0);
        ~OpenUmask() { ::umask(before); }
    } openUmask;
    const QString loose = disk.path() + QStringLiteral("/loose");
    ASSERT_TRUE(QDir().mkpath(loose + QStringLiteral("/data8")));
    ASSERT_TRUE(QFile::setPermissions(loose, QFileDevice::Permissions(0x7777)));
    for (const QString &dir : {disk.path() + QStringLiteral("/added/images"), loose}) {
        SCOPED_TRACE(dir.toStdString());
        {
            NetworkImageCache run(dir);
            load(run, url);
        }
        QStringList folders{dir};
        QStringList files;
        for (QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            (it.nextFileInfo().isDir() ? folders : files).append(it.filePath());
        if (dir != loose)
            folders.append(QFileInfo(dir).path());
        EXPECT_GT(folders.size(), 2);
        EXPECT_FALSE(files.isEmpty());
        for (const QString &folder : folders)
            EXPECT_EQ(QFile::permissions(folder) & ~ownerAndUser, QFileDevice::Permissions(0x7000))
                << qPrintable(folder);
        for (const QString &file : files)
            EXPECT_EQ(QFile::permissions(file) & ~ownerAndUser, QFileDevice::Permissions(0x6000))
                << qPrintable(file);
    }
}

TEST_F(ImageCache, ViewsAskingAtOnceShareOneDownload)
{
    QSignalSpy loaded(&cache, &NetworkImageCache::loaded);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cache.fetch(url).status, Status::Loading);
    ASSERT_TRUE(waitUntil([&] { return !loaded.isEmpty(); }));
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0][0].toString(), url);
    EXPECT_EQ(downloadsOf(url), 1);
}

TEST_F(ImageCache, FailuresAreToldAndNotRemembered)
{
    const QString missing = sim.imageUrl(QStringLiteral("missing.jpg"));
    QSignalSpy failed(&cache, &NetworkImageCache::failed);
    EXPECT_TRUE(load(cache, missing).isNull());
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toString(), missing);
    EXPECT_EQ(cache.fetch(missing).status, Status::Loading); // tried again
    ASSERT_TRUE(waitUntil([&] { return failed.size() == 2; }));
    EXPECT_EQ(downloadsOf(missing), 2);

    // Bytes that are no picture fail too.
    sim.data().storeImage(QStringLiteral("notes.png"), "not a picture");
    EXPECT_TRUE(load(cache, sim.imageUrl(QStringLiteral("notes.png"))).isNull());
    EXPECT_EQ(failed.size(), 3);

    // No host: failed at once, nothing sent.
    const int sent = int(sim.requests().size());
    for (const QString &bad :
         {QString(), QStringLiteral("not a url"), QStringLiteral("http:///Images/x.jpg")})
        EXPECT_EQ(cache.fetch(bad).status, Status::Failed) << qPrintable(bad);
    EXPECT_EQ(sim.requests().size(), sent);
}

TEST_F(ImageCache, LargePicturesAreDecodedDownToTheLargestSide)
{
    // Noise does not compress, so the download is large enough to be decoded on a worker.
    QImage big(2100, 1050, QImage::Format_RGB32);
    auto *random = QRandomGenerator::global();
    for (int y = 0; y < big.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x)
            line[x] = random->generate() | 0xff000000;
    }
    sim.data().storeImage(QStringLiteral("wall.png"), png(big));
    EXPECT_EQ(load(cache, sim.imageUrl(QStringLiteral("wall.png"))).size(), QSize(2048, 1024));
}

TEST_F(ImageCache, AnEvictedDownloadUnderWayIsNotKept)
{
    QSignalSpy loaded(&cache, &NetworkImageCache::loaded);
    cache.fetch(url);
    cache.evictFromMemory(url);
    sim.data().storeImage(QStringLiteral("pump.png"), png(solid({40, 30}, Qt::green)));
    cache.evictFromDisk(url);
    // The first download is dropped (whether or not it reached the server); the second fetch starts its
    // own, and only its picture is kept.
    EXPECT_EQ(cache.fetch(url).status, Status::Loading);
    ASSERT_TRUE(waitUntil([&] { return cache.fetch(url).status == Status::Ready; }));
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(cache.fetch(url).image.pixelColor(0, 0), QColor(Qt::green));
    cache.evictFromMemory(url);
    EXPECT_EQ(load(cache, url).pixelColor(0, 0), QColor(Qt::green)) << "the disk keeps the new picture";
}

class GalleryModel : public ImageCache {};

TEST_F(GalleryModel, NoPicturesShowsTheServersPlaceholderAlone)
{
    PhotoGalleryModel model({}, QStringLiteral("10.0.0.5:8443"), cache);
    EXPECT_EQ(model.urls(), QStringList{QStringLiteral("http://10.0.0.5:8443/Images/noimageavailable.jpg")});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.showsNavigation());
    EXPECT_EQ(model.counterText(), QStringLiteral("1 / 1"));
}

TEST_F(GalleryModel, CurrentPictureMovesTheCounterAndTheMark)
{
    PhotoGalleryModel model({url, QString(), url}, QStringLiteral("host"), cache);
    QSignalSpy changed(&model, &PhotoGalleryModel::currentIndexChanged);
    EXPECT_TRUE(model.showsNavigation());
    EXPECT_EQ(model.counterText(), QStringLiteral("1 / 3"));
    model.setCurrentIndex(2);
    model.setCurrentIndex(2);
    model.setCurrentIndex(3);
    model.setCurrentIndex(-1);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model.counterText(), QStringLiteral("3 / 3"));
    EXPECT_FALSE(model.index(0).data(PhotoGalleryModel::CurrentRole).toBool());
    EXPECT_TRUE(model.index(2).data(PhotoGalleryModel::CurrentRole).toBool());
}

TEST_F(GalleryModel, RowsShowWhatTheCacheHas)
{
    const QString missing = sim.imageUrl(QStringLiteral("missing.jpg"));
    PhotoGalleryModel model({url, missing, QString()}, QStringLiteral("host"), cache);
    auto status = [&](int row) {
        return Status(model.index(row).data(PhotoGalleryModel::StatusRole).toInt());
    };
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_EQ(status(0), Status::Loading);
    EXPECT_EQ(status(1), Status::Loading);
    EXPECT_EQ(status(2), Status::Failed);
    ASSERT_TRUE(waitUntil([&] { return status(0) == Status::Ready && status(1) == Status::Failed; }));
    EXPECT_EQ(model.index(0).data(Qt::DecorationRole).value<QImage>().size(), QSize(40, 30));
    EXPECT_FALSE(model.index(1).data(Qt::DecorationRole).isValid());
    EXPECT_EQ(changed.size(), 2);
    // A failed row is not fetched again on every paint.
    for (int i = 0; i < 5; ++i)
        status(1);
    EXPECT_EQ(downloadsOf(missing), 1);
}

} // namespace
