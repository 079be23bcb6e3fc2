/*
 * Keeps one hub connection and turns its events and server calls into message lines plus a
 * connected flag. The constructor wires everything but starts nothing; the first appearance arms a
 * timer, and its timeout starts the connection. From then on the connection's signals drive the
 * state, and each change is followed by the changed signal.
 */
#include "UserHub.h"

#include "UserHubSettings.h"
#include "core/connectivity/GatewayNetwork.h"
#include "core/session/UserSession.h"
#include "lib/zone/Zone.h"

#include <QDebug>

#include <utility>

namespace {

// A value of a server call as the log shows it: text as it is, anything else as JSON.
QString argumentText(const HubJson &value)
{
    // Dumping a string as JSON would put quotes around it, so text is taken directly; a number
    // such as 5 becomes "5".
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

} // namespace

UserHub::UserHub(QObject *parent) : QObject(parent)
{
    const UserHubSettings &settings = ProviderContainer::current().read(userHubSettingsProvider);
    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(settings.startDelay);
    connect(&m_startTimer, &QTimer::timeout, this, Zone::wrap([this](auto &&...) {
        // The timer also runs when no host is set, so the null connection has to be ruled out
        // here.
        if (!m_connected && m_connection)
            m_connection->start();
    }));
    const QString host = settings.hubHost ? settings.hubHost() : QString();
    if (host.isEmpty())
        return;
    m_connection = new HubConnection(QUrl(QStringLiteral("https://") + host + UserHubSettings::HubPath),
                                     settings.connection, this);
    registerHandlers();
    // A start that failed, or a connection given up, is tried again once a gateway call is answered: the
    // server is back, and the title row must not say otherwise until the next sign-in.
    connect(&ProviderContainer::current().read(gatewayNetworkProvider), &GatewayNetwork::answered, this,
            Zone::wrap([this](auto &&...) {
                // An answered call starts nothing before the component has appeared, nor during
                // the start delay, nor while a connection is open or being made.
                if (m_appeared && !m_startTimer.isActive() &&
                    m_connection->state() == HubConnection::State::Disconnected)
                    m_connection->start();
            }));
}

UserHub::~UserHub()
{
    // The signals are cut before stopping, so the closed handler cannot append a line and emit
    // changed from an object that is being destroyed.
    if (m_connection) {
        m_connection->disconnect(this);
        m_connection->stop();
    }
}

void UserHub::appear()
{
    if (!std::exchange(m_appeared, true))
        m_startTimer.start();
}

void UserHub::registerHandlers()
{
    m_connection->on(QStringLiteral("ReceiveMessage"), [this](const HubJson &arguments) {
        // A call with fewer than two arguments is dropped; otherwise "Ann" and "hi" become "Ann:
        // hi".
        if (arguments.size() >= 2)
            append(argumentText(arguments[0]) + QStringLiteral(": ") + argumentText(arguments[1]));
    });
    m_connection->on(QStringLiteral("onConnected"), [this](const HubJson &arguments) {
        if (arguments.empty())
            return;
        append(QStringLiteral("✅ Successfully connected to hub!"));
        if (arguments.size() >= 2)
            append(QStringLiteral("📊 Connected users: ") + argumentText(arguments[1]));
    });
    m_connection->on(QStringLiteral("onNewUserConnected"), [this](const HubJson &arguments) {
        if (arguments.size() >= 2)
            append(QStringLiteral("👤 New user connected: ") + argumentText(arguments[1]));
    });
    m_connection->on(QStringLiteral("onUserDisconnected"), [](const HubJson &) {});

    connect(m_connection, &HubConnection::started, this, Zone::wrap([this](auto &&...) {
                // The flag is set before the signal so that listeners already read the new state.
                m_connected = true;
                emit changed();
                announce();
            }));
    // The connected flag stays true while reconnecting; only the closed signal clears it.
    connect(m_connection, &HubConnection::reconnecting, this,
            Zone::wrap([this](auto &&...) { append(QStringLiteral("🔄 Reconnecting...")); }));
    connect(m_connection, &HubConnection::reconnected, this, Zone::wrap([this](auto &&...) {
                append(QStringLiteral("✅ Reconnected!"));
                announce();
            }));
    connect(m_connection, &HubConnection::closed, this, Zone::wrap([this](auto &&...) {
                // Cleared before the append, whose changed signal also tells listeners about the
                // flag.
                m_connected = false;
                append(QStringLiteral("❌ Connection closed"));
            }));
}

void UserHub::announce()
{
    // With nobody signed in, the empty user is announced rather than nothing being sent.
    const std::optional<UserInfoModel> &user = UserSession::current().user();
    const UserInfoModel who = user.value_or(UserInfoModel::empty());
    const HubJson arguments = {
        (who.FirstName + QLatin1Char(' ') + who.LastName + QStringLiteral(" (mobile)")).toStdString(),
        QString::number(who.ID).toStdString(), 2};
    m_connection->invoke(ConnectMethod, arguments, [](const HubConnection::Completion &completion) {
        if (!completion.ok())
            qWarning().noquote() << QStringLiteral("❌ Connect invoke failed: ") + completion.error;
    });
}

void UserHub::append(const QString &text)
{
    m_messages.append(text);
    emit changed();
}

#include "moc_UserHub.cpp"
