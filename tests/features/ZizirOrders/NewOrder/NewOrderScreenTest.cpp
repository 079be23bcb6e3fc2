// The new-order page through its widgets: the bottom bar, the customer and client type choices, what each
// profile may order, the submission checks and placing an order in part and in full.

#include "NewOrderScreenFixture.h"
#include "WidthCheck.h"
#include "features/ZizirOrders/Presentation/NewOrder/ZizirOrderAddCartList.h"
#include "lib/ui/CalendarDialog.h"
#include "lib/ui/MessageBarHost.h"
#include "widgets/BHGMenuCardItem.h"
#include "widgets/PlaceholderPage.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using TestUtils::waitUntil;

namespace {

// Drives the new-order page the way a clerk would and judges the result by the current order, the
// message bars gathered in `bars` and the calls that the simulated gateway recorded in `sim`. A
// test opens the page with a profile and a stored order, presses or chooses something, and waits
// for the order to settle before comparing, since changes arrive after the press. The helpers
// below cover the ship-date picker, a menu card and a submission with its question.
class NewOrderScreen : public NewOrderScreenFixture {
protected:
    // Picks `day` in the ship-date picker.
    void pickShipDay(const QDate &day)
    {
        press("shipDateField");
        CalendarDialog *picker = nullptr;
        // The pointer is assigned inside the condition, so the picker found by the last poll is
        // the one used below. A failed assertion leaves only this helper; the calling test runs
        // on.
        ASSERT_TRUE(
            waitUntil([&] { return (picker = app->findChild<CalendarDialog *>()) && picker->isVisible(); }));
        // The day is set in code instead of clicked, so no month has to be paged to; the OK press
        // then confirms it.
        picker->calendar()->setSelectedDate(day);
        press("calendarOkButton");
        // Both conditions matter: the date shows that the choice arrived, and the end of the
        // reload that the next step meets a settled page.
        ASSERT_TRUE(waitUntil([&] { return order().shipDate->date() == day && !reloading(); }));
    }
    void pressCard(const QString &title)
    {
        for (BHGMenuCardItem *card : body()->findChildren<BHGMenuCardItem *>()) {
            // Cards are told apart by the title of their entry. The return straight after the
            // click keeps the loop away from cards that a change of page may have deleted.
            if (card->entry().title == title) {
                QTest::mouseClick(card, Qt::LeftButton);
                return;
            }
        }
        FAIL() << "no card " << title.toStdString();
    }
    // Answers the submission's question and waits for the bar of its outcome.
    void submitAnswering(const QString &question, const QString &outcome)
    {
        press("submitOrderButton");
        // `answer` presses the named button and returns the question as title and text joined by a
        // colon, so the wording is checked together with the reply.
        EXPECT_EQ(answer("confirmButton"), QStringLiteral("Submit Order: ") + question);
        // The bar must match the whole text. A bar left over from an earlier submission would end
        // this wait at once, so a test that repeats an outcome has to clear `bars` first.
        ASSERT_TRUE(waitUntil([&] { return bars.contains(outcome); })) << outcome.toStdString();
    }
};

} // namespace

TEST_F(NewOrderScreen, BottomBarCountsTheLinesThatCanShip)
{
    open(SampleProfiles::admin, customerOrder());
    // The last two arguments of `line` are the stock and the ordered quantity. A line with 0 in
    // stock for 4 ordered is not counted, but one with 1 in stock for 4 is: a line counts once as
    // soon as part of it can ship.
    const struct {
        Json products;
        const char *text;
    } cases[] = {
        {Json::array(), "0 items"},
        {Json::array({line(1, 2, 9, 1), line(2, 2, 0, 4)}), "1 item"},
        {Json::array({line(1, 2, 9, 1), line(2, 2, 1, 4)}), "2 items"},
    };
    for (const auto &c : cases) {
        reopen(customerOrder(c.products));
        EXPECT_EQ(textOf("cartCountText"), QString::fromLatin1(c.text));
    }
    // The page was opened once and reopened three times by now, yet a single holiday request may
    // be on record.
    EXPECT_EQ(sim.argumentsOf(HolidayProcedure).size(), 1) << "the holidays load once a run";
}

