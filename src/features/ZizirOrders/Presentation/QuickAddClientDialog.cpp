/*
 * Shows a modal form for a new client, saves what was entered and reloads the client list if one
 * is live. The constructor builds the widgets, and chooseType() decides which name fields are
 * shown, starting from the type filter. Save runs saveAndSelect(), which calls validate(), then
 * client() to build the model, then awaits the facade. The chosen type drives both the check and
 * the model, so all three must agree on it. show() owns the dialog's lifetime and hands back no
 * client, so the user still picks the new one from the list.
 */
#include "QuickAddClientDialog.h"

#include "core/CCNotifiers.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ManageClients/Data/ManageClientsFacade.h"
#include "features/ManageClients/Model/ClientFormRules.h"
#include "features/ManageClients/State/ClientList.h"
#include "lib/ui/FocusKeeper.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"
#include "widgets/FormTextField.h"
#include "widgets/SectionHeader.h"
#include "widgets/SegmentedSelector.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These numbers are stored as the client's type id, serve as the selector's values and are
// compared with the caller's filter, so all three uses change together.
constexpr qint64 companyType = 1;
constexpr qint64 personalType = 2;

// Builds a mandatory field. The message is captured by value because the rule runs long after this
// call has returned.
FormTextField *field(const char *objectName, const char *icon, const QString &label, const QString &required)
{
    auto *text = new FormTextField(
        QString::fromLatin1(objectName), QString::fromLatin1(icon), label,
        [required](const QString &value) { return ClientFormRules::required(value, required); });
    text->setCheckWhileTyping(false);
    return text;
}

// Adding the two widgets to the row's layout makes them children of the row, so hiding the row
// hides both. The row itself gets a parent once the caller puts it into a layout.
QWidget *pair(QWidget *left, QWidget *right)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(left);
    layout->addWidget(right);
    return row;
}

} // namespace

QCoro::Task<> QuickAddClientDialog::show(QWidget *context, qint64 clientTypeFilter)
{
    // The parent window can delete the dialog during the wait below, so only a guarded pointer may
    // be tested afterwards.
    QPointer<QuickAddClientDialog> dialog = new QuickAddClientDialog(context, clientTypeFilter);
    // open() returns at once, unlike exec(), so no nested event loop runs; the coroutine suspends
    // on finished, which is emitted for accept and reject alike.
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    // The awaiting task owns the dialog: deleted right after it emits, it would drop the queued resume.
    if (dialog)
        dialog->deleteLater();
}

