#pragma once

// The product search and product view as a user meets them: the administrator signed in against the
// stand-in, a fresh unfinished order, the pages' waits made short.

#include "../../Home/ShellScreenFixture.h"
#include "../SentTexts.h"
#include "data/AppBoxes.h"
#include "features/ZizirOrders/Presentation/Products/ProductCardDelegate.h"
#include "features/ZizirOrders/Presentation/Products/ZizirOrderProductSearch.h"
#include "features/ZizirOrders/Presentation/Products/ZizirOrderViewProduct.h"
#include "features/ZizirOrders/State/ProductPageTimings.h"
#include "features/ZizirOrders/State/ProductSearchListModel.h"

#include <QListView>

class ProductScreenFixture : public ShellScreenFixture {
protected:
    static inline const QString SearchProcedure = QStringLiteral("dbo.sp_mb_bhg_orders_searchitems");
    static inline const QString DetailProcedure = QStringLiteral("dbo.sp_mb_bhg_item_details_Select");

    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        Box &orders = boxes.box(AppBoxes::zizirOrderCache);
        TestUtils::await(orders.deleteAll(orders.keys()));
        ProductPageTimings &timings = container.read(productPageTimingsProvider);
        timings.searchWait = std::chrono::milliseconds(30);
        timings.cartMessageDelay = std::chrono::milliseconds(30);
        timings.cartMessageShown = std::chrono::milliseconds(60);
        timings.itemDetailWait = std::chrono::milliseconds(1);
        app->resize(1440, 900);
        signIn();
    }

    // Shows the search page and waits for its results.
    ZizirOrderProductSearch *openSearch(Pages::ZizirOrderProductSearch values = {})
    {
        showPage(AppPage::of(std::move(values)));
        EXPECT_TRUE(TestUtils::waitUntil([this] { return searchPage() && searchSettled(); }));
        return searchPage();
    }
    ZizirOrderProductSearch *searchPage() { return bodyAs<ZizirOrderProductSearch>(); }
    ZizirOrderViewProduct *viewPage() { return bodyAs<ZizirOrderViewProduct>(); }
    bool searchSettled()
    {
        return container.exists(bhgOrderProductsSearchProvider) &&
               !container.read(bhgOrderProductsSearchProvider).state().isLoading && sessionLoaded();
    }
    bool sessionLoaded()
    {
        return container.exists(bhgOrderSessionProvider) &&
               container.read(bhgOrderSessionProvider).state().valueOrNone().has_value();
    }
    BhgOrderSession &orderSession() { return container.read(bhgOrderSessionProvider); }
    const BhgOrderModel &order() { return *orderSession().state().valueOrNone(); }
    QStringList searches() const { return sentTexts(sim, SearchProcedure); }
    Json lastSearch() const { return JsonUtil::parse(searches().last()); }

    // A catalogue product as the search delivers it.
    BHGZizirProductModel catalogueProduct(qint64 id)
    {
        for (const Json &row : sim.data().table(QStringLiteral("products")))
            if (row.value("id", 0) == id)
                return BHGZizirProductModel::fromJson(row);
        ADD_FAILURE() << "no product " << id;
        return BHGZizirProductModel::empty();
    }
    // Opens the product view of `id` as a card of the search does, and waits for its detail.
    ZizirOrderViewProduct *openProduct(qint64 id)
    {
        openSearch();
        orderSession().updateViewSelectedProduct(id, order().customerTypeId);
        showPage(AppPage::of(Pages::ZizirOrderViewProduct{catalogueProduct(id)}));
        EXPECT_TRUE(TestUtils::waitUntil([this] {
            return viewPage() && container.exists(bhgOrderViewProductProvider) &&
                   !container.read(bhgOrderViewProductProvider).state().isLoading();
        }));
        return viewPage();
    }

    // Clicks the card of the product at `position` in the result grid.
    void clickCard(int position)
    {
        QListView *view = searchPage()->resultsView();
        ProductSearchListModel *model = searchPage()->resultsModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const ProductSearchListModel::Row &r = model->row(row);
            if (r.kind != ProductSearchListModel::Kind::Cards || position >= r.firstProduct + r.count ||
                position < r.firstProduct)
                continue;
            view->scrollTo(model->index(row));
            const QRect card = ProductCardDelegate::cardRect(view->visualRect(model->index(row)),
                                                             model->columns(), position - r.firstProduct);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, card.center());
            return;
        }
        ADD_FAILURE() << "no card " << position;
    }

    // Resizes the window until `area` is `width` wide (the shell's chrome takes the rest, and changes
    // with the window's width class a moment after the resize).
    void fitWidth(QWidget *area, int width)
    {
        for (int i = 0; i < 6; ++i) {
            if (area->width() != width)
                app->resize(app->width() + width - area->width(), app->height());
            TestUtils::waitUntil([] { return false; }, 100);
        }
        ASSERT_EQ(area->width(), width);
    }
};
