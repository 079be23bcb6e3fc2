#pragma once

#include "BhgOrderModel.h"

#include <QString>

// How the order screens write an order's values: dates, counts, addresses, contacts and line units.
namespace OrderTexts {

// "MMM dd, yyyy"; "" for none.
QString date(const std::optional<QDateTime> &value);
// "MMM dd, yyyy HH:mm" (24-hour clock); "" for none.
QString dateTime(const std::optional<QDateTime> &value);
// The delivery date as the server sends it: written as a date when it reads as one, else unchanged.
QString deliveryDate(const QString &text);
// The company name, or the person's name for a personal customer; none when the order carries no customer.
std::optional<QString> customerName(const BhgOrderModel &order);
// "Not Assigned" for an empty name.
QString assignee(const QString &name);
// "1 item", "3 items", "0 items".
QString itemCount(qint64 count);
// The lines of an address: address1; address2; city, state; country zip; empty parts and lines left out.
QString address(const BhgOrderCustomerAddresscontactInformation &entry);
// First and last name, trimmed.
QString personName(const QString &firstName, const QString &lastName);
// Phone and e-mail joined by " • ", or "—" when neither is there.
QString contactValue(const BhgOrderContactPersonInformation &person);
// The pack a line is ordered in: its unit, or the scan option's pack ("10 × 2.5lbs per CASE").
QString lineUnit(const BHGZizirProductModel &line);
// The unit name under the quantity, lower case.
QString lineUnitName(const BHGZizirProductModel &line);
// The ordered quantity ("#,##0.##").
QString lineQuantity(const BHGZizirProductModel &line);
// The fulfillment status as the order view shows it ("New", "Process Started"...).
QString fulfillmentLabel(qint64 fulfillmentStatus);

} // namespace OrderTexts
