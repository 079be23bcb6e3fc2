/*
 * Fetches the users an order can be given to, sends the chosen one to the server and refreshes the
 * order afterwards. assign builds its body with request and returns the answer to the update, not
 * the outcome of the reload. asOfferedUser puts the session's user into the same type as the
 * fetched ones, so both can be handled alike.
 */
#include "OrderAssignment.h"

#include "core/session/UserSession.h"
#include "core/utils/RunClock.h"
#include "features/Auth/Data/LoginAuthService.h"
#include "features/ZizirOrders/Data/OrderFulfillmentService.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "lib/state/ProviderContainer.h"

using namespace JsonUtil;

QCoro::Task<QList<MobileUserModel>> OrderAssignment::assignableUsers()
{
    LoginAuthService service;
    const QString query = QStringLiteral(R"({"MenuCode": "ORF_ORDER_FULLFILLMENT"})");
    const ApiResult reply = co_await service.assignedUsersSelect(query);
    // Tested before parsing, so the body of a refused reply is never read.
    if (reply.BHGResposneBase.Status != 1)
        co_return QList<MobileUserModel>();
    co_return MobileUserModel::fromJsonList(parse(reply.apiResponse));
}

QString OrderAssignment::request(qint64 orderId, qint64 userId)
{
    return dump(Json{{"UpdateType", "Assign"}, {"OrderID", orderId}, {"EmployeeID", userId}});
}

QCoro::Task<BaseResult> OrderAssignment::assign(qint64 orderId, qint64 userId)
{
    // The run's container, taken before the first wait: the order view may be gone when the reply comes.
    QPointer<ProviderContainer> run(&ProviderContainer::current());
    OrderFulfillmentService service;
    const QString body = request(orderId, userId);
    const ApiResult reply = co_await service.orderUpdate(body);
    // The pointer turns null if the container went away during the wait; the reload is then
    // skipped, but the server's result is still returned.
    if (reply.BHGResposneBase.Status == 1 && run) {
        const QString reload = dump(Json{{"ID", orderId}});
        QCoro::Task<BhgOrderModel> loading = run->read(bhgOrderViewProvider).loadOrder(reload);
        co_await std::move(loading);
    }
    co_return reply.BHGResposneBase;
}

MobileUserModel OrderAssignment::asOfferedUser(const UserInfoModel &user)
{
    MobileUserModel offered;
    offered.ID = user.ID;
    // The session holds this ID as text; text that is not a whole number becomes 0.
    offered.EmployeeID = user.EmployeeID.toLongLong();
    offered.FirstName = user.FirstName;
    offered.LastName = user.LastName;
    offered.IsEnabled = true;
    offered.CreatedDate = ProviderContainer::current().read(runClockProvider).now();
    return offered;
}

UserInfoModel OrderAssignment::signedInUser()
{
    return UserSession::current().user().value_or(UserInfoModel::empty());
}

bool OrderAssignment::canAssignToSelf(const UserInfoModel &user)
{
    return user.ID >= 1;
}
