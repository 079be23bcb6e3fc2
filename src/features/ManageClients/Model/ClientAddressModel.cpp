/*
 * Turns an address between JSON and a value record and derives its display texts. fromJson and
 * toJson share the same ten keys, so a key renamed in one must be renamed in the other, or the
 * field reads back as its default. copyWith changes a copy and leaves the receiver alone, so
 * callers hand the result back to whatever holds the record.
 */
#include "ClientAddressModel.h"

#include "ClientEnums.h"
#include "core/utils/RecordCopy.h"

#include <QStringList>

using namespace JsonUtil;

ClientAddressModel ClientAddressModel::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("ClientAddressModel"));
    ClientAddressModel address;
    address.id = readTruncated(json, "id", 0);
    address.clientId = readTruncated(json, "clientId", 0);
    // A missing label id becomes 1, the shipping label, which is also the member's own default.
    address.addressLabelTypeId = readTruncated(json, "addressLabelTypeId", 1);
    address.address1 = readText(json, "address1", QString());
    address.address2 = readText(json, "address2", QString());
    address.city = readText(json, "city", QString());
    address.state = readText(json, "state", QString());
    address.country = readText(json, "country", QString());
    address.zipCode = readText(json, "zipCode", QString());
    address.isDefault = readTrueOrOne(json, "isDefault");
    return address;
}

QList<ClientAddressModel> ClientAddressModel::fromJsonList(const Json &array)
{
    return readEach<ClientAddressModel>(requireArray(array, QStringLiteral("addresses")), {},
                                        &ClientAddressModel::fromJson);
}

Json ClientAddressModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["clientId"] = clientId;
    json["addressLabelTypeId"] = addressLabelTypeId;
    json["address1"] = toStd(address1);
    json["address2"] = toStd(address2);
    json["city"] = toStd(city);
    json["state"] = toStd(state);
    json["country"] = toStd(country);
    json["zipCode"] = toStd(zipCode);
    json["isDefault"] = isDefault;
    return json;
}

ClientAddressModel ClientAddressModel::empty(qint64 addressLabelTypeId, bool isDefault)
{
    ClientAddressModel address;
    address.addressLabelTypeId = addressLabelTypeId;
    address.isDefault = isDefault;
    return address;
}

ClientAddressModel ClientAddressModel::copyWith(const Changes &c) const
{
    ClientAddressModel copy = *this;
    // Only fields set in `c` are overwritten; one set to an empty text clears the field, while one
    // left unset keeps the old value.
    replaceIfGiven(copy.addressLabelTypeId, c.addressLabelTypeId);
    replaceIfGiven(copy.address1, c.address1);
    replaceIfGiven(copy.address2, c.address2);
    replaceIfGiven(copy.city, c.city);
    replaceIfGiven(copy.state, c.state);
    replaceIfGiven(copy.country, c.country);
    replaceIfGiven(copy.zipCode, c.zipCode);
    replaceIfGiven(copy.isDefault, c.isDefault);
    return copy;
}

QString ClientAddressModel::fullAddress() const
{
    QStringList parts;
    // The list order is the text order: address1 "1 Main St" and city "Springfield" with the rest
    // empty give "1 Main St, Springfield". Only empty parts are skipped, so a part holding just
    // blanks still gets its comma.
    for (const QString &part : {address1, address2, city, state, country, zipCode}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

QString ClientAddressModel::addressLabel() const
{
    return AddressLabelType::fromId(addressLabelTypeId).label();
}
