/*
 * Checks that what the themes draw can be read, by measuring contrast ratios. The formula is
 * tested first, on known colours, since the theme tests rest on it. Three tables then name inks
 * and grounds, focus rings with their two sides, and tones; they hold functions or member pointers
 * instead of colours, because a theme exists only once the loops have built one for a palette in
 * light or dark. The last test measures real buttons as painted, which the tables cannot vouch
 * for, and has to change application-wide styling to do so.
 */
#include "TestUtils.h"
#include "core/theme/AppThemeBuilder.h"
#include "core/theme/ColorContrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

namespace {

// The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so white and black give
// 1.05 / 0.05 = 21 and equal colours give 1.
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
    // fromRgba keeps the alpha, which the QColor constructor taking a QRgb would drop, so the
    // transparent white really tests that alpha is ignored. The tolerance of 0.01 is narrow enough
    // to keep 4.48 and 4.54 on their own sides of 4.5.
    for (const Case &c : cases)
        EXPECT_NEAR(ColorContrast::ratio(QColor::fromRgba(c.a), QColor::fromRgba(c.b)), c.expected, 0.01)
            << std::hex << c.a << " on " << c.b;
    // Black and white are the ends of the luminance scale and must come out exact, without the
    // tolerance used above.
    EXPECT_DOUBLE_EQ(ColorContrast::relativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(ColorContrast::relativeLuminance(Qt::white), 1.0);
}

using Pick = QColor (*)(const AppTheme &);
// Turns an expression over t, the theme, and c, its colour scheme, into a lambda without captures,
// which converts to the plain function pointer Pick. Many expressions use t alone, hence
// maybe_unused on c. Commas inside an expression are fine as long as they stand within
// parentheses, as in over(a, b).
#define ROLE(expr)                                                                                           \
    [](const AppTheme &t) -> QColor {                                                                        \
        [[maybe_unused]] const AppColorScheme &c = t.colors;                                                 \
        return expr;                                                                                         \
    }

// Flattens a translucent colour onto its ground. The ratio ignores alpha, so without this a faint
// white on black would score 21, the same as solid white. The order of the arguments matters: the
// upper layer comes first.
QColor over(const QColor &top, const QColor &bottom)
{
    return AppThemeBuilder::blend(top, bottom);
}

QColor withOpacity(const QColor &color, double opacity)
{
    return AppThemeBuilder::withOpacity(color, opacity);
}

// One row of the table: a label for the failure message, the two colours as functions of the
// theme, and the least ratio allowed. The test lays the ink over the ground but takes the ground
// as it is, so a translucent ground must be flattened in its own row, as the chip's is.
struct Pair {
    const char *what;
    Pick ink;
    Pick ground;
    double minimum;
};

// In the tables, everything made of letters is held to text, and outlines, borders, icons and
// focus rings to large.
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
    {"message bar", ROLE(t.messageBarForeground), ROLE(t.messageBarBackground), text},
    {"snack bar", ROLE(t.onSnackBar), ROLE(t.snackBar), text},
    {"caption on a picture's strip, the picture white", ROLE(t.onScrim), ROLE(over(t.scrim, Qt::white)),
     text},
    {"selected row", ROLE(t.onSelection), ROLE(t.selection), text},
    {"badge of the bottom bar", ROLE(t.qpalette.color(QPalette::HighlightedText)),
     ROLE(t.qpalette.color(QPalette::BrightText)), text},
    {"label of the selected palette on its tile", ROLE(c.primary),
     ROLE(over(withOpacity(AppPaletteInfo::of(t.palette).primary, AppThemeBuilder::tileTint(c.isDark)),
               c.surface)),
     text},
    {"drawer entry", ROLE(t.drawerForeground), ROLE(t.drawerBackground), text},
    {"hovered drawer entry", ROLE(t.drawerForeground), ROLE(t.drawerHovered), text},
    {"selected drawer entry", ROLE(t.drawerForeground), ROLE(t.drawerSelected), text},
    {"selected drawer sub-entry", ROLE(t.drawerForeground), ROLE(t.drawerSubSelected), text},
    {"drawer sign-out", ROLE(t.drawerSignOut), ROLE(t.drawerBackground), text},
    {"connection banner", ROLE(c.onSurface), ROLE(c.surface), text},
    {"unreachable-server banner and its Settings button", ROLE(c.onErrorContainer), ROLE(c.errorContainer),
     text},
    {"brand texts on the sign-in backdrop", ROLE(c.onPrimary), ROLE(c.primary), text},
    {"splash product name and version", ROLE(t.onBrandBackdrop), ROLE(t.brandBackdrop), text},
    {"splash company line", ROLE(t.brandAccentText), ROLE(t.brandBackdrop), text},
    {"splash company line at the deep end", ROLE(t.brandAccentText), ROLE(t.brandBackdropDeep), text},
    {"outline on the page", ROLE(c.outline), ROLE(c.surface), large},
    {"outline on a card", ROLE(c.outline), ROLE(t.cardBackground), large},
    {"field border", ROLE(c.outline), ROLE(t.textFieldFill), large},
    {"icon on the page", ROLE(c.onSurfaceVariant), ROLE(c.surface), large},
    {"icon on a card", ROLE(c.onSurfaceVariant), ROLE(t.cardBackground), large},
    {"icon in a field", ROLE(c.primary), ROLE(t.textFieldFill), large},
    {"lock of the no-access view", ROLE(c.outline), ROLE(c.surface), large},
};

