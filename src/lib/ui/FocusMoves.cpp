#include "FocusMoves.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

bool isField(const QWidget *widget)
{
    const auto *text = qobject_cast<const QTextEdit *>(widget);
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
           (text && !text->isReadOnly()) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget);
}

// On show, or about to be: a card just added shows once its layout has run.
bool reachedByTab(const QWidget *widget)
{
    return widget->isVisibleTo(widget->window()) && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus);
}

bool isStop(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// Sorts widgets of one parent as they are drawn: by rows, top to bottom, each row left to right. Controls of
// one row differ in height and stand a little apart (a field beside its taller button): a widget whose top
// lies above the middle of the row's first belongs to that row.
void sortDrawn(QList<QWidget *> &parts)
{
    std::stable_sort(parts.begin(), parts.end(),
                     [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    for (auto row = parts.begin(); row != parts.end();) {
        const int middle = (*row)->y() + (*row)->height() / 2;
        const auto end =
            std::find_if(std::next(row), parts.end(), [&](const QWidget *w) { return w->y() >= middle; });
        std::stable_sort(row, end, [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        row = end;
    }
}

// The Tab stops within `holder`, not shown-hidden ones, in the order they are drawn: its parts one after
// another as drawn, each read whole before the next, so a column (a drawer, a list, a card) is read down
// before the one beside it. A stop's own stops (a list's open editors) follow it.
void collectDrawnStops(QWidget *holder, QList<QWidget *> &stops)
{
    // A list orders its own editors, by their rows: they keep the places it gave them in the chain.
    if (qobject_cast<QAbstractItemView *>(holder)) {
        for (QWidget *next = holder->nextInFocusChain(); next != holder; next = next->nextInFocusChain())
            if (holder->isAncestorOf(next) && isStop(next) && next->isVisibleTo(holder))
                stops << next;
        return;
    }
    QList<QWidget *> parts;
    for (QObject *child : holder->children())
        if (child->isWidgetType())
            if (auto *part = static_cast<QWidget *>(child); !part->isHidden() && !part->isWindow())
                parts << part;
    sortDrawn(parts);
    for (QWidget *part : parts) {
        if (isStop(part))
            stops << part;
        collectDrawnStops(part, stops);
    }
}

// The Tab stops of `part` (itself, when it is one) in the order they are drawn.
QList<QWidget *> drawnStops(QWidget *part)
{
    if (isStop(part))
        return {part};
    // Placed as they will be drawn, shown or not yet.
    if (QLayout *layout = part->layout())
        layout->activate();
    QList<QWidget *> stops;
    collectDrawnStops(part, stops);
    return stops;
}

QList<QWidget *> drawnStops(const QList<QWidget *> &parts)
{
    QList<QWidget *> stops;
    for (QWidget *part : parts)
        if (part)
            stops << drawnStops(part);
    return stops;
}

} // namespace

bool FocusMoves::toFirstField(QWidget *within)
{
    if (!within)
        return false;
    // The Tab chain runs through the whole window, from the window itself; the first field met inside
    // `within` is the one Tab reaches first.
    QWidget *window = within->window();
    QWidget *field = nullptr;
    for (QWidget *next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        if (within->isAncestorOf(next) && reachedByTab(next) && isField(next)) {
            field = next;
            break;
        }
    }
    if (!field)
        return false;
    field->setFocus(Qt::TabFocusReason);
    // Once laid out: a card just added has its place only then.
    QTimer::singleShot(0, field, [field] {
        for (QWidget *up = field->parentWidget(); up; up = up->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
                scroll->ensureWidgetVisible(field);
                return;
            }
    });
    return true;
}

void FocusMoves::followDrawnOrder(QWidget *column, QWidget *after)
{
    followDrawnOrder(after ? QList<QWidget *>{column, after} : QList<QWidget *>{column});
}

void FocusMoves::followDrawnOrder(const QList<QWidget *> &parts)
{
    const QList<QWidget *> stops = drawnStops(parts);
    for (qsizetype i = 1; i < stops.size(); ++i)
        if (stops[i - 1]->nextInFocusChain() != stops[i])
            QWidget::setTabOrder(stops[i - 1], stops[i]);
}

bool TabFollowsDrawing::eventFilter(QObject *watched, QEvent *event)
{
    // Once for a key press, as the focused control gets it: the chain of its window is threaded as drawn
    // before Qt follows it, so whatever was made or moved since is in its drawn place.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            FocusMoves::followDrawnOrder(static_cast<QWidget *>(watched)->window());
    }
    return false;
}

bool FocusMoves::stepInDrawnOrder(const QList<QWidget *> &parts, bool next)
{
    QList<QWidget *> stops = drawnStops(parts);
    stops.removeIf([](const QWidget *stop) { return !stop->isVisible() || !stop->isEnabled(); });
    const qsizetype at = stops.indexOf(QApplication::focusWidget());
    if (at < 0)
        return false;
    const qsizetype count = stops.size();
    stops[(at + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
