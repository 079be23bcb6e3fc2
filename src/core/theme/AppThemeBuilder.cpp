/*
 * Turns a palette row and a light or dark choice into a complete theme: named colours, a QPalette
 * and a style sheet. build() makes the colour scheme by shifting the lightness of the row's two
 * colours and adding fixed neutrals, then buildThemeData() fills in the rest. Later steps read
 * fields that earlier ones set, so the order of the assignments matters. Where a text might fade
 * into its ground, readableOn() moves its colour towards white or black until the contrast is
 * enough. The arrow images for the style sheet are the one thing written to disk.
 */
#include "AppThemeBuilder.h"

#include "AppFonts.h"
#include "lib/files/PrivateFiles.h"

#include <QImageReader>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

// Alpha, saturation and lightness run from 0 to 1, so the amounts given to lighten() and darken()
// are fractions of the whole lightness range.
struct Hsl {
    double alpha, hue, saturation, lightness; // hue in degrees
};

// Euclidean remainder (never negative), as the hue formula needs.
double positiveMod(double value, double modulus)
{
    // std::fmod keeps the sign of the value: for -0.5 and 6 it gives -0.5, which becomes 5.5 here.
    const double r = std::fmod(value, modulus);
    return r < 0 ? r + modulus : r;
}

// For the navy brand (27, 42, 59) blue is the largest and the spread is 32, so the hue is 60 *
// ((27 - 42) / 32 + 4), about 211.9 degrees. The lightness is 43/255, about 0.169, and the
// saturation 32/86, about 0.372.
Hsl toHsl(const QColor &color)
{
    const double red = color.red() / 255.0;
    const double green = color.green() / 255.0;
    const double blue = color.blue() / 255.0;
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double delta = max - min;
    double hue = 0;
    if (delta != 0) {
        // Exact comparison works because max is a copy of one of the three channels. When two
        // share the maximum, either branch gives the same hue: for pure yellow both give 60.
        if (max == red)
            hue = 60 * positiveMod((green - blue) / delta, 6);
        else if (max == green)
            hue = 60 * ((blue - red) / delta + 2);
        else
            hue = 60 * ((red - green) / delta + 4);
    }
    const double lightness = (max + min) / 2;
    // A grey (black and white included) has no saturation; dividing would give 0/0 at both ends.
    const double saturation =
        delta == 0 ? 0.0 : std::clamp(delta / (1.0 - std::fabs(2 * lightness - 1)), 0.0, 1.0);
    return {color.alpha() / 255.0, hue, saturation, lightness};
}

QColor fromHsl(const Hsl &hsl)
{
    // Chroma is the distance between the largest and the smallest channel, and match is the
    // smallest channel, added to all three at the end. For navy these are 32/255 and 27/255, with
    // 15/255 as the middle part, which gives back (27, 42, 59).
    const double chroma = (1 - std::fabs(2 * hsl.lightness - 1)) * hsl.saturation;
    // Rises from 0 to the full chroma and falls again over every 120 degrees: 0 at a hue of 0 or
    // 120, full at 60 or 180.
    const double secondary = chroma * (1 - std::fabs(positiveMod(hsl.hue / 60, 2) - 1));
    const double match = hsl.lightness - chroma / 2;
    double r = 0, g = 0, b = 0;
    if (hsl.hue < 60) {
        r = chroma, g = secondary;
    } else if (hsl.hue < 120) {
        r = secondary, g = chroma;
    } else if (hsl.hue < 180) {
        g = chroma, b = secondary;
    } else if (hsl.hue < 240) {
        g = secondary, b = chroma;
    } else if (hsl.hue < 300) {
        r = secondary, b = chroma;
    } else {
        r = chroma, b = secondary;
    }
    // Rounded to the nearest step, since a result such as 41.9999 would lose one if it were cut
    // off.
    auto channel = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return QColor(channel(r + match), channel(g + match), channel(b + match), channel(hsl.alpha));
}

QColor shiftLightness(const QColor &color, double amount)
{
    Hsl hsl = toHsl(color);
    // The amount is added, not multiplied: navy at 0.169 lightened by 0.38 lands at 0.549. The
    // clamp makes large amounts end in pure white or black. Hue, saturation and alpha go through
    // unchanged.
    hsl.lightness = std::clamp(hsl.lightness + amount, 0.0, 1.0);
    return fromHsl(hsl);
}

const QColor white(Qt::white);
const QColor black(Qt::black);

