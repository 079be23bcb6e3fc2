/*
 * Draws one row of a registry view in the shape fixed at construction. The base class sets up the
 * painter and handles the spinner row itself; other rows go to the subclass's tile, card or cell
 * method, which can call back into the helpers for the thumbnail and the elided text. What a row
 * shows is read from the model through its roles at paint time.
 */
#include "RecordDelegate.h"

#include "core/imagehelper/ListThumbnails.h"
#include "widgets/NetworkImagePaint.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

RecordDelegate::RecordDelegate(Kind kind, int thumbStatusRole, int progressRole, QObject *parent)
    : QStyledItemDelegate(parent), m_kind(kind), m_thumbStatusRole(thumbStatusRole),
      m_progressRole(progressRole)
{
}

QFont RecordDelegate::scaled(const QFont &font, qreal factor)
{
    QFont f = font;
    // Qt reports a point size of -1 for a font sized in pixels, so just one of the two sizes can
    // be scaled. The pixel branch rounds and stays at 1 or more, because Qt refuses a pixel size
    // of 0.
    if (font.pointSizeF() > 0)
        f.setPointSizeF(font.pointSizeF() * factor);
    else
        f.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    return f;
}

QFont RecordDelegate::bold(QFont font)
{
    font.setBold(true);
    return font;
}

QSize RecordDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    switch (m_kind) {
    case Kind::ListTile:
        return {240, tileHeight};
    case Kind::GridCard:
        return {200, 244};
    case Kind::TableCell:
        break;
    }
    return {120, 44};
}

void RecordDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (index.data(m_progressRole).toBool()) {
        // A quarter arc, once per row.
        if (index.column() == 0) {
            const QRectF ring(option.rect.center().x() - 10, option.rect.center().y() - 10, 20, 20);
            p->setPen(QPen(option.palette.color(QPalette::Highlight), 2.5, Qt::SolidLine, Qt::RoundCap));
            p->setBrush(Qt::NoBrush);
            // Qt counts in sixteenths of a degree: the arc starts at twelve o'clock and runs 270
            // degrees counter-clockwise to three o'clock.
            p->drawArc(ring, 90 * 16, 270 * 16);
        }
    } else if (m_kind == Kind::ListTile) {
        paintTile(p, option, index);
    } else if (m_kind == Kind::GridCard) {
        paintCard(p, option, index);
    } else {
        paintCell(p, option, index);
    }
    p->restore();
}

void RecordDelegate::paintThumb(QPainter *p, const QRectF &box, const QModelIndex &index,
                                const QPalette &pal) const
{
    p->save();
    QPainterPath clip;
    clip.addRoundedRect(box, 6, 6);
    // The clip holds until the restore() below, so it rounds the background and the picture but
    // not what the caller draws next.
    p->setClipPath(clip);
    p->fillRect(box, pal.color(QPalette::AlternateBase));
    switch (ListThumbnails::Status(index.data(m_thumbStatusRole).toInt())) {
    case ListThumbnails::Status::Ready:
        NetworkImagePaint::drawContained(*p, box, index.data(Qt::DecorationRole).value<QImage>());
        break;
    case ListThumbnails::Status::Failed:
        NetworkImagePaint::drawContained(*p, box, NetworkImagePaint::Asset::BrokenImage);
        break;
    case ListThumbnails::Status::None:
        NetworkImagePaint::drawContained(*p, box, NetworkImagePaint::Asset::NoImage);
        break;
    case ListThumbnails::Status::Loading:
        break;
    }
    p->restore();
}

void RecordDelegate::paintText(QPainter *p, const QRectF &box, const QString &text, const QFont &font,
                               const QColor &color, Qt::Alignment align)
{
    p->setFont(font);
    p->setPen(color);
    // The text is shortened with the metrics of the font it is drawn in; other metrics would cut
    // it too early or too late.
    p->drawText(box, align | Qt::AlignVCenter,
                QFontMetrics(font).elidedText(text, Qt::ElideRight, int(box.width())));
}
