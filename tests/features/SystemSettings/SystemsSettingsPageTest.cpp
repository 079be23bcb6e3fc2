/*
 * Drives the system settings page and checks which edits are only pending and which reach the
 * stored settings. The fixture stores a known address before it opens the page, so later checks
 * can tell an untouched value from a written one. Address and path edits stay pending until the
 * connection check succeeds, with the gateway simulator giving the server's answer; the auto
 * logout time is stored as soon as its dialog is saved. The remaining tests cover the wide and
 * narrow layouts, the edit dialogs and the way to the app log.
 */
#include "ScreenFixture.h"

#include "core/CCommon.h"
#include "core/settings/GeneralSettingsModel.h"
#include "features/SystemSettings/Presentation/SystemsSettingsPage.h"
#include "lib/ui/MessageDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using TestUtils::waitUntil;

namespace {

class SystemsSettings : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        replaceSplash();
        // Has to come before the push, so the page opens on this address. Tests that expect
        // nothing to be stored compare with it.
        storeEndpoint(QStringLiteral("old.example:1"));
        navigator().push(new SystemsSettingsPage);
    }

    QString tileValue(const char *tile)
    {
        // The value is read from the label's tooltip; a tile without a value label gives an empty
        // string.
        auto *value = on(tile)->findChild<QLabel *>(QStringLiteral("value"));
        return value ? value->toolTip() : QString();
    }
    // Opens the tile's dialog, replaces its text and presses Enter ("Save").
    void edit(const char *tile, const QString &text)
    {
        click(tile);
        QDialog *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            dialog = app->findChild<QDialog *>(QStringLiteral("settingsEditDialog"));
            return dialog && dialog->isVisible();
        }));
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("editField"));
        // The dialog must open with the focus already in its field, so that a user can type at
        // once.
        ASSERT_EQ(dialog->focusWidget(), field);
        // Clears the old text first, since typing an empty string sends no keys.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        // Closing may delete the dialog, so the poll holds a QPointer, which turns null instead of
        // dangling.
        ASSERT_TRUE(
            waitUntil([dialog = QPointer<QDialog>(dialog)] { return !dialog || !dialog->isVisible(); }));
    }
    // Returns at the first alert, whether it reports success or failure; the caller reads the text
    // to tell which.
    void testAndSave()
    {
        click("testSaveButton");
        ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    }
};

TEST_F(SystemsSettings, WideWindowOpensOnConnectivityBesideTheList)
{
    EXPECT_TRUE(on("sectionList")->isVisible());
    EXPECT_TRUE(on("sectionContent")->isVisible());
    EXPECT_EQ(on<QLabel>("sectionTitle")->text(), QStringLiteral("Connectivity"));
    EXPECT_EQ(tileValue("serverAddressTile"), QStringLiteral("old.example:1"));
    EXPECT_EQ(tileValue("apiPathTile"), QStringLiteral("/MobileApi/api"));
    EXPECT_EQ(on<QLabel>("testUrlLabel")->text(), QStringLiteral("https://old.example:1/MobileApi/api"));
    EXPECT_FALSE(on("unsavedLabel")->isVisible());
}

TEST_F(SystemsSettings, NarrowWindowTakesTurnsBetweenListAndSection)
{
    app->resize(500, 800);
    // At 500 px the list and the section no longer fit side by side, and the list is the one that
    // stays.
    ASSERT_TRUE(waitUntil([this] { return !on("sectionContent")->isVisible(); }));
    click("sectionSecurity");
    EXPECT_TRUE(on("sectionContent")->isVisible());
    EXPECT_FALSE(on("sectionList")->isVisible());
    EXPECT_EQ(on<QLabel>("sectionTitle")->text(), QStringLiteral("Security"));
    click("backButton");
    EXPECT_TRUE(on("sectionList")->isVisible());
    EXPECT_TRUE(pageAs<SystemsSettingsPage>()) << "back returns to the list, not to the sign-in page";
}

TEST_F(SystemsSettings, TestAndSaveStoresBothValuesWhenTheServerAnswers)
{
    // The simulator is told what to answer, and the message in the reply is the one the success
    // alert must show.
    sim.setFault(
        QStringLiteral("/Authenticate/ConnectionCheck"),
        GatewaySim::Fault::forcedReply(Json{
            {"BHGResposneBase", {{"Status", 1}, {"Code", "OK"}, {"Message", "Connection successful."}}}}));
    // Typed with blanks around it; the tile and the stored value must both come out without them.
    edit("serverAddressTile", QStringLiteral("  ") + sim.address() + QStringLiteral(" "));
    EXPECT_EQ(tileValue("serverAddressTile"), sim.address());
    EXPECT_TRUE(on("unsavedLabel")->isVisible());
    // Saving the dialog changes only the pending value. The stored address is written after the
    // check succeeds.
    EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress, QStringLiteral("old.example:1"));

    testAndSave();
    EXPECT_EQ(alertText(), QStringLiteral("Success: Connection successful."));
    EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress, sim.address());
    EXPECT_EQ(CCommon::getGeneralSettings().endpointPath, QStringLiteral("/MobileApi/api"));
    EXPECT_FALSE(on("unsavedLabel")->isVisible());
}

