#pragma once

#include "core/theme/ThemeNotifier.h"
#include "features/ManageClients/State/ClientList.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include <optional>

class ClientListModel;
class QLineEdit;
class QListView;
class QPushButton;
class SkeletonDelegate;

// The client list page of the shell: a search applied on Enter or by its clear button, the type filter
// chips, the clients of clientListProvider page by page, and the ways to add, edit and delete a client.
// The page keeps only the search text and the chosen type; the list is the provider's.
class ClientsList : public QWidget {
    Q_OBJECT
public:
    explicit ClientsList(QWidget *parent = nullptr);

    QListView *listView() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A first page for the trimmed search text and the chosen type.
    void _reload();
    // A type filter chip; choosing it, also when it is chosen already, reloads.
    QPushButton *_filterChip(const QString &label, int value);
    void _confirmDelete(const ClientModel &client);
    QCoro::Task<> deleteClient(ClientModel client);
    void _openAddEdit(std::optional<ClientModel> existing);

    void showState();
    void showChips();
    // The chips stand on the app bar, so the unchosen ones take the bar's text colour.
    void styleChips(const AppTheme &theme);
    // Asks for the next page when the end row is in view: always on the user's scroll, otherwise not
    // again after a failed next page.
    void askWhenEndRowShown(bool byUser);
    // A click on a row: its menu button opens the row's menu, anywhere else edits the client.
    void rowClicked(const QModelIndex &index);
    void showRowMenu(const ClientModel &client, const QPoint &at);
    void placeAddButton();

    Watch<ClientList> m_list;
    QPoint m_releasedAt; // in the list's viewport
    int m_typeFilter = 0;

    QLineEdit *m_search;
    QWidget *m_strip;
    QList<QPushButton *> m_chips;
    ClientListModel *m_model;
    ClientListModel *m_placeholders;
    QListView *m_view;
    SkeletonDelegate *m_skeleton;
    QWidget *m_empty;
    QPushButton *m_add;
};
