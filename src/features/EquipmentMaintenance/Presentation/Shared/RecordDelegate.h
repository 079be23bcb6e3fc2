#pragma once

#include <QStyledItemDelegate>

// The base of the registry delegates of equipment, locations and rooms: one delegate per view (a tile of
// the list, a card of the grid, a cell of the table) with the sizes they share, and the drawing helpers
// of their rows.
class RecordDelegate : public QStyledItemDelegate {
public:
    enum class Kind { ListTile, GridCard, TableCell };
    static constexpr int tileHeight = 68;

    // The font made `factor` times as large, whether it is sized in points or in pixels.
    static QFont scaled(const QFont &font, qreal factor);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    // `thumbStatusRole` gives a row's ListThumbnails::Status; `progressRole` marks the row of a
    // further page on its way, drawn as a spinner.
    RecordDelegate(Kind kind, int thumbStatusRole, int progressRole, QObject *parent);

    virtual void paintTile(QPainter *p, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const = 0;
    virtual void paintCard(QPainter *p, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const = 0;
    virtual void paintCell(QPainter *p, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const = 0;

    // The record's picture in a rounded box: the loaded picture, the broken-image one when it failed, the
    // no-image one without a URL, a faint box while it loads.
    void paintThumb(QPainter *p, const QRectF &box, const QModelIndex &index, const QPalette &pal) const;
    static void paintText(QPainter *p, const QRectF &box, const QString &text, const QFont &font,
                          const QColor &color, Qt::Alignment align = Qt::AlignLeft);
    static QFont bold(QFont font);
    static QFont smaller(const QFont &font) { return scaled(font, 0.88); }

private:
    Kind m_kind;
    int m_thumbStatusRole;
    int m_progressRole;
};
