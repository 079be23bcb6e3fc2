/*
 * Reads the signed-in user from a JSON object and writes it back under the same seven keys, so the
 * two methods have to change together.
 */
#include "UserInfoModel.h"

UserInfoModel UserInfoModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("UserInfoModel"));
    UserInfoModel user;
    user.ID = readInt(json, "ID");
    user.EmployeeID = readText(json, "EmployeeID");
    user.FirstName = readText(json, "FirstName");
    user.LastName = readText(json, "LastName");
    user.Pin = readText(json, "Pin");
    user.ProfileCode = readText(json, "ProfileCode");
    user.SessionToken = readText(json, "SessionToken");
    return user;
}

Json UserInfoModel::toJson() const
{
    using JsonUtil::toStd;
    Json json = Json::object();
    json["ID"] = ID;
    json["EmployeeID"] = toStd(EmployeeID);
    json["FirstName"] = toStd(FirstName);
    json["LastName"] = toStd(LastName);
    // The PIN and session token go out as plain text, so the rule against logging covers this
    // result too.
    json["Pin"] = toStd(Pin);
    json["ProfileCode"] = toStd(ProfileCode);
    json["SessionToken"] = toStd(SessionToken);
    return json;
}
