#pragma once

#include "core/models/ApiResult.h"
#include "core/models/UserInfoModel.h"
#include "features/Auth/Model/MobileUserModel.h"

#include <QCoroTask>
#include <QList>
#include <QString>

// Giving a fulfillment order to a user: who may be offered, the assignment itself and the reload after it.
namespace OrderAssignment {

// The users the server offers for fulfillment orders; none when it refuses. A reply that cannot be read
// throws JsonUtil::JsonReadError.
QCoro::Task<QList<MobileUserModel>> assignableUsers();
// {"UpdateType": "Assign", "OrderID", "EmployeeID"}, in that order.
QString request(qint64 orderId, qint64 userId);
// Sends the assignment and, when it is taken, reloads the order into the order-by-id state (a failed reload
// is let be). Gives the server's result.
QCoro::Task<BaseResult> assign(qint64 orderId, qint64 userId);
// The signed-in user as one of the offered users, for "Assign to Me".
MobileUserModel asOfferedUser(const UserInfoModel &user);
// The signed-in user, or the blank one with nobody signed in.
UserInfoModel signedInUser();
// "Assign to Me" needs a signed-in user: an `ID` of at least 1.
bool canAssignToSelf(const UserInfoModel &user);

} // namespace OrderAssignment
