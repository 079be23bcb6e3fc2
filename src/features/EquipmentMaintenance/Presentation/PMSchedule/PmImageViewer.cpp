#include "PmImageViewer.h"

#include "core/theme/ThemeNotifier.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/PanZoomImageView.h"
#include "widgets/BrandLook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>

PmImageViewer::PmImageViewer(const QImage &picture, const QString &caption, QWidget *parent)
    : QDialog(parent), m_view(new PanZoomImageView(picture, this))
{
    setObjectName(QStringLiteral("sectionImageViewer"));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_view->setObjectName(QStringLiteral("sectionImageZoom"));
    // Pictures show on black in both brightnesses: the scrim's colour, opaque.
    followTheme(this, [this](const AppTheme &theme) {
        QColor black = theme.scrim;
        black.setAlpha(255);
        setStyleSheet(QStringLiteral("#sectionImageViewer { background: %1; }").arg(black.name()));
    });

    auto *captionLabel = new ElidedLabel(caption.trimmed().isEmpty() ? QString() : caption, this);
    captionLabel->setObjectName(QStringLiteral("sectionImageCaption"));
    captionLabel->setTextFormat(Qt::PlainText);
    captionLabel->setFont(BrandLook::textFont(13));
    BrandLook::setInk(captionLabel,
                      [](const AppTheme &theme) { return BrandLook::withAlpha(theme.onScrim, 0.7); });
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("sectionImageClose"));
    close->setToolTip(QStringLiteral("Close"));
    BrandLook::setIcon(close, QStringLiteral("close"), [](const AppTheme &theme) { return theme.onScrim; });
    close->setIconSize(QSize(28, 28));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(16, 8, 8, 0);
    top->addWidget(captionLabel, 1);
    top->addWidget(close);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_view, 0, 0);
    grid->addLayout(top, 0, 0, Qt::AlignTop);
    m_view->setFocus();
}

#include "moc_PmImageViewer.cpp"
