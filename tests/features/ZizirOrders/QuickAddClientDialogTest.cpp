// The quick-add client dialog of the client picker: opened above a page, typed into, saved to the
// gateway stand-in over HTTPS; and the picker's row texts.

#include "features/ZizirOrders/Presentation/QuickAddClientDialog.h"
#include "ApiEnvelope.h"
#include "ScreenFixture.h"
#include "features/ManageClients/State/ClientList.h"
#include "features/ZizirOrders/Presentation/ClientPickerTile.h"
#include "lib/zone/Zone.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItem>

using TestUtils::waitUntil;

namespace {

// Drives the quick-add dialog through its named widgets and judges the outcome by the field
// errors, the bars shown, the arguments recorded under the save procedure, and whether the dialog
// is still there. The dialog is looked up afresh at each use, so a null result means it has
// closed, and the tests wait for that after a cancel or a successful save. Faults and recorded
// arguments are both keyed by the procedure names here. The last test needs no window and builds
// the picker's rows directly.
const QString saveProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_save");
const QString listProcedure = QStringLiteral("dbo.sp_mb_bhg_clients_list_select");

class QuickAddClient : public ScreenFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so the base has to be called explicitly.
        ScreenFixture::SetUp();
        storeServer();
    }

    // Opens the dialog above the window's page, as the picker does.
    void open(qint64 filter)
    {
        // Spawned and not awaited, so that the test can go on typing and clicking while the dialog
        // is open.
        Zone::spawn(QuickAddClientDialog::show(app.get(), filter));
        ASSERT_TRUE(waitUntil([this] { return dialog() && dialog()->isVisible(); }));
    }
    QuickAddClientDialog *dialog() { return app->findChild<QuickAddClientDialog *>(); }
    // A missing dialog or widget is recorded as a failure and returned as null, so a caller that
    // goes on to use the pointer must check it, as enter does.
    template <typename W = QWidget> W *in(const char *name)
    {
        W *widget = dialog() ? dialog()->findChild<W *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(widget) << "no " << name << " in the dialog";
        return widget;
    }
    void enter(const char *name, const QString &text)
    {
        QLineEdit *edit = in<QLineEdit>(name);
        ASSERT_TRUE(edit);
        edit->setFocus();
        // Sends real key events, which add to the text already in the field and do not replace it.
        QTest::keyClicks(edit, text);
    }
    // The label is named after its field, as in quickMobile_error for quickMobile. A hidden label
    // reads as no error, whatever text it still holds.
    QString errorOf(const char *name)
    {
        auto *label = in<QLabel>((QByteArray(name) + "_error").constData());
        return label && label->isVisibleTo(dialog()) ? label->text() : QString();
    }
    void press(const char *name) { TestUtils::click(in<QPushButton>(name)); }
    // Some entries carry outer spaces so that a save can show the trimming. The e-mail stays
    // empty, which is allowed because a mobile number is given.
    void fillAddressAndContact()
    {
        enter("quickAddress1", QStringLiteral("  5 Elm St "));
        enter("quickCity", QStringLiteral("Brandon"));
        enter("quickState", QStringLiteral("MB"));
        enter("quickCountry", QStringLiteral("Canada"));
        enter("quickZip", QStringLiteral("R7A"));
        enter("quickContactFirstName", QStringLiteral(" Ada"));
        enter("quickContactLastName", QStringLiteral("Moss "));
        enter("quickMobile", QStringLiteral(" 204-555-0199 "));
    }
    int saves() const { return int(sim.argumentsOf(saveProcedure).size()); }
};

} // namespace

