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

// Columns of a card grid for an available width: 6 from 1600, 5 from 1280, 4 from 900, 3 from 600, 2 below.
constexpr int emCrossAxisCount(qreal width)
{
    if (width >= 1600)
        return 6;
    if (width >= 1280)
        return 5;
    if (width >= 900)
        return 4;
    if (width >= 600)
        return 3;
    return 2;
}
