#pragma once

#include "core/utils/Json.h"

#include <QString>

// One menu-rights row of a profile as the server sends it. Rights are kept as received (true/false or
// 1/0); a right is granted when it is true or equals 1.
class UserProfileAccessModel {
public:
    QString profileCode;
    QString menuCode;
    QString menuCategCode;
    Json hasView = false;
    Json hasCreate = false;
    Json hasEdit = false;
    Json hasDelete = false;
    Json hasApprove = false;
    Json hasCancel = false;
    Json hasReturn = false;

    // Missing or null keys take "" and false; a text key holding another type fails (JsonReadError).
    static UserProfileAccessModel fromJson(const Json &json);
    Json toJson() const;

    static bool isGranted(const Json &right);

    bool canView() const { return isGranted(hasView); }
    bool canCreate() const { return isGranted(hasCreate); }
    bool canEdit() const { return isGranted(hasEdit); }
    bool canDelete() const { return isGranted(hasDelete); }
    bool canApprove() const { return isGranted(hasApprove); }

    // The approve right allows any record; otherwise only records the user owns (a positive owner ID).
    bool canEditOwnedById(qint64 ownerId, qint64 currentUserId) const;
    bool canDeleteOwnedById(qint64 ownerId, qint64 currentUserId) const;

private:
    bool ownsOrApproves(qint64 ownerId, qint64 currentUserId) const;
};
