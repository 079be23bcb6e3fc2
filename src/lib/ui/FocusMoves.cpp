#include "FocusMoves.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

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
    // Placed as they will be drawn, shown or not yet.
    if (QLayout *layout = column->layout())
        layout->activate();
    QList<QWidget *> stops;
    for (QWidget *widget : column->findChildren<QWidget *>())
        if (widget->isVisibleTo(column) && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops << widget;
    const auto at = [column](const QWidget *widget) { return widget->mapTo(column, QPoint()); };
    std::stable_sort(stops.begin(), stops.end(),
                     [&](const QWidget *a, const QWidget *b) { return at(a).y() < at(b).y(); });
    // Controls of one row stand a few pixels apart in height (a field beside its button): each row, from
    // its top, is read left to right.
    constexpr int rowTolerance = 6;
    for (auto row = stops.begin(); row != stops.end();) {
        const int top = at(*row).y();
        const auto end =
            std::find_if(row, stops.end(), [&](const QWidget *w) { return at(w).y() > top + rowTolerance; });
        std::stable_sort(row, end, [&](const QWidget *a, const QWidget *b) { return at(a).x() < at(b).x(); });
        row = end;
    }
    if (after)
        stops << after;
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}
