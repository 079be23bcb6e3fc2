// The new-order page's cart list, ship-date picker, client picker and information sheets, driven through
// their widgets against the stand-in.

#include "NewOrderScreenFixture.h"
#include "features/ZizirOrders/Presentation/NewOrder/CartListModel.h"
#include "features/ZizirOrders/Presentation/NewOrder/ClientPickerSheet.h"
#include "features/ZizirOrders/Presentation/NewOrder/ZizirOrderAddCartList.h"
#include "features/ZizirOrders/Presentation/NewOrder/ZizirOrderItemCart.h"
#include "features/ZizirOrders/State/BhgOrderProductsSearch.h"
#include "features/ZizirOrders/State/ProductPageTimings.h"
#include "features/ZizirOrders/State/ProductSearchListModel.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/CalendarDialog.h"
#include "widgets/FormTextField.h"
#include "widgets/ToggleSwitch.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <algorithm>

using TestUtils::waitUntil;

namespace {

// Drives the new-order page through its buttons, lists and sheets, and checks both what is shown
// and the order held in the session. A test prepares the stored order and any forced server
// replies first, then opens the page, then acts on it. Shared helpers turn the cart into text
// rows, find sheets and fields by object name, and type as a user would. Changes arrive
// asynchronously, so waitUntil polls the order or the widgets before the checks that depend on
// them. The tests go from cart and ship date through client, address and contact to a whole order
// placed by keyboard.
class NewOrderPickers : public NewOrderScreenFixture {
protected:
    CartListModel *cart() { return addPage()->cartList()->model(); }
    // Each card as "<quantity>|<reason>", group headers and the warning strip as their text.
    QStringList cartRows()
    {
        QStringList rows;
        for (int row = 0; row < cart()->rowCount(); ++row) {
            // A split line gives two cards, one for each part. A card without a reason ends in a
            // bare bar, so "3|" is three that can go and "2|Insufficient stock" is two that
            // cannot.
            const CartListModel::Row &r = cart()->rowAt(row);
            rows << (r.kind == CartListModel::Kind::Card ? QString::number(r.entry.display.enteredQuantity) +
                                                               QLatin1Char('|') + r.entry.reason
                                                         : r.text);
        }
        return rows;
    }
    void clickDelete(int row)
    {
        QListView *view = addPage()->cartList()->listView();
        // The row has to be in view before its rectangle is taken, since visualRect answers in
        // viewport coordinates and the click must land inside the viewport. ZizirOrderItemCart
        // works out the delete area from the card's rectangle.
        view->scrollTo(cart()->index(row));
        const QRect rect = ZizirOrderItemCart::deleteRect(view->visualRect(cart()->index(row)));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Looks the dialog up afresh on each call and gives null once it has been destroyed, which is
    // what the tests wait for after closing it.
    CalendarDialog *picker() { return app->findChild<CalendarDialog *>(); }
    void openPicker()
    {
        press("shipDateField");
        ASSERT_TRUE(waitUntil([&] { return picker() && picker()->isVisible(); }));
    }
    // Monday of a week at least a week ahead.
    static QDate comingMonday()
    {
        // Gives a Monday 7 to 13 days ahead. From a Wednesday, seven days on is again a Wednesday,
        // and five more steps make it 12 days. Days counted on from it are therefore in the future
        // too.
        QDate day = QDate::currentDate().addDays(7);
        while (day.dayOfWeek() != 1)
            day = day.addDays(1);
        return day;
    }

    // Type 1 fills the company name; type 2 fills the first name and adds the last name Moss, so
    // client(72, 2, "Ada", 1) is listed as "Ada Moss". The number of addresses decides what
    // picking the client does: a single one is applied at once, three open the address sheet.
    static Json client(qint64 id, qint64 type, const char *name, int addresses)
    {
        Json rows = Json::array();
        // The street number is the address's place in the list, which is how a test tells which
        // one was applied: the third address of client 73 has id 733 and is at 3 Main St. The
        // first one is the default.
        for (int i = 1; i <= addresses; ++i)
            rows.push_back(Json{{"id", id * 10 + i},
                                {"clientId", id},
                                {"addressLabelTypeId", i},
                                {"address1", JsonUtil::toStd(QStringLiteral("%1 Main St").arg(i))},
                                {"city", "Brandon"},
                                {"state", "MB"},
                                {"country", "Canada"},
                                {"zipCode", "R7A"},
                                {"isDefault", i == 1}});
        return Json{{"id", id},
                    {"clientTypeId", type},
                    {"companyName", type == 1 ? name : ""},
                    {"firstName", type == 2 ? name : ""},
                    {"lastName", type == 2 ? "Moss" : ""},
                    {"isActive", true},
                    {"addresses", rows},
                    {"contacts", Json::array({{{"id", id},
                                               {"clientId", id},
                                               {"firstName", "Cora"},
                                               {"lastName", "Lee"},
                                               {"mobileNumber", "204-555-0100"},
                                               {"emailAddress", "cora@example.com"},
                                               {"isDefault", true}}})}};
    }
    // A personal customer's order with no client on it yet.
    static Json personalOrderWithoutClient()
    {
        // Client, addresses and contacts are cleared together, so nothing of the stored customer
        // is left and the page starts on its add button.
        Json personal = customerOrder();
        personal["customerInfo"] = nullptr;
        personal["addressAndContactInfoList"] = Json::array();
        personal["contactPersonsList"] = Json::array();
        return personal;
    }
    QListView *pickerList() { return in<QListView>("clientPickerList"); }
    void openClientPicker()
    {
        // The add button is there until the order has a client, and the filled one after that, so
        // this serves both a first pick and a later change.
        press(in<QPushButton>("customerInfoAddButton")->isVisible() ? "customerInfoAddButton"
                                                                    : "customerInfoFilledButton");
        ASSERT_TRUE(waitUntil([&] {
            auto *sheet = app->findChild<ClientPickerSheet *>();
            // A visible sheet is not enough: the clients come from a request, and the callers
            // click rows as soon as this returns.
            return sheet && sheet->isVisible() && pickerList() && pickerList()->model()->rowCount() > 0;
        }));
    }
    void clickPickerRow(QListView *view, int row)
    {
        // The row's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list view around it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    void enterInSheet(const char *name, const QString &text)
    {
        auto *edit = in<QLineEdit>(name);
        // Leaves this helper when the field is missing, before the pointer is used.
        ASSERT_TRUE(edit);
        edit->setFocus();
        // The old text is removed by key presses, as a user would do it. With an empty text
        // nothing is typed afterwards and the field is left blank, which the test of the required
        // messages relies on.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    QString sheetError(const char *name)
    {
        // The message label is named after its field, so infoCity has infoCity_error. A label that
        // is missing or hidden counts as no message.
        auto *label = in<QLabel>((QByteArray(name) + "_error").constData());
        return label && label->isVisible() ? label->text() : QString();
    }
    bool sheetOpen(const char *name)
    {
        // A sheet that is hidden and one that no longer exists both count as closed.
        QWidget *sheet = app->findChild<QWidget *>(QLatin1String(name));
        return sheet && sheet->isVisible();
    }
};

} // namespace

TEST_F(NewOrderPickers, TheCartShowsEachLineSplitWithItsReason)
{
    const QDate march4(2026, 3, 4);
    // As the expected rows bear out, the third argument is the stock and the fourth the ordered
    // quantity. This line orders 5 with none in stock, so whether it can go depends on its date.
    Json tracked = line(3, 3, 0, 5);
    tracked["nearestAvailableShipDate"] = "2026-03-05T00:00:00";
    // Stored last in the cart, yet its group OTHER is shown ahead of FREEZER, whose sequence is 2.
    Json other = line(4, 2, 9, 1);
    other["inventoryTypeSeq"] = 0;
    Json partial = line(1, 2, 3, 5);
    partial["inventoryTypeName"] = "Freezer";
    partial["inventoryTypeSeq"] = 2;
    // Both days are allowed, so the order can open on 4 March and later move to the 5th.
    forceDates({march4, march4.addDays(1)});
    Json stored = customerOrder(Json::array({partial, line(2, 2, 0, 5), tracked, other}));
    stored["shipDate"] = "2026-03-04T00:00:00.000";
    open(SampleProfiles::admin, stored);
    ASSERT_EQ(order().shipDate->date(), march4);
    // Lines that can go come first under their group headings, then the warning strip, then what
    // cannot go. The freezer line orders 5 with 3 in stock, so it shows as 3 above the strip and 2
    // below it.
    EXPECT_EQ(cartRows(), (QStringList{"OTHER", "1|", "FREEZER", "3|", "Not Available for Selected Ship Date",
                                       "2|Insufficient stock", "5|Insufficient stock",
                                       "5|Not available until Mar 5, 2026"}));

    // On 5 March the tracked line can go whole.
    container.read(bhgOrderSessionProvider).updateShipDate(QStringLiteral("2026-03-05T00:00:00.000"));
    // Changing the date reloads the order, so the wait needs the new date and the end of the
    // reload before the rows are read again.
    ASSERT_TRUE(waitUntil([&] { return order().shipDate->date() == march4.addDays(1) && !reloading(); }));
    EXPECT_TRUE(cartRows().contains(QStringLiteral("5|")));
    EXPECT_FALSE(cartRows().contains(QStringLiteral("5|Not available until Mar 5, 2026")));

    // Removing the available part of the split line removes its other part too.
    const int freezerCard = int(cartRows().indexOf(QStringLiteral("3|")));
    // This first question is cancelled, and all four lines must still be in the order before the
    // removal is tried for real.
    clickDelete(freezerCard);
    EXPECT_EQ(answer("removeItemCancelButton"),
              QStringLiteral("Remove Item?: Product will be removed from your cart.\n Continue?"));
    EXPECT_EQ(order().products.size(), 4);
    // From the keyboard, Return on the current card asks the same.
    QListView *view = addPage()->cartList()->listView();
    view->setFocus(Qt::TabFocusReason);
    // The current card is set by hand, so that Return acts on the freezer card whichever card the
    // focus would have chosen.
    view->setCurrentIndex(cart()->index(freezerCard));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(answer("removeItemCancelButton"),
              QStringLiteral("Remove Item?: Product will be removed from your cart.\n Continue?"));
    EXPECT_EQ(order().products.size(), 4);
    clickDelete(freezerCard);
    answer("removeItemConfirmButton");
    // One product leaves the order although it was shown as two cards: four lines become three,
    // and the freezer heading and the "Insufficient stock" card for 2 both go.
    ASSERT_TRUE(waitUntil([&] { return order().products.size() == 3 && !reloading(); }));
    EXPECT_FALSE(cartRows().contains(QStringLiteral("FREEZER")));
    EXPECT_FALSE(cartRows().contains(QStringLiteral("2|Insufficient stock")));
}

TEST_F(NewOrderPickers, AnEmptyCartSaysSo)
{
    open(SampleProfiles::admin, customerOrder());
    // isVisibleTo asks whether the label would show if the page did, so the check does not depend
    // on the page itself being on screen.
    EXPECT_TRUE(in<QLabel>("cartEmptyText")->isVisibleTo(addPage()));
    EXPECT_EQ(textOf("cartEmptyText"), QStringLiteral("0 Items in Cart"));
}

TEST_F(NewOrderPickers, ThePickerRefusesWeekendsHolidaysAndDaysNotAllowed)
{
    const QDate monday = comingMonday();
    const QDate holiday = monday.addDays(1);
    // The reply is set before the page opens, so it is in place whenever the holidays are asked
    // for. The same day is also among the allowed dates below, so refusing it shows that a holiday
    // outweighs the server's list.
    sim.setFault(HolidayProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({{{"id", 1},
                                                                                {"title", "Closed"},
                                                                                {"year", holiday.year()},
                                                                                {"month", holiday.month()},
                                                                                {"day", holiday.day()},
                                                                                {"description", ""}}}))));
    // Monday, the holiday, Thursday, Saturday and Sunday are allowed by the server; Wednesday is not.
    forceDates({monday, holiday, monday.addDays(3), monday.addDays(5), monday.addDays(6)});
    open(SampleProfiles::admin, customerOrder());
    ASSERT_TRUE(waitUntil([&] { return in<QLabel>("shipDateHelpText")->isVisibleTo(addPage()); }));
    EXPECT_EQ(in<QPushButton>("shipDateField")->text(),
              DateTimeText::format(monday, QStringLiteral("EEE, d MMM yyyy")));

