/*
 * Shows the stored server address, API path and idle time-out, and takes edits to them along two
 * routes. SettingsFrame asks for a section by index, and the matching builder creates its widgets,
 * keeps guarded pointers to them and calls refresh() to fill them. Address and path edits go into
 * m_edits and reach the settings only through testAndSave(), while a time-out edit goes to the
 * settings notifier at once. Both routes come back to refresh(), called either directly or by the
 * watch on the settings, and it updates just the widgets that exist at that moment.
 */
#include "SystemsSettingsPage.h"

#include "AppLogPage.h"
#include "SettingsEditDialog.h"
#include "SettingsFrame.h"
#include "SettingsWidgets.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/connectivity/ServerCheck.h"
#include "core/models/BaseResult.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/ElidedLabel.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace SettingsWidgets;

SystemsSettingsPage::SystemsSettingsPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("systemsSettingsPage"));
    setAutoFillBackground(true);
    // The watch is set before the frame is created because both section builders end in refresh(),
    // which reads m_settings. It calls refresh() again when the settings change.
    m_settings = ProviderContainer::current().watch(generalSettingsProvider, this, [this] { refresh(); });
    // Entry order must match the Section enum: index 0 is Connectivity, and any other index builds
    // Security.
    m_frame = new SettingsFrame(
        QStringLiteral("System Settings"),
        {{QStringLiteral("Connectivity"), QStringLiteral("dns"), QStringLiteral("sectionConnectivity")},
         {QStringLiteral("Security"), QStringLiteral("shield"), QStringLiteral("sectionSecurity")}},
        [this](int section) { return section == Connectivity ? buildConnectivity() : buildSecurity(); },
        this);
    m_frame->addBelowEntries(divider(this));
    auto *appLog = new QPushButton(QStringLiteral("App Log"), this);
    BrandLook::setIcon(appLog, QStringLiteral("bug_report"),
                       BrandLook::ink(&AppColorScheme::onSurfaceVariant));
    appLog->setObjectName(QStringLiteral("appLogEntry"));
    appLog->setFlat(true);
    // Outside a dialog a QPushButton answers only Space by default; with autoDefault on, Enter
    // presses it too.
    appLog->setAutoDefault(true);
    appLog->setMinimumHeight(44);
    appLog->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 12px; }"));
    // The lambda captures nothing, yet the page is passed as context so that the connection ends
    // with it. Without a navigator the click does nothing.
    connect(appLog, &QPushButton::clicked, this, [] {
        if (auto *navigator = AppNavigator::navigatorKey())
            navigator->push(new AppLogPage);
    });
    m_frame->addBelowEntries(appLog);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->watchEscapeOn(this);
    refresh();
}

