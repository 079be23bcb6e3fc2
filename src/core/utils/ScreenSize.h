#pragma once

#include <QtGlobal>

// The layout classes of the screens, decided by the maximum width available alone.
enum class ScreenSize { mobile, tabletPortrait, tabletLandscape, desktop };

// Below 600 mobile, below 900 tablet portrait, below 1280 tablet landscape, otherwise (unbounded too)
// desktop.
constexpr ScreenSize screenSizeOf(qreal maxWidth)
{
    if (maxWidth < 600)
        return ScreenSize::mobile;
    if (maxWidth < 900)
        return ScreenSize::tabletPortrait;
    if (maxWidth < 1280)
        return ScreenSize::tabletLandscape;
    return ScreenSize::desktop;
}
