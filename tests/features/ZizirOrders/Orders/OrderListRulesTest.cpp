// How the order screens write an order's values, and the rows the order lists draw.

#include "features/ZizirOrders/Model/OrderTexts.h"
#include "features/ZizirOrders/State/OrderListModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Starts from empty() and sets only the id and a reference number derived from it, so order(2)
// reads "HMB-2". Tests then fill in just the fields they look at.
BhgOrderModel order(qint64 id)
{
    BhgOrderModel o = BhgOrderModel::empty();
    o.id = id;
    o.referenceNumber = QStringLiteral("HMB-%1").arg(id);
    return o;
}

// Reads through index() and data(), the way a view does, and stays on column 0. The custom roles
// therefore have to answer on the first column.
QVariant cell(const OrderListModel &model, int row, int role)
{
    return model.index(row, 0).data(role);
}

} // namespace

TEST(OrderTexts, DatesAndTheDeliveryDate)
{
    // A one-digit day, month and hour-safe time: the 7th must come out padded as "07", and 14:05
    // in 24-hour form.
    const QDateTime march7(QDate(2025, 3, 7), QTime(14, 5));
    EXPECT_EQ(OrderTexts::date(march7), QStringLiteral("Mar 07, 2025"));
    EXPECT_EQ(OrderTexts::dateTime(march7), QStringLiteral("Mar 07, 2025 14:05"));
    // A missing date writes an empty text, so callers can pass an optional straight through.
    EXPECT_EQ(OrderTexts::date(std::nullopt), QString());
    // The delivery date arrives as text, not as a QDateTime. ISO text is accepted with or without
    // a time part, and both forms give the same date.
    EXPECT_EQ(OrderTexts::deliveryDate(QStringLiteral("2025-03-07T00:00:00.000")),
              QStringLiteral("Mar 07, 2025"));
    EXPECT_EQ(OrderTexts::deliveryDate(QStringLiteral("2025-03-07")), QStringLiteral("Mar 07, 2025"));
    // Text that can't be read as a date comes back unchanged, so what was entered still shows.
    EXPECT_EQ(OrderTexts::deliveryDate(QStringLiteral("next Tuesday")), QStringLiteral("next Tuesday"));
}

TEST(OrderTexts, CountsNamesAndContacts)
{
    EXPECT_EQ(OrderTexts::itemCount(0), QStringLiteral("0 items"));
    EXPECT_EQ(OrderTexts::itemCount(1), QStringLiteral("1 item"));
    EXPECT_EQ(OrderTexts::itemCount(3), QStringLiteral("3 items"));
    EXPECT_EQ(OrderTexts::assignee(QString()), QStringLiteral("Not Assigned"));
    EXPECT_EQ(OrderTexts::assignee(QStringLiteral("Grace Okafor")), QStringLiteral("Grace Okafor"));
    // The leading space is trimmed, and the empty last name leaves no trailing space behind.
    EXPECT_EQ(OrderTexts::personName(QStringLiteral(" Sam"), QString()), QStringLiteral("Sam"));

    // The four combinations of phone and mail. With neither, a dash is shown; with one, that value
    // alone; the bullet appears only when both sides have text.
    const struct {
        QString phone, mail, shown;
    } contacts[] = {
        {{}, {}, QStringLiteral("—")},
        {QStringLiteral("555"), {}, QStringLiteral("555")},
        {{}, QStringLiteral("a@b.c"), QStringLiteral("a@b.c")},
        {QStringLiteral("555"), QStringLiteral("a@b.c"), QStringLiteral("555 • a@b.c")},
    };
    for (const auto &c : contacts) {
        // A fresh person for each case, so a phone number from one row can't carry over into the
        // next.
        BhgOrderContactPersonInformation person;
        person.mobileNumber = c.phone;
        person.emailAddress = c.mail;
        EXPECT_EQ(OrderTexts::contactValue(person), c.shown);
    }
}

