/*
 * Draws an image from two pieces of state, a zoom factor and a drag offset. Wheel and key input go
 * through setScale() and dragging adds to the offset; both then ask for a repaint, and
 * pictureRect() works out the target rectangle from them and the current widget size.
 */
#include "PanZoomImageView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double zoomStep = 1.25;

} // namespace

PanZoomImageView::PanZoomImageView(const QImage &image, QWidget *parent) : QWidget(parent), m_image(image)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
}

void PanZoomImageView::setScale(double scale)
{
    m_scale = std::clamp(scale, minScale, maxScale);
    update();
}

QRectF PanZoomImageView::pictureRect() const
{
    if (m_image.isNull())
        return {};
    // A 400 x 200 image in a 300 x 300 view fits as 300 x 150; at scale 2 it becomes 600 x 300.
    const QSizeF fitted = QSizeF(m_image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio) * m_scale;
    // The offset is not scaled, so zooming keeps the picture's centre in place, not the point
    // under the mouse.
    const QPointF centre = QRectF(rect()).center() + m_offset;
    return {centre - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

void PanZoomImageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(pictureRect(), m_image);
}

void PanZoomImageView::wheelEvent(QWheelEvent *event)
{
    // One wheel notch is 120 units. The power also handles part notches and turning back: -120
    // divides the scale by 1.25.
    const double steps = event->angleDelta().y() / 120.0;
    setScale(m_scale * std::pow(zoomStep, steps));
    event->accept();
}

void PanZoomImageView::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Equal counts as plus, since on many keyboards they share a key and plus needs Shift.
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)
            return setScale(m_scale * zoomStep);
        if (event->key() == Qt::Key_Minus)
            return setScale(m_scale / zoomStep);
    }
    QWidget::keyPressEvent(event);
}

void PanZoomImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void PanZoomImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragFrom)
        return QWidget::mouseMoveEvent(event);
    m_offset += event->position() - *m_dragFrom;
    // Moved along each time, so the next event adds only its own step.
    m_dragFrom = event->position();
    update();
}

void PanZoomImageView::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
    QWidget::mouseReleaseEvent(event);
}

#include "moc_PanZoomImageView.cpp"
