#pragma once

#include <optional>

class QKeyEvent;

// What the reorderable lists share: a drop position is counted before the dragged row is taken out
// (moving row 0 below row 2 of three gives 3), and Alt+Up / Alt+Down move the current row by one.
namespace ReorderRule {

// Whether dropping `row` at `dropPosition` moves it: just above or below itself leaves it in place.
inline bool moves(int row, int dropPosition)
{
    return dropPosition != row && dropPosition != row + 1;
}

// The drop position that Alt+Up / Alt+Down asks for `row` of `count` rows; nullopt for other keys and
// at the ends.
std::optional<int> keyDrop(const QKeyEvent *event, int row, int count);

} // namespace ReorderRule
