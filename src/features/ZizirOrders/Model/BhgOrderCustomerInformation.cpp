/*
 * Reads and writes the three small records that describe who an order is for: the customer, the
 * addresses and the contact persons. Each is a flat object whose fromJson checks for an object,
 * then fills absent keys with 0 or empty text, and whose toJson writes the same keys.
 * BhgOrderModel calls these functions for its nested parts. Addresses and contact persons also
 * have list readers, while the customer is a single record.
 */
#include "BhgOrderCustomerInformation.h"

using namespace JsonUtil;

// Both kinds of name are read whatever isCompany says, and nothing checks that they agree with it.
// A caller that needs a company name or a person's name has to test for empty text itself.
BhgOrderCustomerInformation BhgOrderCustomerInformation::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("BhgOrderCustomerInformation"));
    BhgOrderCustomerInformation info;
    // Kept as a number and cut to a whole one, so 1.0 gives 1 and 0.4 gives 0. A missing key
    // therefore means a person, not a company.
    info.isCompany = readTruncated(json, "isCompany", 0);
    info.companyName = readText(json, "companyName", QString());
    info.firstName = readText(json, "firstName", QString());
    info.lastName = readText(json, "lastName", QString());
    return info;
}

// Writes the four keys even when they are empty: a person goes out with "companyName" as empty
// text, not without the key.
Json BhgOrderCustomerInformation::toJson() const
{
    Json json = Json::object();
    json["isCompany"] = isCompany;
    json["companyName"] = toStd(companyName);
    json["firstName"] = toStd(firstName);
    json["lastName"] = toStd(lastName);
    return json;
}

// An empty object is accepted and gives an address with type 0 and empty texts, so success does
// not mean that the address is usable. After reading, a missing key cannot be told from one sent
// as empty text.
BhgOrderCustomerAddresscontactInformation
BhgOrderCustomerAddresscontactInformation::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("BhgOrderCustomerAddresscontactInformation"));
    BhgOrderCustomerAddresscontactInformation address;
    address.addressTypeID = readTruncated(json, "addressTypeID", 0);
    address.address1 = readText(json, "address1", QString());
    address.address2 = readText(json, "address2", QString());
    address.city = readText(json, "city", QString());
    address.state = readText(json, "state", QString());
    address.country = readText(json, "country", QString());
    // Text, so a leading zero such as in "01234" survives; a numeric field would drop it.
    address.zipCode = readText(json, "zipCode", QString());
    address.mobileNumber = readText(json, "mobileNumber", QString());
    address.emailAddress = readText(json, "emailAddress", QString());
    return address;
}

QList<BhgOrderCustomerAddresscontactInformation>
BhgOrderCustomerAddresscontactInformation::fromJsonList(const Json &array)
{
    // requireArray is evaluated before readEach starts, so a value that is not an array is
    // rejected before an element is read.
    return readEach<BhgOrderCustomerAddresscontactInformation>(
        requireArray(array, QStringLiteral("addresses")), {},
        &BhgOrderCustomerAddresscontactInformation::fromJson);
}

Json BhgOrderCustomerAddresscontactInformation::toJson() const
{
    Json json = Json::object();
    json["addressTypeID"] = addressTypeID;
    json["address1"] = toStd(address1);
    json["address2"] = toStd(address2);
    json["city"] = toStd(city);
    json["state"] = toStd(state);
    json["country"] = toStd(country);
    json["zipCode"] = toStd(zipCode);
    json["mobileNumber"] = toStd(mobileNumber);
    json["emailAddress"] = toStd(emailAddress);
    return json;
}

// Uses the same "mobileNumber" and "emailAddress" keys as an address, but these belong to the
// person; neither record fills in the other's values.
BhgOrderContactPersonInformation BhgOrderContactPersonInformation::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("BhgOrderContactPersonInformation"));
    BhgOrderContactPersonInformation person;
    person.firstName = readText(json, "firstName", QString());
    person.lastName = readText(json, "lastName", QString());
    person.mobileNumber = readText(json, "mobileNumber", QString());
    person.emailAddress = readText(json, "emailAddress", QString());
    return person;
}

QList<BhgOrderContactPersonInformation> BhgOrderContactPersonInformation::fromJsonList(const Json &array)
{
    return readEach<BhgOrderContactPersonInformation>(requireArray(array, QStringLiteral("contact persons")),
                                                      {}, &BhgOrderContactPersonInformation::fromJson);
}

Json BhgOrderContactPersonInformation::toJson() const
{
    Json json = Json::object();
    json["firstName"] = toStd(firstName);
    json["lastName"] = toStd(lastName);
    json["mobileNumber"] = toStd(mobileNumber);
    json["emailAddress"] = toStd(emailAddress);
    return json;
}
