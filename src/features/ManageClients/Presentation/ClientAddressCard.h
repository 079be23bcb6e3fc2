#pragma once

#include "features/ManageClients/Model/ClientAddressModel.h"

#include <QFrame>
#include <QList>

#include <functional>

class FormTextField;
class QCheckBox;
class QComboBox;
class QToolButton;

// The card of one address of the client form. A card is one address for its whole life: removing another
// card never hands it that card's texts. Its position names its widgets ("addr_<position>_<label>").
class ClientAddressCard : public QFrame {
    Q_OBJECT
public:
    // Each change of one field, the drop-down or the switch; the remove button.
    using Edit = std::function<void(ClientAddressCard *card, const ClientAddressModel::Changes &changes)>;
    using Remove = std::function<void(ClientAddressCard *card)>;

    ClientAddressCard(Edit edit, Remove remove, QWidget *parent = nullptr);

    // Shows the address held at `position`.
    void bind(int position, const ClientAddressModel &address);
    // Checks every field; true when all pass.
    bool validate();

private:
    struct Field {
        FormTextField *widget;
        QString label;
        QString ClientAddressModel::*value;
    };

    Edit m_edit;
    QComboBox *m_label;
    QCheckBox *m_default;
    QToolButton *m_remove;
    QList<Field> m_fields;
};
