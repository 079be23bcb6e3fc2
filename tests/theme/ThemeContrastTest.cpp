/*
 * Checks the contrast arithmetic against known ratios, then holds the application's themes to it.
 * The pairs to check are plain data: each row holds two functions that pick an ink and a ground
 * out of a theme, so one table serves every palette in light and in dark. The last test builds
 * each theme, lays the ink over its ground and compares the measured ratio with the row's minimum.
 * The ratio leaves alpha out, so translucent colours have to be blended before they are measured.
 */
#include "core/theme/AppThemeBuilder.h"
#include "core/theme/ColorContrast.h"

#include <gtest/gtest.h>

namespace {

// The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminances, so white on black
// gives 1.05 / 0.05 = 21. The expected values are rounded to two decimals, hence the tolerance of
// 0.01, which still keeps the two greys on their own sides of 4.5: at most 4.49 and at least 4.53.
TEST(ColorContrastTest, RatiosFollowTheWcagFormula)
{
    struct Case {
        QRgb a, b;
        double expected;
    } cases[] = {
        {0xFF000000, 0xFFFFFFFF, 21.0}, // the extremes
        {0xFFFFFFFF, 0xFF000000, 21.0}, // order does not matter
        {0xFF1B2A3B, 0xFF1B2A3B, 1.0},  // a colour on itself
        {0xFF777777, 0xFFFFFFFF, 4.48}, // the classic grey just short of 4.5
        {0xFF767676, 0xFFFFFFFF, 4.54}, // and the one just over it
        {0x00FFFFFF, 0xFF000000, 21.0}, // alpha is not part of the luminance
    };
    // fromRgba keeps the alpha byte, which the plain QColor(QRgb) constructor drops; without it
    // the row with alpha 0 would test nothing.
    for (const Case &c : cases)
        EXPECT_NEAR(ColorContrast::ratio(QColor::fromRgba(c.a), QColor::fromRgba(c.b)), c.expected, 0.01)
            << std::hex << c.a << " on " << c.b;
    EXPECT_DOUBLE_EQ(ColorContrast::relativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(ColorContrast::relativeLuminance(Qt::white), 1.0);
}

using Pick = QColor (*)(const AppTheme &);
// The lambda captures nothing, so it converts to the function pointer Pick. The spelled-out return
// type matters: ROLE(Qt::white) would otherwise return a Qt::GlobalColor and not convert. Rows may
// use `t` or its shorthand `c`, which is why an unused `c` is allowed. A comma in `expr` must sit
// inside parentheses, or the preprocessor splits the argument there.
#define ROLE(expr)                                                                                           \
    [](const AppTheme &t) -> QColor {                                                                        \
        [[maybe_unused]] const AppColorScheme &c = t.colors;                                                 \
        return expr;                                                                                         \
    }

// The upper layer comes first; swapping the two changes the result whenever the upper one is
// translucent.
QColor over(const QColor &top, const QColor &bottom)
{
    return AppThemeBuilder::blend(top, bottom);
}

QColor withOpacity(const QColor &color, double opacity)
{
    return AppThemeBuilder::withOpacity(color, opacity);
}

// The test blends `ink` over `ground` but measures `ground` as it is, so a row with a translucent
// ground has to flatten it itself, as the chip row does by laying its tint over the surface.
// `minimum` is inclusive.
struct Pair {
    const char *what;
    Pick ink;
    Pick ground;
    double minimum;
};

// Outlines, borders and icons are held to `large`, everything that is read as words to `text`.
constexpr double text = ColorContrast::bodyText;
constexpr double large = ColorContrast::largeTextOrIcon;

// What the screens write on what, by theme role. Translucent inks are laid over their ground.
const Pair kPairs[] = {
    {"body text on the page", ROLE(c.onSurface), ROLE(c.surface), text},
    {"secondary text on the page", ROLE(c.onSurfaceVariant), ROLE(c.surface), text},
    {"body text on a card", ROLE(c.onSurface), ROLE(t.cardBackground), text},
    {"secondary text on a card", ROLE(c.onSurfaceVariant), ROLE(t.cardBackground), text},
    {"typed text in a field", ROLE(c.onSurface), ROLE(t.textFieldFill), text},
    {"hint in a field", ROLE(c.onSurfaceVariant), ROLE(t.textFieldFill), text},
    {"field label, text button, section header", ROLE(c.primary), ROLE(c.surface), text},
    {"error under a field", ROLE(c.error), ROLE(c.surface), text},
    {"on primary", ROLE(c.onPrimary), ROLE(c.primary), text},
    {"on secondary", ROLE(c.onSecondary), ROLE(c.secondary), text},
    {"on tertiary", ROLE(c.onTertiary), ROLE(c.tertiary), text},
    {"on error", ROLE(c.onError), ROLE(c.error), text},
    {"on primary container", ROLE(c.onPrimaryContainer), ROLE(c.primaryContainer), text},
    {"on secondary container", ROLE(c.onSecondaryContainer), ROLE(over(c.secondaryContainer, c.surface)),
     text},
    {"on tertiary container", ROLE(c.onTertiaryContainer), ROLE(c.tertiaryContainer), text},
    {"on error container", ROLE(c.onErrorContainer), ROLE(c.errorContainer), text},
    {"on inverse surface (tooltips)", ROLE(c.onInverseSurface), ROLE(c.inverseSurface), text},
    {"selected text", ROLE(t.qpalette.color(QPalette::HighlightedText)),
     ROLE(t.qpalette.color(QPalette::Highlight)), text},
    {"filled button, selected chip", ROLE(c.onPrimary), ROLE(t.brand), text},
    {"chip", ROLE(t.brand), ROLE(over(withOpacity(t.brand, AppThemeBuilder::chipTint), c.surface)), text},
    {"app bar", ROLE(t.appBarForeground), ROLE(t.appBarBackground), text},
    {"module page bar title", ROLE(t.subPageBarForeground), ROLE(t.subPageBarBackground), text},
    {"module page bar caption", ROLE(t.subPageBarCaption), ROLE(t.subPageBarBackground), text},
    {"message bar", ROLE(Qt::white), ROLE(t.messageBarBackground), text},
    {"connection banner", ROLE(c.onSurface), ROLE(c.surface), text},
    {"unreachable-server banner and its Settings button", ROLE(c.onErrorContainer), ROLE(c.errorContainer),
     text},
    {"brand texts on the sign-in backdrop", ROLE(c.onPrimary), ROLE(c.primary), text},
    {"splash product name and version", ROLE(t.onBrandBackdrop), ROLE(t.brandBackdrop), text},
    {"splash company line", ROLE(t.brandAccentText), ROLE(t.brandBackdrop), text},
    {"splash company line at the deep end", ROLE(t.brandAccentText),
     ROLE(over(withOpacity(Qt::black, 0.4), t.brandBackdrop)), text},
    {"outline on the page", ROLE(c.outline), ROLE(c.surface), large},
    {"outline on a card", ROLE(c.outline), ROLE(t.cardBackground), large},
    {"field border", ROLE(c.outline), ROLE(t.textFieldFill), large},
    {"icon on the page", ROLE(c.onSurfaceVariant), ROLE(c.surface), large},
    {"icon on a card", ROLE(c.onSurfaceVariant), ROLE(t.cardBackground), large},
    {"icon in a field", ROLE(c.primary), ROLE(t.textFieldFill), large},
    {"lock of the no-access view", ROLE(c.outline), ROLE(c.surface), large},
};

TEST(ThemeContrastTest, EveryPairReadsInEveryPaletteLightAndDark)
{
    // A palette added to all() is covered here with no change to the table.
    for (const AppPaletteInfo &info : AppPaletteInfo::all()) {
        for (bool dark : {false, true}) {
            const AppTheme theme = AppThemeBuilder::build(info.palette, dark);
            for (const Pair &pair : kPairs) {
                // The ground comes first because the ink is blended onto it.
                const QColor ground = pair.ground(theme);
                const QColor ink = over(pair.ink(theme), ground);
                const double ratio = ColorContrast::ratio(ink, ground);
                // EXPECT rather than ASSERT, so one run lists every failing pair of every theme.
                // The ink named in the message is the blended one, which can differ from the
                // theme's own value.
                EXPECT_GE(ratio, pair.minimum)
                    << info.key.toStdString() << (dark ? " dark: " : " light: ") << pair.what << ", "
                    << ink.name().toStdString() << " on " << ground.name().toStdString();
            }
        }
    }
}

} // namespace
