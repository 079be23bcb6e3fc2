#pragma once

#include "core/utils/Json.h"

#include <QString>

// The signed-in user. Holds the PIN and the session token: never log or print it.
struct UserInfoModel {
    qint64 ID = 0;
    QString EmployeeID = QStringLiteral("0");
    QString FirstName;
    QString LastName;
    QString Pin;
    QString ProfileCode;
    QString SessionToken;

    static UserInfoModel empty() { return {}; }

    // Every key is required with its type; throws JsonUtil::JsonReadError otherwise.
    static UserInfoModel fromJson(const Json &json);
    Json toJson() const;

    bool operator==(const UserInfoModel &) const = default;
};
