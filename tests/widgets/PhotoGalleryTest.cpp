// The network picture views as the record screens use them: real downloads from the stand-in, the gallery
// driven with the mouse and keyboard, what is painted checked on the grabbed widgets.

#include "ClientFixture.h"
#include "TestUtils.h"
#include "core/imagehelper/PhotoGalleryModel.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/ImagePager.h"
#include "widgets/PhotoGalleryViewer.h"
#include "widgets/TNImageFromUrl.h"
#include "widgets/TNPhotoGallery.h"

#include <QBuffer>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using TestUtils::waitUntil;
using Shown = TNImageFromUrl::Shown;

namespace {

// Gives the tests a server holding three plain pictures and a picture cache in a directory of its
// own, so nothing downloaded by one test is found by the next. The colours let a test tell from a
// single painted pixel which picture is on show.
class NetworkPictures : public ClientFixture {
protected:
    NetworkPictures()
    {
        container.overrideProvider(networkImageCacheProvider, [this](ProviderContainer &) {
            return std::make_unique<NetworkImageCache>(disk.path());
        });
        storeServer();
        for (const auto &[name, color] : {std::pair{"red.png", Qt::red}, std::pair{"green.png", Qt::green},
                                          std::pair{"blue.png", Qt::blue}}) {
            QImage image(120, 80, QImage::Format_RGB32);
            image.fill(color);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            sim.data().storeImage(QString::fromLatin1(name), bytes);
        }
    }

    QString url(const char *name) const { return sim.imageUrl(QString::fromLatin1(name)); }
    TNPhotoGallery *showGallery(const QStringList &urls)
    {
        auto *gallery = new TNPhotoGallery(urls, &page);
        page.resize(400, 500);
        page.show();
        // EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        return gallery;
    }
    // The colour painted at the middle of the gallery's pager.
    static QColor pagerCentre(TNPhotoGallery *gallery)
    {
        auto *pager = gallery->findChild<ImagePager *>(QStringLiteral("galleryPager"));
        return pager->grab().toImage().pixelColor(pager->width() / 2, pager->height() / 2);
    }
    static QString counter(TNPhotoGallery *gallery)
    {
        return gallery->findChild<QLabel *>(QStringLiteral("galleryCounter"))->text();
    }
    // Drags the pager by `dx` pixels with the left button.
    static void drag(QWidget *pager, int dx)
    {
        // A scroll area gets its mouse events on the viewport, so pager must be a
        // QAbstractScrollArea; the cast does not check it.
        QWidget *area = static_cast<QAbstractScrollArea *>(pager)->viewport();
        const QPoint from(area->width() / 2, area->height() / 2);
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        // Four moves, so the pager sees a drag and not one jump: -120 gives -30, -60, -90 and
        // -120.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(area, from + QPoint(dx * step / 4, 0));
        QTest::mouseRelease(area, Qt::LeftButton, {}, from + QPoint(dx, 0));
    }

