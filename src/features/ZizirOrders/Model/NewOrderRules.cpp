/*
 * Decides what the new-order page offers, shows and complains about, from the order passed in and,
 * for some lists, the create rights. OrderRights::current reads the profile; the other functions
 * work from their arguments and keep no changing state, so they can be called again after an edit
 * to the order. The field checks return a message or none, and formErrors collects those that suit
 * the kind of order. submissionErrors is a separate set on the whole order, which also asks
 * CartAvailability whether anything can ship.
 */
#include "NewOrderRules.h"

#include "CartAvailability.h"
#include "core/CCommon.h"

#include <algorithm>

namespace NewOrderRules {

namespace {

bool mayCreate(const char *menuCode)
{
    return CCommon::getUserProfileMenuAccessByMenuCode(QString::fromLatin1(menuCode), QStringLiteral("ORM"))
        .canCreate();
}

const BhgOrderCustomerInformation &customerOf(const BhgOrderModel &order)
{
    // The shared blank stands in for an absent customer, so callers can read the names without a
    // test. It is static because a reference to it is returned; in the other case the reference
    // points into the order and must not outlive it.
    static const BhgOrderCustomerInformation none;
    return order.customerInfo ? *order.customerInfo : none;
}

} // namespace

OrderRights OrderRights::current()
{
    // The values follow the member order of OrderRights: customer, rv, mhb. All three are bool, so
    // a swapped pair would still compile.
    return {mayCreate("ORM_ORDER_ACCESS_CUSTOMER"), mayCreate("ORM_ORDER_ACCESS_ZIZIR_RV"),
            mayCreate("ORM_ORDER_ACCESS_ZIZIR_MHB")};
}

CustomerTypeMode customerTypeMode(const OrderRights &rights)
{
    const bool store = rights.rv || rights.mhb;
    if (rights.customer && !store)
        return CustomerTypeMode::CustomerOnly;
    if (store && !rights.customer)
        return CustomerTypeMode::StoreOnly;
    // Reached with rights on both sides, and also with none at all.
    return CustomerTypeMode::Choice;
}

qint64 pageCustomerType(const std::optional<BhgOrderModel> &order)
{
    return order && order->customerTypeId == 1 ? 1 : 2;
}

QList<Choice> shipViaChoices(const BhgOrderModel &order, const OrderRights &rights)
{
    QList<Choice> choices{{0, QStringLiteral("Select an option")}};
    const qint64 store = order.oaklineMarketZizirId;
    // A truck must fit both the right and the chosen store: with both rights, store 0 offers both
    // trucks and store 1 only the RV one. A customer order gets its five methods whatever the
    // rights, and any other type gets only the placeholder.
    if (order.customerTypeId == 1) {
        if (rights.rv && (store == 0 || store == 1))
            choices.append({1, QStringLiteral("OM RV Truck")});
        if (rights.mhb && (store == 0 || store == 2))
            choices.append({2, QStringLiteral("OM MHB Truck")});
    } else if (order.customerTypeId == 2) {
        choices.append({{1, QStringLiteral("OM RV Truck")},
                        {2, QStringLiteral("OM MHB Truck")},
                        {3, QStringLiteral("Kestrelway")},
                        {4, QStringLiteral("Quillon")},
                        {5, QStringLiteral("Pick-up")}});
    }
    return choices;
}

QList<Choice> zizirChoices(const OrderRights &rights)
{
    QList<Choice> choices{{0, QStringLiteral("Select a Zizir")}};
    if (rights.rv)
        choices.append({1, QStringLiteral("Ridgeview")});
    if (rights.mhb)
        choices.append({2, QStringLiteral("Mill Harbour")});
    return choices;
}

QList<Choice> clientTypeChoices()
{
    return {{0, QStringLiteral("Select Client Type")},
            {1, QStringLiteral("Company")},
            {2, QStringLiteral("Personal")}};
}

QString storeAddressLine(const BhgOrderModel &order)
{
    if (order.oaklineMarketZizirId <= 0 || order.addressAndContactInfoList.isEmpty())
        return {};
    const BhgOrderCustomerAddresscontactInformation &a = order.addressAndContactInfoList.front();
    return a.address1 + QLatin1Char(' ') + a.city + QStringLiteral(", ") + a.state + QStringLiteral(", ") +
           a.country + QStringLiteral(", ") + a.zipCode;
}

QString storeNameText(const BhgOrderModel &order)
{
    const QString name = customerOf(order).companyName;
    return name.isEmpty() ? QStringLiteral("N/A") : name;
}

bool lacksStoreDetails(const BhgOrderModel &order)
{
    // A store ID of 0 does not count as lacking details; zizirError and submissionErrors report
    // the missing choice.
    return order.customerTypeId == 1 && order.oaklineMarketZizirId > 0 &&
           (customerOf(order).companyName.isEmpty() || order.addressAndContactInfoList.isEmpty());
}

bool isCustomerInfoComplete(const BhgOrderModel &order)
{
    if (!order.customerInfo)
        return false;
    const BhgOrderCustomerInformation &c = *order.customerInfo;
    // A company needs only its name and a person needs both names. Any value other than 0 or 1
    // passes without a name being checked.
    if (c.isCompany == 1)
        return !c.companyName.isEmpty();
    if (c.isCompany == 0)
        return !c.firstName.isEmpty() && !c.lastName.isEmpty();
    return true;
}

std::optional<QString> customerText(const BhgOrderModel &order)
{
    // This also covers an absent customerInfo, which is what makes the dereference below valid.
    if (!isCustomerInfoComplete(order))
        return std::nullopt;
    const BhgOrderCustomerInformation &c = *order.customerInfo;
    return c.isCompany == 1 ? c.companyName : c.firstName + QLatin1Char(' ') + c.lastName;
}

std::optional<QString> addressText(const BhgOrderModel &order)
{
    if (order.addressAndContactInfoList.isEmpty())
        return std::nullopt;
    const BhgOrderCustomerAddresscontactInformation &a = order.addressAndContactInfoList.front();
    return a.address1 + QStringLiteral(", ") + a.city + QStringLiteral(", ") + a.state +
           QStringLiteral(", ") + a.country + QLatin1Char(' ') + a.zipCode;
}

std::optional<QString> contactText(const BhgOrderModel &order)
{
    if (order.contactPersonsList.isEmpty())
        return std::nullopt;
    const BhgOrderContactPersonInformation &p = order.contactPersonsList.front();
    return p.firstName + QLatin1Char(' ') + p.lastName + QStringLiteral(" — ") + p.emailAddress;
}

std::optional<QString> shipViaError(const BhgOrderModel &order)
{
    if (order.shipMethodId == 0)
        return QStringLiteral("Select a Ship Via option");
    return std::nullopt;
}

std::optional<QString> zizirError(const BhgOrderModel &order)
{
    if (order.customerTypeId == 1 && order.oaklineMarketZizirId != 1 && order.oaklineMarketZizirId != 2)
        return QStringLiteral("Please select a Zizir.");
    return std::nullopt;
}

std::optional<QString> clientTypeError(const BhgOrderModel &order)
{
    // Only 0 fails here, whereas submissionErrors accepts just 1 and 2 for a customer order.
    if (order.orderTypeId == 0)
        return QStringLiteral("Select Client Type");
    return std::nullopt;
}

std::optional<QString> customerError(const BhgOrderModel &order)
{
    if (!order.customerInfo)
        return QStringLiteral("Customer Information is required");
    if (!isCustomerInfoComplete(order))
        return QStringLiteral("Customer information is required");
    return std::nullopt;
}

std::optional<QString> addressError(const BhgOrderModel &order)
{
    if (order.addressAndContactInfoList.isEmpty())
        return QStringLiteral("Address Information is required");
    return std::nullopt;
}

std::optional<QString> contactError(const BhgOrderModel &order)
{
    if (order.contactPersonsList.isEmpty())
        return QStringLiteral("Contact Information is required");
    return std::nullopt;
}

QStringList formErrors(const BhgOrderModel &order)
{
    QList<std::optional<QString>> checks{shipViaError(order)};
    // Going by pageCustomerType means that an order whose type is still 0 is checked as a customer
    // order, not as a store order.
    if (pageCustomerType(order) == 1) {
        checks << zizirError(order);
    } else {
        checks << clientTypeError(order);
        // The three customer checks wait until a client type is chosen: a customer order with
        // nothing filled in gives just "Select a Ship Via option" and "Select Client Type".
        if (order.orderTypeId > 0)
            checks << customerError(order) << addressError(order) << contactError(order);
    }
    QStringList errors;
    for (const std::optional<QString> &check : checks) {
        if (check)
            errors << *check;
    }
    return errors;
}

bool _hasCustomerData(const BhgOrderModel &order)
{
    const BhgOrderCustomerInformation &c = customerOf(order);
    return !c.companyName.isEmpty() || !c.firstName.isEmpty() || !c.lastName.isEmpty() ||
           !order.addressAndContactInfoList.isEmpty() || !order.contactPersonsList.isEmpty();
}

bool hasSelectedClient(const BhgOrderModel &order)
{
    // An absent ID and 0 both count as no client. BhgOrderModel::copyWith cannot make the ID
    // absent again, so 0 is the value that deselects a client through it.
    return order.selectedClientId.value_or(0) != 0;
}

bool showsSaveClientSwitch(const BhgOrderModel &order)
{
    const BhgOrderCustomerInformation &c = customerOf(order);
    // A last name alone does not bring up the switch; it takes a company name or a first name. A
    // client that is already saved hides it.
    return order.orderTypeId > 0 && (!c.companyName.isEmpty() || !c.firstName.isEmpty()) &&
           !hasSelectedClient(order);
}

QStringList submissionErrors(const BhgOrderModel &order)
{
    QStringList errors;
    if (order.customerTypeId == 0)
        errors << QStringLiteral("Please select Customer Type");
    // The two messages exclude each other: a store of 0 or 3 gives the first, and the details are
    // tested only once the store is 1 or 2.
    if (order.customerTypeId == 1 && order.oaklineMarketZizirId != 1 && order.oaklineMarketZizirId != 2)
        errors << QStringLiteral("Oakline Market Zizir not selected");
    else if (lacksStoreDetails(order))
        errors << QStringLiteral("The Zizir's details could not be loaded. Please select the Zizir again.");
    if (order.customerTypeId == 2 && order.orderTypeId != 1 && order.orderTypeId != 2)
        errors << QStringLiteral("Customer Type not selected");
    if (order.products.isEmpty())
        errors << QStringLiteral("Product Cart cannot be empty.");
    // An empty cart splits into nothing, so it gets this message as well as the one above. Without
    // a ship date no dated line is held back, and only stock limits the other lines.
    if (CartAvailability::splitCartForSubmission(order.products, order.shipDate).toSubmit.isEmpty())
        errors << QStringLiteral("No items are available for the selected ship date.");
    return errors;
}

QString submitQuestion(bool linesRemain)
{
    return linesRemain
               ? QStringLiteral("Some items are not available for the selected ship date and will remain "
                                "in your cart. Submit available items now?")
               : QStringLiteral("Do you want to submit this order?");
}

QString placedMessage(int remainingLines)
{
    if (remainingLines == 0)
        return QStringLiteral("Order successfully placed");
    return QStringLiteral("Order placed. ") + QString::number(remainingLines) +
           QStringLiteral(" item(s) remain in your cart.");
}

QString itemCountText(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

bool isPickableShipDay(const QDate &day, const QList<DateModel> &allowed, const QList<QDate> &holidays)
{
    // Qt numbers the days from Monday 1 to Sunday 7, so anything above 5 is a weekend. An invalid
    // date has day 0, which that test alone would let through.
    if (!day.isValid() || day.dayOfWeek() > 5 || holidays.contains(day))
        return false;
    // An empty allowed list gives false, so no day can be picked until the allowed days are there.
    return std::any_of(allowed.begin(), allowed.end(), [&](const DateModel &d) {
        return d.Year == day.year() && d.Month == day.month() && d.Day == day.day();
    });
}

} // namespace NewOrderRules
