/*
 * Turns a contact person between JSON and a value record, with edits made on copies. fromJson and
 * toJson use the same seven keys and must change together, since a key missing on read gives the
 * default and no error. Neither direction checks that a phone number or an email is present.
 */
#include "ClientContactModel.h"

#include "core/utils/RecordCopy.h"

using namespace JsonUtil;

ClientContactModel ClientContactModel::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("ClientContactModel"));
    ClientContactModel contact;
    contact.id = readTruncated(json, "id", 0);
    contact.clientId = readTruncated(json, "clientId", 0);
    contact.firstName = readText(json, "firstName", QString());
    contact.lastName = readText(json, "lastName", QString());
    contact.mobileNumber = readText(json, "mobileNumber", QString());
    contact.emailAddress = readText(json, "emailAddress", QString());
    contact.isDefault = readTrueOrOne(json, "isDefault");
    return contact;
}

QList<ClientContactModel> ClientContactModel::fromJsonList(const Json &array)
{
    return readEach<ClientContactModel>(requireArray(array, QStringLiteral("contacts")), {},
                                        &ClientContactModel::fromJson);
}

Json ClientContactModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["clientId"] = clientId;
    json["firstName"] = toStd(firstName);
    json["lastName"] = toStd(lastName);
    json["mobileNumber"] = toStd(mobileNumber);
    json["emailAddress"] = toStd(emailAddress);
    json["isDefault"] = isDefault;
    return json;
}

ClientContactModel ClientContactModel::empty(bool isDefault)
{
    // The ids stay 0 and the texts empty, so only the default flag can differ from a plain record.
    ClientContactModel contact;
    contact.isDefault = isDefault;
    return contact;
}

ClientContactModel ClientContactModel::copyWith(const Changes &c) const
{
    ClientContactModel copy = *this;
    // The fields left unset keep their value; `id` and `clientId` have no entry in Changes, so an
    // edit can't move a contact to another client.
    replaceIfGiven(copy.firstName, c.firstName);
    replaceIfGiven(copy.lastName, c.lastName);
    replaceIfGiven(copy.mobileNumber, c.mobileNumber);
    replaceIfGiven(copy.emailAddress, c.emailAddress);
    replaceIfGiven(copy.isDefault, c.isDefault);
    return copy;
}