// Creates the address, path and test widgets together under one panel. refresh() relies on this:
// it checks only m_addressTile before it uses all five, so a widget added to that branch must be
// created here as well.
QWidget *SystemsSettingsPage::buildConnectivity()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(0);
    layout->addWidget(header(QStringLiteral("Server"), panel));
    auto *server = card(panel);
    m_addressTile = new SettingsTile(QStringLiteral("serverAddressTile"), QStringLiteral("computer"),
                                     QStringLiteral("Server Address"), server);
    m_pathTile = new SettingsTile(QStringLiteral("apiPathTile"), QStringLiteral("route"),
                                  QStringLiteral("API Path"), server);
    server->layout()->addWidget(m_addressTile);
    server->layout()->addWidget(divider(server, 56));
    server->layout()->addWidget(m_pathTile);
    layout->addWidget(server);

    layout->addWidget(header(QStringLiteral("Actions"), panel));
    auto *actions = card(panel);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 12, 16, 12);
    QLabel *wifi = iconLabel(QStringLiteral("wifi_find"), 22, actions);
    wifi->setObjectName(QStringLiteral("testSaveIcon"));
    wifi->setFixedWidth(28);
    row->addWidget(wifi, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(QStringLiteral("Test & Save"), actions);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    texts->addWidget(title);
    m_testUrl = new ElidedLabel({}, actions);
    m_testUrl->setObjectName(QStringLiteral("testUrlLabel"));
    texts->addWidget(m_testUrl);
    m_unsaved = new QLabel(QStringLiteral("Unsaved changes — test to apply"), actions);
    m_unsaved->setObjectName(QStringLiteral("unsavedLabel"));
    QFont italic = m_unsaved->font();
    italic.setItalic(true);
    italic.setPixelSize(11);
    m_unsaved->setFont(italic);
    texts->addWidget(m_unsaved);
    row->addLayout(texts, 1);
    // A button reads a single ampersand as a shortcut mark, so it is doubled to show one. The
    // title label above has no buddy widget and shows its single ampersand as written.
    m_testSave = new QPushButton(QStringLiteral("Test && Save"), actions);
    m_testSave->setObjectName(QStringLiteral("testSaveButton"));
    m_testSave->setAutoDefault(true);
    m_testSave->setProperty("role", "elevated");
    row->addWidget(m_testSave, 0, Qt::AlignVCenter);
    // card() returns a plain QFrame, whose layout() is typed as QLayout and has no addLayout().
    // The cast holds as long as a card's layout is a QVBoxLayout.
    static_cast<QVBoxLayout *>(actions->layout())->addLayout(row);
    layout->addWidget(actions);
    layout->addStretch();

    connect(m_addressTile, &QPushButton::clicked, this, &SystemsSettingsPage::editAddress);
    connect(m_pathTile, &QPushButton::clicked, this, &SystemsSettingsPage::editPath);
    // testAndSave() is a coroutine, so the click handler hands its task to Zone::spawn and returns
    // without waiting for the check.
    connect(m_testSave, &QPushButton::clicked, this, [this] { Zone::spawn(testAndSave()); });
    setTabOrder(m_addressTile, m_pathTile);
    setTabOrder(m_pathTile, m_testSave);
    QWidget *scroll = scrolling(panel, this);
    // The new widgets hold no values yet, and no settings change may follow to trigger the watch,
    // so they are filled here.
    refresh();
    return scroll;
}

QWidget *SystemsSettingsPage::buildSecurity()
{
    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 8, 16, 16);
    layout->setSpacing(0);
    layout->addWidget(header(QStringLiteral("Session"), panel));
    auto *session = card(panel);
    m_autoLogoutTile = new SettingsTile(QStringLiteral("autoLogoutTile"), QStringLiteral("timer"),
                                        QStringLiteral("Auto Logout"), session);
    session->layout()->addWidget(m_autoLogoutTile);
    layout->addWidget(session);
    layout->addStretch();
    connect(m_autoLogoutTile, &QPushButton::clicked, this, &SystemsSettingsPage::editAutoLogout);
    QWidget *scroll = scrolling(panel, this);
    refresh();
    return scroll;
}

// Gives a reference, not a copy. Take the needed values out of it before a co_await or an update
// of the settings, as testAndSave() and editAutoLogout() do.
const GeneralSettingsModel &SystemsSettingsPage::stored() const
{
    return m_settings->state();
}

// Can run at any time, also with no section built: the QPointers turn null when their widgets are
// destroyed, and that part is then skipped.
void SystemsSettingsPage::refresh()
{
    const auto &settings = stored();
    const QString address = m_edits.shownAddress(settings.endpointIpAddress);
    const QString path = m_edits.shownPath(settings.endpointPath);
    if (m_addressTile) {
        m_addressTile->setValue(SystemSettingsEdits::tileValue(address));
        m_pathTile->setValue(SystemSettingsEdits::tileValue(path));
        // The URL is built from the stored values together with the pending edits. When there is
        // none, the label shows the prompt instead and the button is disabled, so a test can't be
        // started from it.
        const auto url = m_edits.testUrl(settings.endpointIpAddress, settings.endpointPath);
        m_testUrl->setText(url.value_or(QStringLiteral("Configure server address first")));
        m_testUrl->setToolTip(m_testUrl->text());
        m_unsaved->setVisible(m_edits.hasUnsavedChanges(settings.endpointIpAddress, settings.endpointPath));
        m_testSave->setEnabled(url.has_value());
    }
    // A stored time-out of 300 is shown as "300 seconds of inactivity".
    if (m_autoLogoutTile)
        m_autoLogoutTile->setValue(QString::number(settings.timeoutInSeconds) +
                                   QStringLiteral(" seconds of inactivity"));
}

