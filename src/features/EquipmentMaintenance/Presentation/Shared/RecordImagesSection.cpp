/*
 * Shows the owner's pictures and turns each user action into a call on the owner's callbacks,
 * keeping no list of its own. A change is made on a fresh copy of the list, or handed over as a
 * single picture, and appears when refresh() reads the list again. refresh() also starts a
 * background decode for each picture without a thumbnail, and every finished decode stores its
 * result and refreshes once more. The thumbnail cache and the set of running decodes, both keyed
 * by the Base64 text, keep that cycle from repeating work.
 */
#include "RecordImagesSection.h"

#include "core/CCommon.h"
#include "core/imagehelper/ImageDecode.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/RecordImages.h"
#include "lib/ui/ReorderableList.h"
#include "lib/zone/Zone.h"
#include "widgets/BHGImageUpload.h"
#include "widgets/BrandLook.h"
#include "widgets/NetworkImagePaint.h"

#include <QBuffer>
#include <QFuture>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

RecordImagesSection::RecordImagesSection(Options options, QWidget *parent)
    : EmSectionCard(QStringLiteral("photo_library"), QString(), parent), m_options(std::move(options))
{
    // refresh() calls the title function unconditionally, and calling an empty std::function
    // throws.
    if (!m_options.title)
        m_options.title = RecordImages::sectionTitle;
    setObjectName(QStringLiteral("imagesSection"));
    m_add = new QPushButton(QStringLiteral("Add Image"));
    BrandLook::setIcon(m_add, QStringLiteral("add_a_photo"), BrandLook::ink(&AppColorScheme::primary));
    m_add->setObjectName(QStringLiteral("addImageButton"));
    m_add->setProperty("role", "outlined");
    m_add->setFixedHeight(44);
    m_add->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
    connect(m_add, &QPushButton::clicked, this, [this] { openUpload(-1); });

    // The list asks for this text by row and the answer comes from the owner's current pictures,
    // so the mark follows the default image when the order changes.
    m_list = new ReorderableList(QStringLiteral("image"), [this](int row) {
        return RecordImages::isDefault(m_options.images(), row) ? QStringLiteral("Default image") : QString();
    });
    m_list->setObjectName(QStringLiteral("imageList"));
    m_list->setRemoveToolTip(m_options.deleteToolTip);
    m_list->setPictureSide(m_options.pictureSide);
    m_list->setMaximumHeight(300);
    // The move is made on a copy and handed back whole. The handler doesn't call refresh(); that
    // is left to the owner.
    connect(m_list, &ReorderableList::moveRequested, this, [this](int from, int to) {
        QList<EMImageModel> images = m_options.images();
        RecordImages::move(images, from, to);
        m_options.setImages(std::move(images));
    });
    connect(m_list, &ReorderableList::removeRequested, this, [this](int row) {
        const auto remove = [this, row] {
            QList<EMImageModel> images = m_options.images();
            // The question may stay open while the owner's list changes, so the list is read again
            // on confirmation and a row past its end removes nothing.
            if (row < images.size()) {
                images.removeAt(row);
                m_options.setImages(std::move(images));
            }
        };
        if (m_options.confirmDelete)
            CCommon::confirm(this, m_options.deleteTitle, m_options.deleteMessage, remove,
                             QStringLiteral("Confirm"), ConfirmKind::Destructive);
        else
            remove();
    });
    connect(m_list, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { openUpload(index.row()); });

    body()->addWidget(m_add);
    body()->addWidget(m_list);
    refresh();
}

QLabel *RecordImagesSection::countLabel()
{
    QLabel *count = BrandLook::label(QString(), BrandLook::textFont(13), &AppColorScheme::onSurface);
    count->setObjectName(QStringLiteral("imageCountLabel"));
    followTheme(count, [count](const AppTheme &theme) {
        count->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: 6px; padding: 4px 8px;")
                                 .arg(AppThemeBuilder::css(theme.colors.outline)));
    });
    return count;
}

