/*
 * Holds a contact person as a plain value that is read from JSON, edited through copyWith and
 * written back, with equality over all its fields.
 */
#pragma once

#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>

// One contact person of a saved client.
struct ClientContactModel {
    qint64 id = 0;
    qint64 clientId = 0;
    QString firstName;
    QString lastName;
    QString mobileNumber;
    QString emailAddress;
    bool isDefault = false;

    // As ClientAddressModel::fromJson.
    static ClientContactModel fromJson(const Json &json);
    static QList<ClientContactModel> fromJsonList(const Json &array);
    Json toJson() const;
    static ClientContactModel empty(bool isDefault = false);

    // An unset field means keep, which differs from a field set to an empty text or to false.
    struct Changes {
        std::optional<QString> firstName{};
        std::optional<QString> lastName{};
        std::optional<QString> mobileNumber{};
        std::optional<QString> emailAddress{};
        std::optional<bool> isDefault{};
    };
    // The ids are always kept.
    ClientContactModel copyWith(const Changes &changes) const;

    // The ids count too, so equal names under different ids are different contacts.
    bool operator==(const ClientContactModel &) const = default;
};
