#pragma once

#include <QByteArray>

#include <utility>

class QIODevice;

// A reply's body gathered as it arrives, so the reply's own buffer never holds all of it beside ours. A body
// whose length the server announced goes into one buffer of that size: grown by doubling, a body of 95 MB
// was reallocated and copied on the event loop again and again while it came.
class ReplyBody {
public:
    // The most a reply holds unread, so the most one turn of the loop reads (QNetworkReply's read buffer): a
    // body a proxy wrote in one burst reached the loop whole in one turn, copied there for 98 to 269 ms.
    static constexpr qint64 sliceBytes = 1024 * 1024;

    // Appends what `device` holds now; `announced` is the whole body's announced length (-1: none).
    void readFrom(QIODevice &device, qint64 announced);
    const QByteArray &bytes() const { return m_bytes; }
    QByteArray take() { return std::exchange(m_bytes, {}); }

private:
    QByteArray m_bytes;
};
