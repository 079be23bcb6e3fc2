// The client form page as a user meets it: signed in against the gateway stand-in, opened in the shell,
// edited through its fields, cards and buttons, saved over HTTPS.

#include "../Home/SampleProfiles.h"
#include "ApiEnvelope.h"
#include "ClientScreenFixture.h"
#include "core/navigation/Routes.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "features/ManageClients/Presentation/ClientAddEdit.h"
#include "features/ManageClients/Presentation/ClientsList.h"
#include "features/ManageClients/State/ClientForm.h"
#include "lib/ui/MessageBarHost.h"
#include "widgets/AppBarSubPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

const QString saveProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_save");

// Fills every address field the form asks for. An empty first line therefore makes an address that
// passes the list checks and fails only its field check.
ClientAddressModel fullAddress(qint64 label, bool isDefault, const QString &line1)
{
    return ClientAddressModel::empty(label, isDefault)
        .copyWith(
            {.address1 = line1, .city = "Brandon", .state = "MB", .country = "Canada", .zipCode = "R7A"});
}

// Has a mobile number and no e-mail, which is enough: the form asks for at least one of the two.
ClientContactModel fullContact(bool isDefault)
{
    return ClientContactModel::empty(isDefault).copyWith(
        {.firstName = "Ann", .lastName = "Lee", .mobileNumber = "204-555-0100"});
}

// Leaves the client type and id as empty() sets them, so the form opens with First Name and Last
// Name and treats the client as new.
ClientModel person(QList<ClientAddressModel> addresses, QList<ClientContactModel> contacts)
{
    return ClientModel::empty().copyWith({.firstName = "Ruth",
                                          .lastName = "Sato",
                                          .addresses = std::move(addresses),
                                          .contacts = std::move(contacts)});
}

// The form state is read from the same container the page uses, so a test can type into a widget
// and check the state, or load the state and check the widgets.
class ClientFormScreen : public ClientScreenFixture {
protected:
    ClientForm &form() { return container.read(clientFormProvider); }
    // Null while the page on top is not the shell, which lets waits call it during a page change.
    QWidget *body() { return pageAs<WidgetTree>() ? pageAs<WidgetTree>()->currentPage() : nullptr; }
    ClientAddEdit *formPage() { return qobject_cast<ClientAddEdit *>(body()); }

    // Opens the form as the list does: the client loaded first, then the page shown.
    void openForm(const ClientModel &loaded, std::optional<ClientModel> existing = std::nullopt)
    {
        form().load(loaded);
        // With no existing client the page works as "add" on what was loaded above; with one, the
        // page loads that client itself and works as "edit".
        await(container.read(selectedAppDrawerMenuProvider)
                  .moveToWidget(AppPage::of<Pages::ClientAddEdit>({.existing = std::move(existing)})));
        ASSERT_TRUE(waitUntil([this] { return formPage() && formPage()->isVisible(); }));
    }

    // Object names are the field's caption, with a prefix such as "addr_0_" inside a card. The
    // UTF-8 copy lives until the end of the full expression, so its pointer is valid for the
    // lookup.
    QLineEdit *field(const QString &name) { return on<QLineEdit>(name.toUtf8().constData()); }
    // Gives an empty string when the label is missing, hidden or blank, so comparing with an empty
    // string means "no error on show". Visibility is judged relative to the form, so a label
    // scrolled out of view still counts.
    QString errorOf(const QString &name)
    {
        auto *label = on<QLabel>((name + QStringLiteral("_error")).toUtf8().constData());
        return label && label->isVisibleTo(formPage()) ? label->text() : QString();
    }
    void typeInto(const QString &name, const QString &text)
    {
        QLineEdit *edit = field(name);
        ASSERT_TRUE(edit);
        edit->setFocus();
        // Selecting everything first makes the typed text replace the old. Real key events are
        // used because setText() would not emit textEdited. For an empty text there is no key to
        // type, so Backspace deletes the selection.
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // False for a widget that does not exist, so a removed control and a hidden one are treated
    // alike.
    bool visible(const char *name) { return on(name) && on(name)->isVisibleTo(formPage()); }
    int saves() const { return int(sim.argumentsOf(saveProcedure).size()); }
    void save() { click("saveClientButton"); }
};

} // namespace

