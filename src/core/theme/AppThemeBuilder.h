#pragma once

#include "AppPaletteInfo.h"
#include "ColorContrast.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

// The colour roles of a light or dark scheme.
struct AppColorScheme {
    bool isDark = false;
    QColor primary, onPrimary;
    QColor secondary, onSecondary;
    QColor error, onError;
    QColor surface, onSurface;
    QColor primaryContainer, onPrimaryContainer;
    QColor secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary;
    QColor tertiaryContainer, onTertiaryContainer;
    QColor errorContainer, onErrorContainer;
    QColor surfaceContainerHighest;
    QColor onSurfaceVariant;
    QColor outline, outlineVariant;
    QColor shadow, scrim;
    QColor inverseSurface, onInverseSurface;
    QColor inversePrimary;
};

// A semantic or state colour: `color` for texts, icons, lines and fills on the page and on cards (readable
// on both), `onColor` for text on a fill of it, and a quiet `container` fill (pale in the light form, deep
// in the dark one) with `onContainer` for text on it.
struct AppTone {
    QColor color, onColor, container, onContainer;
};

// The complete look of one palette in one brightness. Apply it with QApplication::setPalette(palette),
// setFont(font) and setStyleSheet(styleSheet) on top of the Fusion style.
//
// The style sheet styles widgets by their dynamic property "role" (set it before the widget is shown):
//   "appBar" (and "appBarTitle" for its title label), "card", "filled" / "elevated" / "outlined" / "text"
//   / "dangerText" (push buttons), "chip" (checkable push button), "drawer", "divider" (a QFrame line 1 pixel
//   thick, sized by its owner), "messageBar";
// text fields are styled by class (a disabled one in the disabled roles), and an input with the property
// "error" set to true shows the error border.
struct AppTheme {
    AppColorPalette palette = AppColorPalette::navy;
    AppColorScheme colors;
    QColor brand;  // primary of the light form, lightened in the dark form
    QColor accent; // accent of the light form, lightened in the dark form
    QColor appBarBackground, appBarForeground;
    // The bar of module pages: the app bar's colour under white at 13 %, or under black at 13 % where white
    // would leave its texts unreadable; its caption is the foreground at 80 %.
    QColor subPageBarBackground, subPageBarForeground, subPageBarCaption;
    QColor cardBackground;
    // The navigation drawer: its texts and icons (on-surface in the dark form, on-primary otherwise), the
    // tints of a hovered (12 %), selected (18 %) and selected sub-entry (10 %) row, each the text colour
    // over the drawer or, where that would not read, black; and "Sign Out" in a readable red accent.
    QColor drawerBackground, drawerForeground, drawerHovered, drawerSelected, drawerSubSelected, drawerSignOut;
    QColor dividerColor; // outline variant: visible on the surfaces of both forms
    QColor textFieldFill;
    QColor messageBarBackground, messageBarForeground;
    // The brand as a full-screen backdrop (the splash): the primary colour, in the dark form its deep
    // container; the text on it and the accent made readable on it.
    QColor brandBackdrop, onBrandBackdrop, brandAccentText;
    // The splash's shading of the backdrop: its deep corner (40 % black over it) and the far end (20 % more),
    // the shimmer's highlight (the accent half white) and a resting dot (the deep colour 15 % white).
    QColor brandBackdropDeep, brandBackdropDeepest, brandShimmer, brandDotResting;
    // The semantic and state colours, the same hues in every palette. The statuses of orders and work
    // orders take these tones: neutral (a draft), info (placed), assigned, warning (processing), ready
    // (shipped, packed), success (completed, closed) and danger (open, cancelled).
    AppTone success, warning, danger, info, neutral, assigned, ready;
    // The row or tile under the user's choice and its text (also the palette's Highlight), and the ring of
    // the focused control (around a brand-filled one, outside it with a gap: FocusRing).
    QColor selection, onSelection, focus;
    // Behind sheets, drawers and busy panels, and under captions on pictures (translucent black), with the
    // text on it; the snack bar and a busy panel with their text.
    QColor scrim, onScrim, snackBar, onSnackBar;
    QPalette qpalette;
    QFont font;
    QString styleSheet;
};

class AppThemeBuilder {
public:
    AppThemeBuilder() = delete;

    // The unselected chip is the brand colour at this opacity over the surface, so its brand label reads.
    static constexpr double chipTint = 0.08;
    // Text fields: the padding above and below the text, and the border's width when focused or failed
    // (its widest).
    static constexpr int fieldPadding = 14;
    static constexpr int fieldBorder = 2;
    // The selected palette's tile is its colour at this opacity over the surface, so the theme's primary
    // reads on it.
    static double tileTint(bool isDark) { return isDark ? 0.25 : 0.08; }

    static AppTheme build(AppColorPalette palette, bool isDark);

    // Adds `amount` to (or takes it from) the colour's HSL lightness, clamped to 0..1; alpha is kept.
    static QColor lighten(const QColor &color, double amount);
    static QColor darken(const QColor &color, double amount);
    // The colour with its alpha set to `opacity` (0..1).
    static QColor withOpacity(const QColor &color, double opacity);
    // The colour as a style sheet or rich text writes it, alpha kept (QColor::name() drops it, which
    // paints a translucent role solid). Every colour written into a style sheet goes through this.
    static QString css(const QColor &color);
    // `top` laid over the opaque `bottom`.
    static QColor blend(const QColor &top, const QColor &bottom);
    // `color` with its lightness moved away from the opaque `background` (toward white on dark grounds,
    // toward black on light ones) until the two reach `minimum` contrast; unchanged when they already do.
    static QColor readableOn(const QColor &color, const QColor &background,
                             double minimum = ColorContrast::bodyText);
    // White or black, whichever reads better on the opaque `fill`.
    static QColor inkOn(const QColor &fill);
    // The ink of a symbol read by scanners (a barcode's bars and digits): black in both themes, since
    // scanners read dark bars on a light ground.
    static QColor symbolInk();

private:
    static AppColorScheme buildLight(const QColor &p, const QColor &a);
    static AppColorScheme buildDark(const QColor &p, const QColor &a);
    static void buildThemeData(AppTheme &theme);
    static void buildStateColors(AppTheme &theme);
    static AppTone tone(QRgb seed, const AppTheme &theme);
    static QPalette buildPalette(const AppColorScheme &c, const AppTheme &theme);
    static QString buildStyleSheet(const AppTheme &theme);
};
