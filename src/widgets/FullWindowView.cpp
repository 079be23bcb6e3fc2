#include "FullWindowView.h"

#include "BrandLook.h"
#include "core/theme/ThemeNotifier.h"

#include <QEvent>
#include <QToolButton>

FullWindowView::FullWindowView(const QString &objectName, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlag(Qt::FramelessWindowHint);
    // Pictures show on black in both brightnesses.
    followTheme(this, [this](const AppTheme &theme) {
        QColor black = theme.scrim;
        black.setAlpha(255);
        setStyleSheet(
            QStringLiteral("#%1 { background: %2; }").arg(this->objectName(), AppThemeBuilder::css(black)));
    });
    if (parent) {
        parent->window()->installEventFilter(this);
        coverWindow();
    }
}

QToolButton *FullWindowView::closeButton(const QString &objectName)
{
    auto *close = new QToolButton(this);
    close->setObjectName(objectName);
    close->setToolTip(QStringLiteral("Close"));
    BrandLook::setIcon(close, QStringLiteral("close"), [](const AppTheme &theme) { return theme.onScrim; });
    close->setIconSize(QSize(28, 28));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    return close;
}

bool FullWindowView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        coverWindow();
    return QDialog::eventFilter(watched, event);
}

void FullWindowView::coverWindow()
{
    setGeometry(parentWidget()->window()->geometry());
}

#include "moc_FullWindowView.cpp"