    openPicker();
    EXPECT_EQ(picker()->findChild<QLabel *>(QStringLiteral("calendarHelpText"))->text(),
              QStringLiteral("Weekends & holidays unavailable"));
    EXPECT_EQ(picker()->calendar()->selectedDate(), monday);
    // Counted from Monday: 1 is the holiday, 2 is the Wednesday the server left out, 5 and 6 are
    // the weekend. All but Wednesday are on the server's list and must be refused all the same.
    for (int offset : {1, 2, 5, 6}) {
        const QDate refused = monday.addDays(offset);
        EXPECT_FALSE(picker()->isSelectable(refused)) << offset;
        picker()->calendar()->setSelectedDate(refused);
        EXPECT_FALSE(picker()->findChild<QPushButton *>(QStringLiteral("calendarOkButton"))->isEnabled())
            << offset;
        // Return is sent to the grid inside Qt's calendar, found by Qt's own object name for it.
        // The grid handles that key itself, so a disabled OK button alone would not stop a refused
        // day from being taken.
        QTest::keyClick(
            picker()->calendar()->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview")),
            Qt::Key_Return);
        EXPECT_TRUE(picker()->isVisible()) << "Enter does not take a refused day";
    }
    picker()->calendar()->setSelectedDate(monday.addDays(3));
    press("calendarOkButton");
    ASSERT_TRUE(waitUntil([&] { return order().shipDate->date() == monday.addDays(3) && !reloading(); }));

