#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>

class QTcpSocket;
class QTimer;

// A TCP relay on 127.0.0.1 that holds every chunk for a fixed delay in each direction, so a local server
// answers with the round trip of a real network.
class LatencyRelay : public QObject {
    Q_OBJECT
public:
    LatencyRelay(quint16 targetPort, int delayMs, QObject *parent = nullptr);
    quint16 port() const { return m_server.serverPort(); }

private:
    void accept();
    // Forwards what `from` reads to `to`, `m_delayMs` later, in order.
    void pipe(QTcpSocket *from, QTcpSocket *to);

    QTcpServer m_server;
    quint16 m_targetPort;
    int m_delayMs;
};
