/*
 * Shows the client form and keeps it in step with the shared ClientForm state. User input goes to
 * m_form, whose changes bring refresh() back to redraw the fields, cards and buttons from that
 * state; the widgets are not a second source of truth. The cards match the state's lists by
 * position, so both must shrink and grow together. Saving checks the lists first, then the fields,
 * and returns to the client list only on success.
 */
#include "ClientAddEdit.h"

#include "ClientAddressCard.h"
#include "ClientContactCard.h"
#include "core/CCNotifiers.h"
#include "core/navigation/Shell.h"
#include "core/theme/ThemeNotifier.h"
#include "features/ManageClients/Model/ClientFormRules.h"
#include "lib/ui/FocusMoves.h"
#include "lib/ui/MaterialIcon.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/ProgressRing.h"
#include "lib/zone/Zone.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/FormSave.h"
#include "widgets/FormTextField.h"
#include "widgets/SectionHeader.h"
#include "widgets/SegmentedSelector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton *addButton(const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setFixedHeight(44);
    button->setProperty("role", "outlined");
    return button;
}

QLabel *missingText(const QString &objectName, const QString &text)
{
    auto *label = BrandLook::label(text, BrandLook::textFont(12), &AppColorScheme::error);
    label->setObjectName(objectName);
    // Hidden until styleAddButton finds the list empty after a save attempt.
    label->hide();
    return label;
}

} // namespace