    openPicker();
    // The order is on Thursday by now. Monday is an allowed day, so only the cancel keeps it from
    // being applied.
    picker()->calendar()->setSelectedDate(monday);
    press("calendarCancelButton");
    ASSERT_TRUE(waitUntil([&] { return !picker(); }));
    EXPECT_EQ(order().shipDate->date(), monday.addDays(3)) << "cancelling changes nothing";
}

TEST_F(NewOrderPickers, WithNoAllowedDatesNoDayCanBePicked)
{
    // An empty list means that no day is allowed, not that there is no limit.
    forceDates({});
    Json stored = customerOrder();
    stored["shipDate"] = "2020-01-06T00:00:00.000";
    open(SampleProfiles::admin, stored);
    openPicker();
    EXPECT_EQ(picker()->calendar()->selectedDate(), QDate::currentDate()) << "an old date opens on today";
    // Tries the next 90 days one by one, weekdays included, and stops at the first day that can be
    // selected.
    for (QDate day = QDate::currentDate(); day < QDate::currentDate().addDays(90); day = day.addDays(1))
        ASSERT_FALSE(picker()->isSelectable(day)) << day.toString(Qt::ISODate).toStdString();
    EXPECT_FALSE(picker()->findChild<QPushButton *>(QStringLiteral("calendarOkButton"))->isEnabled());
    press("calendarCancelButton");
    ASSERT_TRUE(waitUntil([&] { return !picker(); }));
}

TEST_F(NewOrderPickers, ThePickerListsTheClientsOfTheOrdersTypeAndAppliesTheChosenOne)
{
    // Client 71 is a company and must not be listed for a personal order. That leaves 72 in row 0
    // with one address and 73 in row 1 with three, and the clicks further down count on those
    // rows.
    sim.setFault(ClientListProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array(
                                          {client(71, 1, "Harbor Foods", 1), client(72, 2, "Ada", 1),
                                           client(73, 2, "Bea", 3), client(74, 2, "Cy", 0)}))));
    open(SampleProfiles::admin, personalOrderWithoutClient());
    openClientPicker();
    EXPECT_EQ(in<QPushButton>("clientPickerChip")->text(), QStringLiteral("Personal"));
    QStringList names;
    for (int row = 0; row < pickerList()->model()->rowCount(); ++row)
        names << pickerList()->model()->index(row, 0).data().toString();
    EXPECT_EQ(names, (QStringList{"Ada Moss", "Bea Moss", "Cy Moss"})) << "the company is not listed";

    // Blanks around the search are not sent.
    in<QLineEdit>("clientPickerSearch")->setFocus();
    QTest::keyClicks(in<QLineEdit>("clientPickerSearch"), QStringLiteral("  Bea  "));
    // Each keystroke searches; the requests may reach the server in any order.
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::any_of(sim.argumentsOf(ClientListProcedure), [](const Json &sent) {
            // The whole JSON text is compared, so a single request has to carry the trimmed
            // search, client type 2 and the first page of 20, in this key order.
            return JsonUtil::dump(sent) ==
                   QStringLiteral(R"({"searchKey":"Bea","clientTypeId":2,"paging_page":1,"paging_limit":20})");
        });
    }));

    // Three addresses: the address sheet; dismissing it applies nothing.
    ASSERT_TRUE(waitUntil([&] { return pickerList()->model()->rowCount() == 3; }));
    clickPickerRow(pickerList(), 1);
    ASSERT_TRUE(waitUntil([&] { return sheetOpen("addressPickerSheet"); }));
    auto *addresses = in<QListView>("addressPickerList");
    EXPECT_EQ(addresses->model()->rowCount(), 3);
    EXPECT_TRUE(
        addresses->model()->index(0, 0).data().toString().startsWith(QStringLiteral("Shipping Address\n")));
    QTest::keyClick(app->findChild<QWidget *>(QStringLiteral("addressPickerSheet")), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !sheetOpen("addressPickerSheet"); }));
    // An unset client and an id of 0 both count as no client.
    EXPECT_EQ(order().selectedClientId.value_or(0), 0);
    EXPECT_FALSE(order().customerInfo && !order().customerInfo->firstName.isEmpty());

    // Choosing an address applies the client with it.
    openClientPicker();
    clickPickerRow(pickerList(), 1);
    ASSERT_TRUE(waitUntil([&] { return sheetOpen("addressPickerSheet"); }));
    // Looked up again, because the list found earlier belonged to the sheet that was dismissed.
    addresses = in<QListView>("addressPickerList");
    // Row 2 is the third address, which client() places at 3 Main St.
    clickPickerRow(addresses, 2);
    ASSERT_TRUE(waitUntil([&] { return order().selectedClientId.value_or(0) == 73; }));
    EXPECT_EQ(order().addressAndContactInfoList.front().address1, QStringLiteral("3 Main St"));
    EXPECT_EQ(in<QPushButton>("customerInfoFilledButton")->text(), QStringLiteral("Bea Moss"));

    // One address: applied at once.
    openClientPicker();
    // Row 0 is Ada, whose single address leaves nothing to choose, so the order takes client 72
    // and both sheets are closed.
    clickPickerRow(pickerList(), 0);
    ASSERT_TRUE(waitUntil([&] { return order().selectedClientId.value_or(0) == 72; }));
    EXPECT_FALSE(sheetOpen("addressPickerSheet"));
    EXPECT_FALSE(sheetOpen("clientPickerSheet"));
    EXPECT_FALSE(in<QWidget>("saveClientSwitch")->isVisibleTo(addPage()))
        << "a saved client is not saved again";
}

