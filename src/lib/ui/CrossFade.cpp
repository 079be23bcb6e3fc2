#include "CrossFade.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <cstring>

namespace {

// The old look, painted at a falling opacity; unstyled so the new style sheet cannot touch it. Without a
// picture it is the window's plain background.
class Snapshot : public QWidget {
public:
    Snapshot(QWidget *window, QPixmap pixmap) : QWidget(window), m_pixmap(std::move(pixmap))
    {
        setObjectName(QStringLiteral("crossFadeSnapshot"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Until it fades, a picture without transparency hides all beneath it, which is then not painted.
        setAttribute(Qt::WA_OpaquePaintEvent, !m_pixmap.isNull() && !m_pixmap.hasAlphaChannel());
        setGeometry(window->rect());
    }
    void setOpacity(qreal opacity)
    {
        m_opacity = opacity;
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setOpacity(m_opacity);
        if (m_pixmap.isNull())
            p.fillRect(rect(), palette().window());
        else
            p.drawPixmap(0, 0, m_pixmap);
    }

private:
    QPixmap m_pixmap;
    qreal m_opacity = 1.0;
};

// Fades `snapshot` out over `ms`, then deletes it.
void startFade(Snapshot *snapshot, int ms)
{
    auto *fade = new QVariantAnimation(snapshot);
    fade->setDuration(ms);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QVariantAnimation::valueChanged, snapshot,
                     [snapshot](const QVariant &value) { snapshot->setOpacity(value.toReal()); });
    QObject::connect(fade, &QVariantAnimation::finished, snapshot, &QObject::deleteLater);
    fade->start();
}

// The backing store's frame of `window` when it is an image that holds the window whole, else null. A raster
// backing store already holds its last painted frame: copying it costs a fraction of painting the whole
// window again into a picture (`grab`), which had been the longest event of a theme switch.
const QImage *paintedFrame(QWidget *window, QRect *shown)
{
    QBackingStore *store = window->isWindow() ? window->backingStore() : nullptr;
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto *frame = static_cast<const QImage *>(device);
    *shown = QRect(QPoint(0, 0), (QSizeF(window->size()) * window->devicePixelRatioF()).toSize());
    return frame->rect().contains(*shown) ? frame : nullptr;
}

// The snapshot's pixels, kept from one change to the next. The first write to memory the process has not
// used costs a page fault per page, tens of milliseconds for a window on a virtual machine; `prepare` pays
// it ahead, a few rows a turn.
QImage &canvas()
{
    static QImage pixels;
    return pixels;
}

// Makes the canvas `shown`'s size in `format` unless it is; true when it was made anew.
bool fitCanvas(const QRect &shown, QImage::Format format)
{
    QImage &pixels = canvas();
    if (pixels.size() == shown.size() && pixels.format() == format)
        return false;
    pixels = QImage(shown.size(), format);
    return true;
}

// Writes rows `from` onwards of the canvas, `rows` a turn.
void touchRows(int from)
{
    constexpr int rows = 64;
    QImage &pixels = canvas();
    const int to = qMin(from + rows, pixels.height());
    for (int y = from; y < to; ++y)
        std::memset(pixels.scanLine(y), 0, size_t(pixels.bytesPerLine()));
    if (to < pixels.height())
        QTimer::singleShot(0, QCoreApplication::instance(), [to] { touchRows(to); });
}

// What the window shows now.
QPixmap shownFrame(QWidget *window)
{
    // Updates still waiting are painted into it first, so what is copied is what the window shows.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    QRect shown;
    const QImage *frame = paintedFrame(window, &shown);
    if (!frame)
        return window->grab();
    fitCanvas(shown, frame->format());
    QImage &pixels = canvas();
    const qsizetype rowBytes = qsizetype(shown.width()) * frame->depth() / 8;
    for (int y = 0; y < shown.height(); ++y)
        std::memcpy(pixels.scanLine(y), frame->constScanLine(y), size_t(rowBytes));
    // Shared with the canvas, not copied; a change made while the last one still fades copies it.
    QImage shared = pixels;
    QPixmap picture = QPixmap::fromImage(std::move(shared));
    picture.setDevicePixelRatio(window->devicePixelRatioF());
    return picture;
}

} // namespace

void CrossFade::run(QWidget *window, int ms, const std::function<void()> &change)
{
    if (!window || !window->isVisible() || ms <= 0) {
        change();
        return;
    }
    auto *snapshot = new Snapshot(window, shownFrame(window));
    snapshot->show();
    snapshot->raise();
    // The change on a later turn of the loop: grabbing the old look and re-styling a whole window in one
    // event would stall the loop for both. A timer, not a posted call: posted calls run in the same pass
    // of the loop as the events posted with them, before its timers and input. The snapshot hides the
    // window until then.
    QTimer::singleShot(1, snapshot, [snapshot, ms, change] {
        change();
        snapshot->raise();
        startFade(snapshot, ms);
    });
}

void CrossFade::prepare(QWidget *window)
{
    QRect shown;
    const QImage *frame = window ? paintedFrame(window, &shown) : nullptr;
    if (frame && fitCanvas(shown, frame->format()))
        touchRows(0);
}

void CrossFade::fadeOut(QWidget *window, const QPixmap &before, int ms)
{
    if (!window || !window->isVisible() || ms <= 0)
        return;
    auto *snapshot = new Snapshot(window, before);
    snapshot->show();
    snapshot->raise();
    startFade(snapshot, ms);
}
