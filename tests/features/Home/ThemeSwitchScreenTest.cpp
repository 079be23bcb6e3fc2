/*
 * Checks that pages of the running app stay legible when the palette or brightness changes. The
 * fixture stores a theme through its provider, waits until the application has taken it on, and
 * then measures the contrast of what is really drawn, not the colours a style names. The gallery
 * test opens each listed page in one theme and switches twice while it stays open; the others
 * measure single spots, such as a bar button or a focused row. A measurement needs a visible page
 * and a finished switch, so every helper that opens or changes something waits before it returns
 * or asserts.
 */
#include "ShellScreenFixture.h"

#include "core/settings/GeneralSettings.h"
#include "core/theme/ColorContrast.h"
#include "core/theme/ThemeNotifier.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginSettings.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/Home/Model/HomePages.h"
#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/SystemSettings/Presentation/AppLogPage.h"
#include "features/SystemSettings/Presentation/SettingsFrame.h"
#include "features/SystemSettings/Presentation/SystemsConfigurationPage.h"
#include "features/SystemSettings/Presentation/SystemsSettingsPage.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "lib/ui/ReorderableList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

using TestUtils::drawnContrast;
using TestUtils::waitUntil;

namespace {

class ThemeSwitch : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        replaceSplash();
        // The preferences outlive a test: each starts from navy light.
        setTheme(AppColorPalette::navy, false);
    }

    // Stores the theme and waits until the window shows it, the cross-fade over.
    void setTheme(AppColorPalette palette, bool dark)
    {
        // Palette and brightness are stored by two separate calls, each awaited before the next.
        // ASSERT_* needs a function returning void, so the helpers here return nothing.
        auto &theme = container.read(themeProvider);
        ASSERT_TRUE(TestUtils::await(theme.setPalette(palette)));
        ASSERT_TRUE(TestUtils::await(theme.setDarkMode(dark)));
        // The expected window colour comes from building the same theme, which gives the wait a
        // target. The colour alone is not enough: while the cross-fade snapshot still exists, a
        // measurement could pick up the old look.
        const QColor window = AppThemeBuilder::build(palette, dark).qpalette.color(QPalette::Window);
        ASSERT_TRUE(waitUntil([&] {
            return QApplication::palette().color(QPalette::Window) == window &&
                   !app->findChild<QWidget *>(QStringLiteral("crossFadeSnapshot"));
        }));
    }

    // Pushes the configuration page, clicks the named entry and returns once its panel is visible.
    // Until the page and its panel exist the condition is simply false, so the wait keeps polling
    // instead of touching a null pointer.
    void openConfiguration(const char *entry)
    {
        navigator().push(new SystemsConfigurationPage);
        click(entry);
        ASSERT_TRUE(waitUntil([this] {
            auto *page = pageAs<SystemsConfigurationPage>();
            return page && page->frame()->panel() && page->frame()->panel()->isVisible();
        }));
    }

    // Every text and every usable button on show reads on what is drawn behind it (disabled controls are
    // faint on purpose).
    void expectEverythingReads(const std::string &where)
    {
        QWidget *shown = page();
        ASSERT_TRUE(shown);
        int checked = 0;
        for (QWidget *widget : shown->findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(widget);
            // A label without text has nothing to read and is left out. A button counts even
            // without text, since it may carry only an icon.
            const bool text = label && !label->text().isEmpty();
            const bool button = qobject_cast<QAbstractButton *>(widget) != nullptr;
            // The last condition drops widgets that are partly clipped or covered, because the
            // measured rectangle would include pixels that are not theirs. A 100x20 label with its
            // lower half scrolled away has a 100x10 visible region and is skipped.
            if ((!text && !button) || !widget->isVisible() || !widget->isEnabled() ||
                widget->visibleRegion().boundingRect() != widget->rect())
                continue;
            // Counted so that a page on which every widget was skipped fails below instead of
            // passing with nothing measured.
            ++checked;
            EXPECT_GE(drawnContrast(*widget, widget->rect()), ColorContrast::largeTextOrIcon)
                << where << ": " << widget->metaObject()->className() << " "
                << widget->objectName().toStdString() << " \""
                << (label ? label->text() : qobject_cast<QAbstractButton *>(widget)->text()).toStdString()
                << "\"";
        }
        EXPECT_GE(checked, 3) << where << ": a title, a body text and a button at least";
    }
};

