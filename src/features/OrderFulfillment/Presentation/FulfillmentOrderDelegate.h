#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Draws the fulfillment list's orders (rows of OrderListModel): a table row of seven cells where the row gets
// 900 pixels or more, otherwise a compact tile with the order's position in the whole result. The row under
// the pointer is tinted with the primary colour.
class FulfillmentOrderDelegate : public QStyledItemDelegate {
public:
    static constexpr int tableFrom = 900;
    static constexpr int rowHeight = 64;
    // The table's column titles and width shares, also the header's.
    struct Column {
        const char *title;
        int flex;
    };
    static constexpr Column columns[] = {{"Reference #", 2}, {"Date Created", 2}, {"# Items", 1},
                                         {"Ship Date", 2},   {"Assigned To", 2},  {"Priority", 1},
                                         {"Status", 2}};
    // A reference as the plant writes them: the reference column is never narrower, since the tail of a
    // reference is what tells orders apart.
    static constexpr const char *referenceSample = "HMB-20250101-0005";
    // The left and width of each column within `width`, after the row's 16-pixel insets.
    static QList<QRectF> columnRects(const QRectF &row);
    // The font of the order's reference on either form.
    static QFont referenceFont(const QFont &base);

    // `page` gives the holder's current page, for the tiles' positions.
    explicit FulfillmentOrderDelegate(std::function<int()> page, QObject *parent = nullptr);

    // What a compact row writes: its position in the whole result counted from 1, the reference, and the
    // time since creation in words ("" without a creation date).
    QStringList tileTexts(const QModelIndex &index) const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    void paintTableRow(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintTile(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    std::function<int()> m_page;
};
