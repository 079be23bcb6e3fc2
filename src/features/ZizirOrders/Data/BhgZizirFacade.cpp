/*
 * Looks up a store or a product by id through one service, and answers id 0 without calling it.
 * The store lookup passes the reply on or reports a failure as an error code and text, while the
 * product lookup parses the reply into a detail.
 */
#include "BhgZizirFacade.h"

#include "BhgStoresService.h"

BhgZizirFacade::BhgZizirFacade(std::shared_ptr<IBhgStoresService> service)
    : m_service(service ? std::move(service) : std::make_shared<BhgStoresService>())
{
}

QCoro::Task<ApiResult> BhgZizirFacade::getBHGZizirByID(qint64 zizirId)
{
    ApiResult result = ApiResult::empty();
    if (zizirId == 0) {
        result.BHGResposneBase = {0, QStringLiteral("VAL-001"),
                                  QStringLiteral("Validation Error - ZizirId connot be zero")};
        co_return result;
    }
    try {
        const QString request = JsonUtil::dump(Json{{"ID", zizirId}});
        // Awaited inside the try block so that an exception from the request is caught here;
        // returning the bare task would let it past the handler.
        co_return co_await m_service->getZizirInfoByID(request);
    } catch (const std::exception &) {
        result.BHGResposneBase = {
            0, QStringLiteral("EX9999"),
            QStringLiteral("An error has occured while processing the request. Please try again later.")};
        co_return result;
    }
}

QCoro::Task<BHGOrderItemDetailModel> BhgZizirFacade::getBHGOrderItemDetail(qint64 productId,
                                                                           qint64 customerTypeId)
{
    BHGOrderItemDetailModel blank = BHGOrderItemDetailModel::empty();
    // Set before the first return, so that each blank answer still tells which product was asked
    // for.
    blank.ID = productId;
    if (productId == 0)
        co_return blank;
    const QString request = JsonUtil::dump(Json{{"ID", productId}, {"CustomerTypeID", customerTypeId}});
    const ApiResult reply = co_await m_service->getZizirItemDetailSelect(request);
    try {
        const Json rows = JsonUtil::requireArray(JsonUtil::parse(reply.apiResponse));
        const QList<BHGOrderItemDetailModel> details =
            JsonUtil::readEach<BHGOrderItemDetailModel>(rows, {}, &BHGOrderItemDetailModel::fromJson);
        // Only the first row counts. An empty array is no error and falls through to the blank
        // detail.
        if (!details.isEmpty())
            co_return details.front();
    } catch (const JsonUtil::JsonReadError &) {
        // an unreadable reply is a failed lookup: the empty detail below
    }
    co_return blank;
}