TEST_F(QuickAddClient, TheFilterFixesTheTypeUnlessItIsZero)
{
    open(1);
    EXPECT_TRUE(in<QPushButton>("quickTypeCompany")->isChecked());
    EXPECT_FALSE(in<QPushButton>("quickTypeCompany")->isEnabled());
    EXPECT_TRUE(in<QLineEdit>("quickCompanyName")->isVisibleTo(dialog()));
    press("quickAddCancelButton");
    // The first dialog must be gone before the next opens, or the lookup could return the old one.
    ASSERT_TRUE(waitUntil([this] { return !dialog(); }));

    open(0);
    EXPECT_TRUE(in<QPushButton>("quickTypePersonal")->isChecked());
    enter("quickFirstName", QStringLiteral("Ada"));
    enter("quickAddress1", QStringLiteral("5 Elm St"));
    enter("quickContactFirstName", QStringLiteral("Ada"));
    // Switching to the other type and back empties the client's own names, but the address and the
    // contact, which both types share, must survive.
    press("quickTypeCompany");
    EXPECT_TRUE(in<QLineEdit>("quickCompanyName")->isVisibleTo(dialog()));
    press("quickTypePersonal");
    EXPECT_EQ(in<QLineEdit>("quickFirstName")->text(), QString()) << "the names are emptied";
    EXPECT_EQ(in<QLineEdit>("quickAddress1")->text(), QStringLiteral("5 Elm St"));
    EXPECT_EQ(in<QLineEdit>("quickContactFirstName")->text(), QStringLiteral("Ada"));
}

TEST_F(QuickAddClient, FieldChecksRunOnSaveAndSendNothing)
{
    open(0);
    press("quickAddSaveButton");
    EXPECT_EQ(errorOf("quickFirstName"), QStringLiteral("Required"));
    EXPECT_EQ(errorOf("quickAddress1"), QStringLiteral("Address is required"));
    // The second address line is optional, so it stays without an error even when empty.
    EXPECT_EQ(errorOf("quickAddress2"), QString());
    EXPECT_EQ(errorOf("quickMobile"), QStringLiteral("At least a mobile number or email is required"));
    // Any text in the e-mail field satisfies the rule of mobile or e-mail, so the message under
    // the mobile field goes away and the format error takes its place.
    enter("quickEmail", QStringLiteral("ada"));
    press("quickAddSaveButton");
    EXPECT_EQ(errorOf("quickEmail"), QStringLiteral("Enter a valid email"));
    EXPECT_EQ(errorOf("quickMobile"), QString());
    // Sending is asynchronous, so a save that wrongly went out gets a moment to arrive before the
    // count is taken.
    QTest::qWait(50);
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(dialog()->isVisible());
}

// With everything filled but the e-mail, which is wrong and far down on a phone, Save brings that field
// into view with the cursor in it.
TEST_F(QuickAddClient, OnAPhoneSaveBringsTheFailedFieldIntoView)
{
    app->resize(360, 640);
    open(0);
    enter("quickFirstName", QStringLiteral("Ada"));
    enter("quickLastName", QStringLiteral("Moss"));
    fillAddressAndContact();
    enter("quickEmail", QStringLiteral("ada"));
    auto *scroll = dialog()->findChild<QScrollArea *>();
    ASSERT_TRUE(scroll);
    // Typing the e-mail left the focus in that field. Scrolling to the top and focusing the first
    // name undoes this; otherwise the checks below could pass without Save doing anything.
    scroll->verticalScrollBar()->setValue(0);
    in<QLineEdit>("quickFirstName")->setFocus();
    press("quickAddSaveButton");
    QLineEdit *email = in<QLineEdit>("quickEmail");
    ASSERT_TRUE(waitUntil([&] { return email->hasFocus(); }));
    // The field's rectangle is translated into viewport coordinates, and all of it must lie
    // inside, not just an edge.
    const QRect where(email->mapTo(scroll->viewport(), QPoint(0, 0)), email->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(where));
    EXPECT_EQ(saves(), 0);
}

