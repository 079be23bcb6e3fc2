/*
 * Turns a wrapped delegate's own drawing of an item into a placeholder: while active, the item is
 * drawn once into an image, its ink is found and covered by grey blocks, and a band of light
 * passes over them. Paint takes the finished image from a cache, filled on a miss from a second
 * cache that keeps the blocks found for identical pixels. The timer moves one phase shared by the
 * attached views and asks them to repaint, so a tick costs an image copy and a gradient, not a new
 * analysis. While inactive, calls go straight to the wrapped delegate.
 */
#include "SkeletonDelegate.h"

#include <QAbstractItemView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// One tick moves the phase by 33 / 1000 / 1.2 = 0.0275, so a sweep takes about 36 ticks.
constexpr int sweepIntervalMs = 33;
// Bounds both caches, which are emptied whole when full. A limit below the number of items in view
// would have items drawn and read again on every tick.
constexpr qsizetype maxRendered = 64;
constexpr qreal sweepSeconds = 1.2;
// Columns closer than this belong to one block (the words of a line).
constexpr int wordGap = 10;
// A run of lines across at least this share of the item, at most this thick, is an outline or divider.
constexpr qreal lineShare = 0.8;
constexpr int lineThickness = 3;

// Sum of the four channel differences, from 0 to 1020. Alpha counts like a colour, so a faint tint
// over a transparent background can still differ from it.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) +
           std::abs(qAlpha(a) - qAlpha(b));
}

// The colour most pixels have, counted on colours rounded to 16 levels per channel. Pixels are counted a
// run of one rounded colour at a time: most of an item is runs of its background.
QRgb backgroundOf(const QImage &image)
{
    // The lines are read as QRgb below, so the image must already be in a 32-bit ARGB format. An
    // image without pixels gives 0.
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            const QRgb rounded = line[x] & 0xf0f0f0f0;
            int end = x + 1;
            while (end < image.width() && (line[end] & 0xf0f0f0f0) == rounded)
                ++end;
            // Runs of one colour add up across the whole image: 3 pixels, then 2 of the same
            // colour further on, count 5.
            const int n = counts[rounded] += end - x;
            if (n > bestCount) {
                bestCount = n;
                // The real pixel is kept, not its rounded key: the blocks are later cleared with
                // this colour and must match what surrounds them.
                best = line[x];
            }
            x = end;
        }
    }
    return best;
}

// Marks thin runs of full lines (rows or columns) as lines.
std::vector<bool> thinLines(const std::vector<int> &inkPerLine, int length)
{
    std::vector<bool> lines(inkPerLine.size(), false);
    for (size_t i = 0; i < inkPerLine.size();) {
        // In an item 200 wide a row needs 160 ink pixels to count as full; the gaps of ordinary
        // text keep it below that.
        if (inkPerLine[i] < lineShare * length) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < inkPerLine.size() && inkPerLine[end] >= lineShare * length)
            ++end;
        // The whole run is measured before any of it is marked: 3 full rows are a divider, while 4
        // or more belong to something filled, such as a picture, and stay content.
        if (end - i <= size_t(lineThickness))
            std::fill(lines.begin() + qsizetype(i), lines.begin() + qsizetype(end), true);
        i = end;
    }
    return lines;
}

// Runs of true values in [from, to), joined across gaps shorter than `gap`.
std::vector<std::pair<int, int>> runs(const std::vector<bool> &marked, int from, int to, int gap)
{
    std::vector<std::pair<int, int>> found;
    for (int i = from; i < to; ++i) {
        if (!marked[size_t(i)])
            continue;
        // The second value is one past the run's end, so the difference is the number of blank
        // places between. With a gap of 10, a run ending at 20 takes in a mark at 30, while one at
        // 31 starts a new run. A gap of 0 joins direct neighbours only.
        if (!found.empty() && i - found.back().second <= gap)
            found.back().second = i + 1;
        else
            found.push_back({i, i + 1});
    }
    return found;
}

} // namespace