TEST_F(ThemeSwitch, EveryGalleryPageTakesTheNewThemeBothWays)
{
    // The pages of the screen gallery, each as a user reaches it.
    const std::pair<const char *, std::function<void()>> gallery[] = {
        {"home", [] {}},
        {"profile", [this] { showPage(AppPage::of<Pages::UserProfilePage>()); }},
        {"em_home", [this] { showPage(AppPage::of<Pages::EquipmentMaintenance>()); }},
        {"em_holidays", [this] { showPage(AppPage::of<Pages::EmHolidayManage>()); }},
        {"em_holiday_add", [this] { showPage(AppPage::of<Pages::EmHolidayAdd>()); }},
        {"em_equipment", [this] { showPage(AppPage::of<Pages::EMEquipments>()); }},
        {"em_locations", [this] { showPage(AppPage::of<Pages::EmLocationManage>()); }},
        {"em_rooms", [this] { showPage(AppPage::of<Pages::EmRoomManage>()); }},
        {"orders", [this] { showPage(AppPage::of<Pages::ZizirOrderMain>()); }},
        {"new_order", [this] { showPage(AppPage::of<Pages::ZizirOrderAddNew>()); }},
        {"clients", [this] { showPage(AppPage::of<Pages::ClientsList>()); }},
        {"configuration", [this] { openConfiguration("panelAdvanced"); }},
        {"configuration_networking", [this] { openConfiguration("panelNetworking"); }},
        {"configuration_appearance", [this] { openConfiguration("panelAppearance"); }},
        {"system_settings", [this] { navigator().push(new SystemsSettingsPage); }},
        {"app_log", [this] { navigator().push(new AppLogPage); }},
        {"server_setup", [this] { navigator().push(new LoginSettings); }},
        {"sign_in", [this] { navigator().push(new LoginPage); }},
    };
    // The "home" entry has no step of its own: it measures the page that is on show after signing
    // in.
    signIn();
    for (const auto &[name, open] : gallery) {
        // Each page is made in one theme and must follow the switches after it.
        setTheme(AppColorPalette::navy, true);
        open();
        ASSERT_TRUE(waitUntil([this] { return page() && page()->isVisible(); }));
        // Each switch changes palette and brightness together: navy dark to crimson light, then
        // crimson light to forest dark. A colour fixed when the page was made in navy dark would
        // have to read in both later themes to pass.
        setTheme(AppColorPalette::crimson, false);
        expectEverythingReads(std::string(name) + " after dark to light");
        setTheme(AppColorPalette::forest, true);
        expectEverythingReads(std::string(name) + " after light to dark");
        // Some entries push a route and others change the page inside the shell. Popping down to
        // depth 1 and showing the home page gives both kinds the same starting point for the next
        // entry.
        while (navigator().depth() > 1)
            navigator().pop();
        showPage(AppPage::of<Pages::HomePage>());
    }
}

TEST_F(ThemeSwitch, ProfileNameReadsAfterSwitchingDarkToLight)
{
    signIn();
    setTheme(AppColorPalette::navy, true);
    showPage(AppPage::of<Pages::UserProfilePage>());
    QLabel *name = nullptr;
    // The assignment inside the condition ends the wait as soon as the label exists and leaves its
    // pointer in the variable.
    ASSERT_TRUE(
        waitUntil([&] { return (name = page()->findChild<QLabel *>(QStringLiteral("profileName"))); }));
    // The label found before the switch is the one measured after it, so the page has to recolour
    // it in place; rebuilding the page would leave this pointer dangling.
    setTheme(AppColorPalette::navy, false);
    EXPECT_GE(drawnContrast(*name, name->rect()), ColorContrast::bodyText);
}

