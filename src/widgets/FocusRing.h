#pragma once

#include <QtGlobal>

class QWidget;

// A ring in the theme's focus colour around a control whose own look shows no focus that reads (a filled
// or elevated button, a chosen chip or segment, a check box, a tool button, a button with its own style
// sheet) while it has the focus, drawn just outside it with a gap, so that it reads against the
// ground around the control: a border ring on such a control reads only against its fill, and on a light
// page not at all. The ring lives in the control's parent, which keeps room for it where the control
// would touch its edge (`room` pixels on each side of the control).
namespace FocusRing {

inline constexpr int room = 4;

// Gives every such control in `window` its ring, when it first takes the focus.
void follow(QWidget *window);

// Draws a ring in the theme's focus colour just inside `ring`'s edge, its corners of `radius`.
void paint(QWidget *ring, qreal radius);

} // namespace FocusRing
