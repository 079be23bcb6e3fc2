/*
 * Stacks the sign-in background: a BackgroundDecorationBox fills the widget and holds an overlay,
 * which tints the picture and doubles as the parent of the page's content. The sign of the opacity
 * chooses between gradient and flat tint, both in the overlay and for the box's colour. placeCard
 * then lays out the overlay's inside.
 */
#include "LoginBackdrop.h"

#include "core/theme/ThemeNotifier.h"
#include "widgets/BackgroundDecorationBox.h"
#include "widgets/BrandLook.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// The primary colour over the picture, and the decorations; the page's content sits on it.
class Overlay : public QWidget {
public:
    Overlay(qreal flatOpacity, LoginBackdrop::Decoration decoration)
        : m_flatOpacity(flatOpacity), m_decoration(std::move(decoration))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Read at each paint, so a repaint after a theme change uses the new colour.
        const QColor primary = currentThemeColors().primary;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect();
        if (m_flatOpacity < 0)
            BrandLook::paintPhoneBackdrop(p, area, primary);
        else
            p.fillRect(area, BrandLook::withAlpha(primary, m_flatOpacity));
        // Drawn last so that the decorations lie over the tint; an empty function would throw if
        // called.
        if (m_decoration)
            m_decoration(p, area);
    }

private:
    qreal m_flatOpacity;
    LoginBackdrop::Decoration m_decoration;
};

} // namespace

LoginBackdrop::LoginBackdrop(qreal flatOpacity, Decoration decoration, QWidget *parent) : QWidget(parent)
{
    m_content = new Overlay(flatOpacity, std::move(decoration));
    std::optional<QColor> boxColor;
    // The same sign test as in the overlay's paintEvent, and the two must agree: -1 leaves the box
    // without a colour, while 0 already counts as flat.
    if (flatOpacity >= 0)
        boxColor = currentThemeColors().primary;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new BackgroundDecorationBox(m_content, boxColor, std::nullopt, this));
}

void LoginBackdrop::placeCard(QWidget *card, CardWidth width, int verticalMargin, bool withBack)
{
    // A widget takes only one layout, so this works once per backdrop and only if nobody has laid
    // out content() before.
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (withBack)
        layout->addWidget(BrandLook::backButton(this), 0, Qt::AlignLeft);
    // The stretch of 1 gives the scroller all the height that the back control leaves.
    layout->addWidget(new CardScroller(card, width, verticalMargin, this), 1);
}

#include "moc_LoginBackdrop.cpp"