TEST_F(NewOrderPickers, TheCustomerSheetKeepsOnlyTheNamesOfItsMode)
{
    Json company = customerOrder();
    // Order type 1 makes the sheet ask for a company. The record saved below has type 1, the
    // trimmed company name and two empty personal names, so no personal name of the stored
    // customer may be carried over.
    company["orderTypeId"] = 1;
    open(SampleProfiles::admin, company);
    openClientPicker();
    press("enterManuallyButton");
    ASSERT_TRUE(waitUntil([&] { return sheetOpen("customerInfoSheet"); }));
    // No company name has been entered yet, so this save is refused and the sheet stays open for
    // the next try.
    press("infoSaveButton");
    EXPECT_EQ(sheetError("infoCompanyName"), QStringLiteral("Company name is required"));
    enterInSheet("infoCompanyName", QStringLiteral("  Harbor Foods "));
    press("infoSaveButton");
    ASSERT_TRUE(waitUntil([&] { return !sheetOpen("customerInfoSheet"); }));
    EXPECT_EQ(*order().customerInfo,
              (BhgOrderCustomerInformation{1, QStringLiteral("Harbor Foods"), {}, {}}));
    EXPECT_TRUE(in<QWidget>("saveClientSwitch")->isVisibleTo(addPage()));
    // Drawn as a switch, it is turned on by a click as a user does.
    auto *saveClient = qobject_cast<ToggleSwitch *>(in<QAbstractButton>("saveClientSwitch"));
    ASSERT_TRUE(saveClient) << "a check box, not a switch";
    ASSERT_TRUE(TestUtils::click(saveClient));
    EXPECT_TRUE(waitUntil([&] { return order().saveClientOnOrderCreate; }));
}

