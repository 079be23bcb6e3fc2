/*
 * Turns the cart's lines and an optional ship date into one flat list of rows for a list view.
 * setCart() rebuilds the whole list, while rowCount() and data() only read what it left, so a
 * changed cart or date reaches the view through another setCart().
 */
#include "CartListModel.h"

void CartListModel::setCart(const QList<BHGZizirProductModel> &lines,
                            const std::optional<QDateTime> &shipDate)
{
    const CartAvailability::CartEntries split = CartAvailability::splitCartWithReasons(lines, shipDate);
    QList<Row> rows;
    for (const CartAvailability::CartGroup &group : CartAvailability::groupByInventoryType(split.available)) {
        rows.append({Kind::GroupHeader, group.name.toUpper(), {}, false});
        for (const CartAvailability::CartEntry &entry : group.entries)
            rows.append({Kind::Card, {}, entry, false});
    }
    if (!split.unavailable.isEmpty()) {
        rows.append({Kind::Warning, QStringLiteral("Not Available for Selected Ship Date"), {}, true});
        for (const CartAvailability::CartEntry &entry : split.unavailable)
            rows.append({Kind::Card, {}, entry, true});
    }
    // The new rows are complete before the reset begins. The view drops its old indexes and then
    // finds the new list, never a half-built one.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int CartListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CartListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // Headers and warnings carry a default entry, so their text comes from the row itself.
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.kind == Kind::Card ? row.entry.display.name : row.text;
    case KindRole:
        return int(row.kind);
    case ReasonRole:
        return row.entry.reason;
    case UnavailableRole:
        return row.unavailable;
    default:
        return {};
    }
}

#include "moc_CartListModel.cpp"