SkeletonDelegate::SkeletonDelegate(QAbstractItemDelegate *inner, QObject *parent)
    : QStyledItemDelegate(parent), m_inner(inner)
{
    m_sweep.setInterval(sweepIntervalMs);
    connect(&m_sweep, &QTimer::timeout, this,
            [this] { setPhase(m_phase + sweepIntervalMs / 1000.0 / sweepSeconds); });
    // Passed on because the views listen to this delegate, not to the wrapped one.
    connect(inner, &QAbstractItemDelegate::sizeHintChanged, this, &QAbstractItemDelegate::sizeHintChanged);
}

void SkeletonDelegate::attach(QAbstractItemView *view)
{
    m_views << view;
}

void SkeletonDelegate::setActive(bool active)
{
    if (active == m_active)
        return;
    // Set before the repaint is asked for. Both directions need one: switching off stops the
    // ticks, and nothing else here would replace the last placeholder drawn.
    m_active = active;
    if (active)
        m_sweep.start();
    else
        m_sweep.stop();
    for (const auto &view : std::as_const(m_views))
        if (view)
            view->viewport()->update();
}

void SkeletonDelegate::setPhase(qreal phase)
{
    // Keeps the fraction only, so the phase stays from 0 up to but not including 1: 1.02 becomes
    // 0.02, and -0.25 becomes 0.75.
    m_phase = phase - std::floor(phase);
    for (const auto &view : std::as_const(m_views))
        if (view)
            view->viewport()->update();
}

// Goes 16% of the way from the base colour to the text colour, so it suits light and dark palettes
// alike: black text on white gives a grey of 84% brightness, white on black one of 16%.
QColor SkeletonDelegate::boneColor(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    constexpr qreal strength = 0.16;
    return QColor::fromRgbF(base.redF() + (text.redF() - base.redF()) * strength,
                            base.greenF() + (text.greenF() - base.greenF()) * strength,
                            base.blueF() + (text.blueF() - base.blueF()) * strength);
}

QList<QRectF> SkeletonDelegate::blocksOf(const QImage &source)
{
    // Converted first because the pixels are compared as plain, not premultiplied, ARGB values.
    return read(source.convertToFormat(QImage::Format_ARGB32)).blocks;
}

SkeletonDelegate::Reading SkeletonDelegate::read(const QImage &drawn)
{
    const QRgb background = backgroundOf(drawn);
    return {background, inkBlocks(drawn, background)};
}

