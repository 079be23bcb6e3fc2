#include "LoginSettingsForm.h"

#include "EnclosingPage.h"
#include "LoginFormRules.h"
#include "LoginLook.h"
#include "LoginSettings.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/models/BaseResult.h"
#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/settings/GeneralSettings.h"
#include "core/utils/Zone.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "lib/state/ProviderContainer.h"
#include "lib/ui/MaterialIcon.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Stores the typed address and path together with the other settings as they are.
void storeEndpoint(const QString &address, const QString &path)
{
    auto &settings = ProviderContainer::current().read(generalSettingsProvider);
    GeneralSettingsModel model = settings.state();
    model.endpointIpAddress = address;
    model.endpointPath = path;
    settings.updateSettings(model);
}

QLineEdit *field(const QString &label, const QString &hint, const QString &icon, QVBoxLayout *layout,
                 QWidget *parent)
{
    const auto c = LoginLook::colors();
    auto *caption = LoginLook::label(label, LoginLook::textFont(12, QFont::DemiBold), c.primary, parent);
    layout->addWidget(caption);
    auto *edit = new QLineEdit(parent);
    edit->setPlaceholderText(hint);
    edit->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    edit->setMinimumHeight(46);
    edit->addAction(MaterialIcon::icon(icon, c.primary), QLineEdit::LeadingPosition);
    caption->setBuddy(edit);
    layout->addWidget(edit);
    return edit;
}

QLabel *errorLabel(const QString &name, QVBoxLayout *layout, QWidget *parent)
{
    auto *label = LoginLook::label(QString(), LoginLook::textFont(12), LoginLook::colors().error, parent);
    label->setObjectName(name);
    label->hide();
    layout->addWidget(label);
    return label;
}

void showError(QLabel *label, const std::optional<QString> &error)
{
    label->setText(error.value_or(QString()));
    label->setVisible(error.has_value());
}

} // namespace

LoginSettingsForm::LoginSettingsForm(const QString &address, const QString &path, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(6);
    layout->addWidget(LoginLook::logo(100, this), 0, Qt::AlignHCenter);
    LoginLook::addHeader(layout, QStringLiteral("Server Setup"), LoginLook::condensedFont(28),
                         QStringLiteral("Configure your connection to continue"), this);

    m_address = field(QStringLiteral("Server Address"), QStringLiteral("e.g. 192.168.1.100"),
                      QStringLiteral("dns"), layout, this);
    m_address->setObjectName(QStringLiteral("serverAddressField"));
    m_address->setText(address);
    m_addressError = errorLabel(QStringLiteral("serverAddressError"), layout, this);
    layout->addSpacing(6);
    m_path =
        field(QStringLiteral("API Path"), QStringLiteral("/api/v1"), QStringLiteral("link"), layout, this);
    m_path->setObjectName(QStringLiteral("apiPathField"));
    m_path->setText(path);
    m_path->setEnabled(false);
    m_pathError = errorLabel(QStringLiteral("apiPathError"), layout, this);
    layout->addSpacing(12);

    auto *connectButton =
        new QPushButton(MaterialIcon::icon(QStringLiteral("wifi"), LoginLook::colors().onPrimary),
                        QStringLiteral("Connect"), this);
    connectButton->setObjectName(QStringLiteral("connectButton"));
    connectButton->setAutoDefault(true);
    connectButton->setFixedHeight(50);
    connectButton->setProperty("role", "filled");
    layout->addWidget(connectButton);
    setTabOrder(m_address, connectButton);

    connect(m_address, &QLineEdit::textEdited, this, [this] {
        m_interacted = true;
        validate();
    });
    connect(m_address, &QLineEdit::textChanged, this, &LoginSettingsForm::addressChanged);
    // The address field's action key moves on to "Connect" (the path cannot be edited here).
    connect(m_address, &QLineEdit::returnPressed, connectButton,
            [connectButton] { connectButton->setFocus(); });
    connect(connectButton, &QPushButton::clicked, this, &LoginSettingsForm::connectToServer);
    QTimer::singleShot(0, m_address, [this] { m_address->setFocus(Qt::OtherFocusReason); });
}

bool LoginSettingsForm::validate()
{
    const auto addressError = LoginFormRules::validateServerAddress(m_address->text());
    const auto pathError = LoginFormRules::validateApiPath(m_path->text());
    showError(m_addressError, addressError);
    showError(m_pathError, pathError);
    return !addressError && !pathError;
}

void LoginSettingsForm::connectToServer()
{
    CCommon::showBusyOverlay(QStringLiteral("Connecting..."));
    const QString address = m_address->text();
    const QString path = m_path->text();
    // Stored before validation and check: what was typed is kept even when they fail.
    storeEndpoint(address, path);
    if (!validate()) {
        CCommon::dismissBusyOverlay();
        return;
    }
    Zone::spawn(checkAndContinue(address, path));
}

QCoro::Task<> LoginSettingsForm::checkAndContinue(QString address, QString path)
{
    QPointer<LoginSettings> page(enclosingPage<LoginSettings>(this));
    std::optional<QString> failure;
    try {
        const BaseResult outcome =
            co_await LoginAuthFacade().apiConnectionCheck(LoginFormRules::serverBase(address, path));
        if (outcome.Status == 1) {
            storeEndpoint(address, path);
            auto *navigator = AppNavigator::navigatorKey();
            if (page && navigator)
                navigator->replaceNamed(QStringLiteral("/login"));
        } else {
            // A reachable server that did not accept the check must not leave the user without an answer.
            failure =
                outcome.Message.isEmpty() ? LoginAuthFacade::connectionCheckFailedText : outcome.Message;
        }
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure)
        CCNotifiers(page.data()).alert(QStringLiteral("Error"), *failure);
    CCommon::dismissBusyOverlay();
}
