/*
 * Paints a strip of fixed height that holds column titles when wide and only a plain ground when
 * narrow, with a shadow that grows and fades. `setScrolledUnder` gives the animation a target, its
 * steps store the elevation and ask for a repaint, and `paintEvent` draws the elevation it finds.
 * The title cells come from FulfillmentOrderDelegate, so they share the rows' column arithmetic.
 */
#include "FulfillmentListHeader.h"

#include "FulfillmentOrderDelegate.h"
#include "core/theme/ThemeNotifier.h"

#include <QLinearGradient>
#include <QPainter>

FulfillmentListHeader::FulfillmentListHeader(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fulfillmentListHeader"));
    setFixedHeight(stripHeight);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_change.setDuration(200);
    connect(&m_change, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_elevation = value.toReal();
        update();
    });
}

void FulfillmentListHeader::setScrolledUnder(bool scrolledUnder)
{
    const qreal target = scrolledUnder ? 3 : 0;
    // The end value is invalid before the first call, so that call passes; later calls with the
    // same target do not restart the animation.
    if (m_change.endValue().isValid() && m_change.endValue().toReal() == target)
        return;
    m_change.stop();
    // Starting from the present elevation avoids a jump: turned back at 1.5, it runs from 1.5 to
    // 0.
    m_change.setStartValue(m_elevation);
    m_change.setEndValue(target);
    m_change.start();
}

bool FulfillmentListHeader::showsTitles() const
{
    return width() >= FulfillmentOrderDelegate::tableFrom;
}

void FulfillmentListHeader::paintEvent(QPaintEvent *)
{
    const AppTheme &theme = currentTheme();
    const AppColorScheme &c = theme.colors;
    QPainter p(this);
    const QRectF strip(0, 0, width(), stripHeight);
    if (showsTitles()) {
        p.fillRect(strip, c.surfaceContainerHighest);
        QFont font = this->font();
        font.setPixelSize(13);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        p.setFont(font);
        p.setPen(c.onSurfaceVariant);
        const QList<QRectF> cells = FulfillmentOrderDelegate::columnRects(strip);
        for (qsizetype i = 0; i < cells.size(); ++i)
            p.drawText(cells[i], Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf8(FulfillmentOrderDelegate::columns[i].title));
        p.setPen(theme.dividerColor);
        p.drawLine(QPointF(0, stripHeight - 0.5), QPointF(width(), stripHeight - 0.5));
    } else {
        p.fillRect(strip, c.surface);
    }
    if (m_elevation > 0) {
        // The shadow is twice the elevation high: at 3 it covers 46 to 52.
        QLinearGradient shadow(0, stripHeight - m_elevation * 2, 0, stripHeight);
        shadow.setColorAt(0, Qt::transparent);
        shadow.setColorAt(1, AppThemeBuilder::withOpacity(c.shadow, 0.25));
        p.fillRect(QRectF(0, stripHeight - m_elevation * 2, width(), m_elevation * 2), shadow);
    }
}

#include "moc_FulfillmentListHeader.cpp"
