#pragma once

#include "BarcodeFrameDecoder.h"

#include <QObject>
#include <QPointer>

#include <chrono>

class CameraFrameSource;

// Reads codes from a camera's frames a few times a second: a frame is decoded on a worker thread only
// when the previous one is done and the interval has passed; frames in between are skipped.
class CameraBarcodeReader : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultInterval{250};

    explicit CameraBarcodeReader(CameraFrameSource *source,
                                 std::chrono::milliseconds interval = defaultInterval,
                                 QObject *parent = nullptr);

Q_SIGNALS:
    // The codes of one frame (only frames with at least one code).
    void detected(const QList<BarcodeFrameDecoder::Detection> &codes);

private:
    void onFrame(const QImage &frame);

    std::chrono::milliseconds m_interval;
    bool m_busy = false;
    qint64 m_lastStart = 0;
};
