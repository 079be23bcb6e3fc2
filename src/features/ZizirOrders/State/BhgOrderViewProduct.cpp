/*
 * Looks up the detail of the product selected in the order session after a set wait, then writes
 * the first pack option back to that session.
 */
#include "BhgOrderViewProduct.h"

#include "BhgOrderSession.h"
#include "ProductPageTimings.h"
#include "core/models/ApiException.h"

#include <QCoroTimer>

namespace {

std::optional<BhgOrderModel> orderIn(ProviderContainer *run)
{
    // A missing run, a missing session and a session holding no order all give none, which build()
    // turns into the NoSession error.
    if (!run || !run->exists(bhgOrderSessionProvider))
        return std::nullopt;
    return run->read(bhgOrderSessionProvider).state().valueOrNone();
}

} // namespace

BhgOrderViewProduct::BhgOrderViewProduct(ProviderContainer &run)
    : m_run(&run), m_zizir(std::make_shared<BhgStoresService>())
{
}

QCoro::Task<BHGOrderItemDetailModel> BhgOrderViewProduct::build()
{
    QPointer<BhgOrderViewProduct> self(this);
    // This is a copy, so the lookup uses the product and customer type chosen before the wait,
    // even if the session changes meanwhile.
    const std::optional<BhgOrderModel> order = orderIn(m_run);
    if (!order)
        throw ApiException(NoSession);

    co_await QCoro::sleepFor(m_run->read(productPageTimingsProvider).itemDetailWait);
    // The state may be gone after the wait, and m_zizir is its member, so this check must come
    // before the lookup.
    if (!self)
        co_return BHGOrderItemDetailModel::empty();
    QCoro::Task<BHGOrderItemDetailModel> lookingUp =
        m_zizir.getBHGOrderItemDetail(order->selectedOrderProductID, order->selectedCustomerTypeID);
    BHGOrderItemDetailModel detail = co_await std::move(lookingUp);
    if (!self)
        co_return detail;
    // Every failed lookup gives a detail without a pack-option list; an empty list is a product without
    // options.
    if (!detail.ScanOptionList)
        throw ApiException(NotFound);
    // Checked again because the run or the session may have gone during the waits.
    if (!detail.ScanOptionList->isEmpty() && m_run && m_run->exists(bhgOrderSessionProvider)) {
        const ProductScanOptionModel &first = detail.ScanOptionList->front();
        // The session gets its own copy of the option, since `first` only refers into the local
        // `detail`.
        m_run->read(bhgOrderSessionProvider)
            .updateProductViewSession(BHGProductViewSession{
                true, first.ID, std::make_shared<const ProductScanOptionModel>(first), 1.0});
    }
    co_return detail;
}

const Provider<BhgOrderViewProduct> bhgOrderViewProductProvider{
    "bhgOrderViewProduct", [](ProviderContainer &run) { return std::make_unique<BhgOrderViewProduct>(run); }};
