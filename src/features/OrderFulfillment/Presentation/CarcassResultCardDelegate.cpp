/*
 * Paints each result row as a fixed-height card and turns a left click on its painted button into
 * the selected() signal. lookOf() converts a row's progress and leaving flag into height, opacity
 * and lift: sizeHint() shortens the row by the height, while paint() draws the full card and clips
 * it to that row. Painting and hit testing both take the button's place from selectRect(). The
 * delegate keeps no state of its own; what it draws comes from the model's roles, the style option
 * and the theme.
 */
#include "CarcassResultCardDelegate.h"

#include "CarcassResultsModel.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MaterialIcon.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int cardInset = 12;
constexpr int leadingSize = 38;

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// How tall, how opaque and how far above its place a row is drawn at its progress.
struct RowLook {
    double height;
    double opacity;
    double lift;
};

// At progress 0.5 an entering row has height 0.75, opacity 0.25 and lift 0.25 * (1 - 0.875) =
// 0.03125, about 2 pixels of a 78 pixel card; a leaving row has height 0.25, opacity 0.5 and no
// lift. At progress 1 both cases give a full, opaque card in its place, so a resting row needs no
// case of its own.
RowLook lookOf(const QModelIndex &index)
{
    const double progress = index.data(CarcassResultsModel::ProgressRole).toDouble();
    if (index.data(CarcassResultsModel::LeavingRole).toBool())
        return {QEasingCurve(QEasingCurve::InQuad).valueForProgress(progress), progress, 0};
    return {QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress),
            QEasingCurve(QEasingCurve::InQuad).valueForProgress(progress),
            0.25 * (1 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress))};
}

} // namespace

QString CarcassResultCardDelegate::weightText(double pounds)
{
    return pounds > 0 ? QString::number(pounds, 'f', 1) + QStringLiteral(" lbs") : QStringLiteral("—");
}

QStringList CarcassResultCardDelegate::texts(const ZURivuzeModel &record)
{
    // The order is fixed: paint() draws the first text as the title and the other two as the small
    // lines below it.
    return {record.AnimalType + QStringLiteral(" · ") + record.PartName,
            QStringLiteral("Serial %1  ·  Part: %2  ·  Carcass: %3")
                .arg(record.Serial)
                .arg(weightText(record.partWeight()), weightText(record.originalWeight)),
            record.VKStatus + QStringLiteral("  ·  ") + record.slaughterDate()};
}

bool CarcassResultCardDelegate::showsLatest(const QModelIndex &index)
{
    // Depends on the current row number, so a card loses the badge as soon as another row is
    // inserted above it.
    return index.row() == 0 && !index.data(CarcassResultsModel::LeavingRole).toBool();
}

QRect CarcassResultCardDelegate::selectRect(const QRect &row)
{
    constexpr int width = 64;
    constexpr int height = 30;
    // QRect::right() is the last pixel inside the row, hence the + 1. A row 300 wide from x = 0
    // gives 299 - 12 - 64 + 1 = 224, so the button covers 224 to 287 and 12 pixels stay free. The
    // vertical place uses the full card height, not the height of a shortened row.
    return {row.right() - cardInset - width + 1, row.top() + (cardHeight - height) / 2, width, height};
}

QSize CarcassResultCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // The gap is scaled along with the card, so it opens and closes with it: at height 0.75 the
    // row takes int(86 * 0.75) = 64 pixels.
    return {200, int((cardHeight + gapBelow) * lookOf(index).height)};
}

