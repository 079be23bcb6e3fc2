/*
 * Draws an arc whose start angle a timer advances, with the timer running between the widget's
 * show and hide events.
 */
#include "ProgressRing.h"

#include <QPainter>

ProgressRing::ProgressRing(int size, qreal lineWidth, QColor color, QWidget *parent)
    : QWidget(parent), m_color(color), m_lineWidth(lineWidth)
{
    setFixedSize(size, size);
    // Steps of 6 degrees every 16 ms make a full turn in 60 steps, about one second.
    m_turn.setInterval(16);
    connect(&m_turn, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

void ProgressRing::paint(QPainter &painter, const QRectF &box, const QColor &color, qreal lineWidth,
                         int angle)
{
    // Half of the pen's width falls outside the arc's path, so a 4 pixel line is inset by 3 to
    // stay within the box.
    const qreal inset = lineWidth / 2 + 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the negated start
    // makes the ring turn clockwise.
    painter.drawArc(box.adjusted(inset, inset, -inset, -inset), -angle * 16, 270 * 16);
    painter.restore();
}

void ProgressRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_turn.start();
}

void ProgressRing::hideEvent(QHideEvent *event)
{
    m_turn.stop();
    QWidget::hideEvent(event);
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, rect(), m_color.isValid() ? m_color : palette().color(QPalette::Highlight), m_lineWidth,
          m_angle);
}

#include "moc_ProgressRing.cpp"
