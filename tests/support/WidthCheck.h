#pragma once

// Whether a window and the dialogs it has open fit a given width: no visible widget reaches past the edge
// of what shows it, no list or scroll area scrolls sideways unless it is a sideways one by design (a table,
// a strip that only scrolls sideways), no control on show is drawn 0 px wide or high, and the window's minimum
// width stays within the width given.

#include <QStringList>

class QWidget;

namespace WidthCheck {

// One line per fault, naming the widget by class and object name (or its nearest named ancestor), so a
// failure says what to mend; empty when everything fits `width`.
QStringList overflows(QWidget &window, int width);

} // namespace WidthCheck
