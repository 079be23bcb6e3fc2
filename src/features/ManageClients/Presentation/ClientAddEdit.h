#pragma once

#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/ManageClients/State/ClientForm.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class ClientAddressCard;
class ClientContactCard;
class FormTextField;
class ProgressRing;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SegmentedSelector;

// The client form page of the shell: adds a client or edits `existing`. The client lives in
// clientFormProvider; the page shows it and forwards every edit there, so nothing typed lives only here.
class ClientAddEdit : public QWidget {
    Q_OBJECT
public:
    explicit ClientAddEdit(const Pages::ClientAddEdit &page, QWidget *parent = nullptr);

private:
    // Shows the form's client: names, one card per address and contact, the add buttons.
    void refresh();
    void focusNewCard(QWidget *card);
    void syncAddressCards(const QList<ClientAddressModel> &addresses);
    void syncContactCards(const QList<ClientContactModel> &contacts);
    ClientAddressCard *_buildAddressCard();
    ClientContactCard *_buildContactCard();
    void styleAddButton(QPushButton *button, QLabel *message, bool missing);
    void setSaving(bool saving);
    bool validateFields();
    QCoro::Task<> _save();
    void showList();

    std::optional<ClientModel> m_existing;
    Watch<ClientForm> m_form;
    bool m_saving = false;
    bool m_saveAttempted = false;

    SegmentedSelector *m_type;
    FormTextField *m_companyName;
    FormTextField *m_firstName;
    FormTextField *m_lastName;
    QWidget *m_personNames;
    QVBoxLayout *m_addressColumn;
    QVBoxLayout *m_contactColumn;
    QList<ClientAddressCard *> m_addressCards;
    QList<ClientContactCard *> m_contactCards;
    QPushButton *m_addAddress;
    QLabel *m_addressMissing;
    QPushButton *m_addContact;
    QLabel *m_contactMissing;
    QScrollArea *m_scroll;
    QPushButton *m_saveButton;
    ProgressRing *m_savingRing;
};
