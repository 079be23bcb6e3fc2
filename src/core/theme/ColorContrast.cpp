/*
 * Computes colour contrast: sRGB channels are linearised, weighted into a luminance, and two
 * luminances compared.
 */
#include "ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace ColorContrast {

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    // Channel 10 (0.039) still takes the straight division, 11 (0.043) the power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double ratio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The added 0.05 keeps the divisor above zero when one colour is black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace ColorContrast
