#pragma once

#include "AppPaletteInfo.h"
#include "AppThemeBuilder.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>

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

// The colours of the current run's theme, for widgets that paint with them; valid until the theme changes.
const AppColorScheme &currentThemeColors();