TEST_F(SystemsSettings, TestAndSaveStoresNothingWhenTheCheckFails)
{
    const QString downAddress = QStringLiteral("127.0.0.1:1");
    // Two ways to fail: first the simulator drops the request, then the address leads to a port
    // where no server is expected to listen.
    for (bool serverDown : {false, true}) {
        if (!serverDown)
            sim.setFault(QStringLiteral("/Authenticate/ConnectionCheck"), GatewaySim::Fault::dropped());
        edit("serverAddressTile", serverDown ? downAddress : sim.address());
        testAndSave();
        EXPECT_TRUE(alertText().startsWith(QStringLiteral("Error: "))) << alertText().toStdString();
        EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress, QStringLiteral("old.example:1"));
        // A failed check keeps the edit pending, so the user can correct it or try again.
        EXPECT_TRUE(on("unsavedLabel")->isVisible());
        // The alert has to be gone before the next round, or testAndSave would find the old one
        // and return without waiting for the new result.
        alert()->close();
        ASSERT_TRUE(waitUntil([this] { return alert() == nullptr; }));
    }
}

TEST_F(SystemsSettings, EditDialogShowsItsTitleInside)
{
    for (const auto &[tile, title] :
         {std::pair{"serverAddressTile", "Server Address"}, std::pair{"apiPathTile", "API Path"},
          std::pair{"autoLogoutTile", "Auto Logout Duration"}}) {
        // The auto logout tile lies in another section, which must be opened first. The
        // std::string makes this a comparison of text, not of pointers.
        if (std::string(tile) == "autoLogoutTile")
            click("sectionSecurity");
        click(tile);
        QDialog *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            dialog = app->findChild<QDialog *>(QStringLiteral("settingsEditDialog"));
            return dialog && dialog->isVisible();
        })) << tile;
        auto *heading = dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"));
        ASSERT_TRUE(heading) << tile;
        EXPECT_TRUE(heading->isVisible()) << tile;
        EXPECT_EQ(heading->text(), QString::fromLatin1(title));
        // Cancelling leaves no pending edit, and waiting for the close keeps the next round from
        // finding this dialog under the same name.
        dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        ASSERT_TRUE(
            waitUntil([dialog = QPointer<QDialog>(dialog)] { return !dialog || !dialog->isVisible(); }));
    }
}

TEST_F(SystemsSettings, TestUrlStaysOneElidedLineAtPhoneWidth)
{
    const QString longAddress = QStringLiteral("plant-gateway.brackett-harvest-group.example:44321");
    edit("serverAddressTile", longAddress);
    app->resize(390, 844);
    ASSERT_TRUE(waitUntil([this] { return !on("sectionContent")->isVisible(); }));
    // Narrowing the window brought back the list, so the section has to be opened again to lay out
    // the URL at phone width.
    click("sectionConnectivity");
    auto *url = on<QLabel>("testUrlLabel");
    ASSERT_TRUE(waitUntil([&] { return url->isVisible(); }));
    // The label keeps the whole URL as its text even when the drawn line is shortened.
    EXPECT_EQ(url->text(), QStringLiteral("https://") + longAddress + QStringLiteral("/MobileApi/api"));
    EXPECT_FALSE(url->wordWrap());
    EXPECT_LT(url->height(), 2 * url->fontMetrics().lineSpacing()) << "one line";
    // The full text needs more room than the label has, so the test really covers the case where
    // the line is cut.
    EXPECT_GT(url->fontMetrics().horizontalAdvance(url->text()), url->width()) << "the line is cut";
    // Maps the label's right edge into window coordinates, where it must not pass the window's
    // width.
    EXPECT_LE(url->mapTo(app.get(), QPoint(url->width(), 0)).x(), app->width())
        << "nothing runs off the window";
    EXPECT_TRUE(on("testSaveButton")->isVisible());
    EXPECT_LE(on("testSaveButton")->mapTo(app.get(), QPoint(on("testSaveButton")->width(), 0)).x(),
              app->width());
}

TEST_F(SystemsSettings, EmptyAddressDisablesTestAndSave)
{
    // The empty text is a pending edit that hides the stored address, so there is nothing to test,
    // while the stored value stays as it was.
    edit("serverAddressTile", QString());
    EXPECT_EQ(tileValue("serverAddressTile"), QStringLiteral("Not configured"));
    EXPECT_EQ(on<QLabel>("testUrlLabel")->text(), QStringLiteral("Configure server address first"));
    EXPECT_FALSE(on("testSaveButton")->isEnabled());
    EXPECT_EQ(CCommon::getGeneralSettings().endpointIpAddress, QStringLiteral("old.example:1"));
}

TEST_F(SystemsSettings, AutoLogoutKeepsTheStoredValueUnlessAPositiveNumberIsEntered)
{
    click("sectionSecurity");
    EXPECT_EQ(tileValue("autoLogoutTile"), QStringLiteral("900 seconds of inactivity"));
    // Each of these texts fails to give a positive number, so the stored 900 seconds stay.
    for (const char *typed : {"abc", "0", "-5"}) {
        edit("autoLogoutTile", QString::fromLatin1(typed));
        EXPECT_EQ(CCommon::getGeneralSettings().timeoutInSeconds, 900) << typed;
    }
    // Written when the dialog is saved; this setting needs no connection check.
    edit("autoLogoutTile", QStringLiteral("60"));
    EXPECT_EQ(CCommon::getGeneralSettings().timeoutInSeconds, 60);
    EXPECT_EQ(tileValue("autoLogoutTile"), QStringLiteral("60 seconds of inactivity"));
}

TEST_F(SystemsSettings, AppLogOpensAPageAbove)
{
    click("appLogEntry");
    // The start page, the settings page and the log page above it make three.
    EXPECT_EQ(navigator().depth(), 3);
    EXPECT_EQ(page()->objectName(), QStringLiteral("appLogPage"));
    click("appBarBack");
    ASSERT_TRUE(waitUntil([this] { return pageAs<SystemsSettingsPage>() != nullptr; }));
}

} // namespace
