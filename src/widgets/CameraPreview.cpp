/*
 * Shows a camera source's picture: each arriving frame replaces the one held and asks for a
 * repaint, so paints use only the newest.
 */
#include "CameraPreview.h"

#include "core/camera/CameraFrameSource.h"
#include "core/theme/ThemeNotifier.h"

#include <QPainter>

CameraPreview::CameraPreview(CameraFrameSource *source, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cameraPreview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(source, &CameraFrameSource::frameArrived, this, [this](const QImage &frame) {
        m_frame = frame;
        update();
    });
}

void CameraPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), currentThemeColors().scrim);
    if (m_frame.isNull())
        return;
    QSizeF size = m_frame.size();
    size.scale(this->size(), Qt::KeepAspectRatioByExpanding);
    // A 400 by 300 frame in a 300 by 300 widget stays 400 wide, so x starts at -50 and 50 pixels
    // are lost on either side.
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}

#include "moc_CameraPreview.cpp"