QList<QRectF> SkeletonDelegate::inkBlocks(const QImage &image, QRgb background)
{
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0)
        return {};
    // One byte a pixel (not a bit): this runs over every pixel of each item a list first shows.
    enum : quint8 { Blank, Ink, Outline };
    std::vector<quint8> pixels(size_t(w) * size_t(h), Blank);
    std::vector<int> inkPerRow(size_t(h), 0), inkPerColumn(size_t(w), 0);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        quint8 *out = pixels.data() + size_t(y) * size_t(w);
        int rowInk = 0;
        // On opaque white, a grey of 250 is 15 away and stays blank, while one of 240 is 45 away
        // and is ink. The margin keeps slight shading out of the blocks.
        for (int x = 0; x < w; ++x) {
            // Where the delegate drew nothing is never ink; most of an item is its background exactly.
            if (line[x] != background && qAlpha(line[x]) >= 16 && distance(line[x], background) > 28) {
                out[x] = Ink;
                ++rowInk;
                ++inkPerColumn[size_t(x)];
            }
        }
        inkPerRow[size_t(y)] = rowInk;
    }
    // Outlines and dividers stay as drawn: the thin full lines, and all ink joined to them (the rounded
    // corners and sides of a card's outline).
    const std::vector<bool> lineRows = thinLines(inkPerRow, w);
    // Columns are judged against the height: in an item 50 high, 40 ink pixels make a full column.
    const std::vector<bool> lineColumns = thinLines(inkPerColumn, h);
    std::vector<std::pair<int, int>> pending;
    for (int y = 0; y < h; ++y) {
        quint8 *row = pixels.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            if (row[x] == Ink && (lineRows[size_t(y)] || lineColumns[size_t(x)])) {
                // Marked before it is queued, here and in the spread below, so a pixel enters the
                // list at most once and the loop ends.
                row[x] = Outline;
                pending.push_back({x, y});
            }
    }
    // Spreads to all eight neighbours, so a rounded corner joined only diagonally is followed too.
    // Blank pixels stop it, which leaves text inside a card alone.
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        for (int y = std::max(0, py - 1); y <= std::min(h - 1, py + 1); ++y)
            for (int x = std::max(0, px - 1); x <= std::min(w - 1, px + 1); ++x) {
                quint8 &at = pixels[size_t(y) * size_t(w) + size_t(x)];
                if (at == Ink) {
                    at = Outline;
                    pending.push_back({x, y});
                }
            }
    }
    auto inkAt = [&](int x, int y) { return pixels[size_t(y) * size_t(w) + size_t(x)] == Ink; };

    // Cut by bands of rows, each band by columns into segments, each segment by rows into lines; a line's
    // block spans its own ink.
    QList<QRectF> blocks;
    // Looked up anew rather than taken from the counts per row, which still include the outline
    // pixels.
    std::vector<bool> rowHasInk(size_t(h), false);
    for (int y = 0; y < h; ++y) {
        const quint8 *row = pixels.data() + size_t(y) * size_t(w);
        rowHasInk[size_t(y)] = std::find(row, row + w, quint8(Ink)) != row + w;
    }
    // For example, a picture at rows 10 to 50 and columns 10 to 50, beside text from column 62
    // with lines at rows 14 to 26 and 32 to 44, is one band. The 12 blank columns split it into
    // two segments, and the blank rows split the text, giving three blocks.
    for (const auto &[top, bottom] : runs(rowHasInk, 0, h, 0)) {
        std::vector<bool> columnHasInk(size_t(w), false);
        for (int y = top; y < bottom; ++y) {
            const quint8 *row = pixels.data() + size_t(y) * size_t(w);
            for (int x = 0; x < w; ++x)
                if (row[x] == Ink)
                    columnHasInk[size_t(x)] = true;
        }
        for (const auto &[left, right] : runs(columnHasInk, 0, w, wordGap)) {
            std::vector<bool> segmentRow(size_t(h), false);
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right && !segmentRow[size_t(y)]; ++x)
                    segmentRow[size_t(y)] = inkAt(x, y);
            for (const auto &[lineTop, lineBottom] : runs(segmentRow, top, bottom, 0)) {
                // Starts inside out, so the first ink pixel sets both edges. A short last line
                // thus gets a short block, not the width of its segment.
                int x0 = right, x1 = left;
                for (int y = lineTop; y < lineBottom; ++y)
                    for (int x = left; x < right; ++x)
                        if (inkAt(x, y)) {
                            x0 = std::min(x0, x);
                            x1 = std::max(x1, x + 1);
                        }
                // Dots are not content.
                if (x1 - x0 >= 4 && lineBottom - lineTop >= 4)
                    blocks << QRectF(x0, lineTop, x1 - x0, lineBottom - lineTop);
            }
        }
    }
    return blocks;
}

const SkeletonDelegate::Reading &SkeletonDelegate::readingOf(const QImage &drawn) const
{
    // Size and a hash of the pixels stand for the drawing; the size keeps apart images with equal
    // bytes but another shape. At 32 bits a pixel the lines carry no padding that could upset the
    // hash.
    const QString key = QStringLiteral("%1x%2/%3")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(qHashBits(drawn.constBits(), size_t(drawn.sizeInBytes())));
    auto found = m_readings.find(key);
    if (found != m_readings.end())
        return *found;
    if (m_readings.size() >= maxRendered)
        m_readings.clear();
    // The reference points into the cache and must be used before the next lookup, which may empty
    // it.
    return *m_readings.insert(key, read(drawn));
}

