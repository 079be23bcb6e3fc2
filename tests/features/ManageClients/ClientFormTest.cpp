// The client form's editing rules: one default address and contact, at most three addresses (labels
// not repeated by an add) and two contacts, names cleared by a type change. No server is involved.

#include "features/ManageClients/State/ClientForm.h"
#include "features/ManageClients/Model/ClientFormRules.h"

#include <gtest/gtest.h>

namespace {

// Builds on empty() and sets only the label, the flag and the first address line, so two results
// with the same arguments compare equal as whole models.
ClientAddressModel address(qint64 label, bool isDefault = false, const QString &line1 = {})
{
    return ClientAddressModel::empty(label, isDefault).copyWith({.address1 = line1});
}

ClientContactModel contact(const QString &first, bool isDefault = false)
{
    return ClientContactModel::empty(isDefault).copyWith({.firstName = first});
}

// Reads out one flag per address in list order. Comparing the whole list checks the count, the
// order and which entry is the default at once: {true, false} means two addresses with the first
// as default.
QList<bool> defaults(const QList<ClientAddressModel> &addresses)
{
    QList<bool> flags;
    for (const auto &a : addresses)
        flags << a.isDefault;
    return flags;
}

QList<bool> defaults(const QList<ClientContactModel> &contacts)
{
    QList<bool> flags;
    for (const auto &c : contacts)
        flags << c.isDefault;
    return flags;
}

// Turns label types into their ids, so an expected list can be written as plain numbers and its
// order is checked too.
QList<qint64> labelIds(const QList<AddressLabelType> &labels)
{
    QList<qint64> ids;
    for (const auto &label : labels)
        ids << label.id();
    return ids;
}

} // namespace

// load() fills in a missing default but does not move one that is already set. The first load has
// no flag set in either list, so entry 0 of each gets it; the second has one on address 1, and
// entry 0 must stay unflagged.
TEST(ClientFormTest, StartsAsAnEmptyPersonalClientAndLoadGivesFirstEntriesTheDefault)
{
    ClientForm form;
    EXPECT_EQ(form.state(), ClientModel::empty());

    ClientModel client =
        ClientModel::empty().copyWith({.addresses = QList{address(1, false, "a"), address(2, false, "b")},
                                       .contacts = QList{contact("Ann"), contact("Bo")}});
    form.load(client);
    EXPECT_EQ(defaults(form.state().addresses), (QList<bool>{true, false}));
    EXPECT_EQ(defaults(form.state().contacts), (QList<bool>{true, false}));
    // Compared as a whole model, so load() may change nothing in an entry that does not become the
    // default.
    EXPECT_EQ(form.state().addresses[1], client.addresses[1]);

    // Changes the local client, not the form. The second load must replace the state in which the
    // form had flagged address 0, or two defaults would show.
    client.addresses[1].isDefault = true;
    form.load(client);
    EXPECT_EQ(defaults(form.state().addresses), (QList<bool>{false, true})) << "a default is kept";
}

