/*
 * Ties a pager, a counter badge and a strip of thumbnails to one PhotoGalleryModel, which holds
 * the current row. A page turned in the pager goes to the model, whose currentIndexChanged brings
 * showCurrent() to update the counter, the strip and, if it stands elsewhere, the pager. A
 * thumbnail turns the pager rather than the model, so its change takes the same path. The
 * full-screen viewer works on the same model, which keeps the inline gallery on the viewer's page.
 */
#include "TNPhotoGallery.h"

#include "ImagePager.h"
#include "ListOpening.h"
#include "NetworkImagePaint.h"
#include "PhotoGalleryViewer.h"
#include "core/imagehelper/PhotoGalleryModel.h"
#include "core/settings/GeneralSettings.h"
#include "core/theme/ThemeNotifier.h"

#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int galleryWidth = 300;
constexpr int thumbnailSize = 60;
constexpr int thumbGap = 8; // on either side of a thumbnail
constexpr qreal thumbRadius = 4;
constexpr qreal thumbBorder = 2;

// A thumbnail: the picture cropped to fill a rounded square, framed orange when it is the current one.
class ThumbnailDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The gap is part of the item, so an item is 60 + 2 * 8 = 76 wide; paint() takes the same
        // gap off again to find the picture's box.
        return {thumbnailSize + 2 * thumbGap, thumbnailSize};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        using Status = NetworkImageCache::Status;
        const QRectF box = QRectF(option.rect).adjusted(thumbGap, 0, -thumbGap, 0);
        painter->save();
        painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath rounded;
        rounded.addRoundedRect(box, thumbRadius, thumbRadius);
        painter->setClipPath(rounded);
        // Painted first, this is all a thumbnail shows inside its frame while it is neither Ready
        // nor Failed, and it lies behind any transparent part of a picture.
        painter->fillRect(box, currentThemeColors().outlineVariant);
        const auto status = Status(index.data(PhotoGalleryModel::StatusRole).toInt());
        if (status == Status::Ready) {
            const QImage image = index.data(Qt::DecorationRole).value<QImage>();
            painter->drawImage(box, image, NetworkImagePaint::coveredSource(image.size(), box.size()));
        } else if (status == Status::Failed) {
            const QPixmap broken = NetworkImagePaint::asset(NetworkImagePaint::Asset::BrokenImage);
            painter->drawPixmap(box, broken, NetworkImagePaint::coveredSource(broken.size(), box.size()));
        }
        painter->setClipping(false);
        const bool current = index.data(PhotoGalleryModel::CurrentRole).toBool();
        painter->setPen(
            QPen(current ? currentTheme().warning.color : currentThemeColors().outlineVariant, thumbBorder));
        painter->setBrush(Qt::NoBrush);
        // A pen is centred on its path, so half its width, 1, is taken off each side to keep the 2
        // wide frame inside the box.
        const qreal inset = thumbBorder / 2;
        painter->drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), thumbRadius, thumbRadius);
        painter->restore();
    }
};

} // namespace

