#include "LoginBackdrop.h"

#include "LoginLook.h"

#include <QPainter>

LoginBackdrop::LoginBackdrop(qreal flatOpacity, Decoration decoration, QWidget *parent)
    : QWidget(parent), m_flatOpacity(flatOpacity), m_decoration(std::move(decoration))
{
}

void LoginBackdrop::paintEvent(QPaintEvent *)
{
    const auto c = LoginLook::colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    p.fillRect(area, c.primary);
    if (m_flatOpacity < 0)
        LoginLook::paintPhoneBackdrop(p, area, c.primary);
    else
        p.fillRect(area, LoginLook::withAlpha(c.primary, m_flatOpacity));
    if (m_decoration)
        m_decoration(p, area);
}