// The address joins on two levels: lines by a line break, and inside a line city and state by a
// comma, country and zip code by a space. A separator may only stand between two parts that have
// text.
TEST(OrderTexts, AddressLinesLeaveOutEmptyParts)
{
    BhgOrderCustomerAddresscontactInformation full;
    full.address1 = QStringLiteral("12 Market Street");
    full.address2 = QStringLiteral("Dock 3");
    full.city = QStringLiteral("Red Valley");
    full.state = QStringLiteral("MN");
    full.country = QStringLiteral("USA");
    full.zipCode = QStringLiteral("56001");
    EXPECT_EQ(OrderTexts::address(full),
              QStringLiteral("12 Market Street\nDock 3\nRed Valley, MN\nUSA 56001"));
    // Only the last part of the last line is filled: no blank lines may come before it and no
    // space in front of the zip code.
    BhgOrderCustomerAddresscontactInformation zipOnly;
    zipOnly.zipCode = QStringLiteral("56001");
    EXPECT_EQ(OrderTexts::address(zipOnly), QStringLiteral("56001"));
    // The city itself stays empty and only the state is set, so the result must be "MN" without a
    // leading comma.
    BhgOrderCustomerAddresscontactInformation cityOnly;
    cityOnly.state = QStringLiteral("MN");
    EXPECT_EQ(OrderTexts::address(cityOnly), QStringLiteral("MN"));
}

TEST(OrderTexts, FulfillmentLabelsWithNewForUnknownIds)
{
    EXPECT_EQ(OrderTexts::fulfillmentLabel(0), QStringLiteral("New"));
    EXPECT_EQ(OrderTexts::fulfillmentLabel(2), QStringLiteral("Process Started"));
    EXPECT_EQ(OrderTexts::fulfillmentLabel(4), QStringLiteral("Submitted For Shipping"));
    // An id without a label falls back to the same text as id 0.
    EXPECT_EQ(OrderTexts::fulfillmentLabel(42), QStringLiteral("New"));
}

TEST(OrderTexts, LineUnitsByScanOption)
{
    BHGZizirProductModel plain = BHGZizirProductModel::empty();
    plain.productBHGUnitName = QStringLiteral("POUND");
    // The quantity is set to show that it stays out of the unit text: without a scan option
    // lineUnit() gives just the unit name, and lineUnitName() the same in lower case.
    plain.enteredQuantity = 1234.5;
    EXPECT_EQ(OrderTexts::lineUnit(plain), QStringLiteral("POUND"));
    EXPECT_EQ(OrderTexts::lineUnitName(plain), QStringLiteral("pound"));

    BHGZizirProductModel packed = plain;
    // The line carries both the option's id and the option itself. The last check below keeps the
    // id and takes the option away.
    packed.selectedScanOptionID = 7;
    ProductScanOptionModel option;
    option.Quantity = 10;
    option.PrePackedQty = 2.5;
    option.PrePackedUnitSymbol = QStringLiteral("lbs");
    option.OptionUnitName = QStringLiteral("CASE");
    packed.selectedScanOption = option;
    // Only the multiplication sign and the ending are compared, which leaves the writing of the
    // numbers 10 and 2.5 open. A quantity of 10 needs the sign; a quantity of 1, further down,
    // must drop it.
    EXPECT_TRUE(OrderTexts::lineUnit(packed).contains(QStringLiteral(" × ")));
    EXPECT_TRUE(OrderTexts::lineUnit(packed).endsWith(QStringLiteral("lbs per CASE")));
    EXPECT_EQ(OrderTexts::lineUnitName(packed), QStringLiteral("case"));
    option.Quantity = 1;
    // The line holds its own copy of the option, so the changed quantity has to be assigned again
    // to take effect.
    packed.selectedScanOption = option;
    EXPECT_FALSE(OrderTexts::lineUnit(packed).contains(QStringLiteral(" × ")));
    // With an option id but no option the name is empty. It does not fall back to the product's
    // own "pound".
    packed.selectedScanOption.reset();
    EXPECT_EQ(OrderTexts::lineUnitName(packed), QString());
}