TEST_F(ClientFormScreen, TheFourListChecksAreShownInOrderAndNothingIsSent)
{
    struct Case {
        const char *what;
        ClientModel client;
        QString bar;
    };
    const Case cases[] = {
        {"no address", person({}, {fullContact(true)}), "At least one address is required."},
        {"no default address", person({fullAddress(1, false, "1 Main")}, {fullContact(true)}),
         "Please set a default address."},
        // Field checks do not run yet: the blank first line shows nothing.
        {"no contact", person({fullAddress(1, true, QString())}, {}),
         "At least one contact person is required."},
        {"no default contact", person({fullAddress(1, true, "1 Main")}, {fullContact(false)}),
         "Please set a default contact person."},
    };
    openForm(ClientModel::empty());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Loads the next client into the open form, so all cases run on one page.
        form().load(c.client);
        // New cards show once the page has had its turn; load gives the first entries the flag.
        if (!c.client.addresses.isEmpty() && !c.client.addresses[0].isDefault) {
            ASSERT_TRUE(waitUntil([&] { return visible("addr_0_default"); }));
            // The box is ticked at this point, so the click takes the flag off and leaves the list
            // without a default, which is what the case needs.
            click("addr_0_default");
        }
        if (!c.client.contacts.isEmpty() && !c.client.contacts[0].isDefault) {
            ASSERT_TRUE(waitUntil([&] { return visible("contact_0_default"); }));
            click("contact_0_default");
        }
        save();
        // Waiting for the message also proves that the save attempt got as far as this check
        // before the next client is loaded.
        ASSERT_TRUE(waitUntil([&] { return bars.contains(c.bar); }));
        // Bars queue behind the one on show: the next case's bar is to show at once.
        app->messageBars()->dismiss(true);
        // Emptied so that the next wait cannot be met by a message left from this case.
        bars.clear();
        if (!c.client.addresses.isEmpty()) {
            EXPECT_EQ(errorOf(QStringLiteral("addr_0_Address Line 1")), QString());
        }
    }
    EXPECT_EQ(saves(), 0);

    // Besides the bar, the form marks the missing list in place. Only the contact list is empty
    // here, so the address text has to stay hidden.
    form().load(person({fullAddress(1, true, "1 Main")}, {}));
    save();
    ASSERT_TRUE(visible("contactMissingText"));
    EXPECT_EQ(on<QLabel>("contactMissingText")->text(),
              QStringLiteral("At least one contact person is required"));
    EXPECT_FALSE(visible("addressMissingText"));
}

TEST_F(ClientFormScreen, FieldChecksStopTheSave)
{
    // With neither a mobile number nor an e-mail the contact fails, and the error stands at the
    // mobile field.
    ClientContactModel silent = fullContact(true).copyWith({.mobileNumber = QString()});
    openForm(person({fullAddress(1, true, "1 Main")}, {silent}));
    save();
    const QString mobile = QStringLiteral("contact_0_Mobile Number");
    const QString email = QStringLiteral("contact_0_Email Address");
    EXPECT_EQ(errorOf(mobile), QStringLiteral("At least a mobile number or email is required"));

    // After the failed save the errors follow the typing. The mobile check asks only whether an
    // e-mail is present, so even a malformed one clears its error while the e-mail field reports
    // its own.
    typeInto(email, QStringLiteral("ann.example.com"));
    EXPECT_EQ(errorOf(email), QStringLiteral("Enter a valid email"));
    EXPECT_EQ(errorOf(mobile), QString()) << "an e-mail counts for the mobile check";
    typeInto(email, QString());
    typeInto(mobile, QStringLiteral("204"));
    EXPECT_EQ(errorOf(email), QString()) << "an empty e-mail with a mobile number is valid";
    EXPECT_EQ(errorOf(mobile), QString());

    click("clientTypeCompany");
    // Three spaces rather than nothing: a name made only of blanks has to count as missing.
    typeInto(QStringLiteral("Company Name"), QStringLiteral("   "));
    save();
    EXPECT_EQ(errorOf(QStringLiteral("Company Name")), QStringLiteral("Company Name is required"));
    QTest::qWait(50);
    EXPECT_EQ(saves(), 0);
}

