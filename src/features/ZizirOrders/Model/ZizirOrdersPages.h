#pragma once

#include "BHGZizirProductModel.h"
#include "core/navigation/AppPage.h"

#include <optional>

// The store-order screens, as page values (see AppPage).
namespace Pages {

// The store-order menu.
struct ZizirOrderMain {
    static constexpr auto pageName = "ZizirOrderMain";
};
struct ZizirOrderManage {
    static constexpr auto pageName = "ZizirOrderManage";
};
// In process.
struct ZizirOrderPending {
    static constexpr auto pageName = "ZizirOrderPending";
};
struct ZizirOrderShipped {
    static constexpr auto pageName = "ZizirOrderShipped";
};
// Completed.
struct ZizirOrderProcessed {
    static constexpr auto pageName = "ZizirOrderProcessed";
};
struct ZizirOrderReturns {
    static constexpr auto pageName = "ZizirOrderReturns";
};
struct ZizirOrderCancellations {
    static constexpr auto pageName = "ZizirOrderCancellations";
};
struct ZizirOrderAddNew {
    static constexpr auto pageName = "ZizirOrderAddNew";
};
// `returnPage` is the page its back arrow shows (none: no back arrow); `showAddedToCart` shows the
// "added to cart" banner after opening.
struct ZizirOrderProductSearch {
    static constexpr auto pageName = "ZizirOrderProductSearch";
    std::optional<AppPage> returnPage;
    bool showAddedToCart = false;
};

// `product` is the search card that was opened; `searchReturnPage` is the search's page to return to,
// which the search gets back when the user goes on shopping.
struct ZizirOrderViewProduct {
    static constexpr auto pageName = "ZizirOrderViewProduct";
    BHGZizirProductModel product;
    std::optional<AppPage> searchReturnPage;
};

} // namespace Pages
