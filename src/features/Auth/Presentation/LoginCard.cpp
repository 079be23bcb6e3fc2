#include "LoginCard.h"

#include "widgets/BrandLook.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

LoginCard::LoginCard(qreal topRadius, qreal bottomRadius, int stripHeight, QWidget *parent)
    : QWidget(parent), m_topRadius(topRadius), m_bottomRadius(bottomRadius), m_stripHeight(stripHeight)
{
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(shadow);
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(0, stripHeight, 0, 0);
    m_body->setSpacing(0);
}

void LoginCard::paintEvent(QPaintEvent *)
{
    const auto c = BrandLook::colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath path;
    path.moveTo(r.left(), r.top() + m_topRadius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * m_topRadius, 2 * m_topRadius), 180, -90);
    path.lineTo(r.right() - m_topRadius, r.top());
    path.arcTo(QRectF(r.right() - 2 * m_topRadius, r.top(), 2 * m_topRadius, 2 * m_topRadius), 90, -90);
    path.lineTo(r.right(), r.bottom() - m_bottomRadius);
    path.arcTo(QRectF(r.right() - 2 * m_bottomRadius, r.bottom() - 2 * m_bottomRadius, 2 * m_bottomRadius,
                      2 * m_bottomRadius),
               0, -90);
    path.lineTo(r.left() + m_bottomRadius, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * m_bottomRadius, 2 * m_bottomRadius, 2 * m_bottomRadius), 270,
               -90);
    path.closeSubpath();
    p.fillPath(path, c.surface);
    p.setClipPath(path);
    QLinearGradient strip(r.topLeft(), r.topRight());
    strip.setColorAt(0, c.secondary);
    strip.setColorAt(1, BrandLook::withAlpha(c.secondary, 0.4));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), m_stripHeight), strip);
}
