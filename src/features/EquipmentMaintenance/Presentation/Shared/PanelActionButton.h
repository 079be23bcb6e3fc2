#pragma once

#include <QColor>
#include <QString>

class QPushButton;

// The detail panels' action (_ActionBtn): a compact filled button, a small icon and a bold label.
QPushButton *panelActionButton(const char *name, const QString &icon, const QString &label,
                               const QColor &background, const QColor &foreground);
