#pragma once

#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/State/BhgOrderProductsSearch.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

class CartIconAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class ProductSearchListModel;
class SkeletonDelegate;

// The product search page: a search text applied after a wait, the storage-area filter of a store order,
// and the results in grouped card grids; a card opens the product view. The text and the filter live in
// the order in progress, the results in bhgOrderProductsSearchProvider.
class ZizirOrderProductSearch : public QWidget {
    Q_OBJECT
public:
    explicit ZizirOrderProductSearch(const Pages::ZizirOrderProductSearch &page, QWidget *parent = nullptr);

    bool cartMessageVisible() const { return m_cartMessageVisible; }
    QListView *resultsView() const { return m_view; }
    ProductSearchListModel *resultsModel() const { return m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _showCartMessage();
    void showSession();
    void showResults();
    void applySearchText();
    void clearSearch();
    void filterChanged(QPushButton *tapped);
    void openProduct(const QModelIndex &index);
    // Moves the current card along its row by `step`, within the cards the row has; false when none moved.
    bool moveAlongRow(int step);
    // The current card in `row`: the current column, or the row's last card where the row is shorter; -1
    // for a row of no cards (a heading).
    int currentColumnIn(int row) const;
    void askNextPageNearEnd();
    void research();

    Pages::ZizirOrderProductSearch m_page;
    Watch<BhgOrderSession> m_session;
    Watch<BhgOrderProductsSearch> m_search;
    bool m_cartMessageVisible = false;
    bool m_errorShown = false; // the failure on show has had its error bar
    QTimer m_searchWait;
    // The card of the current row that a click chose or Left and Right moved to: the one Return opens.
    int m_currentColumn = 0;

    QWidget *m_banner;
    QLineEdit *m_field;
    QWidget *m_filter;
    QList<QPushButton *> m_segments;
    CartIconAction *m_cart;
    ProductSearchListModel *m_model;
    ProductSearchListModel *m_placeholders;
    SkeletonDelegate *m_skeleton;
    QListView *m_view;
    QLabel *m_noResults;
};
