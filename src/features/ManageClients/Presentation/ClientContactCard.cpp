/*
 * Builds the card of one contact person and reports each user change through the Edit callback as
 * a Changes object with one member set. Unlike the address card it keeps a copy of the bound
 * contact, because the mobile check needs two fields at once. An edit therefore has to come back
 * through bind() before that check sees it. The checks are attached by index after the fields are
 * built, which ties them to the order of the table.
 */
#include "ClientContactCard.h"

#include "core/theme/ThemeNotifier.h"
#include "features/ManageClients/Model/ClientFormRules.h"
#include "widgets/BrandLook.h"
#include "widgets/FormTextField.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using Changes = ClientContactModel::Changes;

// Carries no required flag, as the checks differ from field to field and are set after the loop in
// the constructor. `value` and `change` must name the same property: one is read in bind(), the
// other written on an edit.
struct FieldKind {
    const char *icon;
    const char *label;
    QString ClientContactModel::*value;
    std::optional<QString> Changes::*change;
    int row, column, span;
};

// The order is fixed: the constructor reaches these fields as m_fields[0] to m_fields[3]. A row
// inserted in the middle would shift the checks and input hints onto the wrong fields.
const FieldKind fieldKinds[] = {
    {"person", "First Name", &ClientContactModel::firstName, &Changes::firstName, 1, 0, 1},
    {"person", "Last Name", &ClientContactModel::lastName, &Changes::lastName, 1, 1, 1},
    {"phone", "Mobile Number", &ClientContactModel::mobileNumber, &Changes::mobileNumber, 2, 0, 2},
    {"email", "Email Address", &ClientContactModel::emailAddress, &Changes::emailAddress, 3, 0, 2},
};

} // namespace

ClientContactCard::ClientContactCard(Edit edit, Remove remove, QWidget *parent)
    : QFrame(parent), m_edit(std::move(edit)), m_title(new QLabel(this)),
      m_defaultChip(new QLabel(QStringLiteral("Default"), this)), m_default(new QCheckBox(this)),
      m_remove(new QToolButton(this))
{
    setProperty("role", "card");
    setFrameShape(QFrame::StyledPanel);
    m_title->setFont(BrandLook::textFont(14, QFont::DemiBold));
    m_defaultChip->setFont(BrandLook::textFont(11, QFont::DemiBold));
    followTheme(m_defaultChip, [chip = m_defaultChip](const AppTheme &theme) {
        chip->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 2px 8px;")
                                .arg(AppThemeBuilder::css(theme.colors.primaryContainer),
                                     AppThemeBuilder::css(theme.colors.onPrimaryContainer)));
    });
    m_default->setToolTip(QStringLiteral("Default contact"));
    // clicked is emitted for the user's click but not for setChecked(), so bind() can set the
    // switch without causing another edit.
    connect(m_default, &QCheckBox::clicked, this, [this](bool on) { m_edit(this, {.isDefault = on}); });
    BrandLook::setIcon(m_remove, QStringLiteral("delete"), BrandLook::ink(&AppColorScheme::error));
    m_remove->setToolTip(QStringLiteral("Remove contact"));
    m_remove->setAutoRaise(true);
    connect(m_remove, &QToolButton::clicked, this, [this, remove = std::move(remove)] { remove(this); });

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(8);
    auto *header = new QHBoxLayout;
    header->addWidget(m_title);
    header->addWidget(m_defaultChip);
    header->addStretch();
    header->addWidget(m_default);
    header->addWidget(m_remove);
    grid->addLayout(header, 0, 0, 1, 2);
    for (const FieldKind &kind : fieldKinds) {
        const QString label = QString::fromUtf8(kind.label);
        auto *field = new FormTextField({}, QString::fromLatin1(kind.icon), label, {}, this);
        connect(field, &FormTextField::edited, this, [this, change = kind.change](const QString &text) {
            Changes changes;
            changes.*change = text;
            m_edit(this, changes);
        });
        grid->addWidget(field, kind.row, kind.column, 1, kind.span);
        m_fields.append({field, label, kind.value});
    }
    // First and last name are both required, each with a check built from its own label.
    m_fields[0].widget->setCheck(FormTextField::requiredCheck(m_fields[0].label));
    m_fields[1].widget->setCheck(FormTextField::requiredCheck(m_fields[1].label));
    // Ignores the text it is given and reads m_contact, since either of two fields can satisfy the
    // rule. The result is only as fresh as the last bind().
    m_fields[2].widget->setCheck([this](const QString &) {
        return ClientFormRules::mobileOrEmail(m_contact.mobileNumber, m_contact.emailAddress);
    });
    // Only a hint to on-screen keyboards; it does not filter what is typed, so the checks still
    // have to judge the text.
    m_fields[2].widget->lineEdit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_fields[3].widget->setCheck(&ClientFormRules::email);
    m_fields[3].widget->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
}

// Stores the contact before the fields are filled, so the mobile check works on the new values.
// The title counts from one while the names count from zero: position 0 reads "Contact 1" and its
// switch is "contact_0_default".
void ClientContactCard::bind(int position, const ClientContactModel &contact)
{
    m_contact = contact;
    const QString prefix = QStringLiteral("contact_%1_").arg(position);
    m_title->setText(QStringLiteral("Contact %1").arg(position + 1));
    m_defaultChip->setVisible(contact.isDefault);
    m_default->setObjectName(prefix + QStringLiteral("default"));
    m_default->setChecked(contact.isDefault);
    m_remove->setObjectName(prefix + QStringLiteral("remove"));
    for (const Field &field : m_fields) {
        field.widget->setObjectNames(prefix + field.label);
        field.widget->setText(contact.*field.value);
    }
    // The mobile check reads the e-mail too.
    m_fields[2].widget->revalidate();
}

bool ClientContactCard::validate()
{
    bool valid = true;
    // The call comes before && so that a failed field does not keep the later ones from being
    // checked.
    for (const Field &field : m_fields)
        valid = field.widget->validate() && valid;
    return valid;
}

#include "moc_ClientContactCard.cpp"
