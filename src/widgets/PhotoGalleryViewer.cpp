#include "PhotoGalleryViewer.h"

#include "ImagePager.h"
#include "core/imagehelper/PhotoGalleryModel.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QEvent>
#include <QGridLayout>
#include <QToolButton>

PhotoGalleryViewer::PhotoGalleryViewer(PhotoGalleryModel *model, QWidget *parent)
    : QDialog(parent), m_pager(new ImagePager(model, this))
{
    setObjectName(QStringLiteral("galleryViewer"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlag(Qt::FramelessWindowHint);
    // Pictures show on the scrim's black in both brightnesses.
    setStyleSheet(
        QStringLiteral("#galleryViewer { background: %1; }").arg(currentThemeColors().scrim.name()));
    m_pager->setObjectName(QStringLiteral("galleryViewerPager"));

    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("galleryViewerClose"));
    close->setToolTip(QStringLiteral("Close"));
    close->setIcon(MaterialIcon::icon(QStringLiteral("close"), currentTheme().onScrim));
    close->setIconSize(QSize(28, 28));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_pager, 0, 0);
    grid->addWidget(close, 0, 0, Qt::AlignTop | Qt::AlignRight);
    close->raise();

    m_pager->showPage(model->currentIndex(), false);
    connect(m_pager, &ImagePager::pageChanged, model, &PhotoGalleryModel::setCurrentIndex);
    m_pager->setFocus();
    if (parent) {
        parent->window()->installEventFilter(this);
        coverWindow();
    }
}

bool PhotoGalleryViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        coverWindow();
    return QDialog::eventFilter(watched, event);
}

void PhotoGalleryViewer::coverWindow()
{
    setGeometry(parentWidget()->window()->geometry());
}

#include "moc_PhotoGalleryViewer.cpp"
