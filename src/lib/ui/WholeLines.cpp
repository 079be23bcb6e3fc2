/*
 * Masks the viewport of a plain-text field down to the bottom of its last fully visible line.
 * Update requests, scroll bar moves and the viewport's resize and show events all lead to mask(),
 * which measures the lines afresh each time.
 */
#include "WholeLines.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// The bottom of the last line shown whole in the field's viewport; its height when every line shows whole.
int wholeBottom(const QPlainTextEdit *field)
{
    const int height = field->viewport()->height();
    QTextCursor line = field->cursorForPosition(QPoint(0, 0));
    int bottom = 0;
    for (;;) {
        const QRect place = field->cursorRect(line);
        // QRect::bottom() is the last pixel inside: a line at y 40, 20 high, ends at 59 and still
        // fits a height of 60.
        if (place.bottom() >= height)
            return bottom;
        bottom = place.bottom() + 1;
        if (!line.movePosition(QTextCursor::Down))
            return height;
    }
}

} // namespace

void WholeLines::keep(QPlainTextEdit *field)
{
    // The field owns it as its parent, so m_field outlives every call.
    new WholeLines(field);
}

WholeLines::WholeLines(QPlainTextEdit *field) : QObject(field), m_field(field)
{
    field->viewport()->installEventFilter(this);
    connect(field, &QPlainTextEdit::updateRequest, this, [this] { mask(); });
    connect(field->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { mask(); });
}

bool WholeLines::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        mask();
    return QObject::eventFilter(watched, event);
}

void WholeLines::mask()
{
    QWidget *viewport = m_field->viewport();
    const int bottom = wholeBottom(m_field);
    const QRegion shown = bottom < viewport->height() ? QRegion(0, 0, viewport->width(), bottom) : QRegion();
    if (viewport->mask() != shown) {
        // Also empty when not even the first line fits (bottom 0): the field then stays unmasked.
        if (shown.isEmpty())
            viewport->clearMask();
        else
            viewport->setMask(shown);
    }
}

#include "moc_WholeLines.cpp"
