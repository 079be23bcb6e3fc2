#pragma once

#include <QColor>

#include <functional>

struct AppTheme;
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

// The rings of controls within `area` (or of `area` itself) take `ink` of the theme instead of its focus
// colour: a ground the focus colour does not read on (the drawer, the brand's backdrop).
using Ink = std::function<QColor(const AppTheme &)>;
void setInkWithin(QWidget *area, Ink ink);
// The ink for a ground of any shade (a picture, a backdrop that changes with the width): it gives no valid
// colour, and the ring is drawn white inside black.
inline const Ink anyGround = [](const AppTheme &) { return QColor(); };

// Draws a ring just inside `ring`'s edge, its corners of `radius`, in the ink of the area `control` lies in.
void paint(QWidget *ring, const QWidget *control, qreal radius);

} // namespace FocusRing
