/*
 * Supplies the colours, fonts, small widgets and backdrop painting of this look. colors() reads
 * the theme provider on each call and returns a copy of the values as they are at that moment:
 * AccentBar asks again at every paint, the back button once, when it is built. The three font
 * functions differ only in the family they hand to familyFont. The two paint functions draw with
 * the caller's painter and keep nothing between calls.
 */
#include "LoginLook.h"

#include "core/navigation/AppNavigator.h"
#include "core/navigation/Navigator.h"
#include "core/theme/AppFonts.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/BhgLogoLottie.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>
#include <QtMath>

namespace LoginLook {

namespace {

// Sizes are in pixels, so the text does not scale with the logical DPI as point sizes would. A
// letter spacing of 0 leaves the font's own spacing alone; another value is added in pixels
// between letters.
QFont familyFont(const QString &family, int pixelSize, int weight, qreal letterSpacing)
{
    QFont font(AppFonts::resolve(family));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

class AccentBar : public QWidget {
public:
    AccentBar(int width, qreal height, QWidget *parent) : QWidget(parent), m_height(height)
    {
        // A widget is whole pixels high, so a 2.5 bar reserves 3 rows while paintEvent still draws
        // it 2.5 high.
        setFixedSize(width, qCeil(height));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(colors().secondary);
        p.drawRoundedRect(QRectF(0, 0, width(), m_height), m_height / 2, m_height / 2);
    }

private:
    qreal m_height;
};

} // namespace

Colors colors()
{
    const AppColorScheme &scheme = ProviderContainer::current().read(themeProvider).theme().colors;
    Colors c;
    c.primary = scheme.primary;
    c.onPrimary = scheme.onPrimary;
    c.secondary = scheme.secondary;
    c.surface = scheme.surface;
    c.onSurface = scheme.onSurface;
    c.onSurfaceVariant = scheme.onSurfaceVariant;
    c.surfaceContainerHighest = scheme.surfaceContainerHighest;
    c.outlineVariant = scheme.outlineVariant;
    c.error = scheme.error;
    c.errorContainer = scheme.errorContainer;
    c.onErrorContainer = scheme.onErrorContainer;
    return c;
}

// Works on its own copy, so the caller's colour stays as it was. The alpha (0 to 1) replaces the
// one the colour had; it is not multiplied with it.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(alpha);
    return color;
}

QFont condensedFont(int pixelSize, int weight, qreal letterSpacing)
{
    return familyFont(AppFonts::condensedFamily(), pixelSize, weight, letterSpacing);
}

QFont textFont(int pixelSize, int weight, qreal letterSpacing)
{
    return familyFont(AppFonts::textFamily(), pixelSize, weight, letterSpacing);
}

QFont splashFont(int pixelSize, int weight, qreal letterSpacing)
{
    return familyFont(AppFonts::displayFamily(), pixelSize, weight, letterSpacing);
}

QLabel *label(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

QWidget *logo(int size, QWidget *parent)
{
    return new BhgLogoLottie(size, parent);
}

QWidget *backButton(QWidget *parent)
{
    auto *back = new QToolButton(parent);
    back->setObjectName(QStringLiteral("backButton"));
    back->setText(QStringLiteral("←"));
    back->setToolTip(QStringLiteral("Back"));
    back->setAutoRaise(true);
    back->setFixedSize(48, 48);
    back->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; font-size: 24px; }")
                            .arg(colors().onPrimary.name()));
    // The navigator is looked up at the click, not when the button is built; without one the click
    // does nothing. With the button as context, the connection ends when the button is destroyed.
    QObject::connect(back, &QToolButton::clicked, back, [] {
        if (auto *navigator = AppNavigator::navigatorKey())
            navigator->pop();
    });
    return back;
}

QWidget *accentBar(int width, qreal height, QWidget *parent)
{
    return new AccentBar(width, height, parent);
}

void paintDiagonalLines(QPainter &painter, const QRectF &area, qreal spacing, const QColor &color)
{
    // The start range covers the whole area with room to spare. For 300 x 400 the diagonal is 500,
    // so x runs from -500 to below 1000, while only lines starting between -400 and 300 cross the
    // area; the clip cuts the rest. The spacing must be above 0, because it is what moves x
    // forward.
    const qreal diagonal = std::hypot(area.width(), area.height());
    painter.save();
    painter.setClipRect(area);
    painter.setPen(QPen(color, 1));
    for (qreal x = -diagonal; x < 2 * diagonal; x += spacing)
        painter.drawLine(QPointF(area.left() + x, area.top()),
                         QPointF(area.left() + x + area.height(), area.top() + area.height()));
    painter.restore();
}

void paintPhoneBackdrop(QPainter &painter, const QRectF &area, const QColor &primary)
{
    // The colour grows denser towards the bottom, so what was painted before shows through most at
    // the top.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, withAlpha(primary, 0.55));
    gradient.setColorAt(0.45, withAlpha(primary, 0.85));
    gradient.setColorAt(1.0, withAlpha(primary, 0.97));
    painter.fillRect(area, gradient);
}

} // namespace LoginLook
