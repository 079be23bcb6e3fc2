#pragma once

#include "core/utils/Json.h"

#include <QList>
#include <QString>

// The customer of an order as entered with it: a company (isCompany 1, named by companyName) or a person.
struct BhgOrderCustomerInformation {
    qint64 isCompany = 0;
    QString companyName;
    QString firstName;
    QString lastName;

    // Missing or null keys give 0 and ""; "isCompany" takes any number. Throws JsonUtil::JsonReadError.
    static BhgOrderCustomerInformation fromJson(const Json &json);
    Json toJson() const;
    static BhgOrderCustomerInformation empty() { return {}; }

    bool operator==(const BhgOrderCustomerInformation &) const = default;
};

// One address of an order with its contact data.
struct BhgOrderCustomerAddresscontactInformation {
    qint64 addressTypeID = 0; // an AddressLabelType id
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString country;
    QString zipCode;
    QString mobileNumber;
    QString emailAddress;

    // As BhgOrderCustomerInformation::fromJson; "addressTypeID" takes any number.
    static BhgOrderCustomerAddresscontactInformation fromJson(const Json &json);
    // Every element must be an object.
    static QList<BhgOrderCustomerAddresscontactInformation> fromJsonList(const Json &array);
    Json toJson() const;

    bool operator==(const BhgOrderCustomerAddresscontactInformation &) const = default;
};

// One contact person of an order.
struct BhgOrderContactPersonInformation {
    QString firstName;
    QString lastName;
    QString mobileNumber;
    QString emailAddress;

    static BhgOrderContactPersonInformation fromJson(const Json &json);
    static QList<BhgOrderContactPersonInformation> fromJsonList(const Json &array);
    Json toJson() const;

    bool operator==(const BhgOrderContactPersonInformation &) const = default;
};
