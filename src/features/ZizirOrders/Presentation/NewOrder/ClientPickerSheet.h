#pragma once

#include "features/ManageClients/State/ClientList.h"

#include <QCoroTask>
#include <QDialog>

class QLabel;
class QLineEdit;
class QListView;
class QStandardItemModel;

// Fills the order's customer from a saved client of the order's client type: a name search over the first
// page of the client list, a second sheet to choose among a client's addresses, and the ways to add a
// client or type the customer in by hand.
class ClientPickerSheet : public QDialog {
    Q_OBJECT
public:
    // Opens the sheet above `context` and returns once it, and what it led to, has closed.
    static QCoro::Task<> show(QWidget *context);

    ClientPickerSheet(QWidget *context, qint64 clientType);

private:
    enum class Next { Nothing, PickAddress, EnterManually };

    static QCoro::Task<> _showAddressPicker(QWidget *context, ClientModel client);
    void search(const QString &text);
    void refresh();
    void choose(const ClientModel &client);

    qint64 m_clientType;
    int m_maxListHeight = 0;
    Watch<ClientList> m_list;
    QList<ClientModel> m_shown;
    Next m_next = Next::Nothing;
    std::optional<ClientModel> m_chosen;

    QLineEdit *m_search;
    QListView *m_view;
    QStandardItemModel *m_rows;
    QLabel *m_loading;
    QLabel *m_empty;
};
