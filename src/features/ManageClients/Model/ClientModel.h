#pragma once

#include "ClientAddressModel.h"
#include "ClientContactModel.h"
#include "ClientEnums.h"
#include "core/models/BaseViewModel.h"
#include "core/utils/Json.h"

#include <QList>
#include <QString>

#include <optional>

// A saved client: a company or a person, with up to three addresses and two contact persons.
struct ClientModel : BaseViewModel {
    qint64 id = 0;
    qint64 clientTypeId = 2; // a ClientType id
    QString companyName;
    QString firstName;
    QString lastName;
    bool isActive = false;
    QList<ClientAddressModel> addresses;
    QList<ClientContactModel> contacts;

    // As ClientAddressModel::fromJson; a missing "clientTypeId" is personal (2). "addresses" and
    // "contacts" are an array or JSON text holding one, anything else no entries.
    static ClientModel fromJson(const Json &json);
    static QList<ClientModel> fromJsonList(const Json &array);
    Json toJson() const;
    // A new, active, personal client.
    static ClientModel empty();

    struct Changes {
        std::optional<qint64> clientTypeId{};
        std::optional<QString> companyName{};
        std::optional<QString> firstName{};
        std::optional<QString> lastName{};
        std::optional<QList<ClientAddressModel>> addresses{};
        std::optional<QList<ClientContactModel>> contacts{};
    };
    // The id, isActive and bresp are always kept.
    ClientModel copyWith(const Changes &changes) const;

    ClientType clientType() const { return ClientType::fromId(clientTypeId); }
    // A company's name as entered; a person's first and last name, trimmed.
    QString displayName() const;

    bool operator==(const ClientModel &) const = default;
};
