/*
 * Decodes a picture from a URI on a worker thread and paints it with rounded corners, or paints a
 * broken-image icon when nothing could be decoded. setUri drops the old picture and starts decode,
 * which returns to the widget to set the picture, the broken flag and the height together, then
 * repaints and emits decoded. A running request number lets the newest call win over slower
 * earlier ones.
 */
#include "PmPictureView.h"

#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/PmSectionContent.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/zone/Zone.h"

#include <QFuture>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

PmPictureView::PmPictureView(Fit fit, QWidget *parent) : QWidget(parent), m_fit(fit)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(boxHeight);
}

void PmPictureView::setUri(const QString &uri)
{
    m_picture = {};
    m_broken = false;
    Zone::spawn(decode(uri));
}

QCoro::Task<> PmPictureView::decode(QString uri)
{
    QPointer<PmPictureView> self(this);
    const int request = ++m_request;
    // Camera pictures take long to decode; the bytes say what they are, whatever the URI names.
    QFuture<QImage> decoding = QtConcurrent::run([uri] {
        const std::optional<QByteArray> bytes = PmSectionContent::pictureBytes(uri);
        return bytes ? QImage::fromData(*bytes) : QImage();
    });
    const QImage picture = co_await decoding;
    // By the time the worker ends the widget may be gone, or a later setUri may have taken a
    // higher number. `self` is tested first because m_request is a member and can't be read once
    // the widget is deleted.
    if (!self || request != m_request)
        co_return;
    m_picture = picture;
    m_broken = picture.isNull();
    setFixedHeight(heightAt(width()));
    update();
    Q_EMIT decoded();
}

int PmPictureView::heightAt(int width) const
{
    if (m_fit == Fit::Cropped || m_picture.isNull())
        return boxHeight;
    // The product is taken in 64 bits so that a wide view of a tall picture can't overflow. A 4000
    // x 3000 picture in a view 400 wide gives 400 * 3000 / 4000 = 300.
    return std::max(1, int(qint64(width) * m_picture.height() / std::max(1, m_picture.width())));
}

void PmPictureView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Setting the height brings another resize event, but the height depends on the width alone,
    // so the second pass sets the same value and it settles.
    setFixedHeight(heightAt(width()));
}

void PmPictureView::paintEvent(QPaintEvent *)
{
    const AppColorScheme &c = currentThemeColors();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect()), 8, 8);
    p.setClipPath(rounded);
    if (m_picture.isNull()) {
        p.fillRect(rect(), c.surfaceContainerHighest);
        if (m_broken)
            p.drawPixmap(rect().center() - QPoint(20, 20),
                         MaterialIcon::pixmap(QStringLiteral("broken_image"), c.onSurfaceVariant, 40,
                                              devicePixelRatioF()));
        return;
    }
    // Cropped to fill: the middle of the picture at the box's proportions.
    const QSizeF cover = QSizeF(size()).scaled(QSizeF(m_picture.size()), Qt::KeepAspectRatio);
    // A 300 x 160 box over a 1200 x 800 picture gives a cover of 1200 x 640, so the source starts
    // at y = 80 and strips of 80 are left out above and below.
    const QRectF source(
        QPointF((m_picture.width() - cover.width()) / 2, (m_picture.height() - cover.height()) / 2), cover);
    p.drawImage(QRectF(rect()), m_picture, source);
}

void PmPictureView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_picture.isNull())
        Q_EMIT doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

#include "moc_PmPictureView.cpp"
