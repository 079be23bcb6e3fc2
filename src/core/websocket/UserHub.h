#pragma once

// The state of the user hub component: the connection to the hub, the component's own message log
// (never the application log) and the connected flag. Made when the component appears; `appear` connects
// after the start delay and announces the signed-in user, again after every reconnection. A failed start or
// a connection given up starts again when a gateway call is next answered. Deleting it stops the
// connection; nothing calls back afterwards.

#include "lib/hubclient/HubConnection.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class UserHub : public QObject {
    Q_OBJECT
public:
    static inline const QString ConnectMethod = QStringLiteral("Connect");

    // Reads the run's `userHubSettingsProvider`; with no hub host there is no connection.
    explicit UserHub(QObject *parent = nullptr);
    ~UserHub() override;

    // The first call connects after the start delay; later ones (the component shown again, as when the
    // shell moves it to another frame) do nothing.
    void appear();

    const QStringList &messages() const { return m_messages; }
    bool isConnected() const { return m_connected; }
    // Null when no hub host is set.
    HubConnection *connection() const { return m_connection; }

signals:
    void changed();

private:
    void registerHandlers();
    void announce();
    void append(const QString &text);

    HubConnection *m_connection = nullptr;
    QTimer m_startTimer;
    QStringList m_messages;
    bool m_connected = false;
    bool m_appeared = false;
};