// On a phone the failed field far down the form is scrolled into view with the cursor in it, and the bar
// of a missing list stands above Save instead of covering it.
TEST_F(ClientFormScreen, OnAPhoneTheFirstFailedFieldComesIntoViewAndBarsLeaveSaveUncovered)
{
    app->resize(360, 640);
    ClientContactModel silent = fullContact(true).copyWith({.mobileNumber = QString()});
    // Two address cards stand above the contact, which pushes its mobile field below the 640-pixel
    // window.
    openForm(person({fullAddress(1, true, "1 Main"), fullAddress(2, false, "2 Main")}, {silent}));
    auto *scroll = on<QScrollArea>("clientFormScroll");
    ASSERT_TRUE(scroll);
    // Starts from the top, so a scroll position above 0 later can only come from the failed save.
    scroll->verticalScrollBar()->setValue(0);
    save();
    QLineEdit *mobile = field(QStringLiteral("contact_0_Mobile Number"));
    ASSERT_TRUE(waitUntil([&] { return mobile->hasFocus(); }));
    const QRect shown = scroll->viewport()->rect();
    // Maps the field into viewport coordinates. contains() asks for the whole rectangle, so a
    // field that is half in view fails.
    const QRect where(mobile->mapTo(scroll->viewport(), QPoint(0, 0)), mobile->size());
    EXPECT_TRUE(shown.contains(where)) << "the failed field is in view";
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);

    form().load(person({}, {fullContact(true)}));
    save();
    ASSERT_TRUE(
        waitUntil([&] { return bars.contains(QStringLiteral("At least one address is required.")); }));
    MessageBar *bar = app->messageBars()->current();
    ASSERT_TRUE(bar);
    auto *saveButton = on<QPushButton>("saveClientButton");
    // The button sits deep in the page, so its top edge is mapped to the window before the
    // comparison. y grows downwards: a smaller bottom means the bar ends above the button.
    EXPECT_LT(bar->geometry().bottom(), saveButton->mapTo(app.get(), QPoint(0, 0)).y());
    EXPECT_EQ(saves(), 0);
}

TEST_F(ClientFormScreen, AddButtonsGoAtThreeAddressesAndTwoContacts)
{
    openForm(ClientModel::empty());
    EXPECT_EQ(formPage()->findChild<AppBarSubPage *>()->title(), QStringLiteral("Add New Client"));
    // The add button is clicked three times and has to be gone after the third, since three
    // addresses are the limit.
    for (int i = 0; i < 3; ++i)
        click("addAddressButton");
    EXPECT_FALSE(visible("addAddressButton"));
    QList<qint64> labels;
    for (const auto &address : form().state().addresses)
        labels << address.addressLabelTypeId;
    // Each added address takes the next label type, so the three cards start with different
    // labels.
    EXPECT_EQ(labels, (QList<qint64>{1, 2, 3}));
    // The first address becomes the default by itself, and those added later do not take the flag
    // from it.
    EXPECT_TRUE(on<QCheckBox>("addr_0_default")->isChecked());
    EXPECT_FALSE(on<QCheckBox>("addr_2_default")->isChecked());

    click("addContactButton");
    EXPECT_TRUE(visible("addContactButton"));
    click("addContactButton");
    EXPECT_FALSE(visible("addContactButton"));
    EXPECT_TRUE(on<QCheckBox>("contact_0_default")->isChecked());
}

TEST_F(ClientFormScreen, ATypeSwitchEmptiesTheNames)
{
    openForm(person({}, {}));
    EXPECT_EQ(field(QStringLiteral("First Name"))->text(), QStringLiteral("Ruth"));
    click("clientTypeCompany");
    EXPECT_TRUE(visible("Company Name"));
    EXPECT_FALSE(visible("First Name"));
    EXPECT_EQ(field(QStringLiteral("Company Name"))->text(), QString());
    // Switching back must not bring "Ruth" back: the names are emptied in the form state, not just
    // hidden with their fields.
    click("clientTypePersonal");
    EXPECT_EQ(field(QStringLiteral("First Name"))->text(), QString());
    EXPECT_EQ(form().state().firstName, QString());
}

