// The rules below the new-order page: the cart split with its reasons and groups, the card texts, the
// ship-day rule, the submission checks and the order information sheets' records.

#include "features/ZizirOrders/Model/NewOrderRules.h"
#include "features/ZizirOrders/Model/CartAvailability.h"
#include "features/ZizirOrders/Model/CartLineText.h"
#include "features/ZizirOrders/Model/OrderInfoFormRules.h"

#include <gtest/gtest.h>

using namespace CartAvailability;

namespace {

// Starts from empty(), so a field a test doesn't set here or afterwards keeps its empty() value.
// The stock and ordered quantity are the two numbers the split compares, and an empty nearest
// stands for a line without a nearest ship day.
BHGZizirProductModel line(qint64 id, qint64 kind, double stock, double quantity, const QString &nearest = {})
{
    BHGZizirProductModel l = BHGZizirProductModel::empty();
    l.id = id;
    l.name = QStringLiteral("Product %1").arg(id);
    l.isProcessedProduct = kind;
    l.stockQty = stock;
    l.enteredQuantity = quantity;
    l.nearestAvailableShipDate = nearest;
    return l;
}

// Midnight matches the T00:00:00 of the nearest-day texts, so a ship date on that same day
// compares as equal. The optional lets a case put std::nullopt in its place.
std::optional<QDateTime> day(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Reads display, which carries the quantity of the split part; original still holds the full cart
// line, so it would give 5 where a part holds 3.
QList<double> quantities(const QList<CartEntry> &entries)
{
    QList<double> q;
    for (const CartEntry &e : entries)
        q << e.display.enteredQuantity;
    return q;
}

// Keeps the order of the entries, so a result can be compared with the expected list by position.
QStringList reasons(const QList<CartEntry> &entries)
{
    QStringList r;
    for (const CartEntry &e : entries)
        r << e.reason;
    return r;
}

} // namespace

// Stock is used first, and only the shortfall is judged by kind and date. With 3 in stock of 5
// ordered, kind 2 gives 3 available and 2 refused. Kind 1 with 2 in stock has its other 3 refused
// before March 5. A dated kind passes whole once its nearest day is reached, and also when that
// day can't be parsed or no ship date is chosen.
TEST(CartListSplit, EachLineFallsOnTheSideItsStockAndDateAllow)
{
    const QString march5 = QStringLiteral("2026-03-05T00:00:00");
    // An empty list means that side must hold no entry at all. The reasons belong to the
    // unavailable side only, and name is printed when a check fails so the case can be found.
    struct Case {
        const char *name;
        BHGZizirProductModel line;
        std::optional<QDateTime> shipDate;
        QList<double> available;
        QList<double> unavailable;
        QStringList reasons;
    } cases[] = {
        {"short stock of an untracked kind",
         line(1, 2, 3, 5),
         day(2026, 3, 4),
         {3},
         {2},
         {"Insufficient stock"}},
        {"no stock of an untracked kind", line(1, 2, 0, 5), day(2026, 3, 4), {}, {5}, {"Insufficient stock"}},
        {"enough stock, whatever the date", line(1, 3, 9, 5, march5), day(2026, 3, 4), {5}, {}, {}},
        {"dated kind before its nearest day",
         line(1, 3, 0, 5, march5),
         day(2026, 3, 4),
         {},
         {5},
         {"Not available until Mar 5, 2026"}},
        {"dated kind on its nearest day", line(1, 3, 0, 5, march5), day(2026, 3, 5), {5}, {}, {}},
        {"dated kind with part in stock",
         line(1, 1, 2, 5, march5),
         day(2026, 3, 4),
         {2},
         {3},
         {"Not available until Mar 5, 2026"}},
        {"nearest day that does not parse",
         line(1, 4, 0, 5, QStringLiteral("soon")),
         day(2026, 3, 4),
         {5},
         {},
         {}},
        {"no ship date", line(1, 3, 0, 5, march5), std::nullopt, {5}, {}, {}},
    };
    for (const Case &c : cases) {
        // Each cart has a single line, so a side holds at most one part and the expected lists
        // have at most one number.
        const CartEntries split = splitCartWithReasons({c.line}, c.shipDate);
        // Comparing whole lists checks the number of entries along with the quantities. The
        // doubles are small whole numbers, so exact equality is reliable.
        EXPECT_EQ(quantities(split.available), c.available) << c.name;
        EXPECT_EQ(quantities(split.unavailable), c.unavailable) << c.name;
        EXPECT_EQ(reasons(split.unavailable), c.reasons) << c.name;
        // Pointers to the two lists let one loop cover both sides without copying them.
        for (const QList<CartEntry> *side : {&split.available, &split.unavailable}) {
            for (const CartEntry &e : *side)
                EXPECT_EQ(e.original, c.line) << c.name << ": each part keeps its whole cart line";
        }
        // The split used for submitting must agree with the one shown with reasons, or the page
        // would promise lines that aren't sent. Only the number of lines on each side is compared
        // here.
        const CartSplit submission = splitCartForSubmission({c.line}, c.shipDate);
        EXPECT_EQ(submission.toSubmit.size(), split.available.size()) << c.name;
        EXPECT_EQ(submission.remaining.size(), split.unavailable.size()) << c.name;
    }
}

// The cart order has sequences 2, 3, 1, 2; the groups must come out as 1, 2, 3, whatever order the
// lines were added in.
TEST(CartListSplit, AvailableEntriesAreGroupedBySequenceWithOtherForNoName)
{
    BHGZizirProductModel freezer = line(1, 2, 9, 1);
    freezer.inventoryTypeName = QStringLiteral("Freezer");
    freezer.inventoryTypeSeq = 2;
    BHGZizirProductModel fresh = line(2, 2, 9, 1);
    fresh.inventoryTypeName = QStringLiteral("Fresh Meat");
    fresh.inventoryTypeSeq = 1;
    // inventoryTypeName stays as empty() leaves it, which is what puts this line under "Other".
    // Its place at the end comes from sequence 3.
    BHGZizirProductModel unnamed = line(3, 2, 9, 1);
    unnamed.inventoryTypeSeq = 3;
    // Shares name and sequence with the first freezer line but isn't next to it in the cart, so
    // grouping has to gather lines that lie apart.
    BHGZizirProductModel freezer2 = freezer;
    freezer2.id = 4;
    // With 9 in stock for 1 ordered and no ship date, all four lines are available and none is
    // lost before the grouping.
    const QList<CartGroup> groups = groupByInventoryType(
        splitCartWithReasons({freezer, unnamed, fresh, freezer2}, std::nullopt).available);
    // Fatal on purpose: the lines below index up to groups[2] and would read past the end of a
    // shorter list.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].name, QStringLiteral("Fresh Meat"));
    EXPECT_EQ(groups[1].name, QStringLiteral("Freezer"));
    EXPECT_EQ(groups[1].entries.size(), 2);
    EXPECT_EQ(groups[2].name, QStringLiteral("Other"));
}

// Numbers come formatted with the trailing blank of CCommon::formatNumber.
TEST(CartLineCard, UnitTextFollowsThePackOption)
{
    // Without a scan option the product's own unit is used: as written in unitText, in lower case
    // within brackets in bracketUnit.
    BHGZizirProductModel l = line(1, 2, 9, 3);
    l.productBHGUnitID = 2;
    l.productBHGUnitName = QStringLiteral("Kg");
    EXPECT_EQ(CartLineText::unitText(l), QStringLiteral("Kg"));
    EXPECT_EQ(CartLineText::bracketUnit(l), QStringLiteral("(kg)"));
    EXPECT_EQ(CartLineText::quantityText(l), QStringLiteral(" 3 "));

    ProductScanOptionModel option;
    option.OptionUnitName = QStringLiteral("Case");
    option.PrePackedQty = 2.5;
    option.PrePackedUnitSymbol = QStringLiteral("kg");
    option.PerQTYUnitSymbol = QStringLiteral("ea");
    // With a quantity of 1 the count and the "ea" symbol are left out, giving "2.5 kg per Case".
    option.Quantity = 1;
    l.selectedScanOptionID = 9;
    l.selectedScanOption = option;
    EXPECT_EQ(CartLineText::unitText(l), QStringLiteral("2.5 kg per Case"));
    EXPECT_EQ(CartLineText::bracketUnit(l), QStringLiteral("(case)"));
    // Any count other than the 1 above needs its own example: 5 adds the "5  x" prefix and the
    // "ea". The two blanks are the formatted number's trailing one followed by the one before the
    // x.
    l.selectedScanOption->Quantity = 5;
    EXPECT_EQ(CartLineText::unitText(l), QStringLiteral("5  x 2.5 kg ea per Case"));
}

// Kinds 0 and 2 give no text even though a date is present. Stock of 9 covers the 3 ordered, so a
// dated kind shows its days without being short.
TEST(CartLineCard, OnlyDatedKindsShowTheirShipDays)
{
    for (qint64 kind : {0, 1, 2, 3, 4}) {
        BHGZizirProductModel l = line(1, kind, 9, 3, QStringLiteral("2025-01-05T00:00:00"));
        // A date that doesn't parse leaves the label with nothing after it; the line isn't
        // dropped, so std::nullopt is kept for the undated kinds.
        l.nextAvailableShipDate = QStringLiteral("bad");
        const bool dated = kind == 1 || kind == 3 || kind == 4;
        EXPECT_EQ(CartLineText::nearestShipLine(l),
                  dated ? std::optional(QStringLiteral("Nearest ship: Jan 5, 2025")) : std::nullopt)
            << kind;
        EXPECT_EQ(CartLineText::nextShipLine(l),
                  dated ? std::optional(QStringLiteral("Next ship: ")) : std::nullopt)
            << kind;
    }
}

TEST(NewOrderRulesTest, CountsAndShipDays)
{
    EXPECT_EQ(NewOrderRules::itemCountText(0), QStringLiteral("0 items"));
    EXPECT_EQ(NewOrderRules::itemCountText(1), QStringLiteral("1 item"));
    EXPECT_EQ(NewOrderRules::itemCountText(2), QStringLiteral("2 items"));

    // The first Monday of March 2026; the offsets below count days from it.
    const QDate monday(2026, 3, 2);
    QList<DateModel> allowed;
    for (int offset : {0, 2, 5, 6}) { // Monday, Wednesday (a holiday), Saturday, Sunday
        const QDate d = monday.addDays(offset);
        allowed.append(DateModel{d.year(), d.month(), d.day(), std::nullopt, {}, {}});
    }
    // Wednesday is in the allowed list too, so its refusal can only come from the holiday.
    const QList<QDate> holidays{monday.addDays(2)};
    EXPECT_TRUE(NewOrderRules::isPickableShipDay(monday, allowed, holidays));
    // Tuesday fails because it isn't in the allowed list, Wednesday as a holiday, and Saturday and
    // Sunday although they are allowed.
    for (int offset : {1, 2, 5, 6})
        EXPECT_FALSE(NewOrderRules::isPickableShipDay(monday.addDays(offset), allowed, holidays)) << offset;
    // An empty allowed list means no day can be picked, not that every day can.
    EXPECT_FALSE(NewOrderRules::isPickableShipDay(monday, {}, {}));
}

// One order is filled in step by step, and the whole list is compared each time, so a message that
// is missing, extra or out of order fails the test.
TEST(NewOrderRulesTest, SubmissionChecksReportEveryFailureInOrder)
{
    BhgOrderModel order = BhgOrderModel::empty();
    EXPECT_EQ(NewOrderRules::submissionErrors(order),
              (QStringList{"Please select Customer Type", "Product Cart cannot be empty.",
                           "No items are available for the selected ship date."}));
    // Type 1 is the store order: the complaint about the type gives way to one about the store not
    // chosen, while both cart messages stay.
    order.customerTypeId = 1;
    EXPECT_EQ(NewOrderRules::submissionErrors(order),
              (QStringList{"Oakline Market Zizir not selected", "Product Cart cannot be empty.",
                           "No items are available for the selected ship date."}));
    order.customerTypeId = 2;
    // The cart is no longer empty, but kind 2 with no stock leaves nothing to send, so only the
    // availability message remains from the cart checks.
    order.products = {line(1, 2, 0, 5)};
    EXPECT_EQ(
        NewOrderRules::submissionErrors(order),
        (QStringList{"Customer Type not selected", "No items are available for the selected ship date."}));
    order.orderTypeId = 2;
    // One in stock of five ordered is enough: a line that is available in part counts as an
    // available item.
    order.products = {line(1, 2, 1, 5)};
    EXPECT_TRUE(NewOrderRules::submissionErrors(order).isEmpty());
}

TEST(NewOrderRulesTest, AStoreOrderGoesOnlyWithTheStoresNameAndAddress)
{
    const BhgOrderCustomerAddresscontactInformation address{
        1, "12 Market Street", "", "Red Valley", "MN", "USA", "56001", "", ""};
    // The same message covers a missing name and a missing address.
    const QString refused =
        QStringLiteral("The Zizir's details could not be loaded. Please select the Zizir again.");
    // shownName and goes are separate because a store can have a name to show and still be
    // refused, as in the case without an address.
    const struct {
        const char *name;
        std::optional<BhgOrderCustomerInformation> customer;
        QList<BhgOrderCustomerAddresscontactInformation> addresses;
        QString shownName;
        bool goes;
    } cases[] = {
        {"store details",
         BhgOrderCustomerInformation{1, "Oakline Market RV", {}, {}},
         {address},
         "Oakline Market RV",
         true},
        {"no customer information", std::nullopt, {address}, "N/A", false},
        {"empty customer information", BhgOrderCustomerInformation::empty(), {address}, "N/A", false},
        {"no address",
         BhgOrderCustomerInformation{1, "Oakline Market RV", {}, {}},
         {},
         "Oakline Market RV",
         false},
    };
    for (const auto &c : cases) {
        BhgOrderModel order = BhgOrderModel::empty();
        order.customerTypeId = 1;
        order.oaklineMarketZizirId = 1;
        order.customerInfo = c.customer;
        order.addressAndContactInfoList = c.addresses;
        // Kind 2 with 1 in stock for 1 ordered passes the cart checks, so any message left
        // concerns the store's details.
        order.products = {line(1, 2, 1, 1)};
        EXPECT_EQ(NewOrderRules::storeNameText(order), c.shownName) << c.name;
        EXPECT_EQ(NewOrderRules::lacksStoreDetails(order), !c.goes) << c.name;
        EXPECT_EQ(NewOrderRules::submissionErrors(order), c.goes ? QStringList() : QStringList{refused})
            << c.name;
    }
}

// The first field of the customer record chooses which names are needed: 1 a company name, 0 a
// person's names.
TEST(NewOrderRulesTest, CustomerBoxNeedsTheNamesOfItsKind)
{
    BhgOrderModel order = BhgOrderModel::empty();
    order.customerTypeId = 2;
    order.orderTypeId = 1;
    order.customerInfo.reset();
    EXPECT_EQ(NewOrderRules::customerError(order), QStringLiteral("Customer Information is required"));
    order.customerInfo = BhgOrderCustomerInformation{1, {}, {}, {}};
    EXPECT_EQ(NewOrderRules::customerText(order), std::nullopt);
    EXPECT_EQ(NewOrderRules::customerError(order), QStringLiteral("Customer information is required"));
    // A last name alone counts as data but not as a complete customer, so _hasCustomerData can be
    // true while customerError still reports a problem.
    order.customerInfo = BhgOrderCustomerInformation{0, {}, {}, QStringLiteral("Moss")};
    EXPECT_TRUE(NewOrderRules::_hasCustomerData(order));
    EXPECT_EQ(NewOrderRules::customerError(order), QStringLiteral("Customer information is required"));
    order.customerInfo = BhgOrderCustomerInformation{7, {}, {}, {}};
    EXPECT_EQ(NewOrderRules::customerError(order), std::nullopt) << "another kind counts as complete";
}

TEST(OrderInfoSheets, RecordsAreTrimmedAndKeepWhatTheSheetDoesNotShow)
{
    using namespace OrderInfoFormRules;
    // Blanks alone count as missing, because the text is trimmed before the check.
    EXPECT_EQ(required(QStringLiteral("   "), QStringLiteral("City is required")),
              QStringLiteral("City is required"));
    EXPECT_EQ(required(QStringLiteral(" x "), QStringLiteral("City is required")), std::nullopt);
    EXPECT_EQ(emailError(QString()), QStringLiteral("Email is required"));
    EXPECT_EQ(emailError(QStringLiteral("ada.moss")), QStringLiteral("Enter a valid email"));
    // A lone @ is accepted while "ada.moss" is refused: the check doesn't ask for text around the
    // sign.
    EXPECT_EQ(emailError(QStringLiteral("@")), std::nullopt);

    // The chosen kind decides which names are kept; those of the other kind are dropped even when
    // filled in.
    EXPECT_EQ(customer(true, QStringLiteral(" Harbor "), QStringLiteral("Ada"), QStringLiteral("Moss")),
              (BhgOrderCustomerInformation{1, QStringLiteral("Harbor"), {}, {}}));
    EXPECT_EQ(customer(false, QStringLiteral("Harbor"), QStringLiteral(" Ada"), QStringLiteral("Moss ")),
              (BhgOrderCustomerInformation{0, {}, QStringLiteral("Ada"), QStringLiteral("Moss")}));

    // Type 2, the phone number and the email aren't among the values passed to address(), so they
    // must come through from this record.
    const BhgOrderCustomerAddresscontactInformation from{2, "a", "b", "c", "d", "e", "f", "204-555", "a@b.c"};
    // All six address fields are replaced, an empty one included: "b" becomes empty and doesn't
    // survive as the old value.
    EXPECT_EQ(address(from, " 5 Elm ", "", "Brandon", "MB", "Canada", " R7A "),
              (BhgOrderCustomerAddresscontactInformation{2, "5 Elm", "", "Brandon", "MB", "Canada", "R7A",
                                                         "204-555", "a@b.c"}));
}
