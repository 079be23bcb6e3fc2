/*
 * Reads and writes a client together with its addresses and contacts, and picks the name to show.
 * The nested records are handled by their own models, so this code deals only with the lists
 * around them. Edits go through copyWith, which replaces a whole list at a time and doesn't merge
 * entries.
 */
#include "ClientModel.h"

#include "core/utils/RecordCopy.h"

using namespace JsonUtil;

ClientModel ClientModel::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("ClientModel"));
    ClientModel client;
    client.id = readTruncated(json, "id", 0);
    client.clientTypeId = readTruncated(json, "clientTypeId", 2);
    client.companyName = readText(json, "companyName", QString());
    client.firstName = readText(json, "firstName", QString());
    client.lastName = readText(json, "lastName", QString());
    // A missing flag reads as inactive, whereas empty() starts a new client as active.
    client.isActive = readTrueOrOne(json, "isActive");
    // The key is passed along with the list, unlike in fromJsonList, where the records come from
    // the top-level array.
    client.addresses = readEach<ClientAddressModel>(arrayOrArrayInText(json, "addresses"), "addresses",
                                                    &ClientAddressModel::fromJson);
    client.contacts = readEach<ClientContactModel>(arrayOrArrayInText(json, "contacts"), "contacts",
                                                   &ClientContactModel::fromJson);
    client.bresp = readOutcome(json, "bresp");
    return client;
}

QList<ClientModel> ClientModel::fromJsonList(const Json &array)
{
    return readEach<ClientModel>(requireArray(array, QStringLiteral("clients")), {}, &ClientModel::fromJson);
}

Json ClientModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["clientTypeId"] = clientTypeId;
    json["companyName"] = toStd(companyName);
    json["firstName"] = toStd(firstName);
    json["lastName"] = toStd(lastName);
    json["isActive"] = isActive;
    json["addresses"] = writeRecords(addresses);
    json["contacts"] = writeRecords(contacts);
    json["bresp"] = bresp.toJson();
    return json;
}

ClientModel ClientModel::empty()
{
    ClientModel client;
    client.isActive = true;
    return client;
}

ClientModel ClientModel::copyWith(const Changes &c) const
{
    ClientModel copy = *this;
    replaceIfGiven(copy.clientTypeId, c.clientTypeId);
    replaceIfGiven(copy.companyName, c.companyName);
    replaceIfGiven(copy.firstName, c.firstName);
    replaceIfGiven(copy.lastName, c.lastName);
    replaceIfGiven(copy.addresses, c.addresses);
    // Changing one contact means passing the full list with that contact replaced.
    replaceIfGiven(copy.contacts, c.contacts);
    return copy;
}

QString ClientModel::displayName() const
{
    // Any other type id is named as a person, in line with ClientType::fromId. The trim removes
    // the joining space when one name is empty: "" and "Lee" give "Lee".
    if (clientTypeId == ClientType(ClientType::company).id())
        return companyName;
    return (firstName + QLatin1Char(' ') + lastName).trimmed();
}
