#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Where the keyboard focus goes when the screen changes under it.
namespace FocusMoves {

// Puts the cursor in the first field (a text box, drop-down or number box) on show within `within`, in Tab
// order, and scrolls it into view: a section, card or sheet just opened is filled next. False, and the
// focus left where it is, when `within` shows no field.
bool toFirstField(QWidget *within);

// Threads the Tab stops on show within `column` (a form or dialog laid out in one column) in the order they
// are drawn, top to bottom and, along a row, left to right, then on to `after` when given (a Save row
// outside it). Qt's Tab order is the order the controls were made, which a card added later or a footer
// made first does not follow.
void followDrawnOrder(QWidget *column, QWidget *after = nullptr);

// The same for a page drawn in parts (a heading, two columns side by side, a bottom bar): each part's
// stops in drawn order, the parts one after another in the order given.
void followDrawnOrder(const QList<QWidget *> &parts);

// Moves the focus from the control that has it to the next (or previous) stop of `parts` in that order,
// round from the last to the first, for a page whose controls redraw too often to thread once. False,
// and nothing moved, when the focus is on none of them.
bool stepInDrawnOrder(const QList<QWidget *> &parts, bool next);

} // namespace FocusMoves

// Tab and Backtab follow every window as it is drawn: top to bottom, along a row left to right, a part of
// the window (the drawer, a column, a card) read whole before the next. Qt's order is the order the controls
// were made, which a page built in pieces, a bar made after its page or a card added later does not follow.
// Installed once on the application.
class TabFollowsDrawing : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
