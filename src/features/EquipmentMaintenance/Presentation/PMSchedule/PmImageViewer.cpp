/*
 * Shows a picture across the window, with a row for the caption and close button laid over it.
 * View and row share one grid cell, so the picture keeps the full height. The view is created
 * first, which stacks the later widgets above it.
 */
#include "PmImageViewer.h"

#include "lib/ui/ElidedLabel.h"
#include "lib/ui/PanZoomImageView.h"
#include "widgets/BrandLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

PmImageViewer::PmImageViewer(const QImage &picture, const QString &caption, QWidget *parent)
    : FullWindowView(QStringLiteral("sectionImageViewer"), parent), m_view(new PanZoomImageView(picture, this))
{
    m_view->setObjectName(QStringLiteral("sectionImageZoom"));

    // A caption of nothing but spaces counts as none; its label is then hidden and left out of the
    // row.
    const bool captioned = !caption.trimmed().isEmpty();
    auto *captionLabel = new ElidedLabel(captioned ? caption : QString(), this);
    captionLabel->setObjectName(QStringLiteral("sectionImageCaption"));
    captionLabel->setTextFormat(Qt::PlainText);
    captionLabel->setFont(BrandLook::textFont(13));
    BrandLook::setInk(captionLabel,
                      [](const AppTheme &theme) { return BrandLook::withAlpha(theme.onScrim, 0.7); });
    QToolButton *close = closeButton(QStringLiteral("sectionImageClose"));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(16, 8, 8, 0);
    if (captioned)
        top->addWidget(backed(captionLabel));
    else
        captionLabel->hide();
    top->addStretch(1);
    top->addWidget(close);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_view, 0, 0);
    grid->addLayout(top, 0, 0, Qt::AlignTop);
    // Gives the view the keyboard from the start.
    m_view->setFocus();
}

#include "moc_PmImageViewer.cpp"
