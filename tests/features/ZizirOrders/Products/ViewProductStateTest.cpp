// The product view's detail against the stand-in: no order, a failed lookup, and the first pack option
// chosen in the order's product view.

#include "ClientFixture.h"
#include "TestUtils.h"
#include "data/AppBoxes.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"
#include "features/ZizirOrders/State/BhgOrderViewProduct.h"
#include "features/ZizirOrders/State/ProductPageTimings.h"

using TestUtils::waitUntil;

namespace {

// Picks a product in a loaded order session, lets the detail provider load it, and checks both the
// detail and the pack choice that the load writes back into the order's product view. The order of
// calls matters: openSession first, then the choice of product, then load, which is what starts
// watching the detail. viewSession reads through the session watch, so it needs openSession before
// it. Both watches are members and so last for the whole test.
class ViewProductState : public ClientFixture {
protected:
    void SetUp() override
    {
        storeServer();
        // Shortens the detail's wait to one millisecond; it has to be set before load starts the
        // provider.
        container.read(productPageTimingsProvider).itemDetailWait = std::chrono::milliseconds(1);
    }

    BhgOrderSession &openSession()
    {
        session = container.watch(bhgOrderSessionProvider);
        EXPECT_TRUE(waitUntil([&] { return !session->state().isLoading(); }));
        return *session;
    }
    // Waits only for loading to end, so it serves the failing tests as well as the others. The
    // reference points into the watched object, which the detail member holds.
    const AsyncValue<BHGOrderItemDetailModel> &load()
    {
        detail = container.watch(bhgOrderViewProductProvider);
        EXPECT_TRUE(waitUntil([&] { return !detail->state().isLoading(); }));
        return detail->state();
    }
    // An order without a product view reads as a default one, so the checks fail on values instead
    // of on an absent optional.
    const BHGProductViewSession viewSession()
    {
        return session->state().value().orderViewSession.value_or(BHGProductViewSession{});
    }

    Watch<BhgOrderSession> session;
    Watch<BhgOrderViewProduct> detail;
};

TEST_F(ViewProductState, WithoutAnOrderItFails)
{
    EXPECT_EQ(load().errorText(), BhgOrderViewProduct::NoSession);
}

TEST_F(ViewProductState, AFailedLookupIsAnError)
{
    openSession().updateViewSelectedProduct(999, 1);
    EXPECT_TRUE(load().hasError());
}

TEST_F(ViewProductState, TheFirstPackOptionIsChosenWithQuantityOne)
{
    openSession().updateViewSelectedProduct(104, 1);
    const AsyncValue<BHGOrderItemDetailModel> &value = load();
    ASSERT_FALSE(value.hasError()) << value.errorText().toStdString();
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(value.value().ScanOptionList->size(), 3);
    const BHGProductViewSession view = viewSession();
    EXPECT_TRUE(view.hasScanOption);
    EXPECT_EQ(view.selectedScanOptionID, value.value().ScanOptionList->front().ID);
    ASSERT_TRUE(view.selectedScanOption);
    // The view keeps the whole option beside its ID, and both must name the same first entry.
    EXPECT_EQ(*view.selectedScanOption, value.value().ScanOptionList->front());
    EXPECT_EQ(view.enteredQuantity, 1.0);
}

TEST_F(ViewProductState, WithoutOptionsTheViewStaysEmpty)
{
    openSession().updateViewSelectedProduct(101, 1);
    const AsyncValue<BHGOrderItemDetailModel> &value = load();
    ASSERT_FALSE(value.hasError());
    // A product without pack options is a valid result, not an error; the list is present but
    // empty.
    EXPECT_TRUE(value.value().ScanOptionList->isEmpty());
    EXPECT_FALSE(viewSession().hasScanOption);
}

TEST_F(ViewProductState, TheChoiceOutlivesTheReloadOfTheChosenProduct)
{
    BhgOrderSession &orders = openSession();
    // Holding the ship dates back by 300 ms lets the detail load and choose its option while the
    // order's own reload is still under way. The delay must be set before the product is picked.
    sim.setFault(QStringLiteral("dbo.sp_bhg_order_getAllowedShipDate"), GatewaySim::Fault::delay(300));
    orders.updateViewSelectedProduct(112, 1);
    ASSERT_FALSE(load().hasError());
    ASSERT_EQ(viewSession().selectedScanOptionID, 1016);

    // The reload stores the order when its dates come.
    ASSERT_TRUE(waitUntil([&] {
        const QVariant stored = boxes.box(AppBoxes::zizirOrderCache).get(BhgOrderSession::cacheKey());
        return stored.isValid() &&
               BhgOrderModel::fromJson(JsonUtil::parse(stored.toString())).selectedOrderProductID == 112;
    }));
    // A reload that wrote back the view it started with would lose option 1016 and the quantity,
    // so both are read again after the store.
    EXPECT_EQ(viewSession().selectedScanOptionID, 1016);
    EXPECT_EQ(viewSession().enteredQuantity, 1.0);
}

} // namespace