QColor argb(QRgb value)
{
    // The QColor constructor that takes a QRgb ignores the alpha byte; fromRgba() keeps it.
    return QColor::fromRgba(value);
}

// A drop-down's arrow (a chevron, drawn sharp at any scale) in `color`, as a file: a style sheet takes its
// images from files only. Written once per colour into the user's own runtime folder, which the session
// clears (the shared temporary folder kept them after a killed run); empty when it cannot be written or read
// back (no SVG image plugin), and Qt's own arrow stays.
QString arrowImage(const QColor &color)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !PrivateFiles::makeDir(folder + QStringLiteral("/tarnel")))
        return {};
    // The name carries all four channels as eight hex digits, so two colours that differ only in
    // alpha get separate files. 0xFF44474A gives "arrow-ff44474a.svg".
    const QString path = folder + QStringLiteral("/tarnel/arrow-%1.svg").arg(color.rgba(), 8, 16, QLatin1Char('0'));
    if (!QFile::exists(path)) {
        // QSaveFile writes to a temporary file and renames it on commit(), so an interrupted write
        // leaves no half image that the exists() test would then accept.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // color.name() has the form "#rrggbb" without alpha, so the opacity goes into an attribute
        // of its own. The disabled arrow depends on it.
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
                                  "viewBox=\"0 0 24 24\"><path fill=\"%1\" fill-opacity=\"%2\" "
                                  "d=\"M7.41 8.59 12 13.17l4.59-4.58L18 10l-6 6-6-6z\"/></svg>")
                       .arg(color.name())
                       .arg(color.alphaF())
                       .toUtf8());
        if (!file.commit())
            return {};
    }
    return QImageReader(path).canRead() ? path : QString();
}

} // namespace

// Alpha is written as 0 to 255, which Qt style sheets accept where CSS on the web expects 0 to 1.
// An opacity of 0.12 therefore appears as 31.
QString AppThemeBuilder::css(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// Returns the colour unchanged when it already reaches the minimum. Otherwise it takes the first
// of up to 50 lightness steps that does, so the hue is kept as far as possible and the shift stays
// small. If no step reaches the minimum, the last one is returned.
QColor AppThemeBuilder::readableOn(const QColor &color, const QColor &background, double minimum)
{
    // The direction is chosen by which end contrasts more with the background, so step 50, a shift
    // of 1, arrives at the better of pure white and pure black.
    const double towardWhite =
        ColorContrast::ratio(white, background) >= ColorContrast::ratio(black, background) ? 1 : -1;
    QColor readable = color;
    // Each step starts again from the original colour, so rounding to 8-bit channels does not add
    // up. Step 5, for example, shifts by 0.1.
    for (int step = 1; step <= 50 && ColorContrast::ratio(readable, background) < minimum; ++step)
        readable = shiftLightness(color, towardWhite * step / 50.0);
    return readable;
}

QColor AppThemeBuilder::inkOn(const QColor &fill)
{
    // With equal ratios white wins, the same tie rule as in readableOn().
    return ColorContrast::ratio(white, fill) >= ColorContrast::ratio(black, fill) ? white : black;
}

QColor AppThemeBuilder::symbolInk()
{
    // Takes no theme, so the light and the dark form get the same ink.
    return black;
}

QColor AppThemeBuilder::lighten(const QColor &color, double amount)
{
    return shiftLightness(color, amount);
}

QColor AppThemeBuilder::darken(const QColor &color, double amount)
{
    return shiftLightness(color, -amount);
}

QColor AppThemeBuilder::withOpacity(const QColor &color, double opacity)
{
    QColor c = color;
    // Replaces the alpha and does not scale it: a colour that is already translucent ends at
    // exactly the opacity given.
    c.setAlpha(int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255)));
    return c;
}

// Gives the colour seen when a translucent top lies on the bottom, so that contrast can be
// measured against it. The result keeps the bottom's alpha, so an opaque bottom gives an opaque
// colour. White at 0.13 (alpha 33) over navy (27, 42, 59) gives (57, 70, 84).
QColor AppThemeBuilder::blend(const QColor &top, const QColor &bottom)
{
    const double a = top.alpha() / 255.0;
    auto mix = [a](int t, int b) { return int(std::lround(t * a + b * (1 - a))); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                  mix(top.blue(), bottom.blue()), bottom.alpha());
}

