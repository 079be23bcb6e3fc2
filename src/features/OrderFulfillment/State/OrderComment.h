#pragma once

#include "core/models/ApiResult.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// The activity log of a fulfillment order: how an entry is titled and how a comment is added to it.
namespace OrderComment {

inline constexpr int maxLength = 500;

// The kind's label; a status change goes on with " → " and the status it changed to.
QString entryTitle(const BHGOrderSessionModel &entry);
// "Comment is required" for an empty comment; blanks pass.
std::optional<QString> check(const QString &remarks);
// {"ReferenceNumber", "orderID", "Remarks" as typed, "sessionTypeID": 3}; nulls without an order.
QString request(const std::optional<BhgOrderModel> &order, const QString &remarks);
// Adds the comment to the order in the order-by-id state, then reloads that order whatever the reply said.
// Gives the insert's result.
QCoro::Task<BaseResult> add(QString remarks);

} // namespace OrderComment
