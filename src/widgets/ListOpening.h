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
    // Where the current item is drawn, for a view that draws several items in one row (a grid of cards);
    // its whole row by default.
    std::function<QRect(const QModelIndex &)> currentArea;
};

// The ring follows the view's repaints: a view that moves its own current item repaints its viewport.
void follow(QAbstractItemView *view, std::function<void(const QModelIndex &)> open, Options options = {});

} // namespace ListOpening
