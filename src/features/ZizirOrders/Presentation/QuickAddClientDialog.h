#pragma once

#include "features/ManageClients/Model/ClientModel.h"

#include <QCoroTask>
#include <QDialog>
#include <QPointer>

class FormTextField;
class ProgressRing;
class QPushButton;
class QScrollArea;
class QWidget;
class SegmentedSelector;

// The client picker's "Add New Client": a one-page form for a client with one address and one contact
// person, saved at once. It does not pick the client: after a save the picker's list is reloaded and the
// user picks the new client from it.
class QuickAddClientDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the dialog above `context` and returns once it is closed. `clientTypeFilter` is the picker's
    // (0: all types, the type may be switched; otherwise the type is fixed to it).
    static QCoro::Task<> show(QWidget *context, qint64 clientTypeFilter);

    QuickAddClientDialog(QWidget *context, qint64 clientTypeFilter);

private:
    void chooseType(qint64 type);
    bool validate();
    // The client as entered, every text trimmed, with its one default address and contact.
    ClientModel client() const;
    void setSaving(bool saving);
    QCoro::Task<> saveAndSelect();

    QPointer<QWidget> m_context;
    qint64 m_clientTypeFilter;
    qint64 m_clientType;
    bool m_saving = false;

    SegmentedSelector *m_type;
    FormTextField *m_companyName;
    FormTextField *m_firstName;
    FormTextField *m_lastName;
    QWidget *m_personNames;
    FormTextField *m_address1;
    FormTextField *m_address2;
    FormTextField *m_city;
    FormTextField *m_state;
    FormTextField *m_country;
    FormTextField *m_zipCode;
    FormTextField *m_contactFirstName;
    FormTextField *m_contactLastName;
    FormTextField *m_mobileNumber;
    FormTextField *m_emailAddress;
    QScrollArea *m_scroll;
    QPushButton *m_saveButton;
    ProgressRing *m_savingRing;
};
