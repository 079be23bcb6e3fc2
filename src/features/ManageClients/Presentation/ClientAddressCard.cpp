/*
 * Builds the card of one address from a table of fields and reports each user change through the
 * Edit callback. Data goes two ways: bind() writes an address into the widgets, and an edit leaves
 * as a Changes object with a single member set. The card keeps no copy of the address, so what it
 * shows is what bind() last wrote plus what the user typed since. The constructor fills m_fields
 * from the table, and bind() and validate() walk that list.
 */
#include "ClientAddressCard.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ManageClients/Model/ClientEnums.h"
#include "lib/ui/MaterialIcon.h"
#include "widgets/BrandLook.h"
#include "widgets/FormTextField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QToolButton>

namespace {

using AddressChanges = ClientAddressModel::Changes;

// Ties one text field to the model by two member pointers: `value` is read from the address in
// bind(), `change` is the optional set in Changes on an edit. Both must name the same property, or
// typing in one field would alter another.
struct AddressField {
    const char *icon;
    const char *label;
    bool required;
    QString ClientAddressModel::*value;
    std::optional<QString> AddressChanges::*change;
    int row, column, span;
};

// Rows start at 2 because row 0 holds the label drop-down with the remove button and row 1 the
// default switch. The grid has two columns: a span of 2 fills the row, while City (4, 0) and
// Province / State (4, 1) share one.
const AddressField addressFields[] = {
    {"location_on", "Address Line 1", true, &ClientAddressModel::address1, &AddressChanges::address1, 2, 0,
     2},
    {"location_on", "Address Line 2 (optional)", false, &ClientAddressModel::address2,
     &AddressChanges::address2, 3, 0, 2},
    {"location_city", "City", true, &ClientAddressModel::city, &AddressChanges::city, 4, 0, 1},
    {"map", "Province / State", true, &ClientAddressModel::state, &AddressChanges::state, 4, 1, 1},
    {"flag", "Country", true, &ClientAddressModel::country, &AddressChanges::country, 5, 0, 1},
    {"markunread_mailbox", "Postal / ZIP Code", true, &ClientAddressModel::zipCode, &AddressChanges::zipCode,
     5, 1, 1},
};

} // namespace

ClientAddressCard::ClientAddressCard(Edit edit, Remove remove, QWidget *parent)
    : QFrame(parent), m_edit(std::move(edit)), m_label(new QComboBox(this)),
      m_default(new QCheckBox(QStringLiteral("Default address"), this)), m_remove(new QToolButton(this))
{
    setProperty("role", "card");
    setFrameShape(QFrame::StyledPanel);
    // The id travels as item data for the edit below, while bind() selects by the type's index(),
    // so the rows must stand in the order that index() counts.
    for (const AddressLabelType &label : AddressLabelType::values())
        m_label->addItem(label.label(), label.id());
    followTheme(m_label, [labels = m_label](const AppTheme &theme) {
        const QIcon icon = MaterialIcon::icon(QStringLiteral("label"), theme.colors.onSurfaceVariant);
        for (int row = 0; row < labels->count(); ++row)
            labels->setItemIcon(row, icon);
    });
    m_label->setToolTip(QStringLiteral("Address Label"));
    // activated comes only from a choice by the user, not from setCurrentIndex(), so bind() does
    // not echo back as an edit. The same holds for clicked and setChecked() on the switch.
    connect(m_label, &QComboBox::activated, this,
            [this](int row) { m_edit(this, {.addressLabelTypeId = m_label->itemData(row).toLongLong()}); });
    BrandLook::setIcon(m_remove, QStringLiteral("delete"), BrandLook::ink(&AppColorScheme::error));
    m_remove->setToolTip(QStringLiteral("Remove address"));
    m_remove->setAutoRaise(true);
    connect(m_remove, &QToolButton::clicked, this, [this, remove = std::move(remove)] { remove(this); });
    m_default->setFont(BrandLook::textFont(13));
    connect(m_default, &QCheckBox::clicked, this, [this](bool on) { m_edit(this, {.isDefault = on}); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(8);
    auto *labelRow = new QHBoxLayout;
    labelRow->addWidget(m_label, 1);
    labelRow->addWidget(m_remove);
    grid->addLayout(labelRow, 0, 0, 1, 2);
    grid->addWidget(m_default, 1, 0, 1, 2, Qt::AlignLeft);
    for (const AddressField &kind : addressFields) {
        const QString label = QString::fromUtf8(kind.label);
        auto *field = new FormTextField(
            {}, QString::fromLatin1(kind.icon), label,
            kind.required ? FormTextField::requiredCheck(label) : FormTextField::Check(), this);
        // Captures the member pointer by value, so each field sets its own optional: typing in
        // City fills changes.city and leaves the others empty.
        connect(field, &FormTextField::edited, this, [this, change = kind.change](const QString &text) {
            AddressChanges changes;
            changes.*change = text;
            m_edit(this, changes);
        });
        grid->addWidget(field, kind.row, kind.column, 1, kind.span);
        m_fields.append({field, label, kind.value});
    }
}

// Names are set again on each call, as the position can change during the card's life. Position 0
// gives "addr_0_label" for the drop-down and "addr_0_City" as the base for the City field.
void ClientAddressCard::bind(int position, const ClientAddressModel &address)
{
    const QString prefix = QStringLiteral("addr_%1_").arg(position);
    m_label->setObjectName(prefix + QStringLiteral("label"));
    m_default->setObjectName(prefix + QStringLiteral("default"));
    m_remove->setObjectName(prefix + QStringLiteral("remove"));
    m_label->setCurrentIndex(AddressLabelType::fromId(address.addressLabelTypeId).index());
    m_default->setChecked(address.isDefault);
    for (const Field &field : m_fields) {
        field.widget->setObjectNames(prefix + field.label);
        field.widget->setText(address.*field.value);
    }
}

bool ClientAddressCard::validate()
{
    bool valid = true;
    // validate() stands left of &&, so each field is checked even after one has failed; the other
    // way round, the first failure would skip the rest.
    for (const Field &field : m_fields)
        valid = field.widget->validate() && valid;
    return valid;
}

#include "moc_ClientAddressCard.cpp"