// A keyboard-only clerk makes a company client: one Tab stop on the chosen type, arrows move the choice
// round, Space and Enter keep it.
TEST_F(ClientFormScreen, TheClientTypeIsChosenByKeyboardAlone)
{
    using TestUtils::pressKey;
    openForm(person({}, {}));
    auto *personal = on<QAbstractButton>("clientTypePersonal");
    auto *company = on<QAbstractButton>("clientTypeCompany");
    ASSERT_TRUE(personal && company);
    field(QStringLiteral("First Name"))->setFocus(Qt::TabFocusReason);
    // pressKey() gives back the widget that has the focus afterwards. Shift+Tab lands on Personal
    // although Company is the later button, because only the chosen type takes part in the Tab
    // order.
    EXPECT_EQ(pressKey(Qt::Key_Tab, Qt::ShiftModifier), personal) << "back to the chosen type, not the last";

    EXPECT_EQ(pressKey(Qt::Key_Right), company);
    EXPECT_TRUE(company->isChecked());
    EXPECT_FALSE(personal->isChecked());
    EXPECT_EQ(form().state().clientTypeId, 1);
    EXPECT_TRUE(visible("Company Name"));
    // Right and Down go forward, Left and Up go back. With two choices every arrow lands on the
    // other one, which is why Down from Company reaches Personal and Left from Personal reaches
    // Company.
    EXPECT_EQ(pressKey(Qt::Key_Down), personal) << "from the last round to the first";
    EXPECT_EQ(form().state().clientTypeId, 2);
    EXPECT_EQ(pressKey(Qt::Key_Left), company);
    EXPECT_EQ(pressKey(Qt::Key_Up), personal);
    EXPECT_EQ(pressKey(Qt::Key_Right), company);
    // Neither key may untick the chosen type or pass the focus on, or the form would be left
    // without a client type.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        EXPECT_EQ(pressKey(key), company);
        EXPECT_TRUE(company->isChecked()) << "the chosen type stays chosen";
        EXPECT_EQ(form().state().clientTypeId, 1);
    }

    QWidget *next = pressKey(Qt::Key_Tab);
    EXPECT_NE(next, personal) << "one Tab stop";
    EXPECT_NE(next, company);
    EXPECT_EQ(pressKey(Qt::Key_Tab, Qt::ShiftModifier), company) << "the stop follows the choice";
    // The name field is in use after a choice made without the mouse, and what is typed there
    // reaches the form state.
    typeInto(QStringLiteral("Company Name"), QStringLiteral("Oakline"));
    EXPECT_EQ(form().state().companyName, QStringLiteral("Oakline"));
}

TEST_F(ClientFormScreen, RemovingTheMiddleAddressLeavesTheOtherCardsTheirOwnTexts)
{
    // The middle address is the default, so removing it also tests that the flag passes to another
    // card.
    openForm(
        person({fullAddress(1, false, "one"), fullAddress(2, true, "two"), fullAddress(3, false, "three")},
               {fullContact(true)}));
    // The pointer is kept to check below that this very widget survives. Cards are named by
    // position, so after the removal it answers to "addr_1_" instead of "addr_2_".
    QLineEdit *third = field(QStringLiteral("addr_2_Address Line 1"));
    // A city typed by hand differs from the "Brandon" that all three addresses start with, so a
    // mix-up between the cards would show.
    typeInto(QStringLiteral("addr_2_City"), QStringLiteral("Regina"));
    click("addr_1_remove");
    ASSERT_TRUE(waitUntil([&] { return form().state().addresses.size() == 2; }));
    EXPECT_EQ(field(QStringLiteral("addr_0_Address Line 1"))->text(), QStringLiteral("one"));
    EXPECT_EQ(field(QStringLiteral("addr_1_Address Line 1")), third) << "the card stays with its address";
    EXPECT_EQ(third->text(), QStringLiteral("three"));
    EXPECT_EQ(field(QStringLiteral("addr_1_City"))->text(), QStringLiteral("Regina"));
    EXPECT_TRUE(on<QCheckBox>("addr_0_default")->isChecked()) << "the default moved to the first";
    EXPECT_FALSE(on<QCheckBox>("addr_1_default")->isChecked());

    // The third card now stands at index 1. Had its fields kept writing to index 2, this text
    // would miss the address; the first address must keep its own code.
    typeInto(QStringLiteral("addr_1_Postal / ZIP Code"), QStringLiteral("S4P"));
    EXPECT_EQ(form().state().addresses[1].address1, QStringLiteral("three"));
    EXPECT_EQ(form().state().addresses[1].zipCode, QStringLiteral("S4P"));
    EXPECT_EQ(form().state().addresses[0].zipCode, QStringLiteral("R7A"));
}

