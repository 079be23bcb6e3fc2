#pragma once

#include "AppPaletteInfo.h"
#include "AppThemeBuilder.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class SharedPreferences;

struct ThemeState {
    AppColorPalette palette = AppColorPalette::navy;
    bool isDark = false;

    ThemeState copyWith(std::optional<AppColorPalette> palette,
                        std::optional<bool> isDark = std::nullopt) const
    {
        return {palette.value_or(this->palette), isDark.value_or(this->isDark)};
    }
    bool operator==(const ThemeState &) const = default;
};

// The theme chosen by the user; read from the preferences when first needed, written back on each change.
// A change is published once its preference is stored; a write that fails publishes nothing.
class ThemeNotifier : public StateNotifier<ThemeState> {
public:
    explicit ThemeNotifier(SharedPreferences &prefs);

    // True once the choice is stored and in force; false when it could not be stored, and the earlier
    // theme stays (the caller tells the user).
    [[nodiscard]] QCoro::Task<bool> setPalette(AppColorPalette palette);
    [[nodiscard]] QCoro::Task<bool> setDarkMode(bool isDark);

    // The full theme of the current state (rebuilt on each change).
    const AppTheme &theme() const { return m_theme; }

private:
    void publish(const ThemeState &state);

    SharedPreferences &m_prefs;
    AppTheme m_theme;
};

extern const Provider<ThemeNotifier> themeProvider;

// The current run's theme and its colours, for widgets that paint with them; valid until the theme changes.
const AppTheme &currentTheme();
const AppColorScheme &currentThemeColors();

// Runs `apply` with the current theme now and again after each theme change, for as long as `owner` lives:
// the one way to keep a colour that a widget holds (its style sheet, an icon, a label's palette) in step
// with the theme. What paints from currentTheme() in paintEvent needs nothing: a change repaints it.
void followTheme(QObject *owner, std::function<void(const AppTheme &)> apply);
