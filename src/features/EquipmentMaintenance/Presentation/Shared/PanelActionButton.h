#pragma once

#include "core/theme/AppThemeBuilder.h"

#include <QString>

class QLayout;
class QPushButton;
class QWidget;

// The detail panels' action (_ActionBtn): a compact filled button, a small icon and a bold label, in the
// theme's `background` and `foreground` roles.
QPushButton *panelActionButton(const char *name, const QString &icon, const QString &label,
                               QColor AppColorScheme::*background, QColor AppColorScheme::*foreground);
// The strip the actions sit on: the primary container faintly, with a line below. Its buttons go into the
// returned layout, which wraps them to a second row when the panel is narrower than the row.
QLayout *styleActionStrip(QWidget *strip);