TEST(OrderListModel, RowsReadTheOrderAsTheViewsShowIt)
{
    BhgOrderModel bare = order(1);
    // The optional fields are reset explicitly, so the row lacks them whatever empty() fills in.
    bare.customerInfo.reset();
    bare.shipDate.reset();
    bare.createdDate.reset();
    bare.orderStatus = 42;
    BhgOrderModel full = order(2);
    full.customerInfo = BhgOrderCustomerInformation{};
    full.customerInfo->companyName = QStringLiteral("Summit Deli");
    full.shipDate = QDateTime(QDate(2025, 3, 7), QTime(0, 0));
    full.orderStatus = 5;
    full.itemCount = 1;
    BhgOrderModel personal = order(3);
    // No company name is set here, so the customer cell has to be put together from the first and
    // last name.
    personal.customerInfo =
        BhgOrderCustomerInformation{0, {}, QStringLiteral("Ava"), QStringLiteral("Lindgren")};
    OrderListModel model;
    model.setItems({bare, full, personal});
    EXPECT_FALSE(cell(model, 0, OrderListModel::CustomerRole).isValid());
    // toString() gives an empty text for an invalid value too, so this check holds for either. The
    // customer and created cells are asked for isValid() instead, as they must hold no value at
    // all.
    EXPECT_EQ(cell(model, 0, OrderListModel::ShipDateRole).toString(), QString());
    EXPECT_FALSE(cell(model, 0, OrderListModel::CreatedRole).isValid());
    EXPECT_EQ(cell(model, 0, OrderListModel::StatusRole).toLongLong(), 0); // draft
    EXPECT_EQ(cell(model, 1, OrderListModel::CustomerRole).toString(), QStringLiteral("Summit Deli"));
    EXPECT_EQ(cell(model, 2, OrderListModel::CustomerRole).toString(), QStringLiteral("Ava Lindgren"));
    EXPECT_EQ(cell(model, 1, OrderListModel::ShipDateRole).toString(), QStringLiteral("Mar 07, 2025"));
    EXPECT_EQ(cell(model, 1, OrderListModel::StatusRole).toLongLong(), 5);
    EXPECT_EQ(model.headerData(OrderListModel::ShipDateColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Pick-up Date"));
    // rowOf() searches by order id, not by position: id 2 sits in row 1, and an id not in the list
    // gives -1.
    EXPECT_EQ(model.rowOf(2), 1);
    EXPECT_EQ(model.rowOf(9), -1);
}

TEST(OrderListModel, AFurtherPageIsInsertedAndTheLoadingRowComesAndGoes)
{
    OrderListModel model;
    model.setItems({order(1), order(2)});
    // The spies are attached after the first setItems(), so they count only the signals of the
    // steps below.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    model.setLoadingMore(true);
    // Two orders and the loading row make three rows; the loading row is the last one, index 2.
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(cell(model, 2, OrderListModel::LoadingRole).toBool());
    EXPECT_FALSE(cell(model, 1, OrderListModel::LoadingRole).toBool());
    model.setLoadingMore(false);
    // The new list begins with the two orders already shown, so only the third is inserted and the
    // model is not reset. A reset would cost a view its selection and scroll position.
    model.setItems({order(1), order(2), order(3)});
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(resets.count(), 0);
    // One insertion for the loading row and one for order 3.
    EXPECT_EQ(inserts.count(), 2);
    // This list does not begin with the orders shown, so it can't be treated as a further page and
    // the model resets.
    model.setItems({order(3)});
    EXPECT_EQ(resets.count(), 1);
}

TEST(OrderListModel, PlaceholdersStandInForFiveRows)
{
    // The argument becomes the status of the placeholder orders, so that they look like the page
    // they stand on: 2 gives status 2, and 5 gives status 5.
    const QList<BhgOrderModel> rows = OrderListModel::placeholders(2);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.front().referenceNumber, QStringLiteral("HMB-20250101-0005"));
    EXPECT_EQ(rows.front().orderStatus, 2);
    // Both dates are filled so that the placeholder rows have text in the date places as well.
    EXPECT_TRUE(rows.front().shipDate && rows.front().createdDate);
    EXPECT_EQ(OrderListModel::placeholders(5).front().orderStatus, 5);
}
