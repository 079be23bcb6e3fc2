/*
 * Lays a frameless dialog exactly over its parent's window and gives subclasses a close button and
 * a backing for controls drawn on the picture. The constructor places the dialog once and then
 * watches the parent's window, and eventFilter() calls coverWindow() when that window moves or
 * changes size. Both painted helpers ask backingColor() at each repaint, so they take the current
 * theme's scrim.
 */
#include "FullWindowView.h"

#include "BrandLook.h"
#include "FocusRing.h"
#include "core/theme/ThemeNotifier.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace {

// A close button drawn on a disc of the backing's colour.
class DiscButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            // The inner block ends this painter before the base class opens its own on the same
            // widget, as only one may be active at a time. The disc is inset by 1 pixel to keep
            // its smoothed edge inside: a 44 pixel button gets a 42 pixel disc.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(FullWindowView::backingColor());
            p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
        QToolButton::paintEvent(event);
    }
};

class Backing : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(FullWindowView::backingColor());
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

} // namespace

FullWindowView::FullWindowView(const QString &objectName, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    // Closing this dialog must not count as closing the app's last window, which could quit the
    // app.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Over black, the controls are ringed in the ink of the captions.
    FocusRing::setInkWithin(this, [](const AppTheme &theme) { return theme.onScrim; });
    setWindowFlag(Qt::FramelessWindowHint);
    // Pictures show on black in both brightnesses.
    followTheme(this, [this](const AppTheme &theme) {
        QColor black = theme.scrim;
        black.setAlpha(255);
        // The selector uses the object name, so the name must be set before this runs. It keeps
        // the black to the dialog; a bare background rule would reach the child widgets too.
        setStyleSheet(
            QStringLiteral("#%1 { background: %2; }").arg(this->objectName(), AppThemeBuilder::css(black)));
    });
    if (parent) {
        // The filter sits on the top-level window because `parent` may be a nested widget, which
        // gets no Move event when the window moves.
        parent->window()->installEventFilter(this);
        coverWindow();
    }
}

QToolButton *FullWindowView::closeButton(const QString &objectName)
{
    auto *close = new DiscButton(this);
    close->setObjectName(objectName);
    close->setToolTip(QStringLiteral("Close"));
    BrandLook::setIcon(close, QStringLiteral("close"), [](const AppTheme &theme) { return theme.onScrim; });
    close->setIconSize(QSize(28, 28));
    close->setFixedSize(44, 44);
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    return close;
}

QWidget *FullWindowView::backed(QWidget *content)
{
    // The backing has no parent yet, so the caller must put it in a layout or give it one.
    // `content` becomes its child.
    auto *backing = new Backing;
    auto *row = new QHBoxLayout(backing);
    row->setContentsMargins(10, 4, 10, 4);
    row->addWidget(content);
    return backing;
}

QColor FullWindowView::backingColor()
{
    QColor color = currentTheme().scrim;
    color.setAlphaF(0.75);
    return color;
}

bool FullWindowView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        coverWindow();
    return QDialog::eventFilter(watched, event);
}

void FullWindowView::coverWindow()
{
    // This needs a parent; the constructor calls it and installs the filter only when there is
    // one. geometry() leaves out the window frame, so a title bar stays uncovered.
    setGeometry(parentWidget()->window()->geometry());
}

#include "moc_FullWindowView.cpp"