TEST_F(NewOrderScreen, ShipViaAndShipDateStandSideBySideFrom900)
{
    open(SampleProfiles::admin, customerOrder());
    for (const auto &[width, side] : {std::pair{899, false}, {900, true}}) {
        // Below 1280 the shell has no side bar; the window is brought to the body's width.
        app->resize(width, 900);
        // The shell may take some of the window's width, so the window is corrected by what the
        // page lacks: a page of 880 in a window of 899 makes it 899 + 899 - 880 = 918. It tries up
        // to three times, as a new width can change what the shell takes.
        for (int attempt = 0; attempt < 3 && addPage()->width() != width; ++attempt) {
            // The result is ignored on purpose; the loop's condition measures the page again and
            // the assertion below decides.
            waitUntil([&] { return addPage()->width() == width; }, 1000);
            app->resize(app->width() + width - addPage()->width(), 900);
        }
        ASSERT_TRUE(waitUntil([&] { return addPage()->width() == width; })) << addPage()->width();
        QWidget *via = in<QComboBox>("shipViaField");
        QWidget *date = in<QWidget>("shipDateField");
        // Lets pending layout events run, so the positions read next belong to the final width.
        QTest::qWait(0);
        // Both corners are mapped to the page, because positions within different parents could
        // not be compared.
        const QPoint viaAt = via->mapTo(addPage(), QPoint());
        const QPoint dateAt = date->mapTo(addPage(), QPoint());
        // At 900 the date starts to the right of the ship-via field and not below it; at 899 it
        // starts below that field's lower edge and no further right.
        EXPECT_EQ(dateAt.x() > viaAt.x(), side) << width;
        EXPECT_EQ(dateAt.y() > viaAt.y() + via->height(), !side) << width;
    }
}

TEST_F(NewOrderScreen, OnlyTheOtherSegmentAsksAndOnlyConfirmEmptiesTheCart)
{
    open(SampleProfiles::admin, customerOrder(Json::array({line(1, 2, 9, 1)})));
    press("customerTypeCustomer");
    // Nothing can be waited for when nothing should happen, so the event loop gets a moment in
    // which a wrongly opened question would appear.
    QTest::qWait(20);
    EXPECT_EQ(TestUtils::visibleDialog(), nullptr) << "the selected segment does nothing";

    press("customerTypeStore");
    EXPECT_EQ(
        answer("changeSelectionCancelButton"),
        QStringLiteral("Change Selection?: Are you sure you want to switch to zizir?\n All products added to "
                       "cart will be removed.\n Continue?"));
    // Type 2 is the customer order and 1 the store order. Cancelling must leave both the type and
    // the cart line as they were.
    EXPECT_EQ(order().customerTypeId, 2);
    EXPECT_EQ(order().products.size(), 1);
    // The press had moved the check mark to the store, and it may return only after the question
    // has closed, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return in<QAbstractButton>("customerTypeCustomer")->isChecked(); }));

    press("customerTypeStore");
    answer("changeSelectionConfirmButton");
    // A confirmed change empties the cart and also resets the client type to 0, which belonged to
    // the former customer order.
    ASSERT_TRUE(waitUntil([&] { return order().customerTypeId == 1 && !reloading(); }));
    EXPECT_TRUE(order().products.isEmpty());
    EXPECT_EQ(order().orderTypeId, 0);
    EXPECT_TRUE(in<QAbstractButton>("customerTypeStore")->isChecked());
}

// A keyboard-only clerk makes a store order: one Tab stop on the chosen type, arrows move the choice (asking
// first, as a click does), Space and Enter keep it.
TEST_F(NewOrderScreen, TheCustomerTypeIsChosenByKeyboardAlone)
{
    using TestUtils::pressKey;
    open(SampleProfiles::admin, customerOrder());
    auto *customer = in<QAbstractButton>("customerTypeCustomer");
    auto *store = in<QAbstractButton>("customerTypeStore");
    ASSERT_TRUE(customer && store && customer->isChecked());
    // Tab from the choice leaves the group at once, and Shift+Tab from the stop after it comes back to it.
    const auto backFromNextStop = [&](QAbstractButton *chosen) {
        // The question's own window had the keys; the page's window takes them back.
        chosen->window()->activateWindow();
        // Key presses need an active window, so the test goes on only once the activation has
        // taken place.
        EXPECT_TRUE(QTest::qWaitForWindowActive(chosen->window()));
        chosen->setFocus(Qt::TabFocusReason);
        QWidget *after = pressKey(Qt::Key_Tab);
        // Were each type a Tab stop of its own, Tab from the customer type could land on the store
        // type; the next stop must be neither of them.
        EXPECT_NE(after, customer);
        EXPECT_NE(after, store);
        return pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    };
    EXPECT_EQ(backFromNextStop(customer), customer) << "back to the chosen type, not the last";
    // Choosing the type that is already chosen is no change, so neither key may move the focus,
    // clear the check mark or bring up the question.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Enter}) {
        EXPECT_EQ(pressKey(key), customer);
        EXPECT_TRUE(customer->isChecked()) << "the chosen type stays chosen";
    }
    QTest::qWait(20);
    EXPECT_EQ(TestUtils::visibleDialog(), nullptr);

    EXPECT_EQ(pressKey(Qt::Key_Right), store);
    // The first 18 characters are the title with its colon, enough to recognise the question.
    EXPECT_EQ(answer("changeSelectionConfirmButton").left(18), QStringLiteral("Change Selection?:"));
    ASSERT_TRUE(waitUntil([&] { return order().customerTypeId == 1 && !reloading(); }));
    // The confirmed change reloaded the page, which may have rebuilt its buttons, so the store
    // button is looked up again and the old pointer is not used.
    store = in<QAbstractButton>("customerTypeStore");
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->isChecked());
    EXPECT_EQ(backFromNextStop(store), store) << "the stop follows the choice";
}

