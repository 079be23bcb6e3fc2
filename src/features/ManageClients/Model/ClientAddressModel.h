#pragma once

#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>

// One address of a saved client.
struct ClientAddressModel {
    qint64 id = 0;
    qint64 clientId = 0;
    qint64 addressLabelTypeId = 1; // an AddressLabelType id
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString country;
    QString zipCode;
    bool isDefault = false;

    // Integers take any number (truncated), flags are true only for true or 1, missing keys give the
    // defaults. Throws JsonUtil::JsonReadError naming the key.
    static ClientAddressModel fromJson(const Json &json);
    // Every element must be an object.
    static QList<ClientAddressModel> fromJsonList(const Json &array);
    Json toJson() const;
    static ClientAddressModel empty(qint64 addressLabelTypeId = 1, bool isDefault = false);

    struct Changes {
        std::optional<qint64> addressLabelTypeId{};
        std::optional<QString> address1{};
        std::optional<QString> address2{};
        std::optional<QString> city{};
        std::optional<QString> state{};
        std::optional<QString> country{};
        std::optional<QString> zipCode{};
        std::optional<bool> isDefault{};
    };
    // The ids are always kept.
    ClientAddressModel copyWith(const Changes &changes) const;

    // The non-empty parts, from address1 to zipCode, joined with ", ".
    QString fullAddress() const;
    // The label of the address's AddressLabelType ("Others" for an unknown id).
    QString addressLabel() const;

    bool operator==(const ClientAddressModel &) const = default;
};
