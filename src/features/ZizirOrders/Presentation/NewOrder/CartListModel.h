#pragma once

#include "features/ZizirOrders/Model/CartAvailability.h"

#include <QAbstractListModel>

// The rows of the cart list: a header per inventory group with its available cards, then the warning strip
// and the cards that cannot ship on the chosen date.
class CartListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Kind { GroupHeader, Card, Warning };
    enum Role { KindRole = Qt::UserRole + 1, ReasonRole, UnavailableRole };

    struct Row {
        Kind kind;
        QString text; // the group's name in upper case
        CartAvailability::CartEntry entry;
        bool unavailable = false;
    };

    using QAbstractListModel::QAbstractListModel;

    void setCart(const QList<BHGZizirProductModel> &lines, const std::optional<QDateTime> &shipDate);
    const Row &rowAt(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Row> m_rows;
};
