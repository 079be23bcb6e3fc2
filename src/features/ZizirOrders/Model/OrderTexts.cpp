/*
 * Writes the values of an order as display text, without keeping any state. Missing values become
 * an empty text, a dash or a fixed phrase, depending on the function. Addresses and contacts go
 * through one joining helper that leaves no stray separators, and line units depend on whether a
 * scan option was chosen.
 */
#include "OrderTexts.h"

#include "BhgOrderEnums.h"
#include "core/CCommon.h"
#include "core/utils/DateTimeText.h"

#include <QStringList>

namespace OrderTexts {

namespace {

// The non-empty parts joined by `separator`.
QString joined(const QStringList &parts, const QString &separator)
{
    // Empty parts go before the join, so a missing city gives "ON" and not ", ON". A part made
    // only of spaces still counts as text.
    QStringList kept;
    for (const QString &part : parts)
        if (!part.isEmpty())
            kept << part;
    return kept.join(separator);
}

} // namespace

QString date(const std::optional<QDateTime> &value)
{
    return value ? DateTimeText::format(*value, QStringLiteral("MMM dd, yyyy")) : QString();
}

QString dateTime(const std::optional<QDateTime> &value)
{
    return value ? DateTimeText::format(*value, QStringLiteral("MMM dd, yyyy HH:mm")) : QString();
}

QString deliveryDate(const QString &text)
{
    const std::optional<QDateTime> parsed = DateTimeText::parseIso(text);
    // A text that can't be parsed is shown as it came, so the reader still sees what was sent.
    return parsed ? date(parsed) : text;
}

std::optional<QString> customerName(const BhgOrderModel &order)
{
    if (!order.customerInfo)
        return std::nullopt;
    const BhgOrderCustomerInformation &customer = *order.customerInfo;
    // The company name wins when both kinds are filled. A customer without any name gives an empty
    // text, which is not the same as the nullopt for no customer.
    return customer.companyName.isEmpty() ? personName(customer.firstName, customer.lastName)
                                          : customer.companyName;
}

QString assignee(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("Not Assigned") : name;
}

QString itemCount(qint64 count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

QString address(const BhgOrderCustomerAddresscontactInformation &entry)
{
    // The inner joins build the last two lines first, and an empty one is then dropped by the
    // outer join. With "1 Main St", no address2, city "Guelph", no state, "Canada" and "N1G", the
    // result is three lines: "1 Main St", "Guelph", "Canada N1G".
    return joined({entry.address1, entry.address2, joined({entry.city, entry.state}, QStringLiteral(", ")),
                   joined({entry.country, entry.zipCode}, QStringLiteral(" "))},
                  QStringLiteral("\n"));
}

QString personName(const QString &firstName, const QString &lastName)
{
    // Trimming also removes the joining space when one name is missing, so two empty names give an
    // empty text that callers can test.
    return (firstName + QLatin1Char(' ') + lastName).trimmed();
}

QString contactValue(const BhgOrderContactPersonInformation &person)
{
    const QString value = joined({person.mobileNumber, person.emailAddress}, QStringLiteral(" • "));
    return value.isEmpty() ? QStringLiteral("—") : value;
}

QString lineUnit(const BHGZizirProductModel &line)
{
    // An id below 1 means no scan option was chosen, so the product's own unit applies.
    if (line.selectedScanOptionID < 1)
        return line.productBHGUnitName;
    // An id can come without its option record; a default option then stands in, because reading
    // the empty optional would be undefined.
    const ProductScanOptionModel option = line.selectedScanOption.value_or(ProductScanOptionModel{});
    const QString pack = CCommon::formatNumber(option.PrePackedQty) + option.PrePackedUnitSymbol +
                         QStringLiteral(" per ") + option.OptionUnitName;
    // The count is written only above 1: a quantity of 10 with packs of 2.5 lbs gives "10 × 2.5lbs
    // per CASE", a quantity of 1 just "2.5lbs per CASE".
    if (option.Quantity > 1)
        return CCommon::formatNumber(option.Quantity, QStringLiteral("#,##0.####")) + QStringLiteral(" × ") +
               pack;
    return pack;
}

QString lineUnitName(const BHGZizirProductModel &line)
{
    if (line.selectedScanOptionID < 1)
        return line.productBHGUnitName.toLower();
    return line.selectedScanOption ? line.selectedScanOption->OptionUnitName.toLower() : QString();
}

QString lineQuantity(const BHGZizirProductModel &line)
{
    return CCommon::formatNumber(line.enteredQuantity, QStringLiteral("#,##0.##"));
}

QString fulfillmentLabel(qint64 fulfillmentStatus)
{
    switch (BhgOrderFullFillmentStatusType::fromID(fulfillmentStatus).value()) {
    case BhgOrderFullFillmentStatusType::initial:
        // Leaves the switch for the "New" at the end, which also serves a value that matches no
        // case.
        break;
    case BhgOrderFullFillmentStatusType::assigned:
        return QStringLiteral("Assigned");
    case BhgOrderFullFillmentStatusType::started:
        return QStringLiteral("Process Started");
    case BhgOrderFullFillmentStatusType::ordercompleted:
        return QStringLiteral("Order Completed");
    case BhgOrderFullFillmentStatusType::forshipping:
        return QStringLiteral("Submitted For Shipping");
    case BhgOrderFullFillmentStatusType::completed:
        return QStringLiteral("Completed");
    case BhgOrderFullFillmentStatusType::cancelled:
        return QStringLiteral("Cancelled");
    }
    return QStringLiteral("New");
}

} // namespace OrderTexts