// Filter 1 starts as company; any other filter, 0 included, starts as personal.
QuickAddClientDialog::QuickAddClientDialog(QWidget *context, qint64 clientTypeFilter)
    : QDialog(context ? context->window() : nullptr), m_context(context),
      m_clientTypeFilter(clientTypeFilter),
      m_clientType(clientTypeFilter == companyType ? companyType : personalType)
{
    setObjectName(QStringLiteral("quickAddClientDialog"));
    // Closing this dialog must not count as closing the last window, which could end the
    // application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setWindowTitle(QStringLiteral("Add New Client"));

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 12, 8, 12);
    auto *icon = new QLabel;
    BrandLook::setGlyph(icon, QStringLiteral("person_add"), 24, BrandLook::ink(&AppColorScheme::primary));
    headerRow->addWidget(icon);
    headerRow->addWidget(BrandLook::label(QStringLiteral("Add New Client"),
                                          BrandLook::textFont(18, QFont::Bold), &AppColorScheme::onSurface),
                         1);
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("quickAddCloseButton"));
    FocusKeeper::markLeaving(close);
    close->setToolTip(QStringLiteral("Close"));
    close->setAutoRaise(true);
    BrandLook::setIcon(close, QStringLiteral("close"), BrandLook::ink(&AppColorScheme::onSurface));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    headerRow->addWidget(close);

    m_type = new SegmentedSelector({{QStringLiteral("quickTypePersonal"), QStringLiteral("person"),
                                     QStringLiteral("Personal"), int(personalType)},
                                    {QStringLiteral("quickTypeCompany"), QStringLiteral("business"),
                                     QStringLiteral("Company"), int(companyType)}});
    m_type->setValue(m_clientType);
    // Only filter 0 leaves the type open. With filter 1 or 2 the selector is locked, so the new
    // client fits the list it was added from.
    m_type->setEnabled(clientTypeFilter == 0);
    // Connected after setValue(), so the first value cannot reach chooseType() while the name
    // fields it uses do not exist yet.
    connect(m_type, &SegmentedSelector::chosen, this, [this](int type) { chooseType(type); });

    const QString required = QStringLiteral("Required");
    m_companyName = field("quickCompanyName", "business", QStringLiteral("Company Name"),
                          QStringLiteral("Company name is required"));
    m_firstName = field("quickFirstName", "person", QStringLiteral("First Name"), required);
    m_lastName = field("quickLastName", "person", QStringLiteral("Last Name"), required);
    // Kept as one widget so that chooseType() can show or hide both names together.
    m_personNames = pair(m_firstName, m_lastName);
    m_address1 = field("quickAddress1", "location_on", QStringLiteral("Address Line 1"),
                       QStringLiteral("Address is required"));
    m_address2 = new FormTextField(QStringLiteral("quickAddress2"), QStringLiteral("location_on"),
                                   QStringLiteral("Address Line 2 (optional)"));
    m_city = field("quickCity", "location_city", QStringLiteral("City"), required);
    m_state = field("quickState", "map", QStringLiteral("Province / State"), required);
    m_country = field("quickCountry", "flag", QStringLiteral("Country"), required);
    m_zipCode = field("quickZip", "markunread_mailbox", QStringLiteral("Postal / ZIP"), required);
    m_contactFirstName = field("quickContactFirstName", "person", QStringLiteral("First Name"), required);
    m_contactLastName = field("quickContactLastName", "person", QStringLiteral("Last Name"), required);
    // The rule also receives the email text, so the verdict on the mobile number can depend on it.
    // It reads m_emailAddress only when it runs, which must not happen before that field is
    // created below.
    m_mobileNumber =
        new FormTextField(QStringLiteral("quickMobile"), QStringLiteral("phone"),
                          QStringLiteral("Mobile Number"), [this](const QString &mobile) {
                              return ClientFormRules::mobileOrEmail(mobile, m_emailAddress->text());
                          });
    m_mobileNumber->setCheckWhileTyping(false);
    m_emailAddress = new FormTextField(QStringLiteral("quickEmail"), QStringLiteral("email"),
                                       QStringLiteral("Email Address"), &ClientFormRules::email);
    m_emailAddress->setCheckWhileTyping(false);

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(10);
    column->addWidget(new SectionHeader(QStringLiteral("Client Type"), QStringLiteral("badge")));
    column->addWidget(m_type);
    column->addWidget(new SectionHeader(QStringLiteral("Client Name"), QStringLiteral("info")));
    column->addWidget(m_companyName);
    column->addWidget(m_personNames);
    column->addWidget(new SectionHeader(QStringLiteral("Address"), QStringLiteral("location_on")));
    column->addWidget(m_address1);
    column->addWidget(m_address2);
    column->addWidget(pair(m_city, m_state));
    column->addWidget(pair(m_country, m_zipCode));
    column->addWidget(new SectionHeader(QStringLiteral("Contact Person"), QStringLiteral("contact_phone")));
    column->addWidget(pair(m_contactFirstName, m_contactLastName));
    column->addWidget(m_mobileNumber);
    column->addWidget(m_emailAddress);
    auto *scroll = m_scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);

    auto *cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("quickAddCancelButton"));
    cancel->setProperty("role", "outlined");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // "&&" shows one ampersand; a single one would mark a keyboard mnemonic.
    m_saveButton = new QPushButton(QStringLiteral("Save && Select"));
    m_saveButton->setObjectName(QStringLiteral("quickAddSaveButton"));
    m_saveButton->setProperty("role", "filled");
    m_savingRing = new ProgressRing(16, 2, currentThemeColors().onPrimary, m_saveButton);
    auto *ringRow = new QHBoxLayout(m_saveButton);
    ringRow->addWidget(m_savingRing, 0, Qt::AlignCenter);
    // Sets the first icon and hides the ring; it touches both the button and the ring, so both
    // must exist by now.
    setSaving(false);
    connect(m_saveButton, &QPushButton::clicked, this, [this] { Zone::spawn(saveAndSelect()); });
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 8, 16, 16);
    buttons->setSpacing(12);
    buttons->addWidget(cancel, 1);
    buttons->addWidget(m_saveButton, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    // Runs after the fields have been placed in the form, since setVisible(true) on a widget
    // without a parent would open it as a separate window.
    chooseType(m_clientType);
    if (QWidget *window = parentWidget()) {
        // Leaves a margin inside the parent window. A window 500 wide gives 500 - 48 = 452, so the
        // dialog is 452 wide; one 1000 wide gives 952, and the limit of 560 applies.
        const QSize room = window->size() - QSize(48, 80);
        resize(qMin(560, room.width()), qMin(sizeHint().height() + 200, room.height()));
    }
    setMaximumWidth(560);
}

