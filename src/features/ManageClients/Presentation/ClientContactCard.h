#pragma once

#include "features/ManageClients/Model/ClientContactModel.h"

#include <QFrame>
#include <QList>

#include <functional>

class FormTextField;
class QCheckBox;
class QLabel;
class QToolButton;

// The card of one contact person of the client form; like ClientAddressCard, one contact for its whole
// life, its widgets named by its position ("contact_<position>_<label>").
class ClientContactCard : public QFrame {
    Q_OBJECT
public:
    using Edit = std::function<void(ClientContactCard *card, const ClientContactModel::Changes &changes)>;
    using Remove = std::function<void(ClientContactCard *card)>;

    ClientContactCard(Edit edit, Remove remove, QWidget *parent = nullptr);

    // Shows the contact held at `position`; the mobile check reads this contact.
    void bind(int position, const ClientContactModel &contact);
    bool validate();

private:
    struct Field {
        FormTextField *widget;
        QString label;
        QString ClientContactModel::*value;
    };

    Edit m_edit;
    ClientContactModel m_contact;
    QLabel *m_title;
    QLabel *m_defaultChip;
    QCheckBox *m_default;
    QToolButton *m_remove;
    QList<Field> m_fields;
};
