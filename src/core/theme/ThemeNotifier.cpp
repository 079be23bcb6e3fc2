#include "ThemeNotifier.h"

#include "core/settings/SharedPreferences.h"

namespace {

const QString kPaletteKey = QStringLiteral("prefThemePalette");
const QString kDarkKey = QStringLiteral("prefThemeIsDark");

ThemeState loadState(const SharedPreferences &prefs)
{
    const QString key = prefs.getString(kPaletteKey).value_or(QStringLiteral("navy"));
    return {AppPaletteInfo::fromKey(key), prefs.getBool(kDarkKey).value_or(false)};
}

} // namespace

const Provider<ThemeNotifier> themeProvider{"theme",
                                            [](ProviderContainer &container) {
                                                return std::make_unique<ThemeNotifier>(
                                                    container.read(sharedPrefsProvider));
                                            },
                                            ProviderLifetime::KeepAlive};

ThemeNotifier::ThemeNotifier(SharedPreferences &prefs) : StateNotifier(loadState(prefs)), m_prefs(prefs)
{
    m_theme = AppThemeBuilder::build(state().palette, state().isDark);
}

void ThemeNotifier::setPalette(AppColorPalette palette)
{
    startPrefsWrite(m_prefs.setString(kPaletteKey, AppPaletteInfo::of(palette).key));
    publish(state().copyWith(palette));
}

void ThemeNotifier::setDarkMode(bool isDark)
{
    startPrefsWrite(m_prefs.setBool(kDarkKey, isDark));
    publish(state().copyWith(std::nullopt, isDark));
}

void ThemeNotifier::publish(const ThemeState &state)
{
    m_theme = AppThemeBuilder::build(state.palette, state.isDark);
    setState(state);
}
