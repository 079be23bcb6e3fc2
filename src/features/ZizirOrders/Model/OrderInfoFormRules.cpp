/*
 * Checks the typed texts and packs them into customer, address and contact records. A check
 * returns the message to show, or nullopt when the text passes. The record builders trim but don't
 * check, so a blank field ends up as an empty string unless the checks ran before.
 */
#include "OrderInfoFormRules.h"

namespace OrderInfoFormRules {

std::optional<QString> required(const QString &text, const QString &message)
{
    if (text.trimmed().isEmpty())
        return message;
    return std::nullopt;
}

std::optional<QString> emailError(const QString &text)
{
    // The blank check goes first so that an empty field gets the "required" message and not the
    // format one.
    if (auto missing = required(text, QStringLiteral("Email is required")))
        return missing;
    if (!text.contains(QLatin1Char('@')))
        return QStringLiteral("Enter a valid email");
    return std::nullopt;
}

BhgOrderCustomerInformation customer(bool company, const QString &companyName, const QString &firstName,
                                     const QString &lastName)
{
    // The leading 1 or 0 tells company from person, and names typed for the other kind are
    // dropped.
    if (company)
        return {1, companyName.trimmed(), {}, {}};
    return {0, {}, firstName.trimmed(), lastName.trimmed()};
}

BhgOrderCustomerAddresscontactInformation address(const BhgOrderCustomerAddresscontactInformation &from,
                                                  const QString &address1, const QString &address2,
                                                  const QString &city, const QString &state,
                                                  const QString &country, const QString &zipCode)
{
    // Filled by position, so this order must follow the record's members; the last two are copied
    // untrimmed.
    return {from.addressTypeID, address1.trimmed(), address2.trimmed(), city.trimmed(),   state.trimmed(),
            country.trimmed(),  zipCode.trimmed(),  from.mobileNumber,  from.emailAddress};
}

BhgOrderContactPersonInformation contact(const QString &firstName, const QString &lastName,
                                         const QString &mobileNumber, const QString &emailAddress)
{
    return {firstName.trimmed(), lastName.trimmed(), mobileNumber.trimmed(), emailAddress.trimmed()};
}

} // namespace OrderInfoFormRules
