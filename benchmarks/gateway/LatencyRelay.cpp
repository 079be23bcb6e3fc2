/*
 * Pairs each accepted client with its own upstream socket and joins them by two independent pipes,
 * one per direction. A pipe stamps each chunk with a due time on arrival, queues it, and lets a
 * timer write it once due. Bytes that arrive before the upstream connects stay queued until it
 * does. The upstream socket is the client's child, so both go when the client disconnects.
 */
#include "LatencyRelay.h"

#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <memory>
#include <stdexcept>

LatencyRelay::LatencyRelay(quint16 targetPort, int delayMs, QObject *parent)
    : QObject(parent), m_targetPort(targetPort), m_delayMs(delayMs)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LatencyRelay::accept);
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the relay cannot listen");
}

void LatencyRelay::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        auto *upstream = new QTcpSocket(client);
        // Without this, small writes could be held back for an acknowledgement, adding to the
        // fixed delay.
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        upstream->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        pipe(client, upstream);
        pipe(upstream, client);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(upstream, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        upstream->connectToHost(QHostAddress::LocalHost, m_targetPort);
    }
}

void LatencyRelay::pipe(QTcpSocket *from, QTcpSocket *to)
{
    struct Chunk {
        qint64 due;
        QByteArray bytes;
    };
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto queue = std::make_shared<std::deque<Chunk>>();
    auto *timer = new QTimer(from);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    auto flush = [clock, queue, timer, to] {
        if (to->state() != QAbstractSocket::ConnectedState)
            return; // `connected` flushes
        while (!queue->empty() && queue->front().due <= clock->elapsed()) {
            to->write(queue->front().bytes);
            queue->pop_front();
        }
        // The delay is the same for all chunks, so the front is due first: with arrivals at 0 and
        // 10 ms, the timer fires at 25 and is set again for 35.
        if (!queue->empty())
            timer->start(int(queue->front().due - clock->elapsed()));
    };
    connect(timer, &QTimer::timeout, from, flush);
    connect(to, &QTcpSocket::connected, from, flush);
    connect(from, &QTcpSocket::readyRead, from, [this, from, clock, queue, timer] {
        queue->push_back({clock->elapsed() + m_delayMs, from->readAll()});
        if (!timer->isActive())
            timer->start(m_delayMs);
    });
}

#include "moc_LatencyRelay.cpp"
