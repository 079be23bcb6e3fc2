/*
 * Reads one menu-rights row, writes it back, and answers whether a right or an ownership rule
 * allows an action. The rights stay raw JSON from reading to writing, and isGranted interprets
 * them when a question is asked. The owner checks combine the edit or delete right with
 * ownsOrApproves.
 */
#include "UserProfileAccessModel.h"

namespace {

// Returns the value unchanged and checks no type: a 1 stays 1 for toJson, and an unexpected value
// is kept but not granted.
Json readRight(const Json &json, const char *key)
{
    const auto it = json.find(key);
    return it == json.end() || it->is_null() ? Json(false) : *it;
}

} // namespace

UserProfileAccessModel UserProfileAccessModel::fromJson(const Json &json)
{
    JsonUtil::requireObject(json, QStringLiteral("UserProfileAccessModel"));
    UserProfileAccessModel m;
    m.profileCode = JsonUtil::readText(json, "ProfileCode", QString());
    m.menuCode = JsonUtil::readText(json, "MenuCode", QString());
    m.menuCategCode = JsonUtil::readText(json, "MenuCategCode", QString());
    m.hasView = readRight(json, "hasView");
    m.hasCreate = readRight(json, "hasCreate");
    m.hasEdit = readRight(json, "hasEdit");
    m.hasDelete = readRight(json, "hasDelete");
    m.hasApprove = readRight(json, "hasApprove");
    m.hasCancel = readRight(json, "hasCancel");
    m.hasReturn = readRight(json, "hasReturn");
    return m;
}

Json UserProfileAccessModel::toJson() const
{
    Json json = Json::object();
    json["ProfileCode"] = JsonUtil::toStd(profileCode);
    json["MenuCode"] = JsonUtil::toStd(menuCode);
    json["MenuCategCode"] = JsonUtil::toStd(menuCategCode);
    json["hasView"] = hasView;
    json["hasCreate"] = hasCreate;
    json["hasEdit"] = hasEdit;
    json["hasDelete"] = hasDelete;
    json["hasApprove"] = hasApprove;
    json["hasCancel"] = hasCancel;
    json["hasReturn"] = hasReturn;
    return json;
}

bool UserProfileAccessModel::isGranted(const Json &right)
{
    // true, 1 and 1.0 grant the right; false, 0, 2 and the text "1" don't.
    return right == Json(true) || (right.is_number() && right == Json(1));
}

bool UserProfileAccessModel::ownsOrApproves(qint64 ownerId, qint64 currentUserId) const
{
    // The positive check keeps a record with owner 0 from matching a user whose ID is also 0.
    return canApprove() || (ownerId > 0 && ownerId == currentUserId);
}

bool UserProfileAccessModel::canEditOwnedById(qint64 ownerId, qint64 currentUserId) const
{
    // Approval replaces ownership but not the edit right: with hasEdit 0 and hasApprove 1 the
    // answer is false.
    return canEdit() && ownsOrApproves(ownerId, currentUserId);
}

bool UserProfileAccessModel::canDeleteOwnedById(qint64 ownerId, qint64 currentUserId) const
{
    return canDelete() && ownsOrApproves(ownerId, currentUserId);
}
