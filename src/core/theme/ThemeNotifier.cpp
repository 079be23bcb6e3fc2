#include "ThemeNotifier.h"

#include "core/settings/SharedPreferences.h"

#include <QPointer>
#include <QTimer>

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

const AppTheme &currentTheme()
{
    return ProviderContainer::current().read(themeProvider).theme();
}

const AppColorScheme &currentThemeColors()
{
    return currentTheme().colors;
}

namespace {

// Holds the watch as a child of the widget it serves, so the watch ends with it.
class ThemeFollower : public QObject {
public:
    ThemeFollower(QObject *owner, std::function<void(const AppTheme &)> apply)
        : QObject(owner), m_apply(std::move(apply))
    {
        // After the window's new style sheet, which the cross-fade sets on a 1 ms timer started when the theme
        // changed (`CrossFade::run`): re-styling the window hands each widget back the palette it had when it
        // was last polished, which would undo a colour set before it. Of two such timers the later started
        // fires later.
        m_theme = ProviderContainer::current().watch(themeProvider, this, [this] {
            QTimer::singleShot(1, this, [this] { m_apply(m_theme->theme()); });
        });
        m_apply(m_theme->theme());
    }

private:
    std::function<void(const AppTheme &)> m_apply;
    Watch<ThemeNotifier> m_theme;
};

} // namespace

void followTheme(QObject *owner, std::function<void(const AppTheme &)> apply)
{
    new ThemeFollower(owner, std::move(apply));
}

ThemeNotifier::ThemeNotifier(SharedPreferences &prefs) : StateNotifier(loadState(prefs)), m_prefs(prefs)
{
    m_theme = AppThemeBuilder::build(state().palette, state().isDark);
}

QCoro::Task<bool> ThemeNotifier::setPalette(AppColorPalette palette)
{
    QPointer<ThemeNotifier> self(this);
    const bool stored = co_await m_prefs.setString(kPaletteKey, AppPaletteInfo::of(palette).key);
    if (stored && self)
        publish(state().copyWith(palette));
    co_return stored;
}

QCoro::Task<bool> ThemeNotifier::setDarkMode(bool isDark)
{
    QPointer<ThemeNotifier> self(this);
    const bool stored = co_await m_prefs.setBool(kDarkKey, isDark);
    if (stored && self)
        publish(state().copyWith(std::nullopt, isDark));
    co_return stored;
}

void ThemeNotifier::publish(const ThemeState &state)
{
    m_theme = AppThemeBuilder::build(state.palette, state.isDark);
    setState(state);
}