void SystemsSettingsPage::editAddress()
{
    // The callback holds a QPointer instead of this, so a text that arrives after the page is gone
    // is dropped.
    QPointer<SystemsSettingsPage> self(this);
    SettingsEditDialog::edit(this, QStringLiteral("Server Address"),
                             m_edits.shownAddress(stored().endpointIpAddress),
                             SettingsEditDialog::Keyboard::Url, [self](const QString &text) {
                                 if (!self)
                                     return;
                                 self->m_edits.pendingAddress = text;
                                 // A pending edit doesn't change the settings, so the watch stays
                                 // silent and the page has to refresh itself.
                                 self->refresh();
                             });
}

void SystemsSettingsPage::editPath()
{
    QPointer<SystemsSettingsPage> self(this);
    SettingsEditDialog::edit(this, QStringLiteral("API Path"), m_edits.shownPath(stored().endpointPath),
                             SettingsEditDialog::Keyboard::Url, [self](const QString &text) {
                                 if (!self)
                                     return;
                                 self->m_edits.pendingPath = text;
                                 self->refresh();
                             });
}

void SystemsSettingsPage::editAutoLogout()
{
    QPointer<SystemsSettingsPage> self(this);
    SettingsEditDialog::edit(
        this, QStringLiteral("Auto Logout Duration"), QString::number(stored().timeoutInSeconds),
        SettingsEditDialog::Keyboard::Number, [self](const QString &text) {
            if (!self)
                return;
            // The model is copied when the text is accepted, not when the dialog opens, so other
            // settings changed in between are kept. Pending address and path edits are not part of
            // it and stay unsaved. updateSettings() then brings the new value to the tile through
            // the watch.
            GeneralSettingsModel model = self->stored();
            model.timeoutInSeconds = SystemSettingsEdits::parseAutoLogout(text, model.timeoutInSeconds);
            self->m_settings->updateSettings(model);
        });
}

// Tests the address and path as shown, pending edits included, and has them stored only if the
// server is reachable. The page can be destroyed while the check is awaited, so after that point
// its members are reached only through self.
QCoro::Task<> SystemsSettingsPage::testAndSave()
{
    QPointer<SystemsSettingsPage> self(this);
    const auto &settings = stored();
    if (!m_edits.testUrl(settings.endpointIpAddress, settings.endpointPath))
        co_return;
    // Copied before the wait, so the check works on fixed texts even if the settings or the edits
    // change meanwhile.
    const QString address = m_edits.shownAddress(settings.endpointIpAddress);
    const QString path = m_edits.shownPath(settings.endpointPath);
    CCommon::showBusyOverlay(QStringLiteral("Connecting..."));
    const ServerCheckResult result = co_await ServerCheck::checkAndStore(
        address, path, *m_settings, ServerCheck::StoreWhen::Reachable, this);
    // A check that ends after the page was closed stores and shows nothing.
    if (self) {
        if (result.stored) {
            // The tested values are now the stored ones, so the pending copies are dropped. After
            // a failure they stay, and the user can correct them and test again.
            self->m_edits.clear();
            CCNotifiers(self).alert(QStringLiteral("Success"), result.answer->Message);
        } else {
            CCNotifiers(self).alert(QStringLiteral("Error"), result.failureText());
        }
        self->refresh();
    }
    // Stands outside the self check because the overlay was shown through CCommon, not by the
    // page, and has to go even when the page has been closed.
    CCommon::dismissBusyOverlay();
}

#include "moc_SystemsSettingsPage.cpp"
