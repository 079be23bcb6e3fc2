/*
 * Turns the order in progress into product search requests and checks their first page. For each
 * page the base class asks pageRequest() for the request and sends it through select(). The search
 * keeps no inputs of its own, so a changed order takes effect at the next request.
 */
#include "BhgOrderProductsSearch.h"

#include "BhgOrderSession.h"
#include "core/models/ApiException.h"

BhgOrderProductsSearch::BhgOrderProductsSearch(ProviderContainer &run)
    : PagedListNotifier([](const Json &rows) { return BHGZizirProductModel::fromJsonList(rows); }),
      m_run(&run)
{
}

QCoro::Task<ApiResult> BhgOrderProductsSearch::select(QString request)
{
    return m_service.bhgProductsListSelect(std::move(request));
}

Json BhgOrderProductsSearch::pageRequest(const QString &, int page) const
{
    std::optional<BhgOrderModel> order;
    // A session is read only if one already exists; without an order the request goes out with
    // customer type 0 and an empty search text.
    if (m_run && m_run->exists(bhgOrderSessionProvider))
        order = m_run->read(bhgOrderSessionProvider).state().valueOrNone();

    Json request = Json::object();
    request["paging_page"] = page;
    request["paging_limit"] = pageSize;
    request["CustomerTypeID"] = order ? order->customerTypeId : 0;
    request["SearchKey"] = JsonUtil::toStd(order ? order->searchKey : QString());
    if (order) {
        Json inventories = Json::array();
        for (const QString &inventory : order->selectedInventories)
            inventories.push_back(JsonUtil::toStd(inventory));
        request["SearchSelectedInventory"] = std::move(inventories);
    } else {
        // Without an order, the first page names the four inventories and further pages send null.
        request["SearchSelectedInventory"] = page == 1 ? Json::array({"4", "3", "2", "1"}) : Json(nullptr);
    }
    return request;
}

PaginatedState<BHGZizirProductModel> BhgOrderProductsSearch::firstPage(QList<BHGZizirProductModel> items,
                                                                       const Json &request) const
{
    // Thrown so that an empty result reaches the page as an error text rather than as an empty
    // list.
    if (items.isEmpty())
        throw ApiException(NoResults);
    return PagedListNotifier::firstPage(std::move(items), request);
}

const Provider<BhgOrderProductsSearch> bhgOrderProductsSearchProvider{
    "bhgOrderProductsSearch",
    [](ProviderContainer &run) { return std::make_unique<BhgOrderProductsSearch>(run); }};
