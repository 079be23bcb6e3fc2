/*
 * Lays a pager and a close button over one grid cell and reports page turns to the gallery model.
 */
#include "PhotoGalleryViewer.h"

#include "ImagePager.h"
#include "core/imagehelper/PhotoGalleryModel.h"

#include <QGridLayout>
#include <QToolButton>

PhotoGalleryViewer::PhotoGalleryViewer(PhotoGalleryModel *model, QWidget *parent)
    : FullWindowView(QStringLiteral("galleryViewer"), parent), m_pager(new ImagePager(model, this))
{
    m_pager->setObjectName(QStringLiteral("galleryViewerPager"));
    QToolButton *close = closeButton(QStringLiteral("galleryViewerClose"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_pager, 0, 0);
    // Shares the pager's cell, so the button floats over the picture's corner and takes no room
    // from it.
    grid->addWidget(close, 0, 0, Qt::AlignTop | Qt::AlignRight);
    close->raise();

    // Comes before the connect, so a pageChanged sent during this call does not reach the model.
    m_pager->showPage(model->currentIndex(), false);
    connect(m_pager, &ImagePager::pageChanged, model, &PhotoGalleryModel::setCurrentIndex);
    m_pager->setFocus();
}

#include "moc_PhotoGalleryViewer.cpp"