TEST_F(NewOrderPickers, TheAddressSheetKeepsTypeMobileAndEmailAndDropsOtherEntries)
{
    Json stored = customerOrder();
    // A second address is stored so that the save can be seen to cut the list down to one entry.
    Json second = stored["addressAndContactInfoList"][0];
    second["address1"] = "9 Other Rd";
    stored["addressAndContactInfoList"].push_back(second);
    stored["addressAndContactInfoList"][0]["addressTypeID"] = 2;
    open(SampleProfiles::admin, stored);
    press("addressInfoFilledButton");
    ASSERT_TRUE(waitUntil([&] { return sheetOpen("addressInfoSheet"); }));
    EXPECT_EQ(in<QLineEdit>("infoAddress1")->text(), QStringLiteral("5 Elm St"));
    // Blanks alone count as empty and bring up the required message. The second address line is
    // optional and shows none.
    enterInSheet("infoCity", QStringLiteral("   "));
    press("infoSaveButton");
    EXPECT_EQ(sheetError("infoCity"), QStringLiteral("City is required"));
    EXPECT_EQ(sheetError("infoAddress2"), QString());
    enterInSheet("infoCity", QStringLiteral(" Winnipeg "));
    press("infoSaveButton");
    ASSERT_TRUE(waitUntil([&] { return !sheetOpen("addressInfoSheet"); }));
    ASSERT_EQ(order().addressAndContactInfoList.size(), 1);
    const BhgOrderCustomerAddresscontactInformation &kept = order().addressAndContactInfoList.front();
    EXPECT_EQ(kept.city, QStringLiteral("Winnipeg"));
    // Type, mobile number and email were not typed here. They come from the stored first entry, so
    // the save has to merge the sheet's fields into that entry and not build a new one from them.
    EXPECT_EQ(kept.addressTypeID, 2);
    EXPECT_EQ(kept.mobileNumber, QStringLiteral("204-555-0199"));
    EXPECT_EQ(kept.emailAddress, QStringLiteral("ada@example.com"));
}

