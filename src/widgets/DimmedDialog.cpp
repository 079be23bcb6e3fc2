/*
 * Lays an overlay over the whole window of the context widget, with a card on top of a painted
 * scrim. An event filter on the window re-places both when it is resized. A press on bare scrim
 * and Esc both end in dismiss(), which hides the overlay, releases the focus trap, emits dismissed
 * and then schedules deletion. Without a placement rule the card's geometry is left untouched.
 */
#include "DimmedDialog.h"

#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/FocusTrap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

DimmedDialog::DimmedDialog(QWidget *context)
    : QWidget(context->window()), m_card(new QFrame(this)), m_trap(new FocusTrap(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty(windowOverlayProperty, true);
    m_card->setObjectName(QStringLiteral("dimmedDialogCard"));
    m_card->setAutoFillBackground(true);
    followTheme(m_card, [this](const AppTheme &theme) {
        m_card->setStyleSheet(
            QStringLiteral("QFrame#dimmedDialogCard { background: %1; border-radius: 12px; }")
                .arg(AppThemeBuilder::css(theme.colors.surface)));
    });
    parentWidget()->installEventFilter(this);
    // It takes the keys when nothing on the card does, but is no stop of Tab's round.
    setFocusPolicy(Qt::ClickFocus);
}

void DimmedDialog::setScrimAlpha(int alpha)
{
    m_scrimAlpha = alpha;
    update();
}

void DimmedDialog::dismiss()
{
    // Makes a second call harmless, so dismissed is emitted once; an overlay that was never shown
    // counts as hidden too.
    if (isHidden())
        return;
    hide();
    m_trap->release();
    Q_EMIT dismissed();
    // Deletion is deferred because dismiss() also runs inside this widget's own mouse and key
    // handlers.
    deleteLater();
}

void DimmedDialog::place()
{
    setGeometry(parentWidget()->rect());
    if (m_placement)
        m_card->setGeometry(m_placement(size(), *m_card));
}

void DimmedDialog::refit()
{
    if (!m_placement)
        return;
    const QRect wanted = m_placement(size(), *m_card);
    // In a window 600 high, a card at y 200 that now wants 500 moves up to 100. One that wants 700
    // would give -100, and the outer max holds it at 0.
    const int top = std::max(0, std::min(m_card->y(), height() - wanted.height()));
    m_card->setGeometry(wanted.x(), top, wanted.width(), wanted.height());
}

bool DimmedDialog::event(QEvent *event)
{
    // Esc belongs to the dialog, before any shortcut of the page beneath.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Accepting the override makes Qt deliver Esc as an ordinary key press, which
        // keyPressEvent then handles.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool DimmedDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // The resize is only observed, never consumed, so the window still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void DimmedDialog::mousePressEvent(QMouseEvent *event)
{
    // Beside whatever stands on the scrim: the card, or what a subclass puts in its place.
    if (!childAt(event->position().toPoint()))
        dismiss();
}

void DimmedDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DimmedDialog::paintEvent(QPaintEvent *)
{
    // Without an alpha of its own the overlay uses the theme's ready dimming; with one, the
    // scheme's scrim colour takes that alpha, and 0 counts as set.
    QColor scrim = currentTheme().scrim;
    if (m_scrimAlpha) {
        scrim = currentThemeColors().scrim;
        scrim.setAlpha(*m_scrimAlpha);
    }
    QPainter(this).fillRect(rect(), scrim);
}

#include "moc_DimmedDialog.cpp"