TEST_F(NewOrderScreen, AClientTypeChangeAsksOnlyWhenCustomerDataWasEntered)
{
    // The fixture's order comes with customer, address and contact. All three are removed, because
    // data left in one of them could be enough to raise the question.
    Json blank = customerOrder();
    blank["orderTypeId"] = 1;
    blank["customerInfo"] = nullptr;
    blank["addressAndContactInfoList"] = Json::array();
    blank["contactPersonsList"] = Json::array();
    open(SampleProfiles::admin, blank);
    choose("clientTypeField", 2);
    QTest::qWait(20);
    EXPECT_EQ(TestUtils::visibleDialog(), nullptr);
    // With nothing to lose, the new client type takes effect without an answer.
    ASSERT_TRUE(waitUntil([&] { return order().orderTypeId == 2 && !reloading(); }));

    // A single last name is the least a clerk can have entered, and it must already count as
    // customer data.
    Json lastNameOnly = blank;
    lastNameOnly["orderTypeId"] = 2;
    lastNameOnly["customerInfo"] = {{"isCompany", 0}, {"lastName", "Moss"}};
    reopen(lastNameOnly);
    choose("clientTypeField", 1);
    EXPECT_TRUE(
        answer("changeClientTypeCancelButton").startsWith(QStringLiteral("Change Client Type?: Changing")));
    // The drop-down had moved to the new type when the question came; cancelling has to put it
    // back to "Personal", the entry of type 2, and keep the name.
    EXPECT_TRUE(waitUntil(
        [&] { return in<QComboBox>("clientTypeField")->currentText() == QStringLiteral("Personal"); }));
    EXPECT_EQ(order().orderTypeId, 2);
    EXPECT_EQ(order().customerInfo->lastName, QStringLiteral("Moss"));

    choose("clientTypeField", 1);
    answer("changeClientTypeContinueButton");
    ASSERT_TRUE(waitUntil([&] { return order().orderTypeId == 1 && !reloading(); }));
    // After Continue the customer information is expected to be still present but with its name
    // emptied, so it can be read without a check for absence.
    EXPECT_EQ(order().customerInfo->lastName, QString());
}

TEST_F(NewOrderScreen, EachProfileGetsItsOwnChoices)
{
    // A profile bound to one kind of order gets that kind as plain text instead of the two
    // segments, and a one-store profile sees only its own store and truck.
    open(OrderClerks::mhbOnly);
    EXPECT_EQ(textOf("customerTypeText"), QStringLiteral("Oakline Market Zizir"));
    EXPECT_EQ(choicesOf("zizirField"), (QStringList{"Select a Zizir", "Mill Harbour"}));
    EXPECT_EQ(choicesOf("shipViaField"), (QStringList{"Select an option", "OM MHB Truck"}));

    open(OrderClerks::customerOnly);
    EXPECT_EQ(textOf("customerTypeText"), QStringLiteral("Customer"));
    // The order of the entries counts too, since the whole lists are compared.
    EXPECT_EQ(choicesOf("shipViaField"), (QStringList{"Select an option", "OM RV Truck", "OM MHB Truck",
                                                      "Kestrelway", "Quillon", "Pick-up"}));

    open(OrderClerks::bothStores);
    EXPECT_EQ(textOf("customerTypeText"), QStringLiteral("Oakline Market Zizir"));
    EXPECT_EQ(choicesOf("zizirField"), (QStringList{"Select a Zizir", "Ridgeview", "Mill Harbour"}));

    open(OrderClerks::everything);
    // A profile that may place both kinds gets the segments. `isVisibleTo` asks whether the button
    // is hidden within the page, whatever the state of the window around it.
    EXPECT_TRUE(in<QAbstractButton>("customerTypeStore")->isVisibleTo(addPage()));
}