// Filled in after a refused save, the sheet stays where it is: each message that clears shortens it at its
// foot, and the next field is where the pointer left it.
TEST_F(NewOrderPickers, TheAddressSheetKeepsItsTopEdgeWhileItsMessagesClear)
{
    open(SampleProfiles::admin, customerOrder());
    press("addressInfoFilledButton");
    ASSERT_TRUE(waitUntil([&] { return sheetOpen("addressInfoSheet"); }));
    // The second address line is left out, since leaving it empty raises no message.
    const char *required[] = {"infoAddress1", "infoCity", "infoState", "infoCountry", "infoZip"};
    for (const char *name : required)
        enterInSheet(name, QString());
    press("infoSaveButton");
    // Once every message shows, the sheet has taken its new height.
    ASSERT_TRUE(waitUntil([&] { return sheetError("infoZip") == QStringLiteral("Postal code is required"); }));
    auto *sheet = app->findChild<QWidget *>(QStringLiteral("addressInfoSheet"));
    // Measured while all five messages show, so this is the height to shrink from. Each message
    // that clears may change the height but not the top edge.
    const QRect shown = sheet->geometry();
    for (const char *name : required) {
        enterInSheet(name, QStringLiteral("R7A"));
        ASSERT_TRUE(waitUntil([&] { return sheetError(name).isEmpty(); })) << name;
        EXPECT_EQ(sheet->geometry().top(), shown.top()) << name;
    }
    EXPECT_LT(sheet->height(), shown.height()) << "it has shrunk at its foot";
}

TEST_F(NewOrderPickers, TheAddressSheetOpensAgainAfterASaveAndAfterEsc)
{
    open(SampleProfiles::admin, customerOrder());
    const auto openSheet = [&] {
        press("addressInfoFilledButton");
        return waitUntil([&] { return sheetOpen("addressInfoSheet"); });
    };
    // Two saves in a row, so that the second opening follows a close by Save.
    for (const QString &street : {QStringLiteral("7 Oak Ave"), QStringLiteral("8 Pine Rd")}) {
        ASSERT_TRUE(openSheet());
        enterInSheet("infoAddress1", street);
        press("infoSaveButton");
        ASSERT_TRUE(waitUntil([&] { return !sheetOpen("addressInfoSheet"); }));
        EXPECT_EQ(order().addressAndContactInfoList.front().address1, street);
    }
    // Two rounds again, so that the second opening follows a close by Esc. The fields must show
    // what the last save left, not a blank form.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(openSheet());
        EXPECT_EQ(in<QLineEdit>("infoAddress1")->text(), QStringLiteral("8 Pine Rd"));
        EXPECT_EQ(in<QLineEdit>("infoCity")->text(), QStringLiteral("Brandon"));
        // Sent to a field and not to the sheet, so Esc has to get past the line edit to close it.
        QTest::keyClick(in<QLineEdit>("infoCity"), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !sheetOpen("addressInfoSheet"); }));
    }
    const BhgOrderCustomerAddresscontactInformation &kept = order().addressAndContactInfoList.front();
    // Neither the two address saves nor the cancelled openings may lose the contact details kept
    // in the same entry.
    EXPECT_EQ(kept.mobileNumber, QStringLiteral("204-555-0199"));
    EXPECT_EQ(kept.emailAddress, QStringLiteral("ada@example.com"));
}

TEST_F(NewOrderPickers, TheContactSheetChecksTheEmailAndStaysOpenWhileTheOrderLoads)
{
    open(SampleProfiles::admin, customerOrder());
    press("contactInfoFilledButton");
    ASSERT_TRUE(waitUntil([&] { return sheetOpen("contactInfoSheet"); }));
    // Refused for having no @ sign. The next entry, ada@plant, passes, so a dot after the sign is
    // not required.
    enterInSheet("infoEmail", QStringLiteral("ada.example.com"));
    press("infoSaveButton");
    EXPECT_EQ(sheetError("infoEmail"), QStringLiteral("Enter a valid email"));
    enterInSheet("infoEmail", QStringLiteral(" ada@plant "));

    // The order is being loaded afresh when "Save" is pressed.
    sim.setFault(DatesProcedure, GatewaySim::Fault::delay(400));
    container.invalidate(bhgOrderSessionProvider);
    ASSERT_TRUE(reloading());
    press("infoSaveButton");
    ASSERT_TRUE(waitUntil([&] { return !bars.isEmpty(); }));
    EXPECT_EQ(bars.last(), QStringLiteral("The order is still loading. Please save again in a moment."));
    // A save refused during loading keeps the sheet and the typed text, blanks included. The
    // blanks are cut only by the save that succeeds.
    EXPECT_TRUE(sheetOpen("contactInfoSheet"));
    EXPECT_EQ(in<QLineEdit>("infoEmail")->text(), QStringLiteral(" ada@plant "));

    ASSERT_TRUE(waitUntil([&] { return loaded(); }));
    press("infoSaveButton");
    ASSERT_TRUE(waitUntil([&] { return !sheetOpen("contactInfoSheet"); }));
    EXPECT_EQ(order().contactPersonsList.front().emailAddress, QStringLiteral("ada@plant"));
}