// Every call empties all three name fields, so text typed for one type neither stays hidden in the
// form nor returns on switching back.
void QuickAddClientDialog::chooseType(qint64 type)
{
    m_clientType = type;
    m_type->setValue(type);
    m_companyName->setText(QString());
    m_firstName->setText(QString());
    m_lastName->setText(QString());
    m_companyName->setVisible(type == companyType);
    m_personNames->setVisible(type != companyType);
}

bool QuickAddClientDialog::validate()
{
    QList<FormTextField *> fields{m_address1,        m_city,         m_state,
                                  m_country,         m_zipCode,      m_contactFirstName,
                                  m_contactLastName, m_mobileNumber, m_emailAddress};
    if (m_clientType == companyType)
        fields << m_companyName;
    else
        fields << m_firstName << m_lastName;
    bool valid = true;
    // validate() stands left of && so that it runs for each field even after a failure. If city
    // fails, state is still checked and can show its own error; the other order would stop at
    // city.
    for (FormTextField *f : fields)
        valid = f->validate() && valid;
    return valid;
}

// Builds the model from trimmed text, with exactly one address and one contact. Names of the other
// type are sent empty: for type 1, "Acme " becomes company name "Acme" with blank first and last
// names.
ClientModel QuickAddClientDialog::client() const
{
    const bool company = m_clientType == companyType;
    const auto address =
        ClientAddressModel::empty(1, true).copyWith({.address1 = m_address1->text().trimmed(),
                                                     .address2 = m_address2->text().trimmed(),
                                                     .city = m_city->text().trimmed(),
                                                     .state = m_state->text().trimmed(),
                                                     .country = m_country->text().trimmed(),
                                                     .zipCode = m_zipCode->text().trimmed()});
    const auto contact =
        ClientContactModel::empty(true).copyWith({.firstName = m_contactFirstName->text().trimmed(),
                                                  .lastName = m_contactLastName->text().trimmed(),
                                                  .mobileNumber = m_mobileNumber->text().trimmed(),
                                                  .emailAddress = m_emailAddress->text().trimmed()});
    return ClientModel::empty().copyWith(
        {.clientTypeId = m_clientType,
         .companyName = company ? m_companyName->text().trimmed() : QString(),
         .firstName = company ? QString() : m_firstName->text().trimmed(),
         .lastName = company ? QString() : m_lastName->text().trimmed(),
         .addresses = QList{address},
         .contacts = QList{contact}});
}

// Keeps the flag and the button's look in step. While saving, text and icon are removed so that
// the ring stands alone in the middle of the button.
void QuickAddClientDialog::setSaving(bool saving)
{
    m_saving = saving;
    m_saveButton->setEnabled(!saving);
    m_saveButton->setText(saving ? QString() : QStringLiteral("Save && Select"));
    m_saveButton->setIcon(
        saving ? QIcon() : MaterialIcon::icon(QStringLiteral("check"), currentThemeColors().onPrimary));
    m_savingRing->setVisible(saving);
}

QCoro::Task<> QuickAddClientDialog::saveAndSelect()
{
    // A second start while a save is pending ends here, so one form is not sent twice.
    if (m_saving)
        co_return;
    if (!validate()) {
        FormSave::revealFirstFailed(m_scroll);
        co_return;
    }
    setSaving(true);
    const ManageClientsFacade facade;
    // The model is complete before the wait, so edits made while the save is running do not reach
    // it.
    ClientModel entered = client();
    QPointer<QuickAddClientDialog> self(this);
    const ApiResult result = co_await facade.saveClient(std::move(entered));
    // The dialog may have been deleted or closed during the wait. self is tested first because
    // isVisible() would otherwise run on a deleted object. After a close the result is dropped,
    // with no message and no reload.
    if (!self || !isVisible())
        co_return;
    // Any status but 1 is a failure: the button is released and the dialog stays open with its
    // entries, ready for another try.
    if (result.BHGResposneBase.Status != 1) {
        setSaving(false);
        if (m_context)
            CCNotifiers(m_context).showErrorMessage(result.BHGResposneBase.Message);
        co_return;
    }
    // Copied before accept(), which lets the task in show() go on to delete the dialog; the code
    // after it uses only these locals.
    const QPointer<QWidget> context = m_context;
    const qint64 filter = m_clientTypeFilter;
    accept();
    // The picker's list shows the new client among those of its filter.
    ProviderContainer &run = ProviderContainer::current();
    // Reloads only a list that already exists. The reload is spawned, not awaited, so the success
    // message does not wait for it.
    if (run.exists(clientListProvider))
        Zone::spawn(run.read(clientListProvider).loadInitial(filter, QString()));
    if (context)
        CCNotifiers(context).showSuccessMessage(QStringLiteral("Client added! Select them from the list."));
}

#include "moc_QuickAddClientDialog.cpp"
