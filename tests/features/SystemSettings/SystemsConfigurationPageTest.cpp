/*
 * Drives the systems configuration page as a user would and checks the settings, theme, background
 * and network values behind it. The fixture replaces the host's network with a fake, resets the
 * stored preferences, and leaves it to each test to open the page at a size of its choice, often
 * after preparing state the page should find. Tests select a panel from the list, work its
 * controls, then compare the widgets with the provider state. Panel changes, dialogs and network
 * lookups are waited for by polling. A last test, outside the fixture, checks the palette icons
 * against the icon font.
 */
#include "ScreenFixture.h"

#include "core/deviceinfo/NetworkFacts.h"
#include "core/settings/GeneralSettings.h"
#include "core/theme/AppPaletteInfo.h"
#include "core/theme/BackgroundImageNotifier.h"
#include "core/theme/ThemeNotifier.h"
#include "data/AppBoxes.h"
#include "features/SystemSettings/Presentation/AppearanceConfigPanel.h"
#include "features/SystemSettings/Presentation/NetworkingConfigPanel.h"
#include "features/SystemSettings/Presentation/SettingsFrame.h"
#include "features/SystemSettings/Presentation/SystemsConfigurationPage.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/ReorderableList.h"
#include "widgets/ToggleSwitch.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using TestUtils::waitUntil;

namespace {

// The host's network as a test sets it.
class FakeNetworkFacts : public NetworkFacts {
public:
    // Type and address are known by default while the names and the gateway are not; an empty
    // optional stands for a fact the host can't tell.
    std::optional<QString> type = QStringLiteral("Ethernet");
    std::optional<QString> ipv4 = QStringLiteral("10.20.30.40");
    std::optional<QString> commandWifi;
    std::optional<QString> route;
    std::optional<QString> platformWifi;

    std::optional<QString> connectionType() override { return type; }
    std::optional<QString> ipv4Address() override { return ipv4; }
    // The lookups read the fields when they are called, so a test can change a value and refresh
    // to see the new one.
    QCoro::Task<std::optional<QString>> commandWifiName() override { co_return commandWifi; }
    QCoro::Task<std::optional<QString>> gateway() override { co_return route; }
    QCoro::Task<std::optional<QString>> currentWifiName() override { co_return platformWifi; }
};

class SystemsConfiguration : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        replaceSplash();
        // The override has to be in place before the first read, or the provider would hand out
        // the real network facts. The container owns the fake; the fixture keeps only a plain
        // pointer for changing its values.
        container.overrideProvider(networkFactsProvider, [this](ProviderContainer &) {
            auto fake = std::make_unique<FakeNetworkFacts>();
            facts = fake.get();
            return fake;
        });
        // This read builds the fake now, so facts is set before a test body uses it.
        container.read(networkFactsProvider);
        // The boxes and preferences outlive a test: each starts from the defaults.
        settings().updateSettings(GeneralSettings::connectionDefaults());
        auto &theme = container.read(themeProvider);
        // The theme setters are tasks, so each is awaited before the test body starts.
        ASSERT_TRUE(TestUtils::await(theme.setPalette(AppColorPalette::navy)));
        ASSERT_TRUE(TestUtils::await(theme.setDarkMode(false)));
        ASSERT_FALSE(TestUtils::await(container.read(backgroundImageProvider).removeCustomImage()));
    }

    void open(QSize size = {1024, 768})
    {
        // Sized before the push, so that the page picks its wide or narrow layout from the size
        // the test asked for.
        app->resize(size);
        navigator().push(new SystemsConfigurationPage);
    }
    // Dereferences the top page, so it may be used only while the configuration page is on top.
    SettingsFrame &frame() { return *pageAs<SystemsConfigurationPage>()->frame(); }
    void openPanel(const char *entry)
    {
        click(entry);
        // The panel is fetched again on each poll, because selecting an entry replaces the panel
        // widget.
        ASSERT_TRUE(waitUntil([this] { return frame().panel()->isVisible(); }));
    }
    GeneralSettings &settings() { return container.read(generalSettingsProvider); }
    QString tileValue(const char *tile)
    {
        // The value is read from the label's tooltip, not from its drawn text. A tile without a
        // value label gives an empty string.
        auto *value = on(tile)->findChild<QLabel *>(QStringLiteral("value"));
        return value ? value->toolTip() : QString();
    }
    // Opens the dialog of `opener`, types `text` and presses "Save".
    void edit(const char *opener, const QString &text)
    {
        click(opener);
        QDialog *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            dialog = app->findChild<QDialog *>(QStringLiteral("settingsEditDialog"));
            return dialog && dialog->isVisible();
        }));
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("editField"));
        // The old text is removed first, because typing an empty string sends no keys and would
        // otherwise leave the field unchanged.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        // The dialog may be deleted when it closes. The QPointer turns null in that case, so the
        // poll never touches a dead dialog.
        ASSERT_TRUE(
            waitUntil([dialog = QPointer<QDialog>(dialog)] { return !dialog || !dialog->isVisible(); }));
    }
    ReorderableList *endpoints() { return on<ReorderableList>("externalEndpointsList"); }
    // The endpoints as the next run reads them from the settings box.
    QStringList endpointsAfterRestart()
    {
        // Closing and reopening the box makes the new settings object read what was stored, not
        // what the running page holds in memory.
        TestUtils::await(boxes.closeBox(AppBoxes::generalSettings));
        TestUtils::await(boxes.openBox(AppBoxes::generalSettings));
        return GeneralSettings(boxes, {}).state().externalEndpoints();
    }

    // Belongs to the container; set when the provider is first read in SetUp.
    FakeNetworkFacts *facts = nullptr;
};