AppColorScheme AppThemeBuilder::buildLight(const QColor &p, const QColor &a)
{
    AppColorScheme c;
    c.isDark = false;
    c.primary = p;
    c.onPrimary = white;
    c.secondary = a;
    // White does not read on every accent (a yellow, a teal): it is deepened where it would not.
    c.onSecondary = readableOn(white, a);
    c.error = argb(0xFFB00020);
    c.onError = white;
    c.surface = argb(0xFFF9F8F6);
    c.onSurface = argb(0xFF1A1C1E);
    c.primaryContainer = darken(p, 0.08);
    c.onPrimaryContainer = white;
    // This stays translucent, unlike the other containers: what lies beneath shows through, so the
    // colour seen depends on where it is used.
    c.secondaryContainer = withOpacity(a, 0.12);
    c.onSecondaryContainer = darken(a, 0.25);
    c.tertiary = lighten(p, 0.25);
    c.onTertiary = readableOn(white, c.tertiary);
    // Adding 0.55 can pass the top of the range. The facebook brand has a lightness of 0.463, so
    // its container is clamped to white, while navy ends at 0.719.
    c.tertiaryContainer = lighten(p, 0.55);
    c.onTertiaryContainer = p;
    c.errorContainer = argb(0xFFFDE7E9);
    c.onErrorContainer = argb(0xFF690012);
    c.surfaceContainerHighest = argb(0xFFE5E3DF);
    c.onSurfaceVariant = argb(0xFF44474A);
    c.outline = argb(0xFF74777B);
    c.outlineVariant = argb(0xFFC4C7CB);
    c.shadow = black;
    c.scrim = black;
    c.inverseSurface = argb(0xFF2F3033);
    c.onInverseSurface = argb(0xFFF1F0EE);
    // The inverse surface is dark in the light form, so the brand is lightened to stand out on it.
    // buildDark() has a light inverse surface and uses the brand as it is.
    c.inversePrimary = lighten(p, 0.45);
    return c;
}

AppColorScheme AppThemeBuilder::buildDark(const QColor &p, const QColor &a)
{
    AppColorScheme c;
    c.isDark = true;
    // Brand colours as dark as navy (lightness 0.169) would sink into the dark surface. Raised to
    // 0.549 it stands out, and the text on it changes from white to black.
    c.primary = lighten(p, 0.38);
    c.onPrimary = black;
    c.secondary = lighten(a, 0.18);
    c.onSecondary = black;
    c.error = argb(0xFFCF6679);
    c.onError = black;
    c.surface = argb(0xFF121417);
    c.onSurface = argb(0xFFE3E2E0);
    c.primaryContainer = darken(p, 0.05);
    // For navy this gives a lightness of 0.869. For classic (0.39) and facebook (0.463) the sum
    // passes 1 and the text becomes white.
    c.onPrimaryContainer = lighten(p, 0.7);
    c.secondaryContainer = darken(a, 0.28);
    c.onSecondaryContainer = lighten(a, 0.7);
    c.tertiary = lighten(p, 0.5);
    c.onTertiary = black;
    c.tertiaryContainer = darken(p, 0.15);
    c.onTertiaryContainer = lighten(p, 0.8);
    c.errorContainer = argb(0xFF93000A);
    c.onErrorContainer = argb(0xFFFFDAD6);
    c.surfaceContainerHighest = argb(0xFF2A2D30);
    c.onSurfaceVariant = argb(0xFFC4C7CB);
    c.outline = argb(0xFF8D9195);
    c.outlineVariant = argb(0xFF44474A);
    c.shadow = black;
    c.scrim = black;
    c.inverseSurface = argb(0xFFE3E2E0);
    c.onInverseSurface = argb(0xFF121417);
    c.inversePrimary = p;
    return c;
}

AppTheme AppThemeBuilder::build(AppColorPalette palette, bool isDark)
{
    const AppPaletteInfo &info = AppPaletteInfo::of(palette);
    AppTheme theme;
    theme.palette = palette;
    theme.colors = isDark ? buildDark(info.primary, info.accent) : buildLight(info.primary, info.accent);
    // Taken from the finished scheme and not from the palette row, so in the dark form brand and
    // accent are the lightened colours. buildThemeData() reads both, so they must be set before it
    // runs.
    theme.brand = theme.colors.primary;
    theme.accent = theme.colors.secondary;
    buildThemeData(theme);
    return theme;
}