TEST_F(ClientFormScreen, ANewClientTypedInIsSentAsTheFormHoldsItAndTheListFollows)
{
    openForm(ClientModel::empty());
    typeInto(QStringLiteral("First Name"), QStringLiteral("Ada "));
    typeInto(QStringLiteral("Last Name"), QStringLiteral("Moss"));
    // No default box is ticked in this test: the first address and the first contact get the flag
    // on being added, which is enough to pass the list checks.
    click("addAddressButton");
    typeInto(QStringLiteral("addr_0_Address Line 1"), QStringLiteral("5 Elm St"));
    typeInto(QStringLiteral("addr_0_City"), QStringLiteral("Brandon"));
    typeInto(QStringLiteral("addr_0_Province / State"), QStringLiteral("MB"));
    typeInto(QStringLiteral("addr_0_Country"), QStringLiteral("Canada"));
    typeInto(QStringLiteral("addr_0_Postal / ZIP Code"), QStringLiteral("R7A 1A1"));
    click("addContactButton");
    typeInto(QStringLiteral("contact_0_First Name"), QStringLiteral("Ada"));
    typeInto(QStringLiteral("contact_0_Last Name"), QStringLiteral("Moss"));
    // Only the e-mail is given, the other way to satisfy the contact check.
    typeInto(QStringLiteral("contact_0_Email Address"), QStringLiteral("ada@example.com"));
    save();
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Client saved.")); }));
    ASSERT_EQ(saves(), 1);
    // Compares the whole request with the form state, so a field that was dropped or altered on
    // its way out would show. This needs the form to keep its state after a successful save.
    EXPECT_EQ(JsonUtil::dump(sim.argumentsOf(saveProcedure).last()), JsonUtil::dump(form().state().toJson()));
    EXPECT_EQ(form().state().firstName, QStringLiteral("Ada ")) << "names are sent as typed";
    // The page change comes after the success message, so it is waited for separately.
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ClientsList *>(body()) != nullptr; }));
}