TEST_F(NewOrderScreen, TheWheelNeverPicksAnotherZizirTheKeyboardDoes)
{
    open(OrderClerks::bothStores, Json{{"customerTypeId", 1}, {"oaklineMarketZizirId", 1}});
    // The low window makes the page taller than its view; without something to scroll, the wheel's
    // effect on the page could not be seen.
    app->resize(1440, 500);
    app->activateWindow();
    auto *zizir = in<QComboBox>("zizirField");
    auto *area = in<QScrollArea>("addOrderScroll");
    ASSERT_TRUE(zizir && area);
    QScrollBar *scroll = area->verticalScrollBar();
    ASSERT_TRUE(waitUntil([&] {
        return QApplication::activeWindow() == app.get() && scroll->maximum() > 0 &&
               zizir->currentText() == QStringLiteral("Ridgeview");
    }));

    // Scrolling the page past the drop-down.
    area->ensureWidgetVisible(zizir);
    const int before = scroll->value();
    // There must be room left to scroll down, or the comparison after the wheel turn could not
    // hold.
    ASSERT_LT(before, scroll->maximum());
    // The turn over the drop-down has to reach the page behind it: the scroll value grows while
    // the choice, the focus and the order stay the same.
    TestUtils::turnWheel(zizir, -1);
    EXPECT_GT(scroll->value(), before);
    EXPECT_EQ(zizir->currentText(), QStringLiteral("Ridgeview"));
    EXPECT_FALSE(zizir->hasFocus());
    EXPECT_EQ(order().oaklineMarketZizirId, 1);
    EXPECT_FALSE(reloading());

    // With the focus too (as after a pick with the mouse) the wheel leaves it alone; a key picks.
    area->ensureWidgetVisible(zizir);
    zizir->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return zizir->hasFocus(); }));
    TestUtils::turnWheel(zizir, -1);
    EXPECT_EQ(zizir->currentText(), QStringLiteral("Ridgeview"));
    EXPECT_EQ(order().oaklineMarketZizirId, 1);
    // One key press moves from Ridgeview to the next entry, Mill Harbour, and so takes the order
    // from store 1 to store 2.
    QTest::keyClick(zizir, Qt::Key_Down);
    EXPECT_EQ(zizir->currentText(), QStringLiteral("Mill Harbour"));
    EXPECT_TRUE(waitUntil([&] { return order().oaklineMarketZizirId == 2 && !reloading(); }));
}

TEST_F(NewOrderScreen, ACompanyWithoutANameNeedsItsCustomerInformation)
{
    Json company = customerOrder();
    company["orderTypeId"] = 1;
    // The name is present but empty, which has to count the same as no customer information.
    company["customerInfo"] = {{"isCompany", 1}, {"companyName", ""}};
    open(SampleProfiles::admin, company);
    EXPECT_TRUE(in<QPushButton>("customerInfoAddButton")->isVisibleTo(addPage()));
    EXPECT_EQ(in<QPushButton>("customerInfoAddButton")->text(), QStringLiteral("Search or Add Customer"));
    EXPECT_EQ(shownError("customerInfo_error"), QString()) << "untouched fields show nothing";
    // Leaving for the product search runs the form's checks, and only from then on are errors
    // shown.
    press("searchProductsButton");
    EXPECT_EQ(shownError("customerInfo_error"), QStringLiteral("Customer information is required"));
    // The address came filled with the fixture's order, so only the part that is really lacking
    // may be reported.
    EXPECT_EQ(shownError("addressInfo_error"), QString());
    EXPECT_TRUE(addPage()) << "an invalid form stays on the page";
}

TEST_F(NewOrderScreen, TheCustomerAddressAndContactShowAsTyped)
{
    Json company = customerOrder();
    company["orderTypeId"] = 1;
    company["customerInfo"] = {{"isCompany", 1}, {"companyName", "Harbor & Dock"}};
    company["addressAndContactInfoList"][0]["address1"] = "5 Elm & Main";
    company["contactPersonsList"][0]["lastName"] = "Moss & Co";
    open(SampleProfiles::admin, company);
    // The address and the contact are each joined into one line from several fields. Only the
    // street and the last name were replaced above; the city, first name and e-mail come from the
    // fixture's order.
    const std::pair<const char *, QString> shown[] = {
        {"customerInfoFilledButton", QStringLiteral("Harbor & Dock")},
        {"addressInfoFilledButton", QStringLiteral("5 Elm & Main, Brandon, MB, Canada R7A")},
        {"contactInfoFilledButton", QStringLiteral("Ada Moss & Co — ada@example.com")},
    };
    for (const auto &[name, text] : shown) {
        auto *button = in<QPushButton>(name);
        ASSERT_TRUE(button && button->isVisibleTo(addPage())) << name;
        // What the button shows and tells a screen reader: a lone '&' would mark a shortcut key instead.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), text) << name;
    }
}