// Expects the palette, the colours, the brand and the accent to be set, and fills the rest in
// order of dependence: bars and grounds, then state colours, then the QPalette and the style
// sheet, which read them.
void AppThemeBuilder::buildThemeData(AppTheme &theme)
{
    const AppColorScheme &c = theme.colors;
    const bool dark = c.isDark;
    // In the dark form the bar shares the colour of the page; in the light form it carries the
    // brand.
    theme.appBarBackground = dark ? c.surface : theme.brand;
    theme.appBarForeground = dark ? c.onSurface : white;
    theme.subPageBarForeground = theme.appBarForeground;
    theme.subPageBarCaption = withOpacity(theme.appBarForeground, 0.8);
    theme.subPageBarBackground = blend(withOpacity(white, 0.13), theme.appBarBackground);
    // The caption is translucent, so it is blended onto the bar before measuring. The bar is first
    // lightened by a little white; if the caption no longer reads on that, the bar is darkened by
    // the same share of black instead.
    if (ColorContrast::ratio(blend(theme.subPageBarCaption, theme.subPageBarBackground),
                             theme.subPageBarBackground) < ColorContrast::bodyText)
        theme.subPageBarBackground = blend(withOpacity(black, 0.13), theme.appBarBackground);
    theme.cardBackground = dark ? c.surfaceContainerHighest : white;
    theme.drawerBackground = dark ? argb(0xFF1A1D21) : theme.brand;
    theme.drawerForeground = dark ? c.onSurface : c.onPrimary;
    // Reads the drawer's two colours by reference, so both must be set before the first call.
    // Mixing the text colour into the ground brings the two closer. If the text would no longer
    // read, black is mixed in instead, which moves the ground away from the light text of both
    // forms.
    const auto drawerTint = [&theme](double opacity) {
        const QColor tint = blend(withOpacity(theme.drawerForeground, opacity), theme.drawerBackground);
        if (ColorContrast::ratio(theme.drawerForeground, tint) >= ColorContrast::bodyText)
            return tint;
        return blend(withOpacity(black, opacity), theme.drawerBackground);
    };
    theme.drawerHovered = drawerTint(0.12);
    theme.drawerSelected = drawerTint(0.18);
    theme.drawerSubSelected = drawerTint(0.10);
    // In the light form the drawer has the brand colour, and a fixed red could be lost on a red
    // brand such as crimson.
    theme.drawerSignOut = readableOn(argb(0xFFFF5252), theme.drawerBackground);
    theme.dividerColor = c.outlineVariant;
    // The light fill has the same value as the page surface, so on the page a field is told apart
    // by its border.
    theme.textFieldFill = dark ? c.surfaceContainerHighest : argb(0xFFF9F8F6);
    theme.messageBarBackground = dark ? c.surfaceContainerHighest : theme.brand;
    theme.messageBarForeground = white;
    // The dark form's primary is a light tint: a dark backdrop keeps the dark form dark and its texts
    // legible.
    theme.brandBackdrop = dark ? c.primaryContainer : c.primary;
    theme.onBrandBackdrop = dark ? c.onPrimaryContainer : c.onPrimary;
    theme.brandAccentText = readableOn(c.secondary, theme.brandBackdrop);
    theme.brandBackdropDeep = blend(withOpacity(black, 0.4), theme.brandBackdrop);
    // Built on the deep backdrop, so the two layers of black multiply: 0.6 * 0.8 leaves 0.48 of
    // the original brightness.
    theme.brandBackdropDeepest = blend(withOpacity(black, 0.2), theme.brandBackdropDeep);
    theme.brandShimmer = blend(withOpacity(white, 0.5), c.secondary);
    theme.brandDotResting = blend(withOpacity(white, 0.15), theme.brandBackdropDeep);
    // Must follow the card background, which tone() and the focus ring measure against, and come
    // before the QPalette and the style sheet, which use the selection, focus and danger colours.
    buildStateColors(theme);
    theme.font = AppFonts::font(AppTextStyle::bodyMedium);
    theme.qpalette = buildPalette(c, theme);
    theme.styleSheet = buildStyleSheet(theme);
}

// Derives four colours from one seed: the state's own colour for use on the page and on cards, the
// ink on that colour, a pale container and the text on the container. In the dark form the seed is
// lightened first and the container takes a stronger share of it.
AppTone AppThemeBuilder::tone(QRgb seed, const AppTheme &theme)
{
    const AppColorScheme &c = theme.colors;
    const QColor base = argb(seed);
    // Both grounds are light or both dark, so making it readable on the second keeps it so on the first.
    const QColor color =
        readableOn(readableOn(c.isDark ? lighten(base, 0.3) : base, c.surface), theme.cardBackground);
    // Blended into an opaque colour so that the next line measures against what is really seen.
    // The green seed (46, 125, 50) at 0.12 on the light surface gives (224, 233, 222).
    const QColor container = blend(withOpacity(base, c.isDark ? 0.3 : 0.12), c.surface);
    const QColor onContainer = readableOn(c.isDark ? lighten(base, 0.35) : darken(base, 0.1), container);
    return {color, inkOn(color), container, onContainer};
}

