/*
 * Converts assignable users between JSON and the model. Reading goes field by field through the
 * JsonUtil readers, and a failure leaves by exception, so a caller gets a complete user or list or
 * none at all.
 */
#include "MobileUserModel.h"

#include "core/utils/DateTimeText.h"

using namespace JsonUtil;

namespace {

// Reads an integer that arrives as text: "0042" gives 42, while "", "12a" or a value beyond 64
// bits throws with the key's name.
qint64 readDigits(const Json &json, std::string_view key)
{
    const QString text = readText(json, key);
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        throw JsonReadError(toQ(std::string(key)), QStringLiteral("not an integer text"));
    return value;
}

} // namespace

MobileUserModel MobileUserModel::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("MobileUserModel"));
    MobileUserModel user;
    user.ID = readInt(json, "ID");
    user.EmployeeID = readDigits(json, "EmployeeID");
    user.FirstName = readText(json, "FirstName");
    user.LastName = readText(json, "LastName");
    user.CreatedDate = readDateTime(json, "CreatedDate");
    user.CreatedBy = readText(json, "CreatedBy");
    user.IsEnabled = readBool(json, "IsEnabled");
    user.ProfileCode = readText(json, "ProfileCode");
    return user;
}

QList<MobileUserModel> MobileUserModel::fromJsonList(const Json &array)
{
    QList<MobileUserModel> users;
    // The list is local, so a throw on a later row also discards the rows already read.
    for (const Json &row : requireArray(array, QStringLiteral("MobileUserModel list")))
        users.append(fromJson(row));
    return users;
}

Json MobileUserModel::toJson() const
{
    // EmployeeID is written as a number although fromJson reads it as text, so this output is not
    // meant as input for fromJson.
    return Json{{"ID", ID},
                {"EmployeeID", EmployeeID},
                {"FirstName", toStd(FirstName)},
                {"LastName", toStd(LastName)},
                {"CreatedDate", toStd(DateTimeText::toIso(CreatedDate))},
                {"CreatedBy", toStd(CreatedBy)},
                {"IsEnabled", IsEnabled},
                {"ProfileCode", toStd(ProfileCode)}};
}
