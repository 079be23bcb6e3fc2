/*
 * Turns the flat search results into heading and card rows, where a card row refers to its
 * products by index. `setItems` and `setColumns` store a changed input and call `rebuild`, which
 * has `rowsOf` group the products and put them in display order; rows and `m_products` therefore
 * belong together and are replaced within one model reset. Pictures take a separate path: `thumb`
 * asks the cache, and the cache's signals update `m_failed` and announce the rows as changed so
 * that views ask again.
 */
#include "ProductSearchListModel.h"

#include <QUuid>

ProductSearchListModel::ProductSearchListModel(NetworkImageCache *cache, QObject *parent)
    : QAbstractListModel(parent), m_cache(cache)
{
    if (!cache)
        return;
    // The signals carry a URL and no row, so the whole range is announced. An empty list is
    // skipped, as it has no first or last index.
    const auto repaint = [this] {
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
    };
    connect(cache, &NetworkImageCache::loaded, this, [this, repaint](const QString &url) {
        m_failed.remove(url);
        repaint();
    });
    connect(cache, &NetworkImageCache::failed, this, [this, repaint](const QString &url) {
        // Remembered so that `thumb` answers Failed without asking the cache again, until a
        // `loaded` signal for the same URL removes it.
        m_failed.insert(url);
        repaint();
    });
}

QList<BHGZizirProductModel> ProductSearchListModel::placeholderProducts()
{
    QList<BHGZizirProductModel> products;
    for (int i = 0; i < 5; ++i) {
        BHGZizirProductModel product = BHGZizirProductModel::empty();
        product.name = QStringLiteral("Sample");
        product.inventoryTypeName = QStringLiteral("inventoryTypeName");
        product.categoryName = QStringLiteral("categoryName");
        product.prodImageThumbURL.clear();
        // Gives each of the otherwise equal placeholders an id of its own.
        product.orderUUID = QUuid::createUuid().toString(QUuid::WithoutBraces);
        products << product;
    }
    return products;
}

QList<ProductSearchListModel::Row> ProductSearchListModel::rowsOf(QList<BHGZizirProductModel> &products,
                                                                  int columns, bool loadingMore)
{
    // Groups in the order of their first product; products keep their order inside a group.
    QStringList inventories;
    QHash<QString, QStringList> categories;
    QHash<QString, QList<BHGZizirProductModel>> byGroup;
    // The separator keeps pairs apart that would otherwise join to the same text, such as "ab"
    // with "c" and "a" with "bc".
    const auto key = [](const QString &inventory, const QString &category) {
        return inventory + QChar(0x1f) + category;
    };
    for (const BHGZizirProductModel &product : products) {
        if (!inventories.contains(product.inventoryTypeName))
            inventories << product.inventoryTypeName;
        QStringList &names = categories[product.inventoryTypeName];
        if (!names.contains(product.categoryName))
            names << product.categoryName;
        byGroup[key(product.inventoryTypeName, product.categoryName)] << product;
    }

    QList<Row> rows;
    QList<BHGZizirProductModel> ordered;
    // At least one card a row: with a step of zero the loop over a group would not end.
    const int perRow = qMax(1, columns);
    for (const QString &inventory : inventories) {
        rows.append({Kind::InventoryHeading, inventory.toUpper()});
        for (const QString &category : categories[inventory]) {
            rows.append({Kind::CategoryHeading, category});
            const QList<BHGZizirProductModel> &group = byGroup[key(inventory, category)];
            // Five products in two columns start rows at 0, 2 and 4, holding 2, 2 and 1 cards.
            // `ordered` does not contain this group yet, so its size is the index of the group's
            // first product: with three products before it, the rows point at 3, 5 and 7.
            // Appending the group earlier would shift them.
            for (qsizetype start = 0; start < group.size(); start += perRow) {
                const int count = int(qMin<qsizetype>(perRow, group.size() - start));
                rows.append({Kind::Cards, {}, int(ordered.size() + start), count});
            }
            ordered += group;
        }
    }
    if (loadingMore)
        rows.append({Kind::LoadingMore, {}});
    // The row indexes count in this grouped order, so the caller's list has to take it over.
    products = std::move(ordered);
    return rows;
}

void ProductSearchListModel::setItems(const PagedRows<BHGZizirProductModel> &items, bool loadingMore)
{
    // Unchanged input must not cause a reset, which would invalidate the indexes views hold.
    if (items == m_items && loadingMore == m_loadingMore)
        return;
    m_items = items;
    m_loadingMore = loadingMore;
    rebuild();
}

void ProductSearchListModel::setColumns(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = columns;
    rebuild();
}

void ProductSearchListModel::rebuild()
{
    beginResetModel();
    m_products = m_items.toList();
    m_rows = rowsOf(m_products, m_columns, m_loadingMore);
    endResetModel();
}

// The pointer leads into `m_products` and does not outlive the next rebuild.
const BHGZizirProductModel *ProductSearchListModel::productAt(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    const Row &r = m_rows[row];
    // A group's last row may be short, so the column is checked against the row's own count and
    // not against `m_columns`.
    if (r.kind != Kind::Cards || column < 0 || column >= r.count)
        return nullptr;
    return &m_products[r.firstProduct + column];
}

ProductSearchListModel::Thumb ProductSearchListModel::thumb(const QString &url, QImage *image) const
{
    if (url.isEmpty())
        return Thumb::None;
    if (m_failed.contains(url))
        return Thumb::Failed;
    // Reached when no cache was given and also when the cache has since been destroyed; the
    // picture then stays in the Loading state.
    if (!m_cache)
        return Thumb::Loading;
    const NetworkImageCache::Lookup lookup = m_cache->fetch(url);
    switch (lookup.status) {
    case NetworkImageCache::Status::Ready:
        // `image` is written for Ready alone; with the other results the caller's image is
        // untouched.
        if (image)
            *image = lookup.image;
        return Thumb::Ready;
    case NetworkImageCache::Status::Failed:
        return Thumb::Failed;
    case NetworkImageCache::Status::Loading:
        break;
    }
    return Thumb::Loading;
}

int ProductSearchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProductSearchListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &r = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return r.text;
    case KindRole:
        return int(r.kind);
    case FirstProductRole:
        return r.firstProduct;
    case ProductCountRole:
        return r.count;
    default:
        return {};
    }
}

#include "moc_ProductSearchListModel.cpp"