// Each kind of control that draws a focus ring: the ring, what lies inside it and what lies outside it. A
// ring reads against both, or the eye loses its edge on one side.
struct Ring {
    // Appears in the failure message, so it names both the control and the ground it stands on.
    const char *what;
    Pick ring;
    // For a control without a fill, or one whose ring stands off from it, this is the bare ground,
    // the same as or close to what lies outside.
    Pick inside;
    Pick outside;
};

// A chip's fill is a translucent tint of the brand colour, so its visible colour depends on what
// is below it: the same chip differs between the page and a card, and each has to be measured on
// its own ground.
QColor chipOn(const AppTheme &t, const QColor &ground)
{
    return over(withOpacity(t.brand, AppThemeBuilder::chipTint), ground);
}

// Ring colours are measured as they are, without being laid over a ground as the inks of kPairs
// are, so a translucent ring colour would be rated as if it were solid.
const Ring kRings[] = {
    {"field on the page", ROLE(t.focus), ROLE(t.textFieldFill), ROLE(c.surface)},
    {"field on a card", ROLE(t.focus), ROLE(t.textFieldFill), ROLE(t.cardBackground)},
    {"field in error on the page", ROLE(c.error), ROLE(t.textFieldFill), ROLE(c.surface)},
    {"field in error on a card", ROLE(c.error), ROLE(t.textFieldFill), ROLE(t.cardBackground)},
    {"text or outlined button on the page", ROLE(t.focus), ROLE(c.surface), ROLE(c.surface)},
    {"text or outlined button on a card", ROLE(t.focus), ROLE(t.cardBackground), ROLE(t.cardBackground)},
    {"chip on the page", ROLE(t.focus), ROLE(chipOn(t, c.surface)), ROLE(c.surface)},
    {"chip on a card", ROLE(t.focus), ROLE(chipOn(t, t.cardBackground)), ROLE(t.cardBackground)},
    // A filled or elevated button or a chosen chip: the ring stands outside it, a gap of the ground between.
    {"brand-filled control on the page", ROLE(t.focus), ROLE(c.surface), ROLE(c.surface)},
    {"brand-filled control on a card", ROLE(t.focus), ROLE(t.cardBackground), ROLE(t.cardBackground)},
    {"brand-filled control beside a chip", ROLE(t.focus), ROLE(c.surface), ROLE(chipOn(t, c.surface))},
    {"tool button in the app bar", ROLE(t.appBarForeground), ROLE(t.appBarBackground),
     ROLE(t.appBarBackground)},
};

// Each semantic and state tone: its colour as text on the page and on cards, the text on a fill of it and
// on its container.
const std::pair<const char *, AppTone AppTheme::*> kTones[] = {
    {"success", &AppTheme::success}, {"warning", &AppTheme::warning}, {"danger", &AppTheme::danger},
    {"info", &AppTheme::info},       {"neutral", &AppTheme::neutral}, {"assigned", &AppTheme::assigned},
    {"ready", &AppTheme::ready},
};
#undef ROLE

// Builds one theme for each palette and brightness and runs both tables against it, so a new
// palette is covered as soon as AppPaletteInfo::all() lists it, and a new row is checked in every
// theme.
TEST(ThemeContrastTest, EveryPairReadsInEveryPaletteLightAndDark)
{
    for (const AppPaletteInfo &info : AppPaletteInfo::all()) {
        for (bool dark : {false, true}) {
            const AppTheme theme = AppThemeBuilder::build(info.palette, dark);
            for (const Pair &pair : kPairs) {
                // The ground is worked out first because the ink may be translucent and needs it
                // to get the colour that is seen.
                const QColor ground = pair.ground(theme);
                const QColor ink = over(pair.ink(theme), ground);
                const double ratio = ColorContrast::ratio(ink, ground);
                // EXPECT lets the loops go on after a failure, so one run lists every unreadable
                // pair. The message gives the flattened ink, which can differ from the colour set
                // in the theme.
                EXPECT_GE(ratio, pair.minimum)
                    << info.key.toStdString() << (dark ? " dark: " : " light: ") << pair.what << ", "
                    << ink.name().toStdString() << " on " << ground.name().toStdString();
            }
            // Each entry pairs a name with a pointer to a member of AppTheme, which picks that
            // tone out of whichever theme is current.
            for (const auto &[name, member] : kTones) {
                const AppTone &tone = theme.*member;
                // The tone's colour plays two parts: it is the ink on the page and on cards, and
                // the ground under onColor. Lightening it to help one can therefore break the
                // other.
                const std::pair<QColor, QColor> pairs[] = {{tone.color, theme.colors.surface},
                                                           {tone.color, theme.cardBackground},
                                                           {tone.onColor, tone.color},
                                                           {tone.onContainer, tone.container}};
                for (const auto &[ink, ground] : pairs)
                    EXPECT_GE(ColorContrast::ratio(ink, ground), ColorContrast::bodyText)
                        << info.key.toStdString() << (dark ? " dark " : " light ") << name << ", "
                        << ink.name().toStdString() << " on " << ground.name().toStdString();
            }
        }
    }
}