// Builds the widgets first and attaches the form state last, because refresh() touches the
// selector, names, card columns and buttons made here. The click and edit handlers use m_form,
// which is set by the time the user can reach them.
ClientAddEdit::ClientAddEdit(const Pages::ClientAddEdit &page, QWidget *parent)
    : QWidget(parent), m_existing(page.existing)
{
    setObjectName(QStringLiteral("clientAddEdit"));

    auto *back = AppBarSubPage::backButton(QStringLiteral("clientFormBackButton"), [this] { showList(); });

    // The last value of each segment is a ClientType id, 2 for personal and 1 for company, and
    // goes to the form as it is. It must match the table in ClientType.
    m_type = new SegmentedSelector(
        {{QStringLiteral("clientTypePersonal"), QStringLiteral("person"), QStringLiteral("Personal"), 2},
         {QStringLiteral("clientTypeCompany"), QStringLiteral("business"), QStringLiteral("Company"), 1}});
    connect(m_type, &SegmentedSelector::chosen, this, [this](int type) { m_form->updateClientType(type); });

    const QString company = QStringLiteral("Company Name");
    const QString first = QStringLiteral("First Name");
    const QString last = QStringLiteral("Last Name");
    m_companyName = new FormTextField(company, QStringLiteral("business"), company,
                                      FormTextField::requiredCheck(company));
    m_firstName =
        new FormTextField(first, QStringLiteral("person"), first, FormTextField::requiredCheck(first));
    m_lastName = new FormTextField(last, QStringLiteral("person"), last, FormTextField::requiredCheck(last));
    // The names go by position in updateName: company, first, last. Each handler passes nullopt
    // for the names before its own, so one field's edit doesn't carry text for the others.
    connect(m_companyName, &FormTextField::edited, this,
            [this](const QString &text) { m_form->updateName(text); });
    connect(m_firstName, &FormTextField::edited, this,
            [this](const QString &text) { m_form->updateName(std::nullopt, text); });
    connect(m_lastName, &FormTextField::edited, this,
            [this](const QString &text) { m_form->updateName(std::nullopt, std::nullopt, text); });
    m_personNames = new QWidget;
    auto *names = new QHBoxLayout(m_personNames);
    names->setContentsMargins(0, 0, 0, 0);
    names->setSpacing(12);
    names->addWidget(m_firstName);
    names->addWidget(m_lastName);

    m_addAddress = addButton(QStringLiteral("addAddressButton"), QStringLiteral("Add Address"));
    m_addressMissing =
        missingText(QStringLiteral("addressMissingText"), QStringLiteral("At least one address is required"));
    connect(m_addAddress, &QPushButton::clicked, this, [this] {
        // A new address takes the first label the form still offers. With none left there is
        // nothing to give it, so the click adds no address.
        const QList<AddressLabelType> free = m_form->availableAddressLabels();
        if (free.isEmpty())
            return;
        m_form->addAddress(ClientAddressModel::empty(free.first().id()));
        // The new entry is the last in the state, so with two addresses its card is at index 1.
        // value() gives null instead of asserting when no card stands there.
        focusNewCard(m_addressCards.value(m_form->state().addresses.size() - 1));
    });
    m_addContact = addButton(QStringLiteral("addContactButton"), QStringLiteral("Add Contact"));
    m_contactMissing = missingText(QStringLiteral("contactMissingText"),
                                   QStringLiteral("At least one contact person is required"));
    connect(m_addContact, &QPushButton::clicked, this, [this] {
        m_form->addContact(ClientContactModel::empty());
        focusNewCard(m_contactCards.value(m_form->state().contacts.size() - 1));
    });

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(new SectionHeader(QStringLiteral("Client Type"), QStringLiteral("badge")));
    column->addWidget(m_type);
    column->addWidget(new SectionHeader(QStringLiteral("Client Information"), QStringLiteral("info")));
    column->addWidget(m_companyName);
    column->addWidget(m_personNames);
    column->addWidget(
        new SectionHeader(QStringLiteral("Addresses (up to 3)"), QStringLiteral("location_on")));
    m_addressColumn = new QVBoxLayout;
    m_addressColumn->setSpacing(12);
    column->addLayout(m_addressColumn);
    column->addWidget(m_addAddress);
    column->addWidget(m_addressMissing);
    column->addWidget(
        new SectionHeader(QStringLiteral("Contact Persons (up to 2)"), QStringLiteral("contact_phone")));
    m_contactColumn = new QVBoxLayout;
    m_contactColumn->setSpacing(12);
    column->addLayout(m_contactColumn);
    column->addWidget(m_addContact);
    column->addWidget(m_contactMissing);
    column->addSpacing(80);
    column->addStretch();

    // Kept as a member because the tab order and the jump to the first failed field both need it
    // later.
    auto *scroll = m_scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("clientFormScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);

    m_saveButton =
        new QPushButton(m_existing ? QStringLiteral("Save Changes") : QStringLiteral("Save Client"));
    BrandLook::setIcon(m_saveButton, QStringLiteral("check"), BrandLook::ink(&AppColorScheme::onPrimary));
    m_saveButton->setObjectName(QStringLiteral("saveClientButton"));
    m_saveButton->setProperty("role", "filled");
    m_saveButton->setFixedHeight(50);
    // The ring is a child of the save button, centred by the button's own layout, so it can take
    // the place of the text and icon while a save runs.
    m_savingRing = new ProgressRing(18, 2, currentThemeColors().onPrimary, m_saveButton);
    auto *ringRow = new QHBoxLayout(m_saveButton);
    ringRow->addWidget(m_savingRing, 0, Qt::AlignCenter);
    m_savingRing->hide();
    // The click handler can't wait for a coroutine, so the save is spawned and goes on by itself;
    // m_saving guards against a second one.
    connect(m_saveButton, &QPushButton::clicked, this, [this] { Zone::spawn(_save()); });
    auto *bottom = new QWidget;
    MessageBarHost::markBottomBar(bottom);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(16, 8, 16, 16);
    bottomRow->addWidget(m_saveButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(
        QStringLiteral("Manage Clients"),
        m_existing ? QStringLiteral("Edit Client") : QStringLiteral("Add New Client"), back));
    layout->addWidget(scroll, 1);
    layout->addWidget(bottom);

    // m_form must be assigned before the first refresh(), which reads the state through it. The
    // direct call after it fills the page at once, without waiting for a change.
    m_form = ProviderContainer::current().watch(clientFormProvider, this, [this] { refresh(); });
    refresh();
    // The list loads the client before it opens the form; a page opened with another client loads it.
    QTimer::singleShot(0, this, [this] {
        // Compared by id, so a form already holding this client isn't loaded again: state id 7
        // with existing id 7 is left alone, state id 0 with existing id 7 is loaded.
        if (m_existing && m_form->state().id != m_existing->id)
            m_form->load(*m_existing);
    });
}

// Redraws the whole page from the form state. It runs on state changes and at the start of a save,
// so it has to be repeatable and must not depend on what changed.
void ClientAddEdit::refresh()
{
    const ClientModel &client = m_form->state();
    m_type->setValue(client.clientTypeId);
    // Ids other than company show the person's names, the same split that validateFields() uses to
    // choose the fields to check.
    const bool company = client.clientTypeId == ClientType(ClientType::company).id();
    m_companyName->setVisible(company);
    m_personNames->setVisible(!company);
    // All three names are filled whichever type is showing, so the hidden fields also agree with
    // the state.
    m_companyName->setText(client.companyName);
    m_firstName->setText(client.firstName);
    m_lastName->setText(client.lastName);
    // Taken before the two syncs change the card lists, since the comparison below needs the old
    // total.
    const qsizetype cards = m_addressCards.size() + m_contactCards.size();
    syncAddressCards(client.addresses);
    syncContactCards(client.contacts);
    // A card is made after the buttons below it: Tab goes as the form is drawn, and on to Save, once the
    // new card shows (its layout shows it on a later turn).
    if (cards != m_addressCards.size() + m_contactCards.size())
        QMetaObject::invokeMethod(
            this, [this] { FocusMoves::followDrawnOrder(m_scroll->widget(), m_saveButton); },
            Qt::QueuedConnection);
    // Each add button is hidden at its limit and comes back once an entry is removed.
    m_addAddress->setVisible(client.addresses.size() < ClientForm::maxAddresses);
    m_addContact->setVisible(client.contacts.size() < ClientForm::maxContacts);
    // The error look waits for a first save attempt, so a fresh form with no entries isn't drawn
    // as wrong. It clears as soon as the list has an entry.
    styleAddButton(m_addAddress, m_addressMissing, m_saveAttempted && client.addresses.isEmpty());
    styleAddButton(m_addContact, m_contactMissing, m_saveAttempted && client.contacts.isEmpty());
}

// Takes the card through a QPointer because the call is queued: a card deleted before then becomes
// null instead of a dangling pointer.
void ClientAddEdit::focusNewCard(QWidget *card)
{
    // The new card is filled next (the button has moved below it), once it shows.
    QMetaObject::invokeMethod(
        this, [card = QPointer(card)] { FocusMoves::toFirstField(card); }, Qt::QueuedConnection);
}

// Fits the number of cards to the addresses, then binds each card to the address at its own index.
// Existing cards are reused: with one card and three addresses, two are appended and indexes 0 to
// 2 are bound.
void ClientAddEdit::syncAddressCards(const QList<ClientAddressModel> &addresses)
{
    // Dropping from the end is enough for the count, since every remaining card is bound again
    // below. Deleting a card also takes it out of the layout.
    while (m_addressCards.size() > addresses.size())
        delete m_addressCards.takeLast();
    while (m_addressCards.size() < addresses.size()) {
        m_addressCards.append(_buildAddressCard());
        m_addressColumn->addWidget(m_addressCards.last());
    }
    for (int i = 0; i < addresses.size(); ++i)
        m_addressCards[i]->bind(i, addresses[i]);
}

// Works by position as syncAddressCards does, so a contact card has no fixed contact of its own;
// what it shows is set by the bind at the end.
void ClientAddEdit::syncContactCards(const QList<ClientContactModel> &contacts)
{
    while (m_contactCards.size() > contacts.size())
        delete m_contactCards.takeLast();
    while (m_contactCards.size() < contacts.size()) {
        m_contactCards.append(_buildContactCard());
        m_contactColumn->addWidget(m_contactCards.last());
    }
    for (int i = 0; i < contacts.size(); ++i)
        m_contactCards[i]->bind(i, contacts[i]);
}

// The card passes itself to both callbacks, and its index is looked up when they run. An index
// captured here would go stale: after the first of three cards is removed, the third one stands at
// index 1.
ClientAddressCard *ClientAddEdit::_buildAddressCard()
{
    return new ClientAddressCard(
        [this](ClientAddressCard *card, const ClientAddressModel::Changes &changes) {
            const int index = int(m_addressCards.indexOf(card));
            // The card sends only the changed fields; they are laid over the state's current
            // address, so the others and the ids are kept.
            m_form->updateAddress(index, m_form->state().addresses[index].copyWith(changes));
        },
        [this](ClientAddressCard *card) {
            // The card goes with its address, so the cards below keep their own addresses. It goes once
            // its own button's click is over.
            QMetaObject::invokeMethod(
                this,
                [this, card = QPointer(card)] {
                    // A second queued removal of the same card finds the QPointer null, gets -1
                    // and stops, so no other address is removed in its place.
                    const int index = int(m_addressCards.indexOf(card));
                    if (index < 0)
                        return;
                    // The card is taken out before the state changes. With cards A, B and C,
                    // removing B leaves A and C for two addresses, and the sync has nothing to
                    // drop. The other way round, the sync would delete C and bind B to C's
                    // address.
                    delete m_addressCards.takeAt(index);
                    m_form->removeAddress(index);
                },
                Qt::QueuedConnection);
        });
}

// Follows the same rules as _buildAddressCard: indexes are looked up at call time, and an edit is
// merged into the contact the state holds now.
ClientContactCard *ClientAddEdit::_buildContactCard()
{
    return new ClientContactCard(
        [this](ClientContactCard *card, const ClientContactModel::Changes &changes) {
            const int index = int(m_contactCards.indexOf(card));
            m_form->updateContact(index, m_form->state().contacts[index].copyWith(changes));
        },
        [this](ClientContactCard *card) {
            // Queued because the request comes from a button inside the card, and deleting the
            // card during that click would destroy the sender while its signal is still being
            // handled.
            QMetaObject::invokeMethod(
                this,
                [this, card = QPointer(card)] {
                    const int index = int(m_contactCards.indexOf(card));
                    if (index < 0)
                        return;
                    // Card first, state second, so that the refresh finds equal counts and the
                    // other cards keep their contacts.
                    delete m_contactCards.takeAt(index);
                    m_form->removeContact(index);
                },
                Qt::QueuedConnection);
        });
}

// Sets the button and its message together, so the two can't disagree about whether an entry is
// missing. The colours are read from the theme on each call.
void ClientAddEdit::styleAddButton(QPushButton *button, QLabel *message, bool missing)
{
    const AppColorScheme colors = currentThemeColors();
    const QColor color = missing ? colors.error : colors.primary;
    button->setIcon(MaterialIcon::icon(QStringLiteral("add"), color));
    // Both uses of %1 take the same colour, for text and border. An empty sheet removes the error
    // look again.
    button->setStyleSheet(missing ? QStringLiteral("QPushButton { color: %1; border: 1px solid %1; }")
                                        .arg(AppThemeBuilder::css(color))
                                  : QString());
    message->setVisible(missing);
}

// Switches the save button between its normal and busy looks. The text and icon are cleared while
// saving because the ring is drawn in the same spot, and both are rebuilt afterwards with the
// wording for a new or an existing client.
void ClientAddEdit::setSaving(bool saving)
{
    m_saving = saving;
    m_saveButton->setEnabled(!saving);
    m_saveButton->setText(
        saving ? QString() : (m_existing ? QStringLiteral("Save Changes") : QStringLiteral("Save Client")));
    m_saveButton->setIcon(
        saving ? QIcon() : MaterialIcon::icon(QStringLiteral("check"), currentThemeColors().onPrimary));
    m_savingRing->setVisible(saving);
}

// Runs the checks of the visible name fields and of all cards. The names of the other client type
// are left out, since the user can't see or fill them.
bool ClientAddEdit::validateFields()
{
    bool valid = true;
    if (m_form->state().clientTypeId == ClientType(ClientType::company).id()) {
        valid = m_companyName->validate();
    } else {
        valid = m_firstName->validate();
        // validate() stands before `&& valid` so that it runs even after an earlier failure.
        // Swapped, the short circuit would skip it, and only the first wrong field would be
        // checked. The card loops depend on the same order.
        valid = m_lastName->validate() && valid;
    }
    for (ClientAddressCard *card : m_addressCards)
        valid = card->validate() && valid;
    for (ClientContactCard *card : m_contactCards)
        valid = card->validate() && valid;
    return valid;
}

// Checks the form, sends it and leaves the page on success. Each early return keeps the page and
// its entries, so the user can correct them and save again.
QCoro::Task<> ClientAddEdit::_save()
{
    // Stops a second run while a request is under way, in addition to the disabled button.
    if (m_saving)
        co_return;
    // Set before refresh(), which reads it to decide whether the empty lists are marked. It is not
    // reset here, so later changes keep the marking up to date.
    m_saveAttempted = true;
    refresh();
    // The lists come first because validateFields() can only check cards that exist; with no cards
    // it would pass their part.
    if (const auto missing = ClientFormRules::missingEntries(m_form->state())) {
        CCNotifiers(this).showErrorMessage(*missing);
        co_return;
    }
    if (!validateFields()) {
        FormSave::revealFirstFailed(m_scroll);
        co_return;
    }
    setSaving(true);
    // The page can be closed while the request runs. The QPointer is a local of the coroutine, so
    // it can be tested after the wait without touching the page; no member may be used before that
    // test.
    QPointer<ClientAddEdit> self(this);
    const ApiResult result = co_await m_form->save();
    if (!self)
        co_return;
    // Comes before the status check, so the button works again after a failure too.
    setSaving(false);
    // Only status 1 counts as saved. Any other status shows the message from the result and stays
    // on the form.
    if (result.BHGResposneBase.Status != 1) {
        CCNotifiers(this).showErrorMessage(result.BHGResposneBase.Message);
        co_return;
    }
    CCNotifiers(this).showSuccessMessage(m_existing ? QStringLiteral("Client updated.")
                                                    : QStringLiteral("Client saved."));
    // The last step, so the code uses nothing of this page after the switch to the list.
    showList();
}

// Shared by the back button and a successful save. It only changes the page and saves nothing
// itself.
void ClientAddEdit::showList()
{
    AppShell::show(AppPage::of<Pages::ClientsList>());
}

#include "moc_ClientAddEdit.cpp"