TEST_F(SystemsConfiguration, WideWindowOpensOnAdvancedBesideTheList)
{
    open();
    EXPECT_TRUE(on("sectionList")->isVisible());
    EXPECT_EQ(on<QLabel>("sectionTitle")->text(), QStringLiteral("Advanced"));
    EXPECT_EQ(frame().panel()->objectName(), QStringLiteral("advancedConfigPanel"));
    EXPECT_TRUE(frame().panel()->isVisible());
    EXPECT_EQ(on("sectionList")->width(), SettingsFrame::listWidth);
}

TEST_F(SystemsConfiguration, NoWidthHoldsTheWindowWiderThanAPhone)
{
    // Opened on a phone, and narrowed again after a wide window: the window keeps the width it is given.
    open({420, 800});
    ASSERT_TRUE(waitUntil([this] { return page() && page()->isVisible(); }));
    // A layout with a larger minimum width would stop the window from shrinking. The run goes from
    // wide back to narrow, since widgets laid out for the wide window could leave such a minimum
    // behind.
    for (int width : {420, 1024, 420, 360}) {
        app->resize(width, 800);
        // Lets the layout react to the new size before the width is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(app->width(), width);
        EXPECT_LE(app->minimumSizeHint().width(), 360) << width;
    }
}

TEST_F(SystemsConfiguration, NarrowWindowShowsThePanelWithABackButtonToTheList)
{
    open({500, 800});
    // At 500 px only one side fits, and the page starts with the list.
    ASSERT_TRUE(waitUntil([this] { return !on("sectionContent")->isVisible(); }));
    openPanel("panelNetworking");
    EXPECT_FALSE(on("sectionList")->isVisible());
    EXPECT_EQ(on<QLabel>("sectionTitle")->text(), QStringLiteral("Networking"));
    click("backButton");
    EXPECT_TRUE(on("sectionList")->isVisible());
    EXPECT_TRUE(on<QPushButton>("panelNetworking")->isChecked()) << "still highlighted";
    EXPECT_TRUE(pageAs<SystemsConfigurationPage>()) << "back returned to the list, not the shell";

    // Selected while narrow, the panel must stay selected when the window widens and both sides
    // show.
    click("panelAppearance");
    app->resize(1024, 768);
    ASSERT_TRUE(waitUntil([this] { return on("sectionList")->isVisible(); }));
    EXPECT_TRUE(on("sectionContent")->isVisible()) << "list and panel side by side after widening";
    EXPECT_EQ(frame().panel()->objectName(), QStringLiteral("appearanceConfigPanel"));
}

