/*
 * Checks that theme changes made through the notifier reach its watchers and the preferences
 * store, and that a failed write changes neither. The tests get the notifier from a
 * ProviderContainer and await its setters, whose result tells whether the write succeeded. What
 * links one container to the next is the stored pair of keys, prefThemePalette and
 * prefThemeIsDark, written by the notifier or put there directly.
 */
#include "core/theme/ThemeNotifier.h"
#include "core/settings/SharedPreferences.h"

#include "TestUtils.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The theme as a new run would load it: a fresh container over the same preferences file.
ThemeState loadedAtStart()
{
    ProviderContainer container;
    return container.read(themeProvider).state();
}

TEST(ThemeNotifierTest, EmptyPreferencesGiveNavyLight)
{
    // Holds only while neither theme key is stored, so nothing may have written them before this
    // point.
    const ThemeState state = loadedAtStart();
    EXPECT_EQ(state.palette, AppColorPalette::navy);
    EXPECT_FALSE(state.isDark);
}

TEST(ThemeNotifierTest, StoredChangesArePublishedAndReadBackAtStart)
{
    {
        ProviderContainer container;
        // Counts the notifications: one for the palette and one for dark mode make the 2 expected
        // below.
        int changes = 0;
        auto theme = container.watch(themeProvider, nullptr, [&] { ++changes; });
        EXPECT_TRUE(TestUtils::await(theme->setPalette(AppColorPalette::slate)));
        EXPECT_EQ(theme->state().palette, AppColorPalette::slate);
        EXPECT_TRUE(TestUtils::await(theme->setDarkMode(true)));
        EXPECT_TRUE(theme->state().isDark);
        EXPECT_EQ(theme->state().palette, AppColorPalette::slate);
        EXPECT_EQ(changes, 2);
        EXPECT_TRUE(theme->theme().colors.isDark);
        EXPECT_EQ(theme->theme().palette, AppColorPalette::slate);
        // Lets queued events run while the container and the watch still exist, before the scope
        // ends.
        QCoreApplication::processEvents();
    }
    SharedPreferences prefs;
    EXPECT_EQ(prefs.getString(QStringLiteral("prefThemePalette")), QStringLiteral("slate"));
    EXPECT_EQ(prefs.getBool(QStringLiteral("prefThemeIsDark")), true);

    const ThemeState state = loadedAtStart();
    EXPECT_EQ(state.palette, AppColorPalette::slate);
    EXPECT_TRUE(state.isDark);
}

TEST(ThemeNotifierTest, UnknownStoredPaletteFallsBackToNavy)
{
    for (const char *stored : {"Navy", "purple", ""}) {
        SharedPreferences prefs;
        TestUtils::await(prefs.setString(QStringLiteral("prefThemePalette"), QString::fromLatin1(stored)));
        EXPECT_EQ(loadedAtStart().palette, AppColorPalette::navy) << stored;
    }
    // A known name has to come back as itself. This shows that the stored key is really read, so
    // navy in the loop is a fallback and not a store that was ignored.
    SharedPreferences prefs;
    TestUtils::await(prefs.setString(QStringLiteral("prefThemePalette"), QStringLiteral("crimson")));
    EXPECT_EQ(loadedAtStart().palette, AppColorPalette::crimson);
}

TEST(ThemeNotifierTest, FailedWriteKeepsTheEarlierThemeAndReturnsTheFailure)
{
    // A preferences file that cannot be written: a folder stands where the file goes.
    const QString path = TestUtils::homeDir() + QStringLiteral("/unwritable/tarnel.ini");
    ASSERT_TRUE(QDir().mkpath(path));
    ProviderContainer container;
    // Set before the first watch, so that the theme notifier is built over the store that cannot
    // write.
    container.overrideProvider(sharedPrefsProvider, [path](ProviderContainer &) {
        return std::make_unique<SharedPreferences>(path);
    });
    int changes = 0;
    auto theme = container.watch(themeProvider, nullptr, [&] { ++changes; });

    EXPECT_FALSE(TestUtils::await(theme->setPalette(AppColorPalette::crimson)));
    EXPECT_FALSE(TestUtils::await(theme->setDarkMode(true)));

    // The write decides: when it fails, no watcher is told and both the state and the built theme
    // stay as they were.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(theme->state(), ThemeState{});
    EXPECT_EQ(theme->theme().colors.primary,
              AppThemeBuilder::build(AppColorPalette::navy, false).colors.primary);
    // Nor does the store keep them in memory for a later write to save after all.
    const SharedPreferences &prefs = container.read(sharedPrefsProvider);
    EXPECT_FALSE(prefs.getString(QStringLiteral("prefThemePalette")));
    EXPECT_FALSE(prefs.getBool(QStringLiteral("prefThemeIsDark")));
}

TEST(ThemeNotifierTest, LivesWithoutWatchers)
{
    ProviderContainer container;
    {
        // This handle ends with the block, which leaves the provider without a watcher.
        auto theme = container.watch(themeProvider);
        EXPECT_TRUE(TestUtils::await(theme->setPalette(AppColorPalette::forest)));
    }
    // Asked before the read, because read would create a missing notifier. That one would load
    // forest from the preferences, so the palette alone could not show that the first notifier
    // survived.
    EXPECT_TRUE(container.exists(themeProvider));
    EXPECT_EQ(container.read(themeProvider).state().palette, AppColorPalette::forest);
}

} // namespace
