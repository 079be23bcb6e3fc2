/*
 * Reads the assignment text through one parser, so that zero, negative numbers and unreadable text
 * all count as nobody.
 */
#include "OrderAssignee.h"

#include "core/session/UserSession.h"

qint64 OrderAssignee::number(const QString &assignedTo)
{
    bool isNumber = false;
    const qint64 value = assignedTo.trimmed().toLongLong(&isNumber);
    return isNumber ? value : 0;
}

bool OrderAssignee::isNobody(const QString &assignedTo)
{
    return number(assignedTo) < 1;
}

bool OrderAssignee::isSignedInUser(const QString &assignedTo)
{
    const std::optional<UserInfoModel> &user = UserSession::current().user();
    const qint64 assignee = number(assignedTo);
    // Without the lower bound, unreadable text (0) would match a user whose ID is 0.
    return user && assignee >= 1 && assignee == user->ID;
}