// Members are initialised in the order the class declares them, and the pager is built from
// m_model, so m_model must stay declared before m_pager.
TNPhotoGallery::TNPhotoGallery(const QStringList &imageUrls, QWidget *parent)
    : QWidget(parent),
      m_model(new PhotoGalleryModel(
          imageUrls, ProviderContainer::current().read(generalSettingsProvider).state().endpointIpAddress,
          ProviderContainer::current().read(networkImageCacheProvider), this)),
      m_pager(new ImagePager(m_model)), m_counter(new QLabel), m_thumbnails(new QListView)
{
    setObjectName(QStringLiteral("photoGallery"));
    setFixedWidth(galleryWidth);

    auto *box = new QWidget(this);
    box->setFixedSize(galleryWidth, galleryWidth);
    m_pager->setObjectName(QStringLiteral("galleryPager"));
    m_counter->setObjectName(QStringLiteral("galleryCounter"));
    // A faint grey badge 10 in from the box's bottom-right corner (the margin lies outside the badge).
    m_counter->setStyleSheet(
        QStringLiteral("QLabel { margin: 0 10px 10px 0; padding: 2px 8px; color: %1; "
                       "font-size: 12px; background: %2; border-radius: 8px; }")
            .arg(AppThemeBuilder::css(currentTheme().onScrim), AppThemeBuilder::css(currentTheme().scrim)));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The pager and the counter share one grid cell, so the badge lies over the picture; raise()
    // keeps it on top. Both were made without a parent and get `box` as theirs here.
    grid->addWidget(m_pager, 0, 0);
    grid->addWidget(m_counter, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    m_counter->raise();

    m_thumbnails->setObjectName(QStringLiteral("galleryThumbnails"));
    m_thumbnails->setFlow(QListView::LeftToRight);
    m_thumbnails->setWrapping(false);
    m_thumbnails->setUniformItemSizes(true);
    m_thumbnails->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_thumbnails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_thumbnails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_thumbnails->setSelectionMode(QAbstractItemView::NoSelection);
    m_thumbnails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_thumbnails->setFrameShape(QFrame::NoFrame);
    m_thumbnails->viewport()->setAutoFillBackground(false);
    // setItemDelegate() does not take ownership, so the view is made the delegate's parent to have
    // it deleted along with the view.
    m_thumbnails->setItemDelegate(new ThumbnailDelegate(m_thumbnails));
    m_thumbnails->setModel(m_model);
    // As wide as its items up to the gallery's width, so that a short strip can be centred: 3
    // pictures take 3 * 76 = 228, while 4 would take 304 and are held to 300, the rest reached by
    // scrolling.
    m_thumbnails->setFixedSize(
        qMin(galleryWidth, int(m_model->urls().size()) * (thumbnailSize + 2 * thumbGap)), thumbnailSize);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(thumbGap);
    column->addWidget(box);
    column->addWidget(m_thumbnails, 0, Qt::AlignHCenter);
    column->addStretch();

    // Decided once, here: no later code in this class shows or hides the counter and the strip
    // again. A hidden strip takes no room in the column.
    const bool navigation = m_model->showsNavigation();
    m_counter->setVisible(navigation);
    m_thumbnails->setVisible(navigation);
    // showCurrent() runs only when the current row changes, so the first text has to be set here.
    m_counter->setText(m_model->counterText());

    // These two connections form a circle from pager to model and back; the comparison of pages in
    // showCurrent() ends it once the pager stands on the model's row.
    connect(m_pager, &ImagePager::pageChanged, m_model, &PhotoGalleryModel::setCurrentIndex);
    connect(m_model, &PhotoGalleryModel::currentIndexChanged, this, &TNPhotoGallery::showCurrent);
    ListOpening::follow(m_thumbnails,
                        [this](const QModelIndex &index) { m_pager->showPage(index.row(), true); });
    connect(m_pager, &ImagePager::tapped, this, &TNPhotoGallery::openViewer);
    // From the keyboard, Return opens the picture on show as a tap does; the ring is round the page.
    ListOpening::follow(m_pager, [this](const QModelIndex &) { openViewer(); },
                        {.byClick = false, .currentArea = [pager = m_pager](const QModelIndex &) {
                             return pager->viewport()->rect();
                         }});
}

void TNPhotoGallery::showCurrent(int row)
{
    m_counter->setText(m_model->counterText());
    m_thumbnails->scrollTo(m_model->index(row));
    // A page turned in the viewer: the inline pager follows at once.
    if (m_pager->page() != row)
        m_pager->showPage(row, false);
}

void TNPhotoGallery::openViewer()
{
    // m_viewer is a QPointer: it is set while a viewer exists, so a second tap opens no second
    // one, and it turns null by itself when closing deletes the viewer, after which the next tap
    // builds a new one.
    if (m_viewer)
        return;
    m_viewer = new PhotoGalleryViewer(m_model, this);
    m_viewer->setAttribute(Qt::WA_DeleteOnClose);
    m_viewer->open();
}

#include "moc_TNPhotoGallery.cpp"
