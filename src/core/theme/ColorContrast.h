#pragma once

#include <QColor>

// WCAG 2 contrast: the house rule is 4.5:1 for body text and 3:1 for large text, icons and outlines.
namespace ColorContrast {

inline constexpr double bodyText = 4.5;
inline constexpr double largeTextOrIcon = 3.0;

// Relative luminance of the colour's sRGB channels (alpha ignored), 0 for black to 1 for white.
double relativeLuminance(const QColor &color);
// (lighter + 0.05) / (darker + 0.05), from 1 (same luminance) to 21 (black on white); symmetric.
double ratio(const QColor &a, const QColor &b);

} // namespace ColorContrast
