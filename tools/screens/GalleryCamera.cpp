/*
 * Stands in for a device camera by sending one painted tag image as a frame on a 40 ms timer. The
 * overridden provider builds the service, which lists a single camera and opens a new source
 * whatever arguments it is given. start() sets the timer going before it signals ready, so the
 * first frame follows about one interval later, and stop() only halts the timer.
 */
#include "GalleryCamera.h"

#include <QFont>
#include <QPainter>
#include <QTimer>

namespace {

// A white tag on a dark table, its lines about the middle, where the scan window lies.
QImage galleryTagFrame()
{
    QImage frame(QSize(900, 1200), QImage::Format_RGB32);
    frame.fill(QColor(48, 52, 56));
    QPainter painter(&frame);
    painter.fillRect(QRect(40, 300, 820, 440), Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(52);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const char *lines[] = {"USDA EST 38", "SERIAL 123-456-7890", "GRADE CHOICE"};
    // Three boxes of 90 pixels from 381 end at 651, so their middle, 516, lies close to the tag's
    // own middle at 520 (300 plus half of 440).
    int top = 381;
    for (const char *line : lines) {
        painter.drawText(QRect(40, top, 820, 90), Qt::AlignCenter, QString::fromLatin1(line));
        top += 90;
    }
    return frame;
}

// Plays the same frame for as long as it runs.
class GalleryFrameSource : public CameraFrameSource {
public:
    GalleryFrameSource() : m_frame(galleryTagFrame())
    {
        m_timer.setInterval(40);
        connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT frameArrived(m_frame); });
    }
    void start() override
    {
        m_timer.start();
        Q_EMIT ready();
    }
    void stop() override { m_timer.stop(); }
    bool hasTorch() const override { return false; }
    void setTorch(bool) override {}
    void switchCamera() override {}

private:
    QImage m_frame;
    QTimer m_timer;
};

class GalleryCameraService : public CameraService {
public:
    QList<CameraInfo> cameras() override { return {{"gallery", QStringLiteral("Back camera")}}; }
    std::unique_ptr<CameraFrameSource> open(const QByteArray &, bool) override
    {
        return std::make_unique<GalleryFrameSource>();
    }
};

} // namespace

void installGalleryCamera(ProviderContainer &run)
{
    run.overrideProvider(cameraServiceProvider,
                         [](ProviderContainer &) { return std::make_unique<GalleryCameraService>(); });
}
