#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QStyledItemDelegate>
#include <QTimer>

class QAbstractItemView;

// The skeleton effect of a list, grid or table: wraps the delegate that draws the rows and, while on,
// shows each row as the delegate draws it with its ink turned into placeholder blocks: every line of text,
// icon or picture becomes one rounded block in the bone colour, lines that span the item (outlines,
// dividers) stay, and a soft light sweeps across the blocks. While on it keeps input from the wrapped
// delegate (the owner ignores the views' clicks meanwhile). Off, it only forwards.
class SkeletonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SkeletonDelegate(QAbstractItemDelegate *inner, QObject *parent = nullptr);

    QAbstractItemDelegate *inner() const { return m_inner; }
    // The views that show this delegate; they are repainted as the light sweeps.
    void attach(QAbstractItemView *view);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // Where the sweep stands, 0..1; advances while active.
    qreal phase() const { return m_phase; }
    void setPhase(qreal phase);

    // The blocks of the skeleton: the text colour faintly over the base, so they show on light and dark
    // backgrounds alike.
    static QColor boneColor(const QPalette &palette);
    // The placeholder blocks of an item the delegate drew into `item` (transparent where nothing was
    // drawn), in the item's coordinates.
    static QList<QRectF> blocksOf(const QImage &item);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    struct Rendered {
        QImage image; // the item with its blocks drawn in, without the sweep
        QList<QRectF> blocks;
    };
    const Rendered &rendered(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // What an item's drawing is read as: its background and the blocks of its ink.
    struct Reading {
        QRgb background = 0;
        QList<QRectF> blocks;
    };
    // `drawn` read as it is (ARGB32); `readingOf` keeps the readings of the drawings met so far.
    static Reading read(const QImage &drawn);
    const Reading &readingOf(const QImage &drawn) const;
    // The blocks of an ARGB32 item over `background`.
    static QList<QRectF> inkBlocks(const QImage &image, QRgb background);

    QPointer<QAbstractItemDelegate> m_inner;
    QList<QPointer<QAbstractItemView>> m_views;
    bool m_active = false;
    qreal m_phase = 0;
    QTimer m_sweep;
    // Keyed by row, column, size and look (the palette's main colours, the font), so the next load shows
    // the same placeholders without drawing them again.
    mutable QHash<QString, Rendered> m_cache;
    // Keyed by the drawing itself (its size and a hash of its pixels).
    mutable QHash<QString, Reading> m_readings;
};