TEST_F(NewOrderScreen, LongTextsStayInsideThePageAtEachWidth)
{
    // Accepted and stored unchanged; shown cut or wrapped within their boxes, whole in the tooltip.
    const QString address = QStringLiteral("Long Street ").repeated(167).left(2000);
    // The address above is 12 characters repeated 167 times, 2004 in all, cut to 2000, and can
    // wrap at its spaces. The name is one word of 300 wide letters with no place to break.
    const QString name = QStringLiteral("W").repeated(300);
    Json company = customerOrder();
    company["orderTypeId"] = 1;
    company["customerInfo"] = {{"isCompany", 1}, {"companyName", name.toStdString()}};
    company["addressAndContactInfoList"][0]["address1"] = address.toStdString();
    open(SampleProfiles::admin, company);
    for (int width : {420, 480, 1100}) {
        app->resize(width, 900);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
        // Returns one entry for each fault found, so the failure message can list them line by
        // line under the width.
        const QStringList faults = WidthCheck::overflows(*app, width);
        EXPECT_TRUE(faults.isEmpty()) << width << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
    // Only the beginning is compared, because the tooltip goes on with the rest of the address
    // after the street.
    EXPECT_TRUE(in<QPushButton>("addressInfoFilledButton")->toolTip().startsWith(address));
    EXPECT_EQ(in<QPushButton>("customerInfoFilledButton")->toolTip(), name);
}

TEST_F(NewOrderScreen, SearchProductsOpensTheSearchReturningHere)
{
    open(SampleProfiles::admin, customerOrder());
    press("searchProductsButton");
    ASSERT_TRUE(waitUntil([&] { return !addPage(); }));
    const AppPage shown = shownPage();
    ASSERT_TRUE(shown.is<Pages::ZizirOrderProductSearch>());
    // The return page is checked before it is read, since without it the next line would
    // dereference nothing.
    ASSERT_TRUE(shown.as<Pages::ZizirOrderProductSearch>()->returnPage);
    EXPECT_TRUE(shown.as<Pages::ZizirOrderProductSearch>()->returnPage->is<Pages::ZizirOrderAddNew>());
    EXPECT_FALSE(shown.as<Pages::ZizirOrderProductSearch>()->showAddedToCart);
}

TEST_F(NewOrderScreen, AnEmptyStoreOrderShowsEveryFailedCheckInTurnAndAsksNothing)
{
    // Bars are shown one after another, so a very short duration lets the later ones follow
    // without a long wait.
    app->messageBars()->setDurationOverride(1);
    open(SampleProfiles::admin, Json{{"customerTypeId", 1}});
    press("submitOrderButton");
    ASSERT_TRUE(waitUntil([&] { return bars.size() >= 3; }));
    // Comparing the whole list also fixes the order of the checks: store, cart, then availability.
    EXPECT_EQ(bars, (QStringList{"Oakline Market Zizir not selected", "Product Cart cannot be empty.",
                                 "No items are available for the selected ship date."}));
    EXPECT_EQ(TestUtils::visibleDialog(), nullptr);
    // The field explains itself in its own words, separate from the bar's text.
    EXPECT_EQ(shownError("zizirField_error"), QStringLiteral("Please select a Zizir."));
    EXPECT_TRUE(sim.argumentsOf(SaveProcedure).isEmpty());
}

TEST_F(NewOrderScreen, APartialPlacementLeavesTheRestOutOfStockAndSavesTheClientOnce)
{
    app->messageBars()->setDurationOverride(1);
    // With no holidays in the reply, none can fall on the two days picked below.
    sim.setFault(HolidayProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    // Starts a week ahead and walks on to the next Monday. Begun on a Wednesday this adds 5 days,
    // 12 in all; the result is always 7 to 13 days away.
    QDate monday = QDate::currentDate().addDays(7);
    while (monday.dayOfWeek() != 1)
        monday = monday.addDays(1);
    const QDate thursday = monday.addDays(3);
    forceDates({monday, thursday});
    // 200 of a fresh/frozen product against 120 in stock, on a day before its nearest ship day.
    Json loin = line(2, 3, 120, 200);
    loin["nearestAvailableShipDate"] = JsonUtil::toStd(thursday.toString(Qt::ISODate));
    // The first line, 2 ordered of 10 in stock, can ship in full; the second only in part, which
    // makes the placement a partial one.
    Json ordered = customerOrder(Json::array({line(1, 2, 10, 2), loin}));
    ordered["saveClientOnOrderCreate"] = true;
    open(SampleProfiles::admin, ordered);
    EXPECT_TRUE(in<QAbstractButton>("saveClientSwitch")->isChecked());
    ASSERT_EQ(order().shipDate->date(), monday);
    submitAnswering(
        QStringLiteral("Some items are not available for the selected ship date and will remain in "
                       "your cart. Submit available items now?"),
        QStringLiteral("Order placed. 1 item(s) remain in your cart."));
    ASSERT_EQ(sim.argumentsOf(SaveProcedure).size(), 1);
    // The 120 in stock are sent out of the 200 ordered, so 200 - 120 = 80 must stay behind in the
    // cart.
    const BhgOrderModel sent = BhgOrderModel::fromJson(sim.argumentsOf(SaveProcedure).front());
    EXPECT_EQ(sent.orderStatus, 1);
    ASSERT_EQ(sent.products.size(), 2);
    EXPECT_EQ(sent.products[0].enteredQuantity, 2);
    EXPECT_EQ(sent.products[1].enteredQuantity, 120);
    EXPECT_EQ(sim.argumentsOf(ClientSaveProcedure).size(), 1);
    ASSERT_TRUE(addPage());
    // The page stays open with the remainder. The switch for saving the client must be off again,
    // otherwise the second submission would save the same client twice.
    ASSERT_TRUE(waitUntil([&] { return order().products.size() == 1 && !order().saveClientOnOrderCreate; }));
    EXPECT_EQ(order().products[0].enteredQuantity, 80);
    EXPECT_EQ(textOf("cartCountText"), QStringLiteral("0 items")) << "the 120 in stock are placed";

    // The 80 left cannot ship on Monday, so the submission is turned down before its question and
    // the count of saves stays at 1.
    press("submitOrderButton");
    ASSERT_TRUE(waitUntil(
        [&] { return bars.contains(QStringLiteral("No items are available for the selected ship date.")); }));
    EXPECT_EQ(TestUtils::visibleDialog(), nullptr);
    EXPECT_EQ(sim.argumentsOf(SaveProcedure).size(), 1);

    // On its nearest ship day the rest goes in full, without saving the client again.
    pickShipDay(thursday);
    // The same line counts again once the ship date is its nearest ship day.
    EXPECT_EQ(textOf("cartCountText"), QStringLiteral("1 item"));
    submitAnswering(QStringLiteral("Do you want to submit this order?"),
                    QStringLiteral("Order successfully placed"));
    ASSERT_EQ(sim.argumentsOf(SaveProcedure).size(), 2);
    // The last recorded call is the second order; it carries only the line left over, without the
    // one already placed.
    const BhgOrderModel rest = BhgOrderModel::fromJson(sim.argumentsOf(SaveProcedure).last());
    ASSERT_EQ(rest.products.size(), 1);
    EXPECT_EQ(rest.products[0].enteredQuantity, 80);
    EXPECT_EQ(sim.argumentsOf(ClientSaveProcedure).size(), 1) << "the client is saved only once";
}

TEST_F(NewOrderScreen, ACompletePlacementReturnsToTheMenuOnceEvenWhenPressedTwice)
{
    open(SampleProfiles::admin, customerOrder(Json::array({line(1, 2, 10, 2)})));
    // The reply is held back so that the second press falls while the first save is still running.
    sim.setFault(SaveProcedure, GatewaySim::Fault::delay(300));
    press("submitOrderButton");
    answer("confirmButton");
    // The disabled button is the sign that the save has begun; pressing earlier would not test the
    // second press.
    ASSERT_TRUE(waitUntil([&] { return !in<QPushButton>("submitOrderButton")->isEnabled(); }));
    press("submitOrderButton");
    QTest::qWait(20);
    EXPECT_EQ(TestUtils::visibleDialog(), nullptr) << "no second question while the save runs";
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Order successfully placed")); }));
    EXPECT_FALSE(addPage());
    EXPECT_TRUE(shownPage().is<Pages::ZizirOrderMain>());
    EXPECT_EQ(sim.argumentsOf(SaveProcedure).size(), 1);
    // The stored order must be gone, or the next opening would bring back a cart that was already
    // placed.
    EXPECT_FALSE(boxes.box(AppBoxes::zizirOrderCache).get(BhgOrderSession::cacheKey()).isValid());
    // Watches the session again and waits for its value, as it loads before it has one; the order
    // it then holds must have an empty cart.
    auto fresh = container.watch(bhgOrderSessionProvider);
    ASSERT_TRUE(waitUntil([&] { return fresh->state().hasValue(); }));
    EXPECT_TRUE(fresh->state().value().products.isEmpty());
}

TEST_F(NewOrderScreen, ARefusedPlacementKeepsTheCartAndARefusedClientSaveIsShown)
{
    app->messageBars()->setDurationOverride(1);
    Json ordered = customerOrder(Json::array({line(1, 2, 10, 2)}));
    ordered["saveClientOnOrderCreate"] = true;
    open(SampleProfiles::admin, ordered);
    sim.setFault(SaveProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Plant closed.")));
    press("submitOrderButton");
    answer("confirmButton");
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Plant closed.")); }));
    // A refusal leaves the order as it was and the button usable, so the clerk can submit again.
    EXPECT_EQ(order().products.size(), 1);
    EXPECT_TRUE(in<QPushButton>("submitOrderButton")->isEnabled());

    // Now the order is accepted and only the client is refused, which must not turn the placed
    // order into a failure.
    sim.clearFault(SaveProcedure);
    sim.setFault(ClientSaveProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Duplicate client.")));
    press("submitOrderButton");
    answer("confirmButton");
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Order successfully placed")); }));
    // There is no further wait here, so the client's bar has to come no later than the bar of
    // success.
    EXPECT_TRUE(bars.contains(QStringLiteral("Duplicate client.")));
}

TEST_F(NewOrderScreen, EachOrderClerkPlacesAnOrderForWhomTheyMay)
{
    app->messageBars()->setDurationOverride(1);
    const Json cart = Json::array({line(1, 2, 10, 2)});
    const Json storeOrder{{"customerTypeId", 1}, {"products", cart}};
    const struct {
        const char *name;
        SampleProfiles::Profile profile;
        Json stored;
        qint64 store; // chosen on the page; 0: given by the profile or none
        qint64 shipVia;
        qint64 customerType;
    } cases[] = {
        {"customers only", OrderClerks::customerOnly, customerOrder(cart), 0, 4, 2},
        {"RV only", OrderClerks::rvOnly, storeOrder, 0, 1, 1},
        {"MHB only", OrderClerks::mhbOnly, storeOrder, 0, 2, 1},
        {"both stores", OrderClerks::bothStores, storeOrder, 2, 2, 1},
        {"everything", OrderClerks::everything, storeOrder, 1, 1, 1},
    };
    for (const auto &c : cases) {
        // The previous case left the same success bar behind, which would satisfy this case's wait
        // before its order was saved.
        bars.clear();
        open(c.profile, c.stored);
        // Only a clerk with a choice of stores picks one; for a one-store profile the page must
        // have it already.
        if (c.store) {
            choose("zizirField", c.store);
            ASSERT_TRUE(waitUntil([&] { return order().oaklineMarketZizirId == c.store && !reloading(); }))
                << c.name;
            EXPECT_FALSE(textOf("storeNameText").isEmpty()) << c.name << ": the store's own details";
        }
        choose("shipViaField", c.shipVia);
        ASSERT_TRUE(waitUntil([&] { return order().shipMethodId == c.shipVia && !reloading(); })) << c.name;
        // The gateway's record grows over all cases, so each one compares with the count taken
        // just before its own submission.
        const qsizetype placed = sim.argumentsOf(SaveProcedure).size();
        press("submitOrderButton");
        EXPECT_EQ(answer("confirmButton"), QStringLiteral("Submit Order: Do you want to submit this order?"))
            << c.name;
        ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Order successfully placed")); }))
            << c.name;
        ASSERT_EQ(sim.argumentsOf(SaveProcedure).size(), placed + 1) << c.name;
        const BhgOrderModel sent = BhgOrderModel::fromJson(sim.argumentsOf(SaveProcedure).last());
        EXPECT_EQ(sent.customerTypeId, c.customerType) << c.name;
        EXPECT_EQ(sent.shipMethodId, c.shipVia) << c.name;
        EXPECT_EQ(sent.orderStatus, 1) << c.name;
    }
}

TEST_F(NewOrderScreen, AOneStoreClerksCreateOrderCardPlacesTheOrderWithTheStoresDetails)
{
    app->messageBars()->setDurationOverride(1);
    const Json cart = Json::array({line(1, 2, 10, 2)});
    signIn(OrderClerks::rvOnly);
    // The session must be gone before its stored order is written, so that the next one starts
    // from the cart put there below.
    ASSERT_TRUE(waitUntil([this] { return !container.exists(bhgOrderSessionProvider); }));
    TestUtils::await(boxes.box(AppBoxes::zizirOrderCache)
                         .put(BhgOrderSession::cacheKey(),
                              JsonUtil::dump(Json{{"customerTypeId", 1}, {"products", cart}})));
    showPage(AppPage::of<Pages::ZizirOrderMain>());
    // Enters through the menu card instead of opening the page directly, so the store has to be
    // filled in along this path as well.
    pressCard(QStringLiteral("Create Order"));
    ASSERT_TRUE(waitUntil([this] { return addPage() && loaded(); }));
    EXPECT_EQ(textOf("storeNameText"), QStringLiteral("Oakline Market RV"));
    EXPECT_TRUE(textOf("storeAddressText").startsWith(QStringLiteral("12 Market Street")))
        << textOf("storeAddressText").toStdString();
    EXPECT_EQ(textOf("storeEmailText"), QStringLiteral("rv@oaklinemarket.example"));
    submitAnswering(QStringLiteral("Do you want to submit this order?"),
                    QStringLiteral("Order successfully placed"));
    ASSERT_EQ(sim.argumentsOf(SaveProcedure).size(), 1);
    const BhgOrderModel sent = BhgOrderModel::fromJson(sim.argumentsOf(SaveProcedure).front());
    // Neither the store nor the ship method was chosen in this test or stored with the cart; both
    // have to follow from the clerk's profile.
    EXPECT_EQ(sent.oaklineMarketZizirId, 1);
    EXPECT_EQ(sent.shipMethodId, 1);
    ASSERT_TRUE(sent.customerInfo);
    // A store order is sent with the store's own name, address and contact in the fields that hold
    // the customer's data on other orders.
    EXPECT_EQ(sent.customerInfo->companyName, QStringLiteral("Oakline Market RV"));
    ASSERT_EQ(sent.addressAndContactInfoList.size(), 1);
    EXPECT_EQ(sent.addressAndContactInfoList.front().city, QStringLiteral("Red Valley"));
    EXPECT_EQ(sent.contactPersonsList.size(), 1);

    // Without the store's details the box says so and nothing is placed.
    sim.setFault(QStringLiteral("dbo.sp_mb_bhg_stores_selectbyID"),
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Store unavailable.")));
    bars.clear();
    reopen(Json{{"customerTypeId", 1}, {"products", cart}});
    EXPECT_EQ(textOf("storeNameText"), QStringLiteral("N/A"));
    press("submitOrderButton");
    ASSERT_TRUE(waitUntil([&] { return !bars.isEmpty(); }));
    // The whole list is compared, so at this point the missing details are the only complaint.
    EXPECT_EQ(bars, QStringList{"The Zizir's details could not be loaded. Please select the Zizir again."});
    EXPECT_EQ(TestUtils::visibleDialog(), nullptr);
    // The one save on record is still the order placed in the first part.
    EXPECT_EQ(sim.argumentsOf(SaveProcedure).size(), 1);
}

TEST_F(NewOrderScreen, AnOrderOfNeitherTypeOpensAsTheCustomerOrderItShows)
{
    // Both profiles may place either kind of order, so the page itself has to settle on one when
    // the stored type is 0.
    for (const SampleProfiles::Profile &profile : {SampleProfiles::admin, OrderClerks::everything}) {
        SCOPED_TRACE(profile.employeeId);
        open(profile, Json{{"customerTypeId", 0}, {"products", Json::array({line(1, 2, 10, 2)})}});
        // The order must become type 2 without a press, so that what is stored agrees with the
        // segment shown as chosen.
        ASSERT_TRUE(waitUntil([&] { return order().customerTypeId == 2 && !reloading(); }));
        EXPECT_TRUE(in<QAbstractButton>("customerTypeCustomer")->isChecked());
        EXPECT_EQ(order().selectedInventories, QStringList{"0"});
        EXPECT_EQ(order().products.size(), 1) << "the cart stays";
        EXPECT_EQ(choicesOf("shipViaField"), (QStringList{"Select an option", "OM RV Truck", "OM MHB Truck",
                                                          "Kestrelway", "Quillon", "Pick-up"}));
        // If the order still had its type 0, this press would be a change of type and would ask
        // about the cart.
        press("customerTypeCustomer");
        QCoreApplication::processEvents();
        EXPECT_EQ(TestUtils::visibleDialog(), nullptr) << "the shown type is the order's";
    }
}

// A refused submission is told in a bar the clerk sees whole, below the app bar and above the bottom bar
// with "Submit Order", at every width.
TEST_F(NewOrderScreen, ARefusedSubmissionIsToldInABarSeenWholeAboveTheBottomBarAtEveryWidth)
{
    // A long duration keeps each bar on screen until it has been examined and is dismissed by
    // hand.
    app->messageBars()->setDurationOverride(60000);
    open(SampleProfiles::admin, Json{{"customerTypeId", 1}});
    atEachLook([&](int) {
        press("submitOrderButton");
        expectBarSeen(QStringLiteral("Oakline Market Zizir not selected"));
        app->messageBars()->dismiss(); // the next check's bar follows
        expectBarSeen(QStringLiteral("Product Cart cannot be empty."));
    });
}

// Every stop a clerk reaches on the new order shows that it has the focus, at 3:1 against its look
// without it, in both themes: the back arrow, "Submit Order" with its own style sheet, and the drawer's
// "Sign Out".
TEST_F(NewOrderScreen, EveryStopShowsThatItHasTheFocusInBothThemes)
{
    open(SampleProfiles::admin, customerOrder());
    for (const bool dark : {false, true}) {
        setTheme(dark);
        QWidget *signOut = nullptr;
        // More than one button can carry this name, so the visible one is taken. The search is
        // repeated after each change of theme.
        for (QWidget *candidate : app->findChildren<QWidget *>(QStringLiteral("signOutButton")))
            if (candidate->isVisible())
                signOut = candidate;
        for (QWidget *control : {in<QWidget>("addOrderBackButton"), in<QWidget>("submitOrderButton"), signOut}) {
            // With no visible "Sign Out" the pointer stays null and the test stops here, before
            // the name is read.
            ASSERT_TRUE(control && control->isVisible());
            SCOPED_TRACE(testing::Message() << control->objectName().toStdString() << (dark ? " dark" : " light"));
            EXPECT_GE(TestUtils::focusContrast(control), 3.0);
        }
    }
}

// A change of type moved to by arrow and cancelled takes the focus back to the type still chosen, as a
// radio group keeps it on its choice.
TEST_F(NewOrderScreen, ACancelledChangeOfTypeLeavesTheFocusOnTheTypeStillChosen)
{
    open(SampleProfiles::admin, customerOrder(Json::array({line(1, 2, 9, 1)})));
    auto *customer = in<QAbstractButton>("customerTypeCustomer");
    ASSERT_TRUE(customer && customer->isChecked() && customer->isVisible());
    customer->setFocus(Qt::TabFocusReason);
    // With two types, either arrow leads from one to the other, so Left asks the same question as
    // Right does.
    TestUtils::pressKey(Qt::Key_Left);
    answer("changeSelectionCancelButton");
    ASSERT_TRUE(waitUntil([&] { return customer->isChecked(); }));
    // The window takes the keyboard back from the question as it closes.
    app->activateWindow();
    // On failure the message names the widget that has the focus instead, or "nothing" when none
    // has.
    EXPECT_TRUE(waitUntil([&] { return customer->hasFocus(); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
}