TEST_F(QuickAddClient, ASavedClientIsTrimmedWithOneDefaultAddressAndContactAndTheListReloads)
{
    auto list = container.watch(clientListProvider); // the picker's list beneath
    ASSERT_TRUE(waitUntil([&] { return !list->state().isLoading; }));
    // Gives the list a search key before the save, so that the reload afterwards can be seen to
    // drop it.
    Zone::spawn(list->loadInitial(1, QStringLiteral("Alder")));
    ASSERT_TRUE(waitUntil([&] { return !list->state().isLoading; }));

    open(1);
    enter("quickCompanyName", QStringLiteral("  Zephyr Foods  "));
    fillAddressAndContact();
    press("quickAddSaveButton");
    ASSERT_TRUE(waitUntil([&] { return !dialog(); }));
    ASSERT_EQ(saves(), 1);
    const ClientModel sent = ClientModel::fromJson(sim.argumentsOf(saveProcedure).last());
    // Id 0 marks a client that is not stored yet.
    EXPECT_EQ(sent.id, 0);
    EXPECT_EQ(sent.clientTypeId, 1);
    EXPECT_EQ(sent.companyName, QStringLiteral("Zephyr Foods"));
    EXPECT_EQ(sent.firstName, QString());
    ASSERT_EQ(sent.addresses.size(), 1);
    // Comparing with an empty default address plus the typed values also checks the fields nobody
    // filled in. The street typed as "  5 Elm St " must arrive as "5 Elm St".
    EXPECT_EQ(sent.addresses[0], ClientAddressModel::empty(1, true).copyWith({.address1 = "5 Elm St",
                                                                              .city = "Brandon",
                                                                              .state = "MB",
                                                                              .country = "Canada",
                                                                              .zipCode = "R7A"}));
    ASSERT_EQ(sent.contacts.size(), 1);
    EXPECT_EQ(sent.contacts[0],
              ClientContactModel::empty(true).copyWith(
                  {.firstName = "Ada", .lastName = "Moss", .mobileNumber = "204-555-0199"}));

    ASSERT_TRUE(
        waitUntil([&] { return bars.contains(QStringLiteral("Client added! Select them from the list.")); }));
    ASSERT_TRUE(waitUntil([&] { return !list->state().isLoading; }));
    // The reload starts again at page one with the key "Alder" cleared, but keeps client type 1.
    EXPECT_EQ(JsonUtil::dump(sim.argumentsOf(listProcedure).last()),
              QStringLiteral(R"({"searchKey":"","clientTypeId":1,"paging_page":1,"paging_limit":20})"));
    EXPECT_EQ(list->state().items.size(), 14) << "the new company is among those of the filter";
}

TEST_F(QuickAddClient, ARefusalKeepsTheDialogAndItsEntries)
{
    open(2);
    enter("quickFirstName", QStringLiteral("Ada"));
    enter("quickLastName", QStringLiteral("Moss"));
    fillAddressAndContact();
    // Set once the dialog is filled in, so that the save gets a refusal with its own message,
    // which must reach the user as a bar.
    sim.setFault(saveProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Duplicate client.")));
    press("quickAddSaveButton");
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Duplicate client.")); }));
    ASSERT_TRUE(dialog() && dialog()->isVisible());
    // The button has to be usable again, so that the user can correct the entries and retry.
    EXPECT_TRUE(in<QPushButton>("quickAddSaveButton")->isEnabled());
    EXPECT_EQ(in<QLineEdit>("quickFirstName")->text(), QStringLiteral("Ada"));
    EXPECT_EQ(in<QLineEdit>("quickCity")->text(), QStringLiteral("Brandon"));
}

TEST(ClientPickerTileTest, RowsShowTheTypeAndAddressesButNoContacts)
{
    ClientModel client = ClientModel::empty().copyWith(
        {.firstName = "Ada",
         .lastName = "Moss",
         .addresses = QList{ClientAddressModel::empty(1, true), ClientAddressModel::empty(2),
                            ClientAddressModel::empty(3)},
         .contacts = QList{ClientContactModel::empty(true), ClientContactModel::empty()}});
    // The item is never handed to a model, which would own it, so the test has to delete it.
    std::unique_ptr<QStandardItem> row(ClientPickerTile::rowFor(client));
    EXPECT_EQ(row->text(), QStringLiteral("Ada Moss"));
    // The three addresses are counted; the two contacts leave no trace in the text.
    EXPECT_EQ(row->data(ClientPickerTile::SubtitleRole).toString(), QStringLiteral("Personal · 3 addresses"));
    EXPECT_FALSE(row->data(ClientPickerTile::CompanyRole).toBool());

    client = client.copyWith(
        {.clientTypeId = 1, .companyName = "Harbor", .addresses = QList<ClientAddressModel>{}});
    row.reset(ClientPickerTile::rowFor(client));
    // With an empty address list the count is left out altogether instead of reading as zero.
    EXPECT_EQ(row->data(ClientPickerTile::SubtitleRole).toString(), QStringLiteral("Company"));
    EXPECT_TRUE(row->data(ClientPickerTile::CompanyRole).toBool());
}
