#pragma once

#include <QString>

// Who a fulfillment order is assigned to, read from its `assignedTo` text.
namespace OrderAssignee {

// The assignee's user ID: the text as a whole number, 0 for text that is not one (empty too).
qint64 number(const QString &assignedTo);
// Nobody: a number below 1, so "Assign User" is offered rather than "re-assign".
bool isNobody(const QString &assignedTo);
// Assigned to the signed-in user: a number of at least 1 equal to their `ID`; never with nobody signed in.
bool isSignedInUser(const QString &assignedTo);

} // namespace OrderAssignee
