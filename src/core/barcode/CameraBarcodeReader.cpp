/*
 * Thins a camera's frames out to one background decode at a time and emits the codes found.
 * onFrame drops or accepts a frame, decodeInBackground runs the decoder in the thread pool, and
 * its callback clears the busy flag before any codes go out. No further frame is accepted until
 * that callback has run.
 */
#include "CameraBarcodeReader.h"

#include "core/camera/CameraFrameSource.h"
#include "lib/zone/Zone.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QCoro::Task<> decodeInBackground(QPointer<CameraBarcodeReader> reader, QImage frame,
                                 std::function<void(const QList<BarcodeFrameDecoder::Detection> &)> done)
{
    QFuture<QList<BarcodeFrameDecoder::Detection>> decoding =
        QtConcurrent::run(BarcodeFrameDecoder::decode, frame);
    const auto codes = co_await decoding;
    // The reader may be destroyed while the worker decodes. The callback holds a plain pointer to
    // it, so it must not run then.
    if (reader)
        done(codes);
}

} // namespace

CameraBarcodeReader::CameraBarcodeReader(CameraFrameSource *source, std::chrono::milliseconds interval,
                                         QObject *parent)
    : QObject(parent), m_interval(interval)
{
    connect(source, &CameraFrameSource::frameArrived, this,
            Zone::wrap([this](const QImage &frame) { onFrame(frame); }));
}

void CameraBarcodeReader::onFrame(const QImage &frame)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The interval counts from start to start: with 250 ms, a decode begun at 1000 and done at
    // 1100 still holds frames off until 1250. A last start of 0 means none yet, so the first frame
    // passes.
    if (m_busy || (m_lastStart && now - m_lastStart < m_interval.count()))
        return;
    m_busy = true;
    m_lastStart = now;
    // Named first: GCC 12 destroys a temporary inside an await twice.
    std::function<void(const QList<BarcodeFrameDecoder::Detection> &)> done = [this](const auto &codes) {
        // Cleared for frames without codes too; otherwise the first empty frame would end the
        // reading.
        m_busy = false;
        if (!codes.isEmpty())
            Q_EMIT detected(codes);
    };
    Zone::spawn(decodeInBackground(this, frame, std::move(done)));
}

#include "moc_CameraBarcodeReader.cpp"
