#include "LoginCard.h"

#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"
#include "widgets/PictureAhead.h"

#include <QEvent>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int shadowBlur = 32;
constexpr QPoint shadowOffset(0, 8);
constexpr double shadowOpacity = 0.27;

} // namespace

// The card's drop shadow: a sibling under the card, drawn from a picture made once per size. A shadow
// effect on the card itself would render and blur the whole card again at every repaint inside it (each
// caret blink, each PIN cell). It is cut at the edges of the card's parent, so that a card across a phone's
// width spreads no widget past the screen.
class LoginCard::Shadow : public QWidget {
public:
    explicit Shadow(LoginCard *card) : QWidget(card->parentWidget()), m_card(card)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        follow();
    }

    void follow()
    {
        m_spread = m_card->geometry()
                       .adjusted(-shadowBlur, -shadowBlur, shadowBlur, shadowBlur)
                       .translated(shadowOffset);
        setGeometry(m_spread.intersected(parentWidget()->rect()));
        setVisible(!m_card->isHidden());
        stackUnder(m_card);
        m_ahead.sizeChanged();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).drawImage(QPointF(m_spread.topLeft() - pos()), picture());
    }

private:
    const QImage &picture()
    {
        const qreal dpr = devicePixelRatioF();
        if (m_picture.deviceIndependentSize().toSize() != m_spread.size() ||
            m_picture.devicePixelRatio() != dpr)
            m_picture = blurred(dpr);
        return m_picture;
    }

    // Blurred at a quarter of the size and scaled up: a blurred rounded rectangle has no detail to lose,
    // and the blur costs a sixteenth.
    QImage blurred(qreal dpr) const
    {
        constexpr qreal scale = 0.25;
        const QSizeF logical(m_spread.size());
        QImage shape((logical * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        {
            QPainter p(&shape);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            p.fillPath(m_card->outline(QRectF(QPointF(0, 0), logical)
                                           .adjusted(shadowBlur, shadowBlur, -shadowBlur, -shadowBlur)),
                       AppThemeBuilder::withOpacity(currentThemeColors().shadow, shadowOpacity));
        }
        // Qt's own blur, as the shadow effect uses it.
        QGraphicsScene scene;
        auto *item = scene.addPixmap(QPixmap::fromImage(shape));
        auto *blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(shadowBlur * scale);
        item->setGraphicsEffect(blur);
        QImage small(shape.size(), QImage::Format_ARGB32_Premultiplied);
        small.fill(Qt::transparent);
        {
            QPainter p(&small);
            scene.render(&p, QRectF(small.rect()), QRectF(small.rect()));
        }
        QImage out = small.scaled((logical * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        out.setDevicePixelRatio(dpr);
        return out;
    }

    LoginCard *m_card;
    QRect m_spread; // the whole shadow, in the parent's coordinates
    QImage m_picture;
    PictureAhead m_ahead{this, [this] { picture(); }};
};

LoginCard::LoginCard(qreal topRadius, qreal bottomRadius, int stripHeight, QWidget *parent)
    : QWidget(parent), m_topRadius(topRadius), m_bottomRadius(bottomRadius), m_stripHeight(stripHeight)
{
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(0, stripHeight, 0, 0);
    m_body->setSpacing(0);
    if (parent)
        m_shadow = new Shadow(this);
}

LoginCard::~LoginCard()
{
    delete m_shadow;
}

QPainterPath LoginCard::outline(const QRectF &r) const
{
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
    return path;
}

bool LoginCard::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        delete m_shadow;
        m_shadow = parentWidget() ? new Shadow(this) : nullptr;
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        if (m_shadow)
            m_shadow->follow();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void LoginCard::paintEvent(QPaintEvent *)
{
    const auto c = currentThemeColors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    const QPainterPath path = outline(r);
    p.fillPath(path, c.surface);
    p.setClipPath(path);
    QLinearGradient strip(r.topLeft(), r.topRight());
    strip.setColorAt(0, c.secondary);
    strip.setColorAt(1, BrandLook::withAlpha(c.secondary, 0.4));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), m_stripHeight), strip);
}

#include "moc_LoginCard.cpp"