TEST_F(ThemeSwitch, ConfigurationBarAndPanelIconsTakeTheNewTheme)
{
    // The configuration page is pushed without signing in, and it is opened in navy light so that
    // the switch to dark happens while it is on show.
    openConfiguration("panelNetworking");
    setTheme(AppColorPalette::navy, true);
    auto *back = on<QAbstractButton>("backButton");
    EXPECT_GE(drawnContrast(*back, back->rect()), ColorContrast::largeTextOrIcon) << "back arrow on the bar";
    auto *entry = on<QAbstractButton>("panelAppearance");
    // Only the 36-pixel square at the left of the entry is measured, centred in its height: an
    // entry 56 high gives a top of (56 - 36) / 2 = 10. Over the whole entry the text's contrast
    // could hide a faint icon.
    const QRect icon(8, (entry->height() - 36) / 2, 36, 36);
    EXPECT_GE(drawnContrast(*entry, icon), ColorContrast::largeTextOrIcon) << "entry icon in its square";
    // A card's icon (a disabled card greys its icons out on purpose).
    QLabel *glyph = nullptr;
    // Takes the first icon label that is both enabled and visible; later matches are passed over
    // because the pointer is already set.
    for (QLabel *label : page()->findChildren<QLabel *>(QStringLiteral("icon")))
        if (!glyph && label->isEnabled() && label->isVisible())
            glyph = label;
    ASSERT_TRUE(glyph);
    EXPECT_GE(drawnContrast(*glyph, glyph->rect()), ColorContrast::largeTextOrIcon) << "panel icon";
}

TEST_F(ThemeSwitch, HolidayAddButtonReadsOnTheDarkBar)
{
    signIn();
    setTheme(AppColorPalette::navy, true);
    showPage(AppPage::of<Pages::EmHolidayManage>());
    QAbstractButton *add = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (add = page()->findChild<QAbstractButton *>(QStringLiteral("addHolidayButton"))); }));
    // The button can be found before its page is shown, so visibility is waited for separately.
    ASSERT_TRUE(waitUntil([&] { return add->isVisible(); }));
    EXPECT_GE(drawnContrast(*add, add->rect()), ColorContrast::largeTextOrIcon);
}

TEST_F(ThemeSwitch, SelectedPaletteLabelReadsOnItsTileInEveryPalette)
{
    for (bool dark : {false, true}) {
        for (const AppPaletteInfo &info : AppPaletteInfo::all()) {
            setTheme(info.palette, dark);
            // The page is opened after the theme is stored, so the tile has to come up already
            // checked for the current palette.
            openConfiguration("panelAppearance");
            auto *tile = on<QAbstractButton>(qPrintable(QStringLiteral("palette_") + info.key));
            // The measurement below covers a strip 24 pixels high, starting 68 pixels down the
            // tile, so the rest of the tile does not count towards the label's contrast.
            ASSERT_TRUE(tile && tile->isChecked());
            // Antialiased 12-pixel text seldom inks a pixel fully; the colours themselves are held to 4.5:1
            // by the contrast table. Drawn in the palette's own colour it read at under 2:1.
            EXPECT_GE(drawnContrast(*tile, QRect(0, 68, tile->width(), 24)), ColorContrast::largeTextOrIcon)
                << info.key.toStdString() << (dark ? " dark" : " light");
            // Without this pop each round would leave another configuration page on the navigator.
            navigator().pop();
        }
    }
}

TEST_F(ThemeSwitch, FocusedEndpointRowReadsInBothBrightnesses)
{
    // Added before the page opens, so that the list has a row to select.
    container.read(generalSettingsProvider).addExternalEndpoint(QStringLiteral("plant.example"));
    openConfiguration("panelNetworking");
    auto *list = on<ReorderableList>("externalEndpointsList");
    // The row is measured in its focused look, which takes both the keyboard focus on the list and
    // a current index.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    for (bool dark : {false, true}) {
        setTheme(AppColorPalette::navy, dark);
        // Focus is checked again after each switch, since a row without it may be drawn
        // differently and the wrong look would be measured.
        ASSERT_TRUE(waitUntil([list] { return list->hasFocus(); }));
        const QRect row = list->visualRect(list->model()->index(0, 0));
        // visualRect() answers in viewport coordinates, which is why the viewport is the widget
        // measured. The inset keeps the row's edges out: a row 44 high leaves a strip of 120x24
        // that starts 56 pixels from the left.
        const QRect text(row.left() + 56, row.top() + 10, 120, row.height() - 20);
        EXPECT_GE(drawnContrast(*list->viewport(), text), ColorContrast::bodyText)
            << (dark ? "dark" : "light");
    }
}

} // namespace
