/*
 * Lets the user enter a server address, stores it with the API path and checks that the server
 * answers. Typing in the address field only validates, while Enter or the button runs
 * connectToServer, which stores, validates and then spawns checkAndContinue. That coroutine awaits
 * the server check and ends in either the connected signal or an alert. The busy overlay opens in
 * connectToServer and has to be closed on each way out, in whichever of the two methods the
 * attempt ends.
 */
#include "LoginSettingsForm.h"

#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/connectivity/ServerCheck.h"
#include "core/settings/EndpointRules.h"
#include "core/settings/GeneralSettings.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/state/ProviderContainer.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Looks the settings up in the current provider container at each call, so the form holds no
// reference of its own.
GeneralSettings &generalSettings()
{
    return ProviderContainer::current().read(generalSettingsProvider);
}

// Adds a caption and its input to the layout and returns the input; the caller sets the object
// name and the text.
QLineEdit *settingsField(const QString &label, const QString &hint, const QString &icon, QVBoxLayout *layout,
                         QWidget *parent)
{
    auto *caption =
        BrandLook::label(label, BrandLook::textFont(12, QFont::DemiBold), &AppColorScheme::primary, parent);
    layout->addWidget(caption);
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(hint);
    edit->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    edit->setMinimumHeight(46);
    // The action is created with an empty icon because BrandLook::setIcon supplies the picture and
    // its ink.
    BrandLook::setIcon(edit->addAction(QIcon(), QLineEdit::LeadingPosition), icon,
                       BrandLook::ink(&AppColorScheme::primary));
    caption->setBuddy(edit);
    layout->addWidget(edit);
    return edit;
}

// Adds a message line under a field, hidden until validate has an error to show in it.
QLabel *settingsErrorLabel(const QString &name, QVBoxLayout *layout, QWidget *parent)
{
    auto *label = BrandLook::label(QString(), BrandLook::textFont(12), &AppColorScheme::error, parent);
    label->setObjectName(name);
    label->hide();
    layout->addWidget(label);
    return label;
}

} // namespace

LoginSettingsForm::LoginSettingsForm(const QString &address, const QString &path, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(6);
    layout->addWidget(BrandLook::logo(100, this), 0, Qt::AlignHCenter);
    BrandLook::addHeader(layout, QStringLiteral("Server Setup"), BrandLook::condensedFont(28),
                         QStringLiteral("Configure your connection to continue"), this);

    m_address = settingsField(QStringLiteral("Server Address"), QStringLiteral("e.g. 192.168.1.100"),
                              QStringLiteral("dns"), layout, this);
    m_address->setObjectName(QStringLiteral("serverAddressField"));
    m_address->setText(address);
    m_addressError = settingsErrorLabel(QStringLiteral("serverAddressError"), layout, this);
    layout->addSpacing(6);
    m_path = settingsField(QStringLiteral("API Path"), QStringLiteral("/api/v1"), QStringLiteral("link"),
                           layout, this);
    m_path->setObjectName(QStringLiteral("apiPathField"));
    m_path->setText(path);
    // Though disabled, the path still takes part: validate checks its text, and connectToServer
    // stores and sends it.
    m_path->setEnabled(false);
    m_pathError = settingsErrorLabel(QStringLiteral("apiPathError"), layout, this);
    layout->addSpacing(12);

    auto *connectButton = new QPushButton(QStringLiteral("Connect"), this);
    BrandLook::setIcon(connectButton, QStringLiteral("wifi"), BrandLook::ink(&AppColorScheme::onPrimary));
    connectButton->setObjectName(QStringLiteral("connectButton"));
    connectButton->setAutoDefault(true);
    connectButton->setFixedHeight(50);
    connectButton->setProperty("role", "filled");
    layout->addWidget(connectButton);
    // The path is left out of the chain, since a disabled field cannot take the focus.
    setTabOrder(m_address, connectButton);

    // textEdited fires for the user's typing but not for setText, so the stored address put in
    // above raises no message when the page opens.
    connect(m_address, &QLineEdit::textEdited, this, [this] {
        m_interacted = true;
        validate();
    });
    // Enter in the address field connects, as it submits any form (the path cannot be edited here).
    connect(m_address, &QLineEdit::returnPressed, this, &LoginSettingsForm::connectToServer);
    connect(connectButton, &QPushButton::clicked, this, &LoginSettingsForm::connectToServer);
    // Deferred to the event loop, because the form is not yet in a visible window while it is
    // being built.
    QTimer::singleShot(0, m_address, [this] { m_address->setFocus(Qt::OtherFocusReason); });
}

// Runs both rules before combining them, so that an error in the address does not hide one in the
// path.
bool LoginSettingsForm::validate()
{
    const auto addressError = EndpointRules::validateServerAddress(m_address->text());
    const auto pathError = EndpointRules::validateApiPath(m_path->text());
    BrandLook::showFieldError(m_address, m_addressError, addressError);
    BrandLook::showFieldError(m_path, m_pathError, pathError);
    return !addressError && !pathError;
}

void LoginSettingsForm::connectToServer()
{
    CCommon::showBusyOverlay(QStringLiteral("Connecting..."));
    // Both texts are read once, so the values stored are the same ones that are checked later.
    const QString address = m_address->text();
    const QString path = m_path->text();
    // Stored before validation and check: what was typed is kept even when they fail.
    generalSettings().updateEndpoint(address, path);
    if (!validate()) {
        // No task is started on this way out, so the overlay must be closed here.
        CCommon::dismissBusyOverlay();
        return;
    }
    Zone::spawn(checkAndContinue(address, path));
}

// Takes both strings by value because the coroutine outlives connectToServer, whose locals are
// gone after the first suspension.
QCoro::Task<> LoginSettingsForm::checkAndContinue(QString address, QString path)
{
    // Tells after the wait whether the form still exists, as the page may have been closed
    // meanwhile.
    QPointer<LoginSettingsForm> self(this);
    const ServerCheckResult result = co_await ServerCheck::checkAndStore(address, path, generalSettings(),
                                                                         ServerCheck::StoreWhen::StatusOne);
    // With a stored result and no form left, nothing is emitted and no alert appears. A failure is
    // reported even without the form, in which case self.data() is null.
    if (result.stored && self)
        Q_EMIT connected();
    else if (!result.stored)
        CCNotifiers(self.data()).alert(QStringLiteral("Error"), result.failureText());
    // Reached on success and failure alike, and it touches no member, so it also holds when a slot
    // of connected has removed the form.
    CCommon::dismissBusyOverlay();
}

#include "moc_LoginSettingsForm.cpp"