    QTemporaryDir disk;
    QWidget page;
};

TEST_F(NetworkPictures, SingleImageShowsWhatItsUrlGives)
{
    struct Case {
        const char *what;
        QString url;
        Shown shown;
    };
    const QList<Case> cases{
        {"a picture", url("red.png"), Shown::Image},
        {"a missing picture", url("missing.png"), Shown::BrokenImage},
        {"an unreachable server", QStringLiteral("https://127.0.0.1:1/images/red.png"), Shown::BrokenImage},
    };
    // Each case starts in Loading and must leave it for its own final state, with the loading sign
    // gone.
    for (const Case &c : cases) {
        auto *image = new TNImageFromUrl(c.url, &page);
        image->resize(100, 100);
        page.show();
        image->show();
        // Checked before the test waits for anything, so the download cannot have reported back
        // yet.
        EXPECT_EQ(image->shown(), Shown::Loading) << c.what;
        EXPECT_TRUE(image->findChild<QWidget *>(QStringLiteral("networkImageLoading"))->isVisible())
            << c.what;
        EXPECT_TRUE(waitUntil([&] { return image->shown() != Shown::Loading; })) << c.what;
        EXPECT_EQ(image->shown(), c.shown) << c.what;
        EXPECT_FALSE(image->findChild<QWidget *>(QStringLiteral("networkImageLoading"))->isVisible())
            << c.what;
        // Deleted in each round, or it would stay on the page beside the next one.
        delete image;
    }
    // The picture fitted inside its box: a 120 x 80 picture in 100 x 100 leaves bands above and below.
    auto *image = new TNImageFromUrl(url("red.png"), &page);
    image->resize(100, 100);
    EXPECT_EQ(image->shown(), Shown::Image); // from memory, at once
    const QImage painted = image->grab().toImage();
    // Scaled by 100/120 the picture is 100 x 67, centred with bands of about 16 pixels. Row 50 is
    // therefore red and row 5 is in the upper band.
    EXPECT_EQ(painted.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_NE(painted.pixelColor(50, 5), QColor(Qt::red));
}

TEST_F(NetworkPictures, EmptyUrlShowsNoImageWithoutDownloading)
{
    TNImageFromUrl image(QString{});
    EXPECT_EQ(image.shown(), Shown::NoImage);
    // With no address nothing is asked of the server, and the cache is not even created.
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_FALSE(container.exists(networkImageCacheProvider));
    // The square grey stand-in, fitted and centred: a 120 x 60 box shows it in its middle 60 x 60.
    image.resize(120, 60);
    QImage painted(image.size(), QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    // DrawChildren leaves out the widget's own background, so the pixels the picture does not
    // cover stay magenta.
    image.render(&painted, {}, {}, QWidget::DrawChildren);
    // The square covers x from 30 to 89. These points lie 2 pixels inside its edges, the next pair
    // just outside them.
    for (const QPoint inside : {QPoint(32, 2), QPoint(87, 57)})
        EXPECT_LT(qAbs(painted.pixelColor(inside).lightness() - QColor(0xee, 0xee, 0xee).lightness()), 8)
            << inside.x() << "," << inside.y();
    for (const QPoint outside : {QPoint(28, 30), QPoint(92, 30)})
        EXPECT_EQ(painted.pixelColor(outside), QColor(Qt::magenta)) << outside.x() << "," << outside.y();
}

TEST_F(NetworkPictures, EmptyGalleryShowsTheServersPlaceholderAlone)
{
    TNPhotoGallery *gallery = showGallery({});
    // An empty list is replaced by one address on the server, so the gallery still has a page but
    // needs neither counter nor thumbnails.
    EXPECT_EQ(gallery->model().urls(), QStringList{QStringLiteral("http://") + sim.address() +
                                                   QStringLiteral("/Images/noimageavailable.jpg")});
    EXPECT_EQ(gallery->model().rowCount(), 1);
    EXPECT_FALSE(gallery->findChild<QLabel *>(QStringLiteral("galleryCounter"))->isVisible());
    EXPECT_FALSE(gallery->findChild<QListView *>(QStringLiteral("galleryThumbnails"))->isVisible());
    EXPECT_EQ(gallery->width(), 300);
}

TEST_F(NetworkPictures, SwipingTurnsThePageTheCounterAndTheMarkedThumbnail)
{
    TNPhotoGallery *gallery = showGallery({url("red.png"), url("green.png")});
    auto *pager = gallery->findChild<ImagePager *>(QStringLiteral("galleryPager"));
    auto *thumbnails = gallery->findChild<QListView *>(QStringLiteral("galleryThumbnails"));
    // A page is 300 wide, so the scroll bar stands at 300 times the page index when at rest: 0 for
    // the first, 300 for the second.
    EXPECT_EQ(pager->size(), QSize(300, 300));
    EXPECT_TRUE(thumbnails->isVisible());
    EXPECT_EQ(counter(gallery), QStringLiteral("1 / 2"));
    ASSERT_TRUE(waitUntil([&] { return pagerCentre(gallery) == QColor(Qt::red); }));

    // The border of a thumbnail: 8 in from its cell, 2 wide.
    auto border = [&](int row) {
        // Reads one pixel in the left border: 9 from the cell's edge is within the 2 pixels that
        // start at 8.
        const QRect cell = thumbnails->visualRect(gallery->model().index(row));
        return thumbnails->viewport()->grab().toImage().pixelColor(cell.left() + 9, cell.center().y());
    };
    const QColor orange = currentTheme().warning.color;
    EXPECT_EQ(border(0), orange);
    EXPECT_NE(border(1), orange);

    drag(pager, -40); // too short: springs back
    ASSERT_TRUE(waitUntil([&] { return pager->horizontalScrollBar()->value() == 0; }));
    EXPECT_EQ(counter(gallery), QStringLiteral("1 / 2"));

    // 120 of 300 pixels is enough to turn the page, where 40 was not; the limit lies between the
    // two.
    drag(pager, -120);
    ASSERT_TRUE(waitUntil([&] { return pager->horizontalScrollBar()->value() == 300; }));
    EXPECT_EQ(counter(gallery), QStringLiteral("2 / 2"));
    EXPECT_EQ(gallery->model().currentIndex(), 1);
    // Not waited for: the second picture must be there by the time the page comes to rest.
    EXPECT_EQ(pagerCentre(gallery), QColor(Qt::green));
    EXPECT_NE(border(0), orange);
    EXPECT_EQ(border(1), orange);

    drag(pager, -120); // no page after the last
    ASSERT_TRUE(waitUntil([&] { return pager->horizontalScrollBar()->value() == 300; }));
    EXPECT_EQ(counter(gallery), QStringLiteral("2 / 2"));
}

TEST_F(NetworkPictures, ThumbnailTapSlidesThePagerThere)
{
    TNPhotoGallery *gallery = showGallery({url("red.png"), url("green.png"), url("blue.png")});
    auto *thumbnails = gallery->findChild<QListView *>(QStringLiteral("galleryThumbnails"));
    // 76 for each thumbnail, so the strip is 228 wide and all three fit into the 300 of the
    // gallery.
    EXPECT_EQ(thumbnails->width(), 3 * 76);
    // visualRect is in viewport coordinates, so the click goes to the viewport.
    const QRect third = thumbnails->visualRect(gallery->model().index(2));
    QTest::mouseClick(thumbnails->viewport(), Qt::LeftButton, {}, third.center());
    ASSERT_TRUE(waitUntil([&] { return pagerCentre(gallery) == QColor(Qt::blue); }));
    EXPECT_EQ(counter(gallery), QStringLiteral("3 / 3"));
}

TEST_F(NetworkPictures, ViewerOpensOnTheCurrentPictureAndTurnsTheGalleryWithIt)
{
    TNPhotoGallery *gallery = showGallery({url("red.png"), url("green.png"), url("blue.png")});
    auto *pager = gallery->findChild<ImagePager *>(QStringLiteral("galleryPager"));
    // Moves off the first page, so that a viewer which ignored the gallery's position would be
    // noticed.
    drag(pager, -120);
    ASSERT_TRUE(waitUntil([&] { return gallery->model().currentIndex() == 1; }));

    // A press and release on one spot is a tap, not a drag, and opens the viewer at once.
    QTest::mouseClick(pager->viewport(), Qt::LeftButton, {}, QPoint(150, 150));
    ASSERT_TRUE(gallery->viewer());
    PhotoGalleryViewer *viewer = gallery->viewer();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
    // A page over the whole window, as a full-screen route covers the app.
    EXPECT_EQ(viewer->geometry(), gallery->window()->geometry());
    EXPECT_EQ(viewer->pager()->page(), 1);
    ImagePager *big = viewer->pager();
    ASSERT_TRUE(waitUntil([&] {
        return big->grab().toImage().pixelColor(big->width() / 2, big->height() / 2) == QColor(Qt::green);
    }));

    // A page turned in the viewer moves the gallery at once.
    QTest::keyClick(big, Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return gallery->model().currentIndex() == 2; }));
    EXPECT_EQ(pager->page(), 2);
    // 2 x 300: the gallery is already at rest on the third page when its index has changed, with
    // no slide to wait for.
    EXPECT_EQ(pager->horizontalScrollBar()->value(), 600);
    EXPECT_EQ(counter(gallery), QStringLiteral("3 / 3"));

    QTest::keyClick(big, Qt::Key_Escape);
    // viewer() turns null when the viewer has closed, so the old pointer is not used again and the
    // second viewer is fetched anew.
    ASSERT_TRUE(waitUntil([&] { return !gallery->viewer(); }));

    // Opened again, from the keyboard by Return on the pager, it starts where the gallery is and its close
    // button closes it.
    pager->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pager, Qt::Key_Return);
    ASSERT_TRUE(gallery->viewer());
    // Page 2 comes from the turn made in the first viewer.
    EXPECT_EQ(gallery->viewer()->pager()->page(), 2);
    QTest::mouseClick(gallery->viewer()->findChild<QToolButton *>(QStringLiteral("galleryViewerClose")),
                      Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !gallery->viewer(); }));
}

} // namespace
