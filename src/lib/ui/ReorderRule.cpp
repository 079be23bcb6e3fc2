/*
 * Turns Alt+Up and Alt+Down into drop positions: row 1 of three gives 0 going up and 3 going down.
 */
#include "ReorderRule.h"

#include <QKeyEvent>

namespace ReorderRule {

std::optional<int> keyDrop(const QKeyEvent *event, int row, int count)
{
    if (row < 0 || event->modifiers() != Qt::AltModifier)
        return std::nullopt;
    if (event->key() == Qt::Key_Up && row > 0)
        return row - 1;
    if (event->key() == Qt::Key_Down && row + 1 < count)
        return row + 2;
    return std::nullopt;
}

} // namespace ReorderRule
