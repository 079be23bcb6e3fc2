#pragma once

class QWidget;

// A ring in the theme's focus colour around a control while it has the focus, drawn just outside it with a
// gap, so that it reads against the card around the control whatever the control's own fill: the border
// ring of a filled button reads only against its fill, and on a light card not at all. The ring lives in
// the control's parent, which keeps room for it (`room` pixels on each side of the control).
namespace FocusRing {

inline constexpr int room = 4;

void attach(QWidget *control);

} // namespace FocusRing
