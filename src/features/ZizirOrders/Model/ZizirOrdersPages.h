#pragma once

#include "core/navigation/AppPage.h"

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
struct ZizirOrderProductSearch {
    static constexpr auto pageName = "ZizirOrderProductSearch";
    bool showCartMessage = false; // the cart message on opening
};

} // namespace Pages