// With the keyboard alone a clerk reaches the saved clients, sees which one Return picks, and picks a
// client and one of its addresses.
TEST_F(NewOrderPickers, AClientAndItsAddressArePickedWithTheKeyboardAlone)
{
    sim.setFault(ClientListProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::rows(
                     Json::array({client(72, 2, "Ada", 1), client(73, 2, "Bea", 3)}))));
    open(SampleProfiles::admin, personalOrderWithoutClient());
    openClientPicker();
    // The ring is a child of the viewport. It only has to overlap the current row, so its exact
    // margins are free to change.
    const auto ringShownIn = [](QListView *view) {
        auto *ring = view->viewport()->findChild<QWidget *>(QStringLiteral("currentItemRing"));
        return ring && ring->isVisible() &&
               ring->geometry().intersects(view->visualRect(view->currentIndex()));
    };
    // Tab is pressed at most ten times, so a list that cannot be reached fails the next check and
    // does not loop forever.
    for (int presses = 0; presses < 10 && QApplication::focusWidget() != pickerList(); ++presses)
        TestUtils::pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pickerList()) << "Tab reaches the clients";
    ASSERT_TRUE(pickerList()->currentIndex().isValid());
    EXPECT_TRUE(ringShownIn(pickerList())) << "the client Return picks is ringed";
    // The list starts on its first row, so one Down reaches Bea, whose three addresses bring up
    // the address sheet.
    TestUtils::pressKey(Qt::Key_Down);
    EXPECT_EQ(pickerList()->currentIndex().row(), 1);
    TestUtils::pressKey(Qt::Key_Return);

    ASSERT_TRUE(waitUntil([&] { return sheetOpen("addressPickerSheet"); }));
    auto *addresses = in<QListView>("addressPickerList");
    for (int presses = 0; presses < 5 && QApplication::focusWidget() != addresses; ++presses)
        TestUtils::pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), addresses);
    EXPECT_TRUE(ringShownIn(addresses));
    // Two steps down from the first address reach the third. Space picks it here, as Return picked
    // the client.
    TestUtils::pressKey(Qt::Key_Down);
    TestUtils::pressKey(Qt::Key_Down);
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return order().selectedClientId.value_or(0) == 73; }));
    EXPECT_EQ(order().addressAndContactInfoList.front().address1, QStringLiteral("3 Main St"));
}

// A manual-entry sheet opens with the cursor in its first field.
TEST_F(NewOrderPickers, TheEntrySheetsOpenWithTheCursorInTheirFirstField)
{
    open(SampleProfiles::admin, customerOrder());
    for (const auto &[button, sheet] : {std::pair{"addressInfoAddButton", "addressInfoSheet"},
                                        {"contactInfoAddButton", "contactInfoSheet"}}) {
        SCOPED_TRACE(sheet);
        auto *add = in<QPushButton>(button);
        // Where the order already has the details, the filled button stands in for the add button.
        // The two names differ in one word, so addressInfoAddButton becomes
        // addressInfoFilledButton.
        if (!add || !add->isVisible())
            add = in<QPushButton>(QByteArray(button).replace("Add", "Filled").constData());
        ASSERT_TRUE(add);
        TestUtils::click(add);
        ASSERT_TRUE(waitUntil([&] { return sheetOpen(sheet); }));
        QWidget *shown = app->findChild<QWidget *>(QLatin1String(sheet));
        // The focus may move into the sheet a moment after it becomes visible, so this waits for
        // it before asking which field has it.
        ASSERT_TRUE(waitUntil([&] { return shown->isAncestorOf(QApplication::focusWidget()); }))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
        // value(0) gives null for an empty list, so a sheet without line edits fails the
        // comparison and does not read past the end.
        EXPECT_EQ(QApplication::focusWidget(), shown->findChildren<QLineEdit *>().value(0));
        QTest::keyClick(shown, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !sheetOpen(sheet); }));
    }
}

