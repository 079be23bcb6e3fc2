#include "WidthCheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

namespace {

QString describe(const QWidget *widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        return text + QLatin1Char(' ') + widget->objectName();
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
        if (!up->objectName().isEmpty()) {
            text += QStringLiteral(" in %1 %2")
                        .arg(QString::fromLatin1(up->metaObject()->className()), up->objectName());
            break;
        }
    QString shown;
    if (auto *label = qobject_cast<const QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        shown = button->text();
    if (!shown.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(shown.left(40));
    return text;
}

// Tables and strips that only scroll sideways are meant to; any other view that scrolls sideways hides
// part of its content behind a scroll bar (or, with the bar off, cuts it off).
bool sidewaysByDesign(const QAbstractScrollArea *area)
{
    return qobject_cast<const QTableView *>(area) ||
           area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
}

const QAbstractScrollArea *areaOfViewport(const QWidget *widget)
{
    auto *area = widget ? qobject_cast<const QAbstractScrollArea *>(widget->parentWidget()) : nullptr;
    return area && area->viewport() == widget ? area : nullptr;
}

// What a user works: buttons, fields, lists and any widget the Tab key stops at (labels and scroll bars
// are not).
bool isControl(const QWidget *widget)
{
    if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || (widget->focusPolicy() & Qt::TabFocus);
}

// The first visible control at or under `widget`, if any.
const QWidget *visibleControl(const QWidget *widget)
{
    if (isControl(widget))
        return widget;
    for (QObject *object : widget->children()) {
        auto *child = qobject_cast<const QWidget *>(object);
        if (child && !child->isWindow() && child->isVisible())
            if (const QWidget *control = visibleControl(child))
                return control;
    }
    return nullptr;
}

// Walks the visible widgets under `parent`; a widget that reaches past its parent's right edge is cut off
// there and reported, without its children.
void walk(const QWidget *parent, QStringList &faults)
{
    const QAbstractScrollArea *scrolled = areaOfViewport(parent);
    for (QObject *object : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || widget->isWindow() || !widget->isVisible())
            continue;
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget);
            area && !sidewaysByDesign(area) && area->horizontalScrollBar()->maximum() > 0) {
            faults << QStringLiteral("%1 scrolls sideways by %2 px")
                          .arg(describe(area))
                          .arg(area->horizontalScrollBar()->maximum());
            continue;
        }
        // A control on show must show: one of no width or height (or inside such a widget) is never drawn.
        if (widget->width() <= 0 || widget->height() <= 0) {
            if (const QWidget *control = visibleControl(widget))
                faults << QStringLiteral("%1 is shown %2 x %3 px%4")
                              .arg(describe(control))
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(control == widget ? QString()
                                                     : QStringLiteral(", inside %1").arg(describe(widget)));
            continue;
        }
        // The content of a scroll area may be wider than its viewport only if the area scrolls sideways,
        // which was checked with the area.
        const int past = scrolled ? 0 : widget->geometry().right() - (parent->width() - 1);
        if (past > 0) {
            faults << QStringLiteral("%1 reaches %2 px past the right edge of %3")
                          .arg(describe(widget))
                          .arg(past)
                          .arg(describe(parent));
            continue;
        }
        walk(widget, faults);
    }
}

} // namespace

QStringList WidthCheck::overflows(QWidget &window, int width)
{
    QStringList faults;
    if (window.width() > width || window.minimumSizeHint().width() > width || window.minimumWidth() > width)
        faults << QStringLiteral("the window is %1 px wide, its minimum %2 px")
                      .arg(window.width())
                      .arg(qMax(window.minimumWidth(), window.minimumSizeHint().width()));
    walk(&window, faults);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == &window || !top->isVisible() || !top->parentWidget() ||
            top->parentWidget()->window() != &window)
            continue;
        if (top->width() > window.width() || top->height() > window.height())
            faults << QStringLiteral("%1 is %2 x %3 px, in a window of %4 x %5")
                          .arg(describe(top))
                          .arg(top->width())
                          .arg(top->height())
                          .arg(window.width())
                          .arg(window.height());
        walk(top, faults);
    }
    return faults;
}