void AppThemeBuilder::buildStateColors(AppTheme &theme)
{
    // The green of work done stays this deep green on light grounds: a lighter one reads at under 3:1.
    theme.success = tone(0xFF2E7D32, theme);
    theme.warning = tone(0xFFE65100, theme);
    theme.danger = tone(0xFFC62828, theme);
    theme.info = tone(0xFF1565C0, theme);
    theme.neutral = tone(0xFF607D8B, theme);
    theme.assigned = tone(0xFF7B1FA2, theme);
    theme.ready = tone(0xFF00796B, theme);
    const AppColorScheme &c = theme.colors;
    theme.selection = c.primary;
    theme.onSelection = c.onPrimary;
    // The ring reads at 3:1 on the page and on a card: the brand alone is dark on the dark theme's grounds.
    theme.focus = readableOn(readableOn(theme.brand, c.surface, 3.0), theme.cardBackground, 3.0);
    // Left translucent (alpha 138) so that the page behind stays visible.
    theme.scrim = withOpacity(c.scrim, 0.54);
    theme.onScrim = white;
    theme.snackBar = c.inverseSurface;
    theme.onSnackBar = c.onInverseSurface;
}

QPalette AppThemeBuilder::buildPalette(const AppColorScheme &c, const AppTheme &theme)
{
    // Covers what Qt's style paints from the palette, with the same colours the style sheet uses.
    // setColor() without a group sets the active, inactive and disabled groups together.
    QPalette pal;
    pal.setColor(QPalette::Window, c.surface);
    pal.setColor(QPalette::WindowText, c.onSurface);
    pal.setColor(QPalette::Base, theme.textFieldFill);
    pal.setColor(QPalette::AlternateBase, c.surfaceContainerHighest);
    pal.setColor(QPalette::Text, c.onSurface);
    pal.setColor(QPalette::PlaceholderText, c.onSurfaceVariant);
    pal.setColor(QPalette::Button, c.surfaceContainerHighest);
    pal.setColor(QPalette::ButtonText, c.onSurface);
    pal.setColor(QPalette::BrightText, c.error);
    pal.setColor(QPalette::Highlight, theme.selection);
    pal.setColor(QPalette::HighlightedText, theme.onSelection);
    pal.setColor(QPalette::Link, c.primary);
    pal.setColor(QPalette::LinkVisited, c.tertiary);
    pal.setColor(QPalette::ToolTipBase, c.inverseSurface);
    pal.setColor(QPalette::ToolTipText, c.onInverseSurface);
    // The roles from Light to Shadow are the shades a style draws bevels and frames with.
    pal.setColor(QPalette::Light, c.isDark ? c.outlineVariant : white);
    pal.setColor(QPalette::Midlight, c.surfaceContainerHighest);
    pal.setColor(QPalette::Mid, c.outlineVariant);
    pal.setColor(QPalette::Dark, c.outline);
    pal.setColor(QPalette::Shadow, c.shadow);
    const QColor disabled = withOpacity(c.onSurface, 0.38);
    // Must come after the general colours above, which would otherwise overwrite the disabled
    // group again.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, disabled);
    return pal;
}

