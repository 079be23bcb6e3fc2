#pragma once

#include <QRect>

#include <functional>

class QAbstractItemView;
class QModelIndex;

// How a list, grid or table opens its items: by a click, and from the keyboard by Return or Enter on the
// current item (and Space, where `withSpace`), so a user without a mouse opens what a click opens. While the
// view has the focus its current item (its whole row where the view selects rows) is ringed in the theme's
// focus colour, so the user sees what Return opens. `open` gets a valid index.
namespace ListOpening {

struct Options {
    bool withSpace = true;
    // Whether a click anywhere on an item opens it; a list whose items open from a control drawn in them
    // (a card's "Select") leaves the click to that control.
    bool byClick = true;
    // Where the current item is drawn, for a view that draws several items in one row (a grid of cards);
    // its whole row by default.
    std::function<QRect(const QModelIndex &)> currentArea;
};

// The ring follows the view's repaints: a view that moves its own current item repaints its viewport. A list
// whose items open nothing (a preview) passes no `open`: it rings the item its arrow keys are on.
void follow(QAbstractItemView *view, std::function<void(const QModelIndex &)> open, Options options = {});

} // namespace ListOpening