const SkeletonDelegate::Rendered &SkeletonDelegate::rendered(const QStyleOptionViewItem &option,
                                                             const QModelIndex &index) const
{
    const QPalette &palette = option.palette;
    // Everything the kept image may vary by here is in the key: place, size, three palette colours
    // and font. The phase is left out on purpose, as the light is drawn over the image at each
    // paint.
    const QString key = QStringLiteral("%1/%2/%3x%4/%5/%6/%7/%8")
                            .arg(index.row())
                            .arg(index.column())
                            .arg(option.rect.width())
                            .arg(option.rect.height())
                            .arg(palette.color(QPalette::Base).rgba())
                            .arg(palette.color(QPalette::Text).rgba())
                            .arg(palette.color(QPalette::Highlight).rgba())
                            .arg(option.font.key());
    auto found = m_cache.find(key);
    if (found != m_cache.end())
        return *found;
    // Sizes and looks gone by are not kept.
    if (m_cache.size() >= maxRendered)
        m_cache.clear();

    Rendered out;
    out.image = QImage(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::transparent);
    {
        QPainter itemPainter(&out.image);
        QStyleOptionViewItem local = option;
        // Drawn at the image's origin, so the result can be put wherever the item is scrolled to.
        local.rect = QRect(QPoint(0, 0), option.rect.size());
        // Hover, selection and focus are not in the key, so they must not get into the kept image.
        local.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
        m_inner->paint(&itemPainter, local, index);
    }
    // A separate copy in the format the reading needs; the blocks are then painted into the
    // premultiplied image. The inner braces end the first painter before the second opens on the
    // same image.
    const QImage drawn = out.image.convertToFormat(QImage::Format_ARGB32);
    // Rows drawn alike (a list's placeholder records) are read for their blocks once.
    const Reading &reading = readingOf(drawn);
    out.blocks = reading.blocks;
    const QColor background = QColor::fromRgba(reading.background);
    QPainter blockPainter(&out.image);
    blockPainter.setRenderHint(QPainter::Antialiasing);
    for (const QRectF &block : std::as_const(out.blocks)) {
        // Source mode replaces pixels outright. Were the background transparent, painting over
        // would leave the text showing. The extra pixel on each side takes away soft letter edges
        // too faint to count as ink.
        blockPainter.setCompositionMode(QPainter::CompositionMode_Source);
        blockPainter.fillRect(block.adjusted(-1, -1, 1, 1), background);
        blockPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // A block 6 high gets a radius of 3, and from a height of 8 on the radius stays at 4.
        const qreal radius = std::min(4.0, block.height() / 2);
        blockPainter.setPen(Qt::NoPen);
        blockPainter.setBrush(boneColor(option.palette));
        blockPainter.drawRoundedRect(block, radius, radius);
    }
    return *m_cache.insert(key, std::move(out));
}

void SkeletonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    if (!m_active || !m_inner) {
        if (m_inner)
            m_inner->paint(painter, option, index);
        return;
    }
    const Rendered &item = rendered(option, index);
    painter->drawImage(option.rect.topLeft(), item.image);

    // The light: a soft band that crosses the item once per sweep, drawn on the blocks only.
    QPainterPath blocks;
    // Blocks are kept relative to the item's corner and moved to its place in the view here.
    for (const QRectF &block : item.blocks)
        blocks.addRoundedRect(block.translated(option.rect.topLeft()), 4, 4);
    const qreal span = option.rect.width();
    // For an item 200 wide at left 0, the centre runs from -60 towards 260 and the band reaches 40
    // to each side. It is wholly outside at both ends, so the jump back to phase 0 does not show.
    const qreal centre = option.rect.left() - span * 0.3 + m_phase * span * 1.6;
    QLinearGradient light(centre - span * 0.2, 0, centre + span * 0.2, 0);
    QColor glow = option.palette.color(QPalette::Base);
    glow.setAlphaF(0);
    light.setColorAt(0, glow);
    glow.setAlphaF(0.55);
    light.setColorAt(0.5, glow);
    glow.setAlphaF(0);
    light.setColorAt(1, glow);
    // The painter belongs to the caller and goes on to other items, so the render hint is undone
    // afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(blocks, light);
    painter->restore();
}

QSize SkeletonDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Asked of the wrapped delegate in both states, so switching the placeholder on or off does
    // not move the rows.
    return m_inner ? m_inner->sizeHint(option, index) : QSize();
}

bool SkeletonDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Reports the event as handled, so a click on a placeholder does not reach the wrapped
    // delegate.
    if (m_active)
        return true;
    return m_inner && m_inner->editorEvent(event, model, option, index);
}

bool SkeletonDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Likewise handled here, so no tooltip of the wrapped delegate appears for content that is
    // covered.
    if (m_active)
        return true;
    return m_inner && m_inner->helpEvent(event, view, option, index);
}

#include "moc_SkeletonDelegate.cpp"