TEST_F(ClientFormScreen, AServerRefusalKeepsTheForm)
{
    // Address and contact already carry the default flag, so loading changes nothing and the state
    // can be compared with this client as a whole.
    const ClientModel client = person({fullAddress(1, true, "1 Main")}, {fullContact(true)});
    openForm(client);
    sim.setFault(saveProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Duplicate client.")));
    save();
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Duplicate client.")); }));
    EXPECT_TRUE(formPage());
    EXPECT_EQ(form().state(), client);
    // The button has to come back enabled and with its usual text, so that the user can correct
    // the form and save again.
    EXPECT_TRUE(on<QPushButton>("saveClientButton")->isEnabled());
    EXPECT_EQ(on<QPushButton>("saveClientButton")->text(), QStringLiteral("Save Client"));
}

TEST_F(ClientFormScreen, AnExistingClientIsLoadedAndUpdated)
{
    // The stored address has no default flag, so the test can see that loading sets it.
    ClientModel existing = person({fullAddress(1, false, "1 Main")}, {fullContact(true)});
    existing.id = 102;
    // The form is loaded with an empty client while the existing one goes to the page, so id 102
    // can appear in the state only through the page's own load.
    openForm(ClientModel::empty(), existing);
    ASSERT_TRUE(waitUntil([&] { return form().state().id == 102; }));
    EXPECT_TRUE(form().state().addresses[0].isDefault) << "loaded with a default address";
    EXPECT_EQ(field(QStringLiteral("Last Name"))->text(), QStringLiteral("Sato"));
    EXPECT_EQ(on<QPushButton>("saveClientButton")->text(), QStringLiteral("Save Changes"));
    save();
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Client updated.")); }));
}

// A card added from the keyboard takes the cursor in its first field: the add button has moved below it.
TEST_F(ClientFormScreen, AnAddedCardTakesTheCursorInItsFirstField)
{
    openForm(ClientModel::empty());
    // Pairs each add button with the name prefix of the first card it creates.
    for (const auto &[button, prefix] :
         {std::pair{"addAddressButton", "addr_0_"}, {"addContactButton", "contact_0_"}}) {
        SCOPED_TRACE(button);
        QWidget *add = on(button);
        ASSERT_TRUE(add && add->isVisible());
        // The button is focused and pressed by key, because a click would not show where a
        // keyboard user ends up.
        add->setFocus(Qt::TabFocusReason);
        TestUtils::pressKey(Qt::Key_Space);
        // The card shows once its layout has run; the cursor is in it then.
        const auto inNewCard = [&] {
            QWidget *focused = QApplication::focusWidget();
            return focused && focused->isVisible() && focused->objectName().startsWith(QLatin1String(prefix)) &&
                   (qobject_cast<QLineEdit *>(focused) || qobject_cast<QComboBox *>(focused));
        };
        EXPECT_TRUE(waitUntil(inNewCard))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
}

// A check box shows that it has the focus, at 3:1 against its look without it, in both themes.
TEST_F(ClientFormScreen, ACheckBoxShowsThatItHasTheFocusInBothThemes)
{
    openForm(ClientModel::empty());
    click("addAddressButton");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        setTheme(dark);
        // Looked up again in each theme, so the test does not depend on the card surviving the
        // switch.
        auto *box = on<QCheckBox>("addr_0_default");
        ASSERT_TRUE(box && box->isVisible());
        EXPECT_GE(TestUtils::focusContrast(box), 3.0);
    }
}

// Tab goes down the form as it is drawn: through a card just added, on to the button below it, and only
// then to "Save Client".
TEST_F(ClientFormScreen, TabGoesThroughAnAddedCardBeforeSave)
{
    openForm(ClientModel::empty());
    click("addAddressButton");
    // The new card has to be laid out first, or Tab could pass it by.
    ASSERT_TRUE(waitUntil([this] { return visible("addr_0_label"); }));
    QWidget *start = field(QStringLiteral("First Name"));
    ASSERT_TRUE(start && start->isVisible());
    start->setFocus(Qt::TabFocusReason);
    QStringList stops;
    // The limit of 40 presses keeps a Tab order that never reaches Save from looping for ever; the
    // check after the loop then fails and prints the stops.
    for (int presses = 0; presses < 40; ++presses) {
        TestUtils::pressKey(Qt::Key_Tab);
        QWidget *stop = QApplication::focusWidget();
        ASSERT_TRUE(stop);
        stops << stop->objectName();
        if (stop->objectName() == QLatin1String("saveClientButton"))
            break;
    }
    ASSERT_EQ(stops.last(), QStringLiteral("saveClientButton")) << stops.join(QLatin1Char(' ')).toStdString();
    // Gives the position of the first stop with the prefix, or the number of stops when there is
    // none. A card that Tab never entered therefore fails the comparison below, as does a missing
    // contact button, for which indexOf() gives -1.
    const auto firstOf = [&](const QString &prefix) {
        return std::find_if(stops.cbegin(), stops.cend(), [&](const QString &s) { return s.startsWith(prefix); }) -
               stops.cbegin();
    };
    EXPECT_LT(firstOf(QStringLiteral("addr_0_")), stops.indexOf(QStringLiteral("addContactButton")))
        << stops.join(QLatin1Char(' ')).toStdString();
    // Reaching the menu button before Save would mean that Tab had left the form on the way.
    EXPECT_FALSE(stops.contains(QStringLiteral("toggleMenuButton")));
}
