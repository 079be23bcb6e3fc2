#pragma once

#include "features/ZizirOrders/Model/BHGZizirProductModel.h"

#include <QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <optional>

class CartListModel;
class QLabel;
class QListView;

// The cart on the new-order page, split as it would be placed on the chosen ship date: the parts that can
// ship grouped by inventory type, then the parts that cannot with their reasons. It grows with its rows and
// leaves scrolling to the page. Removing a card, once confirmed, removes its whole cart line.
class ZizirOrderAddCartList : public QWidget {
    Q_OBJECT
public:
    explicit ZizirOrderAddCartList(QWidget *parent = nullptr);

    void setCart(const QList<BHGZizirProductModel> &lines, const std::optional<QDateTime> &shipDate);
    QListView *listView() const { return m_view; }
    CartListModel *model() const { return m_model; }

private:
    QCoro::Task<> _cartItem(BHGZizirProductModel line);
    void fitHeight();

    CartListModel *m_model;
    QListView *m_view;
    QLabel *m_empty;
};
