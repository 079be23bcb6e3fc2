#pragma once

#include "core/theme/AppThemeBuilder.h"

#include <QPushButton>

#include <functional>
#include <optional>

// One choice of a filter sheet's chip row. Plain chips take the theme's chip look; a chip with a tone
// (a status, a priority) shows its label in the tone's text on its container, and once chosen the
// other way round with a check mark. A tap reports; the sheet decides what is chosen and redraws.
class ChoiceChip : public QPushButton {
    Q_OBJECT
public:
    using Tone = std::function<const AppTone &(const AppTheme &)>;

    ChoiceChip(const QString &label, bool selected, std::function<void()> onTap, Tone tone = {},
               QWidget *parent = nullptr);
};
