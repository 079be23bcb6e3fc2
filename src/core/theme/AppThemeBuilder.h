#pragma once

#include "AppPaletteInfo.h"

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

// The complete look of one palette in one brightness. Apply it with QApplication::setPalette(palette),
// setFont(font) and setStyleSheet(styleSheet) on top of the Fusion style.
//
// The style sheet styles widgets by their dynamic property "role" (set it before the widget is shown):
//   "appBar" (and "appBarTitle" for its title label), "card", "filled" / "elevated" / "text" (push
//   buttons), "chip" (checkable push button), "drawer", "divider" (a QFrame line), "messageBar";
// text fields are styled by class, and an input with the property "error" set to true shows the error border.
struct AppTheme {
    AppColorPalette palette = AppColorPalette::navy;
    AppColorScheme colors;
    QColor brand;  // primary of the light form, lightened in the dark form
    QColor accent; // accent of the light form, lightened in the dark form
    QColor appBarBackground, appBarForeground;
    QColor cardBackground;
    QColor drawerBackground;
    QColor dividerColor;
    QColor textFieldFill;
    QColor messageBarBackground;
    QPalette qpalette;
    QFont font;
    QString styleSheet;
};

class AppThemeBuilder {
public:
    AppThemeBuilder() = delete;

    static AppTheme build(AppColorPalette palette, bool isDark);

    // Adds `amount` to (or takes it from) the colour's HSL lightness, clamped to 0..1; alpha is kept.
    static QColor lighten(const QColor &color, double amount);
    static QColor darken(const QColor &color, double amount);
    // The colour with its alpha set to `opacity` (0..1).
    static QColor withOpacity(const QColor &color, double opacity);
    // `top` laid over the opaque `bottom`.
    static QColor blend(const QColor &top, const QColor &bottom);

private:
    static AppColorScheme buildLight(const QColor &p, const QColor &a);
    static AppColorScheme buildDark(const QColor &p, const QColor &a);
    static void buildThemeData(AppTheme &theme);
    static QPalette buildPalette(const AppColorScheme &c, const AppTheme &theme);
    static QString buildStyleSheet(const AppTheme &theme);
};