TEST_F(SystemsConfiguration, APanelIsMadeWhenSelectedAndGoesWhenAnotherIs)
{
    open();
    openPanel("panelNetworking");
    // The QPointer turns null only when the widget is destroyed, so it tells a deleted panel from
    // one that is merely hidden.
    QPointer<QWidget> networking = frame().panel();
    ASSERT_TRUE(qobject_cast<NetworkingConfigPanel *>(networking));
    openPanel("panelGoogleServices");
    EXPECT_TRUE(networking.isNull());
    auto *crash = on<QPushButton>("forceCrashButton");
    EXPECT_FALSE(crash->isEnabled());
    QTest::mouseClick(crash, Qt::LeftButton);
    EXPECT_TRUE(pageAs<SystemsConfigurationPage>()) << "FORCE CRASH never reacts";
}

TEST_F(SystemsConfiguration, KeyboardReachesEveryPanelAndEscapeCloses)
{
    open({500, 800});
    auto *entry = on<QPushButton>("panelAppearance");
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return on("sectionContent")->isVisible(); }));
    EXPECT_EQ(frame().panel()->objectName(), QStringLiteral("appearanceConfigPanel"));
    // In the narrow layout the first Escape goes back from the panel to the list; the second, sent
    // from the list, leaves the page.
    QTest::keyClick(frame().panel(), Qt::Key_Escape);
    EXPECT_TRUE(on("sectionList")->isVisible());
    // Taken after the first Escape, so the drop by one belongs to the second alone.
    const int depth = navigator().depth();
    QTest::keyClick(entry, Qt::Key_Escape);
    EXPECT_EQ(navigator().depth(), depth - 1);
}

