/*
 * Titles the entries of an order's activity log and posts new comments to it. add takes the order
 * from the order-by-id state, sends the comment through that view and then reloads the same order.
 * It does not call check, so a caller that wants empty comments refused must do so first.
 */
#include "OrderComment.h"

#include "features/ZizirOrders/Model/BhgOrderEnums.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "lib/state/ProviderContainer.h"

#include <QPointer>

using namespace JsonUtil;

QString OrderComment::entryTitle(const BHGOrderSessionModel &entry)
{
    static const QString labels[] = {QStringLiteral("Order Created"), QStringLiteral("Status Change"),
                                     QStringLiteral("Comment")};
    const auto kind = BhgOrderFullFillmentSessionType::fromID(entry.sessionTypeID);
    // The labels stand in the order of the type's index, so a further kind needs a further label
    // or this reads past the array.
    QString title = labels[kind.index()];
    if (entry.sessionTypeID == 2)
        title += QStringLiteral(" → ") + BhgOrderStatusType::fromId(entry.orderStatus).label();
    return title;
}

std::optional<QString> OrderComment::check(const QString &remarks)
{
    if (remarks.isEmpty())
        return QStringLiteral("Comment is required");
    return std::nullopt;
}

QString OrderComment::request(const std::optional<BhgOrderModel> &order, const QString &remarks)
{
    return dump(Json{{"ReferenceNumber", order ? Json(toStd(order->referenceNumber)) : Json(nullptr)},
                     {"orderID", order ? Json(order->id) : Json(nullptr)},
                     {"Remarks", toStd(remarks)},
                     {"sessionTypeID", 3}});
}

QCoro::Task<BaseResult> OrderComment::add(QString remarks)
{
    // The run's container, taken before the first wait: the log may be gone when the reply comes.
    QPointer<ProviderContainer> run(&ProviderContainer::current());
    BhgOrderView &view = run->read(bhgOrderViewProvider);
    // A copy taken before the wait, so the request and the reload name the same order even if the
    // view's state changes meanwhile.
    const std::optional<BhgOrderModel> order = view.state().valueOrNone();
    QCoro::Task<BhgOrderModel> inserting = view.orderSessionLogInsert(request(order, remarks));
    const BhgOrderModel inserted = co_await std::move(inserting);
    if (run) {
        // Without an order the reload still runs, with the ID 0.
        const QString reload = dump(Json{{"ID", order ? order->id : 0}});
        QCoro::Task<BhgOrderModel> loading = run->read(bhgOrderViewProvider).loadOrder(reload);
        co_await std::move(loading);
    }
    co_return inserted.bresp;
}