// A clerk with a keyboard and no mouse places an order: picks a saved client, opens a product from the
// search, adds it and submits, with Tab, the arrows, Space and Return alone.
TEST_F(NewOrderPickers, AnOrderIsPlacedWithTheKeyboardAlone)
{
    sim.setFault(ClientListProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({client(72, 2, "Ada", 1)}))));
    // Held by reference, so the short waits set here are seen by whatever reads the provider
    // later. They are set before the page opens.
    ProductPageTimings &timings = container.read(productPageTimingsProvider);
    timings.searchWait = std::chrono::milliseconds(30);
    timings.cartMessageDelay = std::chrono::milliseconds(30);
    timings.cartMessageShown = std::chrono::milliseconds(60);
    timings.itemDetailWait = std::chrono::milliseconds(1);
    open(SampleProfiles::admin, personalOrderWithoutClient());
    // The window manager gives the keyboard back to the window when a sheet over it closes; offscreen, the
    // test does.
    const auto windowActive = [this] {
        app->activateWindow();
        return QTest::qWaitForWindowActive(app.get());
    };
    ASSERT_TRUE(windowActive());
    const auto tabTo = [this](const std::function<QWidget *()> &target) {
        return TestUtils::tabTo(target, app.get());
    };
    // Gives a lookup and not a pointer, because some targets do not exist yet or are replaced on
    // the way, as the add button is once a client is picked. The name is searched for again on
    // each call.
    const auto named = [this](const char *name) {
        return [this, name]() -> QWidget * { return app->findChild<QWidget *>(QLatin1String(name)); };
    };

    ASSERT_TRUE(tabTo(named("customerInfoAddButton")));
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(
        waitUntil([&] { return sheetOpen("clientPickerSheet") && pickerList()->model()->rowCount() > 0; }));
    ASSERT_TRUE(tabTo(named("clientPickerList")));
    TestUtils::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil(
        [&] { return order().selectedClientId.value_or(0) == 72 && !sheetOpen("clientPickerSheet"); }));
    ASSERT_TRUE(windowActive());
    // Once the change under way is over, the focus is on the box that took the button's place.
    EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == named("customerInfoFilledButton")(); }))
        << "the focus is back on the client's box, not on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "nothing");

    ASSERT_TRUE(tabTo(named("searchProductsButton")));
    TestUtils::pressKey(Qt::Key_Space);
    // A clerk waits for the products to show.
    ASSERT_TRUE(waitUntil([&] {
        // A visible list may still be empty, so the overlay must also be gone and the search
        // finished. exists() comes before read(), so the search is read only once it has been
        // created.
        QWidget *results = named("productSearchResults")();
        return results && results->isVisible() && !app->busyOverlay()->isShowing() &&
               container.exists(bhgOrderProductsSearchProvider) &&
               !container.read(bhgOrderProductsSearchProvider).state().isLoading;
    }));
    ASSERT_FALSE(container.read(bhgOrderProductsSearchProvider).state().error)
        << container.read(bhgOrderProductsSearchProvider).state().error->toStdString();
    ASSERT_TRUE(tabTo(named("productSearchResults")));
    // The tabTo just above left the focus on productSearchResults, and the cast relies on that.
    auto *results = static_cast<QListView *>(QApplication::focusWidget());
    // The results hold rows of more than one kind, so the kind of the current row is asked for
    // before Return is pressed on it.
    const auto onCards = [results] {
        return results->currentIndex().data(ProductSearchListModel::KindRole).toInt() ==
               int(ProductSearchListModel::Kind::Cards);
    };
    ASSERT_TRUE(waitUntil([&] { return results->currentIndex().isValid(); }));
    for (int presses = 0; presses < 5 && !onCards(); ++presses)
        TestUtils::pressKey(Qt::Key_Down);
    ASSERT_TRUE(onCards()) << "Down reaches a row of products";
    TestUtils::pressKey(Qt::Key_Return);
    // The product's quantity: in its unit, or free where the product is sold by no option.
    const auto quantityField = [&]() -> QWidget * {
        // Takes whichever of the two fields is visible. With neither showing the result is null,
        // and the wait below goes on.
        for (const char *name : {"quantityField", "freeQuantityField"})
            if (QWidget *field = named(name)(); field && field->isVisible())
                return field;
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return quantityField() != nullptr; }));
    ASSERT_TRUE(tabTo(quantityField));
    TestUtils::typeKeys(QApplication::focusWidget(), QStringLiteral("2"));
    ASSERT_TRUE(tabTo(named("addToCartButton")));
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return order().products.size() == 1; }));
    ASSERT_TRUE(tabTo(named("cartIconAction")));
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return addPage() && addPage()->isVisible(); }));

    ASSERT_TRUE(waitUntil([&] { return !app->busyOverlay()->isShowing(); }));
    ASSERT_TRUE(tabTo(named("submitOrderButton")));
    TestUtils::pressKey(Qt::Key_Space);
    MessageDialog *question = TestUtils::waitForDialog();
    ASSERT_TRUE(question);
    // The question opens on its answer: Return there submits (the window manager gives the keyboard to
    // the question, which offscreen the key is sent to directly).
    ASSERT_TRUE(question->focusWidget());
    EXPECT_EQ(question->focusWidget()->objectName(), QStringLiteral("confirmButton"));
    QTest::keyClick(question->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sim.argumentsOf(SaveProcedure).size() == 1; }));
    // Read back from what the server received and not from the page's state, so client 72 and the
    // typed quantity 2 must have gone all the way through the save.
    const BhgOrderModel sent = BhgOrderModel::fromJson(sim.argumentsOf(SaveProcedure).last());
    EXPECT_EQ(sent.selectedClientId.value_or(0), 72);
    ASSERT_EQ(sent.products.size(), 1);
    EXPECT_EQ(sent.products[0].enteredQuantity, 2);
}
