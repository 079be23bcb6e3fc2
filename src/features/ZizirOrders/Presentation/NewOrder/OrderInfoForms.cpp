/*
 * Sets up three data-entry sheets for the customer, address and contact of the current order. Each
 * method takes a snapshot of the order, lists the fields with their starting texts and checks, and
 * hands OrderInfoSheet a callback that builds a record through OrderInfoFormRules and passes it to
 * the session. The callback receives the texts by position, so the field list and the indexes
 * t[0], t[1] and so on have to be changed together.
 */
#include "OrderInfoForms.h"

#include "OrderInfoSheet.h"
#include "features/ZizirOrders/Model/OrderInfoFormRules.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"

namespace {

using OrderInfoFormRules::required;

// Makes a field check out of a fixed message. The closure holds its own QString, so it can live as
// long as the field that uses it.
FormTextField::Check requiredWith(const char *message)
{
    return [message = QString::fromLatin1(message)](const QString &text) { return required(text, message); };
}

// Gives nothing while the session has no order value; the sheets then open with blank fields.
std::optional<BhgOrderModel> order()
{
    return currentOrderSession().state().valueOrNone();
}

} // namespace

QCoro::Task<> OrderInfoForms::showCustomerInfo(QWidget *context)
{
    const std::optional<BhgOrderModel> current = order();
    const BhgOrderCustomerInformation customer =
        current && current->customerInfo ? *current->customerInfo : BhgOrderCustomerInformation{};
    // Type 1 gets a single company name field, and any other type, or no order at all, gets first
    // and last name. The flag is fixed when the sheet opens, so the fields and the save callback
    // agree even if the order changes meanwhile.
    const bool company = current && current->orderTypeId == 1;
    QList<OrderInfoSheet::Field> fields;
    if (company)
        fields = {{"infoCompanyName", "business", "Company Name", customer.companyName,
                   requiredWith("Company name is required")}};
    else
        fields = {{"infoFirstName", "person", "First Name", customer.firstName,
                   requiredWith("First name is required")},
                  {"infoLastName", "person", "Last Name", customer.lastName,
                   requiredWith("Last name is required")}};
    // Built before the co_await: GCC 12 destroys temporaries of a co_await operand twice.
    auto *sheet =
        new OrderInfoSheet(context, QStringLiteral("customerInfoSheet"),
                           QStringLiteral("Customer Information"), fields, [company](const QStringList &t) {
                               // A company sheet delivers one text, so t[1] may be read only in
                               // the person branch.
                               return currentOrderSession().updateCustomerInfo(
                                   company ? OrderInfoFormRules::customer(true, t[0], {}, {})
                                           : OrderInfoFormRules::customer(false, {}, t[0], t[1]));
                           });
    co_await OrderInfoSheet::run(sheet);
}

QCoro::Task<> OrderInfoForms::showAddressInfo(QWidget *context)
{
    const std::optional<BhgOrderModel> current = order();
    // Only the first entry of the list is offered for editing. It is copied, since the order
    // snapshot ends with this method's frame while the callback belongs to the sheet.
    const BhgOrderCustomerAddresscontactInformation from =
        current && !current->addressAndContactInfoList.isEmpty()
            ? current->addressAndContactInfoList.front()
            : BhgOrderCustomerAddresscontactInformation{};
    const QList<OrderInfoSheet::Field> fields{
        {"infoAddress1", "location_on", "Address Line 1", from.address1, requiredWith("Address is required")},
        {"infoAddress2", "location_on", "Address Line 2 (optional)", from.address2, {}},
        {"infoCity", "location_city", "City", from.city, requiredWith("City is required")},
        {"infoState", "map", "Province / State", from.state, requiredWith("Province / State is required")},
        {"infoCountry", "flag", "Country", from.country, requiredWith("Country is required")},
        {"infoZip", "markunread_mailbox", "Postal / ZIP Code", from.zipCode,
         requiredWith("Postal code is required")}};
    auto *sheet =
        new OrderInfoSheet(context, QStringLiteral("addressInfoSheet"), QStringLiteral("Address Information"),
                           fields, [from](const QStringList &t) {
                               // The record the sheet was opened with goes in beside the six typed
                               // texts, so the rules can start from it rather than from a blank
                               // address.
                               return currentOrderSession().updateAddressInfo(
                                   OrderInfoFormRules::address(from, t[0], t[1], t[2], t[3], t[4], t[5]));
                           });
    co_await OrderInfoSheet::run(sheet);
}

QCoro::Task<> OrderInfoForms::showContactInfo(QWidget *context)
{
    const std::optional<BhgOrderModel> current = order();
    const BhgOrderContactPersonInformation from = current && !current->contactPersonsList.isEmpty()
                                                      ? current->contactPersonsList.front()
                                                      : BhgOrderContactPersonInformation{};
    // The mail field uses emailError directly, which supplies its own message. The input hints
    // shape an on-screen keyboard; whether a text may be saved is up to the checks.
    const QList<OrderInfoSheet::Field> fields{
        {"infoContactFirstName", "person", "First Name", from.firstName,
         requiredWith("First name is required")},
        {"infoContactLastName", "person", "Last Name", from.lastName, requiredWith("Last name is required")},
        {"infoMobile", "phone", "Mobile Number", from.mobileNumber, requiredWith("Mobile number is required"),
         Qt::ImhDialableCharactersOnly},
        {"infoEmail", "email", "Email Address", from.emailAddress, &OrderInfoFormRules::emailError,
         Qt::ImhEmailCharactersOnly}};
    auto *sheet = new OrderInfoSheet(context, QStringLiteral("contactInfoSheet"),
                                     QStringLiteral("Contact Information"), fields, [](const QStringList &t) {
                                         // Unlike the address, the contact is built from the four
                                         // typed texts alone; the earlier record only filled the
                                         // fields.
                                         return currentOrderSession().updateContactInfo(
                                             OrderInfoFormRules::contact(t[0], t[1], t[2], t[3]));
                                     });
    co_await OrderInfoSheet::run(sheet);
}
