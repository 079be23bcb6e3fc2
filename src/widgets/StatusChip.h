#pragma once

#include "core/theme/AppThemeBuilder.h"

#include <QLabel>

#include <functional>

struct StatusChipOptions {
    bool onDark = false;
    bool small = false; // size 11 with tighter padding
};

// The pill of an order's status on the order views: the tone faint as fill, half strong as border and full
// as semi-bold text; on the dark app bar the bar's ink on a translucent fill of it instead.
class StatusChip : public QLabel {
    Q_OBJECT
public:
    using ToneOf = std::function<const AppTone &(const AppTheme &theme)>;
    StatusChip(const QString &text, ToneOf toneOf, StatusChipOptions options = {}, QWidget *parent = nullptr);
};
