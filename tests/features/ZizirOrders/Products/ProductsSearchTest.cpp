// The catalogue search against the stand-in: the request keys in the server's order, with and without an
// order in progress, paging, a failed or late page, and an empty first page.

#include "../SentTexts.h"
#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "TestUtils.h"
#include "features/ZizirOrders/State/BhgOrderProductsSearch.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

const QString SearchProcedure = QStringLiteral("dbo.sp_mb_bhg_orders_searchitems");

// Ids run from 9001 upward: a count of 27 gives 9001 to 9027, which is one full page of 20 and a
// rest of 7.
Json catalogue(int count)
{
    Json rows = Json::array();
    for (int i = 1; i <= count; ++i)
        rows.push_back(Json{{"id", 9000 + i},
                            {"name", JsonUtil::toStd(QStringLiteral("Item %1").arg(i))},
                            {"inventoryTypeID", 2},
                            {"inventoryTypeName", "Cooler"},
                            {"categoryName", "Deli"}});
    return rows;
}

class ProductsSearch : public ClientFixture {
protected:
    void SetUp() override { storeServer(); }

    // Watching starts the first load, and the wait ends once it has settled, with rows or with an
    // error. EXPECT is used because ASSERT cannot stand in a function that returns a value, so
    // after a timeout the test still goes on.
    Watch<BhgOrderProductsSearch> openSearch()
    {
        Watch<BhgOrderProductsSearch> search = container.watch(bhgOrderProductsSearchProvider);
        EXPECT_TRUE(waitUntil([&] { return !search->state().isLoading; }));
        return search;
    }
    QStringList sent() const { return sentTexts(sim, SearchProcedure); }
};

TEST_F(ProductsSearch, RequestTakesTheOrdersInputsInKeyOrder)
{
    Watch<BhgOrderSession> session = container.watch(bhgOrderSessionProvider);
    // The order has to finish loading before its inputs are changed, and both changes come before
    // the search opens, so that its request can carry them.
    ASSERT_TRUE(waitUntil([&] { return !session->state().isLoading(); }));
    await(session->updateCustomerType(2));
    session->updateSearchKeyword(QStringLiteral("Beef"));

    openSearch();

    ASSERT_FALSE(sent().isEmpty());
    // Comparing the whole text also pins the key order and the inventory id being the string "0",
    // not a number.
    EXPECT_EQ(sent().last(),
              QStringLiteral(R"({"paging_page":1,"paging_limit":20,"CustomerTypeID":2,"SearchKey":"Beef",)"
                             R"("SearchSelectedInventory":["0"]})"));
}

TEST_F(ProductsSearch, WithoutAnOrderTheFirstPageAsksEveryInventoryAndLaterPagesNone)
{
    Watch<BhgOrderProductsSearch> search = openSearch();
    await(search->loadMore());

    ASSERT_EQ(sent().size(), 2);
    EXPECT_EQ(sent()[0], QStringLiteral(R"({"paging_page":1,"paging_limit":20,"CustomerTypeID":0,)"
                                        R"("SearchKey":"","SearchSelectedInventory":["4","3","2","1"]})"));
    // The later page must carry a JSON null here; an empty array would fail the comparison.
    EXPECT_EQ(sent()[1], QStringLiteral(R"({"paging_page":2,"paging_limit":20,"CustomerTypeID":0,)"
                                        R"("SearchKey":"","SearchSelectedInventory":null})"));
}

TEST_F(ProductsSearch, AShortPageEndsThePaging)
{
    sim.data().table(QStringLiteral("products")) = catalogue(27);
    Watch<BhgOrderProductsSearch> search = openSearch();
    EXPECT_EQ(search->state().items.size(), 20);
    EXPECT_TRUE(search->state().hasMore);

    // Page two brings the remaining 7 of the 27 rows, fewer than the limit of 20, and that ends
    // the paging.
    await(search->loadMore());
    EXPECT_EQ(search->state().items.size(), 27);
    EXPECT_FALSE(search->state().hasMore);
    EXPECT_EQ(search->state().page, 2);

    // With hasMore false this call must send nothing, so the count stays at two.
    await(search->loadMore());
    EXPECT_EQ(sent().size(), 2);
}

TEST_F(ProductsSearch, AFailedPageIsAskedAgain)
{
    sim.data().table(QStringLiteral("products")) = catalogue(27);
    Watch<BhgOrderProductsSearch> search = openSearch();
    // Set after the first page has loaded, so only page two is refused.
    sim.setFault(SearchProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Busy."))));
    await(search->loadMore());
    // The page number moves on only with a page that arrived. Staying at 1 is what makes the next
    // loadMore ask for page two again.
    EXPECT_EQ(search->state().page, 1);
    EXPECT_EQ(search->state().items.size(), 20);
    EXPECT_FALSE(search->state().isLoadingMore);

    sim.clearFaults();
    await(search->loadMore());
    EXPECT_EQ(search->state().items.size(), 27);
    // Page one, the refused page two and its repeat.
    ASSERT_EQ(sent().size(), 3);
    EXPECT_TRUE(sent()[1].startsWith(QStringLiteral(R"({"paging_page":2,)")));
    EXPECT_TRUE(sent()[2].startsWith(QStringLiteral(R"({"paging_page":2,)")));
}

TEST_F(ProductsSearch, APageArrivingAfterANewSearchIsDropped)
{
    sim.data().table(QStringLiteral("products")) = catalogue(27);
    Watch<BhgOrderProductsSearch> search = openSearch();
    sim.setFault(SearchProcedure, GatewaySim::Fault::delay(300));
    QCoro::Task<> late = search->loadMore();
    ASSERT_TRUE(waitUntil([&] { return sent().size() == 2; }));
    sim.clearFaults();
    sim.data().table(QStringLiteral("products")) = catalogue(3);
    await(search->loadInitial());
    EXPECT_EQ(search->state().items.size(), 3);

    // Waiting for the old task makes sure its page has come in before the state is checked again.
    // The task can only be moved, not copied.
    await(std::move(late));
    EXPECT_EQ(search->state().items.size(), 3);
    EXPECT_FALSE(search->state().hasMore);
}

TEST_F(ProductsSearch, FailuresEndAsTheErrorText)
{
    struct Case {
        Json reply;
        QString error;
    };
    // An empty first page counts as a failure with a fixed text, while a refusal passes on the
    // message of the server.
    const Case cases[] = {
        {ApiEnvelope::rows(Json::array()), BhgOrderProductsSearch::NoResults},
        {ApiEnvelope::refusal(0, QStringLiteral("Search is closed.")), QStringLiteral("Search is closed.")},
    };
    // One search serves both cases: each loadInitial has to replace the error left by the case
    // before it.
    Watch<BhgOrderProductsSearch> search = openSearch();
    for (const Case &c : cases) {
        sim.setFault(SearchProcedure, GatewaySim::Fault::forcedReply(c.reply));
        await(search->loadInitial());
        EXPECT_EQ(search->state().error.value_or(QString()), c.error);
        EXPECT_TRUE(search->state().items.isEmpty());
        EXPECT_FALSE(search->state().isLoading);
    }
}

} // namespace
