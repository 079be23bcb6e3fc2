#pragma once

#include "BhgOrderCustomerInformation.h"

#include <QString>

#include <optional>

// The checks and records of the order's customer, address and contact sheets. Texts are taken trimmed.
namespace OrderInfoFormRules {

// `message` for an empty or blank text.
std::optional<QString> required(const QString &text, const QString &message);
// Required, then an "@" somewhere.
std::optional<QString> emailError(const QString &text);

// A company keeps only its name, a person only the two names.
BhgOrderCustomerInformation customer(bool company, const QString &companyName, const QString &firstName,
                                     const QString &lastName);
// The typed address; the type, mobile number and e-mail come from the entry the sheet was filled from.
BhgOrderCustomerAddresscontactInformation address(const BhgOrderCustomerAddresscontactInformation &from,
                                                  const QString &address1, const QString &address2,
                                                  const QString &city, const QString &state,
                                                  const QString &country, const QString &zipCode);
BhgOrderContactPersonInformation contact(const QString &firstName, const QString &lastName,
                                         const QString &mobileNumber, const QString &emailAddress);

} // namespace OrderInfoFormRules
