#pragma once

#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One user to whom an order may be assigned.
struct MobileUserModel {
    qint64 ID = 0;
    qint64 EmployeeID = 0; // a string of digits on the wire going in, a number going out
    QString FirstName;
    QString LastName;
    QDateTime CreatedDate;
    QString CreatedBy;
    bool IsEnabled = false;
    QString ProfileCode;

    // Strict: every key with its JSON type; throws JsonUtil::JsonReadError naming the key.
    static MobileUserModel fromJson(const Json &json);
    // Array order; throws on the first row that fails.
    static QList<MobileUserModel> fromJsonList(const Json &array);
    Json toJson() const;

    bool operator==(const MobileUserModel &) const = default;
};
