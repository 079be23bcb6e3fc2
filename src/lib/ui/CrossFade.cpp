#include "CrossFade.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace {

// The old look, painted at a falling opacity; unstyled so the new style sheet cannot touch it. Without a
// picture it is the window's plain background.
class Snapshot : public QWidget {
public:
    Snapshot(QWidget *window, QPixmap pixmap) : QWidget(window), m_pixmap(std::move(pixmap))
    {
        setObjectName(QStringLiteral("crossFadeSnapshot"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
    }
    void setOpacity(qreal opacity)
    {
        m_opacity = opacity;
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

// What the window shows now. A raster backing store already holds its last painted frame, and copying it
// costs a fraction of painting the whole window again into a picture (`grab`), which had been the longest
// event of a theme switch.
QPixmap shownFrame(QWidget *window)
{
    QBackingStore *store = window->isWindow() ? window->backingStore() : nullptr;
    // Updates still waiting are painted into it first, so what is copied is what the window shows.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return window->grab();
    const auto *frame = static_cast<const QImage *>(device);
    const qreal dpr = window->devicePixelRatioF();
    const QRect shown(QPoint(0, 0), (QSizeF(window->size()) * dpr).toSize());
    if (!frame->rect().contains(shown))
        return window->grab();
    QPixmap picture = QPixmap::fromImage(frame->copy(shown));
    picture.setDevicePixelRatio(dpr);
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
    // The change on the next turn of the loop: grabbing the old look and re-styling a whole window in one
    // event would stall the loop for both. The snapshot hides the window until then.
    QTimer::singleShot(0, snapshot, [snapshot, ms, change] {
        change();
        snapshot->raise();
        startFade(snapshot, ms);
    });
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