// A ring has to pass on both sides separately; a strong contrast inside does not make up for a
// weak one outside. Where both sides are the same colour, the check simply runs twice.
TEST(ThemeContrastTest, EveryFocusRingReadsAgainstWhatSurroundsItInEveryPaletteLightAndDark)
{
    for (const AppPaletteInfo &info : AppPaletteInfo::all()) {
        for (bool dark : {false, true}) {
            const AppTheme theme = AppThemeBuilder::build(info.palette, dark);
            for (const Ring &ring : kRings) {
                const QColor color = ring.ring(theme);
                for (const QColor &side : {ring.inside(theme), ring.outside(theme)})
                    EXPECT_GE(ColorContrast::ratio(color, side), large)
                        << info.key.toStdString() << (dark ? " dark: " : " light: ") << ring.what << ", "
                        << color.name().toStdString() << " beside " << side.name().toStdString();
            }
        }
    }
}

// Pins the exact colour in every light theme, whatever the palette; dark themes are left free
// here. QColor made from 0x2E7D32 is opaque, and the comparison includes alpha, so a translucent
// green of the same shade would fail.
TEST(ThemeContrastTest, CompletedWorkIsTheDeepGreenOnLightGrounds)
{
    for (const AppPaletteInfo &info : AppPaletteInfo::all())
        EXPECT_EQ(AppThemeBuilder::build(info.palette, false).success.color, QColor(0x2E7D32))
            << info.key.toStdString();
}

TEST(ThemeContrastTest, StyledButtonsReadAsDrawn)
{
    for (const AppPaletteInfo &info : AppPaletteInfo::all()) {
        for (bool dark : {false, true}) {
            const AppTheme theme = AppThemeBuilder::build(info.palette, dark);
            // Palette and style sheet belong to the whole application, so they are set before the
            // page and its buttons are created, and the widgets start out in the theme under test.
            qApp->setPalette(theme.qpalette);
            qApp->setStyleSheet(theme.styleSheet);
            // Lives for one round only and owns the buttons, which are deleted with it before the
            // next theme is set.
            QWidget page;
            // Makes the page paint its own background, so that a translucent button has the
            // theme's ground beneath it.
            page.setAutoFillBackground(true);
            page.resize(300, 400);
            const auto button = [&page](const char *role, bool checked) {
                auto *b = new QPushButton(QStringLiteral("NEXT"), &page);
                // Style sheet rules that select on a property are matched when the widget is
                // polished, which sizeHint below brings about, so the role has to be set before
                // that.
                b->setProperty("role", role);
                b->setCheckable(checked);
                b->setChecked(checked);
                // The font is set before sizeHint is asked, because bold letters need more width
                // and the label could otherwise be cut off.
                QFont bold = b->font();
                bold.setBold(true);
                b->setFont(bold);
                // The new button already counts among the page's children, so the three land at y
                // = 80, 160 and 240, inside the page's height of 400 and apart from each other.
                b->setGeometry(QRect(QPoint(0, 80 * page.children().size()), b->sizeHint()));
                return b;
            };
            // The braces evaluate from left to right, so the buttons are created, and placed, in
            // the order written.
            for (QPushButton *b : {button("filled", false), button("chip", false), button("chip", true)}) {
                // Measures the painted button instead of the theme's values, so a style sheet rule
                // that fails to apply shows up here even when the colours in the tables are right.
                EXPECT_GE(TestUtils::drawnContrast(*b), ColorContrast::bodyText)
                    << info.key.toStdString() << (dark ? " dark " : " light ")
                    << b->property("role").toString().toStdString() << (b->isChecked() ? " checked" : "");
            }
        }
    }
    // Later tests in the same process would otherwise inherit the last theme. The checks above use
    // EXPECT, which does not return on failure, so this point is reached even when a button fails.
    qApp->setStyleSheet({});
    qApp->setPalette(QPalette());
}

} // namespace
