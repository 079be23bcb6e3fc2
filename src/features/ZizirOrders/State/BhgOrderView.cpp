#include "BhgOrderView.h"

#include "core/models/ApiReply.h"
#include "core/session/UserSession.h"
#include "lib/zone/Zone.h"

#include <QPointer>

#include <algorithm>

using namespace JsonUtil;

namespace {

BhgOrderModel blankWith(BaseResult result)
{
    BhgOrderModel order = BhgOrderModel::empty();
    order.bresp = std::move(result);
    return order;
}

// The line of `order` that `line` stands for: the same order line, and the same pack option when the
// order line is ordered by one.
bool sameLine(const BHGZizirProductModel &product, const BHGZizirProductModel &line)
{
    return product.orderUUID == line.orderUUID &&
           (!product.hasScanOption || product.selectedScanOptionID == line.selectedScanOptionID);
}

// `products` with `rows` as the build rows of the lines `line` stands for. Only the rows: a copy of the
// line would drop its pack option until the reload.
using BuildRows = std::optional<QList<BHGBuildProductOrder>>;

QList<BHGZizirProductModel> withRows(QList<BHGZizirProductModel> products, const BHGZizirProductModel &line,
                                     const BuildRows &rows)
{
    for (BHGZizirProductModel &product : products) {
        if (sameLine(product, line))
            product.productOrderBuild = rows;
    }
    return products;
}

} // namespace

BhgOrderView::BhgOrderView() : StateNotifier(AsyncValue<BhgOrderModel>::data(BhgOrderModel::empty())) {}

QCoro::Task<BhgOrderModel> BhgOrderView::loadOrder(QString request)
{
    QPointer<BhgOrderView> self(this);
    const int load = ++m_newestLoad;
    setState(state().reloading());
    BhgOrderModel order;
    std::optional<QString> failure;
    try {
        QCoro::Task<BhgOrderModel> fetching = fetch(std::move(request));
        order = co_await std::move(fetching);
    } catch (const JsonReadError &e) {
        failure = ApiReply::failureText(e);
        order = blankWith({999, QStringLiteral("EX9999"), LoadFailed});
    }
    if (self && load == m_newestLoad) {
        // A refused or lost load keeps the order held so far: a failed reload never blanks a shown order.
        if (!failure && order.bresp.Status != 1)
            failure = order.bresp.Message;
        if (failure)
            setState(AsyncValue<BhgOrderModel>::error(*failure, state().valueOrNone()));
        else
            setState(AsyncValue<BhgOrderModel>::data(order));
    }
    co_return order;
}

QCoro::Task<BhgOrderModel> BhgOrderView::fetch(QString request)
{
    OrderFulfillmentService logs; // the view may go while this runs: nothing of it is used after a wait
    QCoro::Task<ApiResult> asking = m_stores.bhgOrderSelectByID(std::move(request));
    const ApiResult reply = co_await std::move(asking);
    const BaseResult &result = reply.BHGResposneBase;
    if (result.Status == 2)
        co_return blankWith(result);
    // A status-0 reply words its own failure (a refusal, a lost connection); any other status gets ours.
    if (result.Status != 1)
        co_return blankWith(
            {999, result.Code, result.Status == 0 && !result.Message.isEmpty() ? result.Message : LoadFailed});

    const QList<BhgOrderModel> rows = BhgOrderModel::fromJsonList(parse(reply.apiResponse));
    BhgOrderModel order = rows.isEmpty() ? BhgOrderModel::empty() : rows.front();
    order.bresp = result;
    const QString logRequest =
        dump(Json{{"orderID", order.id}, {"ReferenceNumber", toStd(order.referenceNumber)}});
    const ApiResult logReply = co_await logs.getOrderSessionList(logRequest);
    if (logReply.BHGResposneBase.Status == 1)
        order.orderSessionList = BHGOrderSessionModel::fromJsonList(parse(logReply.apiResponse));
    co_return order;
}

QCoro::Task<BhgOrderModel> BhgOrderView::orderSessionLogInsert(QString json)
{
    QPointer<BhgOrderView> self(this);
    setState(state().reloading());
    QCoro::Task<ApiResult> sending = m_fulfillment.orderSessionLogListInsert(std::move(json));
    const ApiResult reply = co_await std::move(sending);
    BaseResult result = reply.BHGResposneBase;
    if (result.Status == 1)
        result.Message = QStringLiteral("Comment added successfully.");
    if (!self)
        co_return blankWith(result);
    BhgOrderModel commented = order().copyWith({.bresp = result});
    setState(AsyncValue<BhgOrderModel>::data(commented));
    co_return commented;
}

QCoro::Task<BaseResult> BhgOrderView::updateProductOrderBuildItem(BHGZizirProductModel line)
{
    QPointer<BhgOrderView> self(this);
    const qint64 orderId = order().id;
    const QList<BHGZizirProductModel> &products = order().products;
    const auto held = std::ranges::find_if(products, [&](const auto &product) { return sameLine(product, line); });
    const bool known = held != products.end();
    const BuildRows before = known ? held->productOrderBuild : BuildRows{};
    setState(AsyncValue<BhgOrderModel>::data(order().copyWith(
        {.products = withRows(products, line, line.productOrderBuild.value_or(QList<BHGBuildProductOrder>{}))})));

    const std::optional<UserInfoModel> &user = UserSession::current().user();
    Json update = Json::object();
    update["UpdateType"] = "productOrderBuildUpdate";
    update["OrderID"] = orderId;
    update["EmployeeID"] = user ? user->ID : 0;
    update["ProductOrderUUID"] = toStd(line.orderUUID);
    update["productOrder"] = line.toJson();
    QCoro::Task<ApiResult> saving = m_fulfillment.orderUpdate(dump(update));
    const ApiResult reply = co_await std::move(saving);
    const BaseResult result = reply.BHGResposneBase;
    if (!self)
        co_return result;
    BhgOrderModel answered = order().copyWith({.bresp = result});
    // The server never got the rows: the order shows those it had, whether or not the reload comes back.
    if (result.Status != 1 && known && answered.id == orderId)
        answered.products = withRows(answered.products, line, before);
    setState(AsyncValue<BhgOrderModel>::data(answered));
    // The caller has the answer now; the reload runs on its own.
    Zone::spawn(reload(orderId));
    co_return result;
}

QCoro::Task<> BhgOrderView::reload(qint64 orderId)
{
    QCoro::Task<BhgOrderModel> loading = loadOrder(dump(Json{{"ID", orderId}}));
    co_await std::move(loading);
}

const Provider<BhgOrderView> bhgOrderViewProvider{
    "bhgOrderView", [](ProviderContainer &) { return std::make_unique<BhgOrderView>(); },
    ProviderLifetime::KeepAlive};