// Each case loads a starting list, adds one address and compares the labels and flags that result.
// A refused add is silent here: the list simply stays as it was.
TEST(ClientFormTest, AddressAddsFollowLabelAndCountRules)
{
    struct Case {
        const char *what;
        QList<ClientAddressModel> before;
        ClientAddressModel added;
        QList<qint64> labelsAfter;
        QList<bool> defaultsAfter;
    };
    // Non-empty starting lists already flag their first address, so load() has no default to
    // assign and a change in the flags can only come from addAddress().
    const Case cases[] = {
        {"first address becomes default", {}, address(1), {1}, {true}},
        {"a later one is not default even when flagged",
         {address(1, true)},
         address(2, true),
         {1, 2},
         {true, false}},
        {"a used label is refused", {address(1, true)}, address(1), {1}, {true}},
        {"a fourth is never added",
         {address(1, true), address(2), address(3)},
         address(4),
         {1, 2, 3},
         {true, false, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ClientForm form;
        form.load(ClientModel::empty().copyWith({.addresses = c.before}));
        form.addAddress(c.added);
        QList<qint64> labels;
        for (const auto &a : form.state().addresses)
            labels << a.addressLabelTypeId;
        EXPECT_EQ(labels, c.labelsAfter);
        EXPECT_EQ(defaults(form.state().addresses), c.defaultsAfter);
    }
}

// The free labels come back in id order, whatever the order of the addresses: with 3 and then 1 in
// use, only 2 is left. With all three in use the list is empty.
TEST(ClientFormTest, AvailableLabelsAreTheFreeOnesInOrder)
{
    struct Case {
        QList<ClientAddressModel> addresses;
        QList<qint64> free;
    };
    const Case cases[] = {
        {{}, {1, 2, 3}},
        {{address(2, true)}, {1, 3}}, // billing only: shipping, others
        {{address(3, true), address(1)}, {2}},
        {{address(1, true), address(2), address(3)}, {}},
    };
    for (const Case &c : cases) {
        ClientForm form;
        form.load(ClientModel::empty().copyWith({.addresses = c.addresses}));
        EXPECT_EQ(labelIds(form.availableAddressLabels()), c.free);
    }
}

// One form runs through the whole sequence and each step starts from the state the last one left,
// so the order of the calls matters.
TEST(ClientFormTest, ContactEditsKeepOneDefault)
{
    ClientForm form;
    form.addContact(contact("Ann"));
    // Bo arrives flagged as default, yet Ann keeps the flag: an add does not take the default from
    // an earlier contact.
    form.addContact(contact("Bo", true));
    form.addContact(contact("Cy"));
    ASSERT_EQ(form.state().contacts.size(), 2) << "a third contact is ignored";
    EXPECT_EQ(defaults(form.state().contacts), (QList<bool>{true, false}));

    // Unlike an add, an update that carries the flag takes it away from the other contact, so
    // {true, false} becomes {false, true}.
    form.updateContact(1, form.state().contacts[1].copyWith({.isDefault = true}));
    EXPECT_EQ(defaults(form.state().contacts), (QList<bool>{false, true})) << "the flag moves";

    form.removeContact(1);
    EXPECT_EQ(defaults(form.state().contacts), (QList<bool>{true})) << "removing the default moves it";
    EXPECT_EQ(form.state().contacts[0].firstName, QStringLiteral("Ann"));

    // An update may leave the list without a default. Only load() and the removal of a default are
    // seen here to pick a new one.
    form.updateContact(0, form.state().contacts[0].copyWith({.isDefault = false}));
    EXPECT_EQ(defaults(form.state().contacts), (QList<bool>{false})) << "switching off leaves no default";

    // Removes the last contact while no default is set, so there is no first entry left that could
    // take the flag.
    form.removeContact(0);
    EXPECT_TRUE(form.state().contacts.isEmpty());
}

TEST(ClientFormTest, AddressEditsMoveTheDefaultAndRemovalGivesItToTheFirst)
{
    ClientForm form;
    form.load(ClientModel::empty().copyWith(
        {.addresses = QList{address(1, false, "one"), address(2, true, "two"), address(3, false, "three")}}));
    form.updateAddress(2, form.state().addresses[2].copyWith({.isDefault = true}));
    EXPECT_EQ(defaults(form.state().addresses), (QList<bool>{false, false, true}));

    // Label 3 is still held by the address at index 2. addAddress() refuses a used label, but
    // updateAddress() does not check it against the others.
    form.updateAddress(0, form.state().addresses[0].copyWith({.addressLabelTypeId = 3}));
    EXPECT_EQ(form.state().addresses[0].addressLabelTypeId, 3) << "a label used elsewhere is accepted";

    // Index 2 holds the default since the update above. After its removal "one" and "two" remain,
    // and the flag goes to "one" although "two" was the default at load.
    form.removeAddress(2);
    EXPECT_EQ(defaults(form.state().addresses), (QList<bool>{true, false}));
    EXPECT_EQ(form.state().addresses[1].address1, QStringLiteral("two"));

    // Index 0 is used twice because the remaining address moves up after the first removal.
    form.removeAddress(0);
    form.removeAddress(0);
    EXPECT_TRUE(form.state().addresses.isEmpty());
}

TEST(ClientFormTest, NamesAreKeptAsTypedAndATypeChangeClearsThemAll)
{
    ClientForm form;
    form.load(ClientModel::empty().copyWith({.clientTypeId = 1,
                                             .companyName = QStringLiteral("Harbor"),
                                             .addresses = QList{address(1, true)},
                                             .contacts = QList{contact("Ann", true)}}));
    // std::nullopt leaves the company name alone, while a given text is stored with its outer
    // spaces.
    form.updateName(std::nullopt, QStringLiteral(" Ann "));
    EXPECT_EQ(form.state().companyName, QStringLiteral("Harbor"));
    EXPECT_EQ(form.state().firstName, QStringLiteral(" Ann "));

    // A type change empties the company, first and last names but leaves the addresses and
    // contacts in place.
    form.updateClientType(2);
    EXPECT_EQ(form.state().clientTypeId, 2);
    EXPECT_EQ(form.state().companyName, QString());
    EXPECT_EQ(form.state().firstName, QString());
    EXPECT_EQ(form.state().lastName, QString());
    EXPECT_EQ(form.state().addresses.size(), 1);
    EXPECT_EQ(form.state().contacts.size(), 1);
    form.updateClientType(1);
    EXPECT_EQ(form.state().companyName, QString()) << "switching back does not restore the name";
}

// A check returns the message to show, or std::nullopt when the value passes.
TEST(ClientFormRulesTest, FieldChecks)
{
    using namespace ClientFormRules;
    // Whitespace alone counts as missing, but " a " passes because something is left after
    // trimming.
    EXPECT_EQ(required(QStringLiteral(" \t"), QStringLiteral("Required")), QStringLiteral("Required"));
    EXPECT_EQ(required(QStringLiteral(" a "), QStringLiteral("Required")), std::nullopt);
    const QString neither = QStringLiteral("At least a mobile number or email is required");
    EXPECT_EQ(mobileOrEmail(QStringLiteral(" "), QString()), neither);
    EXPECT_EQ(mobileOrEmail(QString(), QStringLiteral("a@b")), std::nullopt);
    // mobileOrEmail() asks only that one of the two is filled in; the short number "204" and the
    // address "a@b" are both enough.
    EXPECT_EQ(mobileOrEmail(QStringLiteral("204"), QString()), std::nullopt);
    EXPECT_EQ(email(QStringLiteral("ann.example.com")), QStringLiteral("Enter a valid email"));
    // A blank email passes the format check, since whether one is needed at all is decided by
    // mobileOrEmail().
    EXPECT_EQ(email(QStringLiteral("  ")), std::nullopt);
    EXPECT_EQ(email(QStringLiteral("ann@example.com")), std::nullopt);
}

// The subtitle is the type followed by the counts. A count of zero is left out, one reads in the
// singular, and contacts appear only when countContacts is set.
TEST(ClientFormRulesTest, RowSubtitlesCountAddressesAndOnRequestContacts)
{
    struct Case {
        qint64 type;
        int addresses, contacts;
        bool countContacts;
        QString subtitle;
    };
    const Case cases[] = {
        {1, 1, 0, true, QStringLiteral("Company · 1 address")},
        {2, 0, 0, true, QStringLiteral("Personal")},
        {2, 3, 2, true, QStringLiteral("Personal · 3 addresses · 2 contacts")},
        {7, 2, 1, true,
         QStringLiteral("Personal · 2 addresses · 1 contact")}, // an unknown type reads Personal
        {2, 3, 2, false, QStringLiteral("Personal · 3 addresses")},
    };
    for (const Case &c : cases) {
        // Fills the model directly rather than through ClientForm, so the form's label and default
        // rules play no part.
        ClientModel client = ClientModel::empty().copyWith({.clientTypeId = c.type});
        for (int i = 0; i < c.addresses; ++i)
            client.addresses << address(i + 1);
        for (int i = 0; i < c.contacts; ++i)
            client.contacts << contact(QStringLiteral("C"));
        EXPECT_EQ(ClientFormRules::rowSubtitle(client, c.countContacts), c.subtitle);
    }
}
