#pragma once

// A gallery page shown in a root window of its own, as the gallery checks draw it.

#include "GalleryScreens.h"
#include "app/MyApp.h"
#include "widgets/RouteStack.h"

#include <QApplication>

namespace GalleryWindow {

// Runs what is pending, three rounds: a part laid out in one turn lays out its own parts in the next.
inline void settleLayouts()
{
    for (int round = 0; round < 3; ++round) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Pushes the page `screen` builds (if any) into `window` and shows the window.
inline void pushAndShow(MyApp &window, const ScreenGallery::Screen &screen)
{
    if (QWidget *page = screen.build ? screen.build() : nullptr)
        window.navigator()->push(page);
    window.show();
}

} // namespace GalleryWindow