TEST_F(SystemsConfiguration, ExternalEndpointsAreAddedRemovedAndReorderedAndSurviveARestart)
{
    open();
    openPanel("panelNetworking");
    EXPECT_FALSE(endpoints()->isVisible()) << "no list while there are no endpoints";
    edit("addEndpointButton", QStringLiteral("   "));
    EXPECT_TRUE(settings().state().externalEndpoints().isEmpty()) << "blanks add nothing";
    // Each address goes through the dialog on its own and is added at the end, so the list keeps
    // the order of entry.
    for (const char *url : {"https://a.example/", "b.example", "c.example"})
        edit("addEndpointButton", QString::fromLatin1(url));
    ASSERT_EQ(endpoints()->texts(), (QStringList{"https://a.example/", "b.example", "c.example"}));
    EXPECT_TRUE(endpoints()->isVisible());
    EXPECT_EQ(endpoints()->height(), 3 * ReorderableList::defaultRowHeight) << "grows with its rows";

    // Drag the first row by its handle below the third.
    QWidget *view = endpoints()->viewport();
    const QPoint handle = endpoints()->handleRect(0).center();
    // The drop point lies 5 px above the bottom edge of the third row, so the row dragged from
    // index 0 lands at index 2.
    QTest::mousePress(view, Qt::LeftButton, {}, handle);
    QTest::mouseMove(view, QPoint(handle.x(), 3 * ReorderableList::defaultRowHeight - 5));
    QTest::mouseRelease(view, Qt::LeftButton, {},
                        QPoint(handle.x(), 3 * ReorderableList::defaultRowHeight - 5));
    EXPECT_EQ(settings().state().externalEndpoints(),
              (QStringList{"b.example", "c.example", "https://a.example/"}));
    // The priority follows the position, counted from one: index 2 reads "Priority 3", although
    // this row began as the first.
    EXPECT_EQ(endpoints()->model()->index(2, 0).data(ReorderableListModel::SubtitleRole).toString(),
              QStringLiteral("Priority 3"));

    // Alt+Up on the last row moves it up one.
    endpoints()->setFocus();
    endpoints()->setCurrentIndex(endpoints()->model()->index(2, 0));
    QTest::keyClick(endpoints(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(settings().state().externalEndpoints(),
              (QStringList{"b.example", "https://a.example/", "c.example"}));

    // Row 0 is "b.example" by now, so the other two remain in their order, both in the running
    // settings and after the box is read again.
    QTest::mouseClick(view, Qt::LeftButton, {}, endpoints()->removeButtonRect(0).center());
    EXPECT_EQ(settings().state().externalEndpoints(), (QStringList{"https://a.example/", "c.example"}));
    EXPECT_EQ(endpointsAfterRestart(), (QStringList{"https://a.example/", "c.example"}));
}

TEST_F(SystemsConfiguration, RemovingTheOnlyEndpointHidesTheList)
{
    // Stored before the page opens, so the panel has to show the list from the start instead of
    // after an edit.
    settings().addExternalEndpoint(QStringLiteral("only.example"));
    open();
    openPanel("panelNetworking");
    ASSERT_TRUE(endpoints()->isVisible());
    QTest::mouseClick(endpoints()->viewport(), Qt::LeftButton, {}, endpoints()->removeButtonRect(0).center());
    EXPECT_FALSE(endpoints()->isVisible());
    EXPECT_TRUE(on("addEndpointButton")->isVisible());
}

// The panels' on/off tiles are switches, turned by a click as a user does.
TEST_F(SystemsConfiguration, DarkModeAndAutomaticUrlSwitchingAreSwitches)
{
    // Each row names a panel, its switch and a function that reads the stored value afresh, so the
    // same lambda serves before and after the click.
    const struct {
        const char *panel;
        const char *choice;
        std::function<bool()> stored;
    } tiles[] = {
        {"panelAppearance", "darkModeSwitch",
         [this] { return container.read(themeProvider).state().isDark; }},
        {"panelNetworking", "autoUrlSwitch", [this] { return settings().state().autoUrlSwitching(); }},
    };
    open();
    for (const auto &tile : tiles) {
        SCOPED_TRACE(tile.panel);
        openPanel(tile.panel);
        // Looked up by the base class first and then cast, so a plain check box fails with the
        // message below.
        auto *choice = qobject_cast<ToggleSwitch *>(on<QAbstractButton>(tile.choice));
        ASSERT_TRUE(choice) << "a check box, not a switch";
        // The test compares with the value found at the start, so it holds whichever way the
        // switch stands.
        const bool was = tile.stored();
        EXPECT_EQ(choice->isChecked(), was);
        ASSERT_TRUE(TestUtils::click(choice));
        EXPECT_TRUE(waitUntil([&] { return tile.stored() != was; }));
    }
}

TEST_F(SystemsConfiguration, LocalNetworkCardIgnoresInputWhileSwitchingIsOff)
{
    open();
    openPanel("panelNetworking");
    auto *card = on("localNetworkCard");
    EXPECT_FALSE(card->isEnabled());
    // A child of a disabled widget is disabled too, so the tile must not open its edit dialog.
    QTest::mouseClick(on("wifiNameTile"), Qt::LeftButton);
    EXPECT_EQ(app->findChild<QDialog *>(QStringLiteral("settingsEditDialog")), nullptr);

    click("autoUrlSwitch");
    EXPECT_TRUE(settings().state().autoUrlSwitching());
    // The card pointer was taken before the click, so this also shows that the same card was
    // enabled in place.
    EXPECT_TRUE(card->isEnabled()) << "usable without reopening the panel";
    // The blanks around the name are dropped when it is saved.
    edit("wifiNameTile", QStringLiteral(" Plant Floor "));
    EXPECT_EQ(settings().state().localWifiSsid(), QStringLiteral("Plant Floor"));
    edit("serverEndpointTile", QStringLiteral("10.0.0.5:8443"));
    EXPECT_EQ(tileValue("serverEndpointTile"), QStringLiteral("10.0.0.5:8443"));
    // Saving an empty text removes the address entered just before, and the tile shows a dash.
    edit("serverEndpointTile", QString());
    EXPECT_EQ(tileValue("serverEndpointTile"), QStringLiteral("—"));
}

TEST_F(SystemsConfiguration, UseCurrentConnectionPrefersThePlatformNameThenTheRefreshedOne)
{
    // Switching starts off after SetUp, and the local network card takes clicks only while it is
    // on.
    settings().toggleAutoUrlSwitching();
    // The two sources answer differently, so the saved name tells which one was used. The quotes
    // around the platform's name must not reach the settings.
    facts->platformWifi = QStringLiteral("\"Dock\"");
    facts->commandWifi = QStringLiteral("Office");
    open();
    openPanel("panelNetworking");
    // The refreshed name has to be in before the clicks, since it is what the button falls back
    // on.
    ASSERT_TRUE(
        waitUntil([this] { return on<QLabel>("wifiNameValue")->text() == QStringLiteral("Office"); }));
    click("useCurrentConnectionButton");
    ASSERT_TRUE(waitUntil([this] { return settings().state().localWifiSsid() == QStringLiteral("Dock"); }));
    // Without a platform name, the button takes "Office" from the refresh.
    facts->platformWifi.reset();
    click("useCurrentConnectionButton");
    ASSERT_TRUE(waitUntil([this] { return settings().state().localWifiSsid() == QStringLiteral("Office"); }));
}

TEST_F(SystemsConfiguration, NetworkInformationShowsWhatItKnowsAndCopiesIt)
{
    // One fact is taken away and one is added, so the panel has both known and unknown values to
    // show.
    facts->type.reset();
    facts->route = QStringLiteral("192.168.1.1");
    open();
    openPanel("panelNetworking");
    auto *panel = qobject_cast<NetworkingConfigPanel *>(frame().panel());
    // The lookups are coroutines, so the labels are read only after the refresh has ended.
    ASSERT_TRUE(waitUntil([panel] { return !panel->isRefreshing(); }));
    EXPECT_EQ(on<QLabel>("connectionTypeValue")->text(), QStringLiteral("Unknown"));
    EXPECT_EQ(on<QLabel>("wifiNameValue")->text(), QStringLiteral("—"));
    EXPECT_FALSE(on("wifiNameCopy")->isVisible()) << "nothing to copy";
    EXPECT_EQ(on<QLabel>("ipAddressValue")->text(), QStringLiteral("10.20.30.40"));
    click("gatewayCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("192.168.1.1"));
    EXPECT_TRUE(bars.contains(QStringLiteral("Copied: 192.168.1.1")));

    // A value that was known and has gone must turn into a dash, not linger from the earlier
    // refresh.
    facts->ipv4.reset();
    click("refreshNetworkButton");
    ASSERT_TRUE(waitUntil([this] { return on<QLabel>("ipAddressValue")->text() == QStringLiteral("—"); }));
}

TEST_F(SystemsConfiguration, PaletteAndDarkChoicesPersistAndReThemeTheApplication)
{
    open();
    openPanel("panelAppearance");
    click("palette_forest");
    ASSERT_TRUE(waitUntil(
        [this] { return container.read(themeProvider).state().palette == AppColorPalette::forest; }));
    // The window re-styles a turn after the change, under the cross-fade.
    const QColor forestHighlight =
        AppThemeBuilder::build(AppColorPalette::forest, false).qpalette.color(QPalette::Highlight);
    EXPECT_TRUE(
        waitUntil([&] { return QApplication::palette().color(QPalette::Highlight) == forestHighlight; }));
    auto *dark = on<QCheckBox>("darkModeSwitch");
    dark->setFocus();
    QTest::keyClick(dark, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return container.read(themeProvider).state().isDark; }));
    // The switch is looked up again on each poll and checked for null, so the wait does not rely
    // on the widget that had the focus.
    ASSERT_TRUE(waitUntil(
        [this] { return on<QCheckBox>("darkModeSwitch") && on<QCheckBox>("darkModeSwitch")->isChecked(); }));
    EXPECT_EQ(on<QLabel>("themeModeTitle")->text(), QStringLiteral("Dark Mode"));
    const QColor darkWindow =
        AppThemeBuilder::build(AppColorPalette::forest, true).qpalette.color(QPalette::Window);
    EXPECT_TRUE(waitUntil([&] { return QApplication::palette().color(QPalette::Window) == darkWindow; }));

    // A second container builds its own theme provider, so the palette and dark mode it reports
    // must come from what was saved.
    ProviderContainer nextRun;
    EXPECT_EQ(nextRun.read(themeProvider).state(), (ThemeState{AppColorPalette::forest, true}));
}

TEST_F(SystemsConfiguration, ChoosingThenRemovingABackgroundRestoresTheOriginal)
{
    const QString picture = TestUtils::homeDir() + QStringLiteral("/mine.png");
    // A small one-colour picture is enough: the picker only needs a real image file to choose.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    open();
    openPanel("panelAppearance");
    EXPECT_TRUE(on<QAbstractButton>("originalThumbnail")->isChecked());
    click("chooseImageButton");
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = app->findChild<QFileDialog *>(QStringLiteral("galleryImagePicker"));
        return dialog && dialog->isVisible();
    }));
    dialog->selectFile(picture);
    // QFileDialog::accept is protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    // The thumbnail appears only once the chosen picture has been taken over, which happens after
    // the dialog closes.
    ASSERT_TRUE(
        waitUntil([this] { return page()->findChild<QWidget *>(QStringLiteral("customThumbnail")); }));
    EXPECT_TRUE(on<QAbstractButton>("customThumbnail")->isChecked());
    EXPECT_FALSE(on<QAbstractButton>("originalThumbnail")->isChecked());
    EXPECT_EQ(on<QPushButton>("chooseImageButton")->text(), QStringLiteral("Change My Image"));

    click("removeImageButton");
    ASSERT_TRUE(
        waitUntil([this] { return !page()->findChild<QWidget *>(QStringLiteral("customThumbnail")); }));
    EXPECT_TRUE(on<QAbstractButton>("originalThumbnail")->isChecked());
    EXPECT_FALSE(page()->findChild<QWidget *>(QStringLiteral("removeImageButton")));
    // Removing the picture deletes the app's file as well as the thumbnail, and the state goes
    // back to no custom path with the original in use.
    EXPECT_FALSE(QFile::exists(BackgroundImageNotifier::customImagePath()));
    EXPECT_EQ(container.read(backgroundImageProvider).state(), (BgImageState{std::nullopt, true}));
}