void RecordImagesSection::refresh()
{
    const QList<EMImageModel> images = m_options.images();
    setTitle(m_options.title(images.size()));
    m_add->setVisible(images.size() < RecordImages::maxImages);
    QStringList names;
    QVariantList pictures;
    QSet<QString> undecoded;
    for (const EMImageModel &image : images) {
        // The size is taken before the name is appended: for the third picture it is 2, which
        // gives "Image 3".
        names << (image.fileName.isEmpty() && m_options.numberUnnamed
                      ? QStringLiteral("Image %1").arg(names.size() + 1)
                      : image.fileName);
        // Decoded thumbnails (the broken-image picture for one that is none); a null image until then.
        const QImage thumbnail = m_thumbnails.value(image.fileData);
        pictures << thumbnail;
        // A picture already being decoded is left out, and the set holds two pictures with equal
        // data once, so the same text isn't decoded twice at a time.
        if (thumbnail.isNull() && !m_decoding.contains(image.fileData))
            undecoded << image.fileData;
    }
    m_list->setTexts(names, pictures);
    m_list->setVisible(!images.isEmpty());
    // Only now: a decode that is over at once refreshes the list itself, after this one.
    m_decoding.unite(undecoded);
    // All of them are marked as decoding before the first one starts, so a nested refresh()
    // doesn't start the rest a second time. The loop runs over the local set, which a nested
    // refresh() can't change.
    for (const QString &fileData : undecoded)
        Zone::spawn(decode(fileData));
}

// A negative row opens an empty page for a new picture; any other row opens the page for the
// picture it holds.
void RecordImagesSection::openUpload(int row)
{
    Navigator *navigator = AppNavigator::navigatorKey();
    if (!navigator)
        return;
    const QList<EMImageModel> images = m_options.images();
    if (row >= images.size())
        return;
    BHGImageUpload *page = nullptr;
    if (row < 0) {
        ImageUploadModel model = ImageUploadModel::empty();
        model.hasDescription = false;
        // The picture's date is the day the page opened for it.
        const QDateTime opened = QDateTime::currentDateTime();
        // The upload page may outlive the section, hence the QPointer. Its reply is the same
        // whether or not the section is still there to pass the picture on.
        page = new BHGImageUpload(model, [self = QPointer(this), opened](const ImageUploadModel &saved) {
            if (self)
                self->m_options.add(RecordImages::added(saved, opened));
            return BaseResult{1, {}, {}};
        });
    } else {
        // Captured by value rather than by row: the replacement is built from the picture the page
        // was opened for, even if the order has changed since.
        const EMImageModel image = images[row];
        page = new BHGImageUpload(RecordImages::uploadModelOf(image),
                                  [self = QPointer(this), image](const ImageUploadModel &saved) {
                                      if (self)
                                          self->m_options.update(RecordImages::replaced(image, saved));
                                      return BaseResult{1, {}, {}};
                                  });
    }
    navigator->push(page);
}

// `fileData` is taken by value because the coroutine outlives the set in refresh() that the text
// comes from.
QCoro::Task<> RecordImagesSection::decode(QString fileData)
{
    QPointer<RecordImagesSection> self(this);
    // Twice the shown side, for sharp high-density screens.
    const int thumbnailSide = 2 * m_options.pictureSide;
    // Camera pictures take long to decode: off the event loop, at thumbnail size.
    QFuture<QImage> decoding = QtConcurrent::run([fileData, thumbnailSide] {
        QByteArray bytes = QByteArray::fromBase64(fileData.toLatin1());
        QBuffer buffer(&bytes);
        return ImageDecode::covering(&buffer, QSize(thumbnailSide, thumbnailSide));
    });
    const QImage decoded = co_await decoding;
    // A failed decode gets the broken-image picture instead of a null one. refresh() takes null
    // for "not decoded yet" and would start the same decode again and again.
    const QImage picture = decoded.isNull()
                               ? NetworkImagePaint::asset(NetworkImagePaint::Asset::BrokenImage)
                                     .toImage()
                                     .scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatioByExpanding)
                               : decoded;
    // Up to here the code after the co_await uses locals alone; the members below need the section
    // to be alive.
    if (!self)
        co_return;
    m_decoding.remove(fileData);
    // Only the pictures on show are kept.
    if (m_thumbnails.size() > 2 * RecordImages::maxImages)
        m_thumbnails.clear();
    // If the cache was just cleared, this is its one entry, and the refresh() below decodes the
    // other shown pictures anew.
    m_thumbnails.insert(fileData, picture);
    refresh();
}

#include "moc_RecordImagesSection.cpp"
