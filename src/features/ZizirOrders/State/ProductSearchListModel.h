#pragma once

#include "core/imagehelper/NetworkImageCache.h"
#include "core/models/PagedRows.h"
#include "features/ZizirOrders/Model/BHGZizirProductModel.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>

// The search results as the rows of one list: for each inventory type (in the order of its first product)
// a heading row, for each of its categories a heading row and then rows of up to `columns` product cards;
// a spinner row ends the list while a further page loads. Nothing is sorted.
class ProductSearchListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Kind { InventoryHeading, CategoryHeading, Cards, LoadingMore };
    enum class Thumb { None, Loading, Ready, Failed };
    enum Role { KindRole = Qt::UserRole + 1, FirstProductRole, ProductCountRole };

    struct Row {
        Kind kind;
        QString text;         // the heading
        int firstProduct = 0; // cards: index of the first product in `products()`
        int count = 0;        // cards: how many products the row holds
    };

    // Without a cache no picture is fetched.
    explicit ProductSearchListModel(NetworkImageCache *cache = nullptr, QObject *parent = nullptr);

    // The five cards shown under the skeleton while the first page loads.
    static QList<BHGZizirProductModel> placeholderProducts();
    // The rows of `products` in groups, `columns` cards a row; `products` reordered by group.
    static QList<Row> rowsOf(QList<BHGZizirProductModel> &products, int columns, bool loadingMore);

    void setItems(const PagedRows<BHGZizirProductModel> &items, bool loadingMore);
    void setColumns(int columns);
    int columns() const { return m_columns; }
    // The products in the order the rows show them.
    const QList<BHGZizirProductModel> &products() const { return m_products; }
    const Row &row(int row) const { return m_rows[row]; }
    // The product of card `column` in row `row`; null when there is none.
    const BHGZizirProductModel *productAt(int row, int column) const;
    Thumb thumb(const QString &url, QImage *image = nullptr) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void rebuild();

    PagedRows<BHGZizirProductModel> m_items;
    QList<BHGZizirProductModel> m_products;
    QList<Row> m_rows;
    int m_columns = 2;
    bool m_loadingMore = false;
    QPointer<NetworkImageCache> m_cache;
    QSet<QString> m_failed;
};