void CarcassResultCardDelegate::paint(QPainter *p, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const auto record = index.data(CarcassResultsModel::RecordRole).value<ZURivuzeModel>();
    const bool latest = showsLatest(index);
    const RowLook look = lookOf(index);
    const AppColorScheme &colors = currentThemeColors();
    p->save();
    // The card keeps its full height even in a shortened or lifted row; without the clip it would
    // paint over its neighbours.
    p->setClipRect(option.rect);
    p->setOpacity(look.opacity);
    p->setRenderHint(QPainter::Antialiasing);
    const QRect card(option.rect.left(), option.rect.top() - int(look.lift * cardHeight), option.rect.width(),
                     cardHeight);

    QPainterPath outline;
    // The half pixel puts the 1 pixel outline on pixel centres, so its straight edges stay sharp.
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p->fillPath(outline, latest ? withAlpha(colors.primaryContainer, 60) : colors.surfaceContainerHighest);
    p->setPen(QPen(latest ? withAlpha(colors.primary, 80) : colors.outlineVariant, 1));
    p->drawPath(outline);

    const QRect leading(card.left() + cardInset, card.top() + (cardHeight - leadingSize) / 2, leadingSize,
                        leadingSize);
    QPainterPath box;
    box.addRoundedRect(leading, 8, 8);
    p->fillPath(box, withAlpha(colors.primary, 20));
    const QPixmap meal = MaterialIcon::pixmap(QStringLiteral("set_meal"), colors.primary, 20,
                                              p->device()->devicePixelRatioF());
    p->drawPixmap(leading.center() - QPoint(10, 10), meal);

    const QRect button = selectRect(card);
    const int textLeft = leading.right() + 13;
    const int textWidth = button.left() - 10 - textLeft;
    const QStringList lines = texts(record);
    QFont titleFont = option.font;
    titleFont.setPixelSize(15);
    titleFont.setWeight(QFont::DemiBold);
    QFont smallFont = option.font;
    smallFont.setPixelSize(12);

    int titleWidth = textWidth;
    QFont badgeFont = smallFont;
    badgeFont.setPixelSize(11);
    badgeFont.setWeight(QFont::DemiBold);
    const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(QStringLiteral("Latest")) + 12;
    if (latest)
        titleWidth -= badgeWidth + 6;
    const QFontMetrics titleMetrics(titleFont);
    // In a very narrow row the width left for text can fall below 0, so it is held at 0 for
    // eliding.
    const QString title = titleMetrics.elidedText(lines[0], Qt::ElideRight, std::max(titleWidth, 0));
    const int titleTop = card.top() + 9;
    p->setFont(titleFont);
    p->setPen(colors.onSurface);
    p->drawText(QRect(textLeft, titleTop, titleWidth, 20), Qt::AlignLeft | Qt::AlignVCenter, title);
    if (latest) {
        // Placed after the width of the elided title, so it sits right beside a short title and
        // still fits after a long one, whose width was reduced for it above.
        const QRect badge(textLeft + titleMetrics.horizontalAdvance(title) + 6, titleTop + 2, badgeWidth, 16);
        QPainterPath pill;
        pill.addRoundedRect(badge, 4, 4);
        p->fillPath(pill, colors.primary);
        p->setFont(badgeFont);
        p->setPen(colors.onPrimary);
        p->drawText(badge, Qt::AlignCenter, QStringLiteral("Latest"));
    }
    p->setFont(smallFont);
    p->setPen(colors.onSurfaceVariant);
    const QFontMetrics smallMetrics(smallFont);
    for (int i = 1; i < 3; ++i) {
        const QRect line(textLeft, titleTop + 4 + 18 * i, textWidth, 18);
        p->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                    smallMetrics.elidedText(lines[i], Qt::ElideRight, std::max(textWidth, 0)));
    }

    QPainterPath pill;
    pill.addRoundedRect(button, button.height() / 2.0, button.height() / 2.0);
    p->fillPath(pill, colors.secondaryContainer);
    p->setPen(colors.onSecondaryContainer);
    p->drawText(button, Qt::AlignCenter, QStringLiteral("Select"));
    p->restore();
}

bool CarcassResultCardDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                            const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The type is checked before the cast below, because other kinds of events arrive here too. A
    // leaving row takes no click.
    if (event->type() != QEvent::MouseButtonRelease || index.data(CarcassResultsModel::LeavingRole).toBool())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton || !selectRect(option.rect).contains(mouse->position().toPoint()))
        return false;
    Q_EMIT selected(index.data(CarcassResultsModel::RecordRole).value<ZURivuzeModel>());
    return true;
}

#include "moc_CarcassResultCardDelegate.cpp"