// Widgets are matched mainly by dynamic properties such as "role", "error" and "compact". Qt does
// not apply the sheet anew when such a property changes later, so a widget has to be polished
// again after a change.
QString AppThemeBuilder::buildStyleSheet(const AppTheme &theme)
{
    const AppColorScheme &c = theme.colors;
    const QString condensed = AppFonts::condensedFamily();
    const QString text = AppFonts::textFamily();
    QString qss;
    // Rules are appended in the order of the calls. Between selectors of equal weight the later
    // one wins, so moving a call can change the look.
    auto rule = [&qss](const QString &selector, const QString &body) {
        qss += selector + QStringLiteral(" { ") + body + QStringLiteral(" }\n");
    };

    rule(QStringLiteral("[role=\"appBar\"]"),
         QStringLiteral("background-color: %1; color: %2;")
             .arg(css(theme.appBarBackground), css(theme.appBarForeground)));
    rule(
        QStringLiteral("[role=\"appBar\"] QLabel, [role=\"appBar\"] QToolButton"),
        QStringLiteral("color: %1; background: transparent; border: none;").arg(css(theme.appBarForeground)));
    // Has the same weight as the rule above and so replaces its "border: none". The clear border
    // holds the room that the focus colour fills, and the button does not move.
    rule(QStringLiteral("[role=\"appBar\"] QToolButton"),
         QStringLiteral("border: 2px solid transparent; border-radius: 6px;"));
    rule(QStringLiteral("[role=\"appBar\"] QToolButton:focus"),
         QStringLiteral("border-color: %1;").arg(css(theme.appBarForeground)));
    rule(QStringLiteral("QLabel[role=\"appBarTitle\"]"),
         QStringLiteral("font-family: \"%1\"; font-weight: 600; font-size: 22px;").arg(condensed));

    // An unticked box's frame in the outline colour: Fusion's own is too faint to find on the surface.
    rule(QStringLiteral("QCheckBox::indicator:unchecked"),
         QStringLiteral("border: 2px solid %1; border-radius: 3px; background-color: %2;")
             .arg(css(c.outline), css(c.surface)));

    rule(QStringLiteral("[role=\"card\"]"),
         QStringLiteral("background-color: %1; border-radius: 12px;").arg(css(theme.cardBackground)));

    rule(QStringLiteral("QPushButton[role=\"filled\"]"),
         QStringLiteral(
             "background-color: %1; color: %2; min-height: 50px; border: 2px solid %1; border-radius: 10px; "
             "padding: 0 14px; font-family: \"%3\"; font-weight: 600; font-size: 18px;")
             .arg(css(theme.brand), css(c.onPrimary), condensed));
    // The border has to follow the fill in the hover and pressed states, or the base rule's border
    // would show as a frame in the resting colour.
    rule(QStringLiteral("QPushButton[role=\"filled\"]:hover"),
         QStringLiteral("background-color: %1; border-color: %1;").arg(css(lighten(theme.brand, 0.05))));
    rule(QStringLiteral("QPushButton[role=\"filled\"]:pressed"),
         QStringLiteral("background-color: %1; border-color: %1;").arg(css(darken(theme.brand, 0.05))));
    // Stands after the hover and pressed rules, which weigh the same, so a disabled button keeps
    // its faded look.
    rule(QStringLiteral("QPushButton[role=\"filled\"]:disabled, QPushButton[role=\"elevated\"]:disabled"),
         QStringLiteral("background-color: %1; color: %2; border-color: transparent;")
             .arg(css(withOpacity(c.onSurface, 0.12)), css(withOpacity(c.onSurface, 0.38))));
    // Follows its own disabled rule without undoing it: the pseudo-state makes that selector weigh
    // more, whatever the order.
    rule(
        QStringLiteral("QPushButton[role=\"elevated\"]"),
        QStringLiteral("background-color: %1; color: %2; border: 2px solid transparent; border-radius: 10px; "
                       "padding: 6px 14px;")
            .arg(css(c.primaryContainer), css(c.onPrimaryContainer)));
    rule(QStringLiteral("QPushButton[role=\"text\"], QPushButton[role=\"dangerText\"]"),
         QStringLiteral(
             "background: transparent; color: %1; border: 2px solid transparent; border-radius: 8px; "
             "padding: 6px 10px; font-weight: 600;")
             .arg(css(c.primary)));
    // Changes just the colour of the shared rule above. Both selectors weigh the same, so this one
    // has to come second.
    rule(QStringLiteral("QPushButton[role=\"dangerText\"]"),
         QStringLiteral("color: %1;").arg(css(theme.danger.color)));

    // The tool buttons of a page's own bar, in the colour of its texts, and ringed in it when focused.
    rule(QStringLiteral("[role=\"subPageTools\"] QToolButton"),
         QStringLiteral("color: %1; background: transparent; border: 2px solid transparent; border-radius: 20px; "
                        "padding: 6px;")
             .arg(css(theme.subPageBarForeground)));
    rule(QStringLiteral("[role=\"subPageTools\"] QToolButton:focus"),
         QStringLiteral("border-color: %1;").arg(css(theme.subPageBarForeground)));
    rule(QStringLiteral("[role=\"subPageTools\"] QToolButton:hover"),
         QStringLiteral("background: %1;").arg(css(withOpacity(theme.subPageBarForeground, 0.12))));

    // A detail panel's actions.
    rule(QStringLiteral("QPushButton[role=\"panelAction\"], QPushButton[role=\"panelActionDanger\"]"),
         QStringLiteral("background: %1; color: %2; border: none; border-radius: 8px; padding: 7px 12px; "
                        "font-weight: bold;")
             .arg(css(c.primary), css(c.onPrimary)));
    // Replaces the colours of the shared rule above and keeps its shape, which again depends on
    // coming after it.
    rule(QStringLiteral("QPushButton[role=\"panelActionDanger\"]"),
         QStringLiteral("background: %1; color: %2;").arg(css(c.error), css(c.onError)));

    rule(QStringLiteral("QPushButton[role=\"outlined\"]"),
         QStringLiteral("background: transparent; color: %1; border: 1px solid %2; border-radius: 10px; "
                        "padding: 8px 16px; font-weight: 600;")
             .arg(css(c.primary), css(c.outline)));
    rule(QStringLiteral("QPushButton[role=\"outlined\"]:pressed"),
         QStringLiteral("background-color: %1;").arg(css(withOpacity(c.primary, 0.12))));
    rule(QStringLiteral("QPushButton[role=\"outlined\"]:disabled"),
         QStringLiteral("color: %1; border-color: %2;")
             .arg(css(withOpacity(c.onSurface, 0.38)), css(withOpacity(c.onSurface, 0.12))));
    // The border grows by 1px and the padding shrinks by 1px, so 1 + 8 = 2 + 7 and 1 + 16 = 2 +
    // 15: the text stays where it was.
    rule(QStringLiteral("QPushButton[role=\"outlined\"]:focus"),
         QStringLiteral("border: 2px solid %1; padding: 7px 15px;").arg(css(theme.focus)));

    rule(QStringLiteral("QPushButton[role=\"chip\"]"),
         QStringLiteral("background-color: %1; color: %2; border: 2px solid transparent; border-radius: 8px; "
                        "padding: 4px 10px; font-family: \"%3\"; font-size: 13px;")
             .arg(css(withOpacity(theme.brand, chipTint)), css(theme.brand), text));
    // A chosen chip swaps the brand-coloured text on a tint for the solid brand with the text
    // colour made for it.
    rule(QStringLiteral("QPushButton[role=\"chip\"]:checked"),
         QStringLiteral("background-color: %1; color: %2;").arg(css(theme.brand), css(c.onPrimary)));

    // A square button for a short figure (a page number): the roles' padding and height would hide it.
    rule(QStringLiteral("QPushButton[compact=\"true\"]"),
         QStringLiteral("min-height: 0; padding: 0; font-size: 14px;"));

    // The focus ring: a border the buttons above keep in their own fill (or clear), recoloured, so taking
    // the focus moves nothing. A control filled with the brand (a filled or elevated button, a chosen chip)
    // has its ring drawn outside it instead (FocusRing): on its fill the brand border vanishes.
    rule(QStringLiteral("QPushButton[role=\"text\"]:focus, QPushButton[role=\"dangerText\"]:focus, "
                        "QPushButton[role=\"chip\"]:focus"),
         QStringLiteral("border-color: %1;").arg(css(theme.focus)));
    // The ring alone shows the focus: the style's own box round the text would be drawn inside it too.
    rule(QStringLiteral("QPushButton[role]"), QStringLiteral("outline: none;"));

    // A type selector also matches subclasses, so fields derived from these widgets get the same
    // look.
    const QString fields = QStringLiteral(
        "QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit");
    rule(fields, QStringLiteral("background-color: %1; color: %2; border: 1px solid %3; border-radius: 10px; "
                                "padding: %4px 16px;")
                     .arg(css(theme.textFieldFill), css(c.onSurface), css(c.outline))
                     .arg(fieldPadding));
    // In a comma list a pseudo-state belongs to its own selector alone, so ":focus" has to be
    // repeated for each type and the list above cannot be reused.
    rule(QStringLiteral(
             "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus, QSpinBox:focus, "
             "QDoubleSpinBox:focus, QDateEdit:focus"),
         QStringLiteral("border: %1px solid %2;").arg(fieldBorder).arg(css(theme.focus)));
    rule(
        QStringLiteral("QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, QComboBox:disabled, "
                       "QSpinBox:disabled, QDoubleSpinBox:disabled, QDateEdit:disabled"),
        QStringLiteral("background-color: %1; color: %2; border: 1px solid %3;")
            .arg(css(withOpacity(c.onSurface, 0.04)), css(withOpacity(c.onSurface, 0.38)),
                 css(withOpacity(c.onSurface, 0.12))));
    // Qt gives a styled drop-down's button a square frame of its own: here it has none, and the arrow takes
    // the right end of the field's content, where the text stops, its chevron as far from the border as the
    // text is on the left (without its image, Qt's button is kept).
    const QString arrow = arrowImage(c.onSurfaceVariant);
    const QString arrowDisabled = arrowImage(withOpacity(c.onSurface, 0.38));
    // Both images are needed before the button is restyled, or one of the two states would be left
    // without an arrow.
    if (!arrow.isEmpty() && !arrowDisabled.isEmpty()) {
        // Overrides the right padding of the shared field rule, which has the same weight, so it
        // must come after that rule.
        rule(QStringLiteral("QComboBox"), QStringLiteral("padding-right: 6px;"));
        rule(QStringLiteral("QComboBox::drop-down"),
             QStringLiteral("subcontrol-origin: content; subcontrol-position: center right; width: 28px; "
                            "border: none;"));
        rule(QStringLiteral("QComboBox::down-arrow"),
             QStringLiteral("image: url(\"%1\"); width: 24px; height: 24px;").arg(arrow));
        rule(QStringLiteral("QComboBox::down-arrow:disabled"),
             QStringLiteral("image: url(\"%1\");").arg(arrowDisabled));
    }
    rule(QStringLiteral("[error=\"true\"]"), QStringLiteral("border: 1px solid %1;").arg(css(c.error)));
    // "[error]" alone weighs less than a type with a pseudo-state, such as "QLineEdit:disabled".
    // Without the error rules for disabled and focus, a wrong field would lose its error frame in
    // those states.
    rule(QStringLiteral("[error=\"true\"]:disabled"),
         QStringLiteral("border: 1px solid %1;").arg(css(c.error)));
    rule(QStringLiteral("[error=\"true\"]:focus"),
         QStringLiteral("border: %1px solid %2;").arg(fieldBorder).arg(css(c.error)));

    rule(QStringLiteral("[role=\"drawer\"]"),
         QStringLiteral("background-color: %1; border-radius: 0;").arg(css(theme.drawerBackground)));
    rule(QStringLiteral("QFrame[role=\"divider\"]"),
         QStringLiteral("background-color: %1; border: none;").arg(css(theme.dividerColor)));
    rule(QStringLiteral("[role=\"messageBar\"]"),
         QStringLiteral("background-color: %1; border-radius: 10px; color: %2; font-family: \"%3\"; "
                        "font-size: 14px;")
             .arg(css(theme.messageBarBackground), css(theme.messageBarForeground), text));

    rule(QStringLiteral("QScrollBar:vertical"),
         QStringLiteral("width: 6px; background: %1; margin: 0;").arg(css(c.surfaceContainerHighest)));
    rule(QStringLiteral("QScrollBar:horizontal"),
         QStringLiteral("height: 6px; background: %1; margin: 0;").arg(css(c.surfaceContainerHighest)));
    // The minimum length keeps the handle large enough to grab when the content is very long. A
    // radius of 3px is half the bar's 6px, which rounds the ends fully.
    rule(QStringLiteral("QScrollBar::handle"),
         QStringLiteral("background: %1; border-radius: 3px; min-height: 24px; min-width: 24px;")
             .arg(css(c.outline)));
    rule(QStringLiteral("QScrollBar::handle:hover"),
         QStringLiteral("background: %1;").arg(css(withOpacity(theme.accent, 0.8))));
    rule(QStringLiteral("QScrollBar::handle:pressed"),
         QStringLiteral("background: %1;").arg(css(theme.accent)));
    // Takes away the arrow buttons at both ends, so the handle has the whole length of the bar.
    rule(QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line"),
         QStringLiteral("width: 0; height: 0; border: none; background: none;"));
    // Clears the areas beside the handle so that the bar's own background shows as the track.
    rule(QStringLiteral("QScrollBar::add-page, QScrollBar::sub-page"), QStringLiteral("background: none;"));

    // Uses the same pair of colours that buildPalette() sets for the tool-tip roles; change them
    // together.
    rule(QStringLiteral("QToolTip"),
         QStringLiteral("background-color: %1; color: %2; border: none; padding: 4px;")
             .arg(css(c.inverseSurface), css(c.onInverseSurface)));
    return qss;
}
