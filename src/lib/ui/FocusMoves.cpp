#include "FocusMoves.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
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

// The Tab stops of `part` (itself, when it is one) in the order they are drawn.
QList<QWidget *> drawnStops(QWidget *part)
{
    const auto isStop = [part](const QWidget *widget) {
        return widget->isVisibleTo(part->window()) && (widget->focusPolicy() & Qt::TabFocus) &&
               !widget->focusProxy();
    };
    if (isStop(part))
        return {part};
    // Placed as they will be drawn, shown or not yet.
    if (QLayout *layout = part->layout())
        layout->activate();
    QList<QWidget *> stops;
    for (QWidget *widget : part->findChildren<QWidget *>())
        if (isStop(widget) && widget->isVisibleTo(part))
            stops << widget;
    const auto at = [part](const QWidget *widget) { return widget->mapTo(part, QPoint()); };
    std::stable_sort(stops.begin(), stops.end(),
                     [&](const QWidget *a, const QWidget *b) { return at(a).y() < at(b).y(); });
    // Controls of one row differ in height and stand a little apart (a field beside its taller button):
    // a control whose top lies above the middle of the row's first belongs to that row. Each row is read
    // left to right.
    for (auto row = stops.begin(); row != stops.end();) {
        const int middle = at(*row).y() + (*row)->height() / 2;
        const auto end =
            std::find_if(std::next(row), stops.end(), [&](const QWidget *w) { return at(w).y() >= middle; });
        std::stable_sort(row, end, [&](const QWidget *a, const QWidget *b) { return at(a).x() < at(b).x(); });
        row = end;
    }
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
        QWidget::setTabOrder(stops[i - 1], stops[i]);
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