TEST_F(SystemsConfiguration, CancellingThePickerChangesNothing)
{
    open();
    openPanel("panelAppearance");
    click("chooseImageButton");
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = app->findChild<QFileDialog *>(QStringLiteral("galleryImagePicker"));
        return dialog && dialog->isVisible();
    }));
    dialog->reject();
    // The lookup by name comes first: if the dialog is already gone, the condition is met before
    // the old pointer is used.
    ASSERT_TRUE(waitUntil([&] {
        return !app->findChild<QFileDialog *>(QStringLiteral("galleryImagePicker")) || !dialog->isVisible();
    }));
    EXPECT_EQ(container.read(backgroundImageProvider).state(), (BgImageState{std::nullopt, true}));
    EXPECT_EQ(on<QPushButton>("chooseImageButton")->text(), QStringLiteral("Choose Image"));
}

TEST_F(SystemsConfiguration, UseOriginalOffWithAMissingFileSelectsNeitherThumbnail)
{
    auto &background = container.read(backgroundImageProvider);
    // Set directly on the notifier, because choosing a picture in the panel would leave a file
    // that exists. The path leads nowhere and the original is switched off.
    background.setState({TestUtils::homeDir() + QStringLiteral("/gone.jpg"), false});
    open();
    openPanel("panelAppearance");
    EXPECT_FALSE(on<QAbstractButton>("originalThumbnail")->isChecked());
    EXPECT_FALSE(page()->findChild<QWidget *>(QStringLiteral("customThumbnail")));
    // Clicking the original is the way out of the state where neither thumbnail is selected.
    click("originalThumbnail");
    ASSERT_TRUE(waitUntil([this] { return on<QAbstractButton>("originalThumbnail")->isChecked(); }));
}

TEST_F(SystemsConfiguration, AppearancePanelCountsAsAnInteraction)
{
    // Read before the page opens, so that the time can move on only through opening the page and
    // its panel.
    const QDateTime before = session().idleService().lastInteraction();
    open();
    openPanel("panelAppearance");
    EXPECT_GT(session().idleService().lastInteraction(), before);
}

} // namespace

// The appearance panel draws each palette's icon from the icon font; a name the font lacks draws nothing.
TEST(AppearancePalettes, EveryPaletteIconIsInTheIconFont)
{
    for (const AppPaletteInfo &info : AppPaletteInfo::all()) {
        EXPECT_TRUE(MaterialIcon::codepoint(info.icon).has_value()) << info.key.toStdString() << ": "
                                                                    << info.icon.toStdString();
        // A known name is not enough: the icon must also come out as a pixmap at 24 px.
        EXPECT_FALSE(MaterialIcon::pixmap(info.icon, Qt::black, 24).isNull()) << info.key.toStdString();
    }
}
