// The product view as a user meets it: the detail rows and sections, the layouts by width, the page while
// its detail loads or fails, the pack options, the quantity controls and "Add to Cart", over HTTPS to the
// stand-in.

#include "ApiEnvelope.h"
#include "ProductScreenFixture.h"
#include "features/Home/State/PagesUtility.h"
#include "features/ZizirOrders/Presentation/Products/ProductOptionChips.h"
#include "features/ZizirOrders/State/BhgOrderViewProduct.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

class ProductViewScreen : public ProductScreenFixture {
protected:
    // The detail of product `id` in the stand-in, changed by `change`.
    void changeDetail(qint64 id, const std::function<void(Json &)> &change)
    {
        for (Json &row : sim.data().table(QStringLiteral("item_details")))
            if (row.value("ID", 0) == id)
                change(row);
    }
    QLabel *value(const QString &label)
    {
        // Gives null when the page has no such row, which the tests also use to show that a row is
        // absent.
        return page()->findChild<QLabel *>(QStringLiteral("detailValue:") + label);
    }
    QLineEdit *quantity() { return viewPage()->quantityController(); }
    ProductOptionChip *chip(qint64 id)
    {
        return on<ProductOptionChip>(QStringLiteral("optionChip%1").arg(id).toLatin1().constData());
    }
    void addToCart() { click("addToCartButton"); }
    // Adds the page's product and waits until the cart holds `lines` lines.
    void addAndWait(int lines)
    {
        addToCart();
        ASSERT_TRUE(
            waitUntil([&] { return searchPage() && sessionLoaded() && order().products.size() == lines; }));
    }
    void spin(int ms)
    {
        waitUntil([] { return false; }, ms);
    }
};

TEST_F(ProductViewScreen, StockRowsAndSupplierByStorageArea)
{
    struct Case {
        qint64 product;
        const char *key;
        Json figure;
        QString label;
        QString text;
        std::optional<QColor> ink; // none: the normal text colour
    };
    const QColor red(0xC6, 0x28, 0x28), green(0x2E, 0x7D, 0x32);
    // Zero stock reads differently by storage area: words in red for the freezer, a red figure for
    // dry storage, a figure in the normal colour for the cooler. A null figure in dry storage also
    // shows as 0 but is not red, so a missing figure is kept apart from a real zero. The figures
    // carry a trailing space.
    const Case cases[] = {
        {124, "StockQTY_Freezer", "0", "Stock (Freezer)", "Out of Stock", red},
        {124, "StockQTY_Freezer", "12.5", "Stock (Freezer)", "12.5 ", green},
        {135, "StockQTY_DryStorage", "0", "Stock (Dry Storage)", "0 ", red},
        {135, "StockQTY_DryStorage", nullptr, "Stock (Dry Storage)", "0 ", std::nullopt},
        {113, "StockQTY_Cooler", "0", "Stock (Cooler)", "0 ", std::nullopt},
    };
    for (const Case &c : cases) {
        changeDetail(c.product, [&](Json &row) {
            row["ProductTypeID"] = 1;
            row["InventoryProductInfo"][c.key] = c.figure;
            row["InventoryProductInfo"]["SupplierName"] = "BHG";
        });
        openProduct(c.product);
        QLabel *shown = value(c.label);
        ASSERT_TRUE(shown) << c.label.toStdString();
        EXPECT_EQ(shown->text(), c.text) << c.label.toStdString();
        // The normal colour is read from another row of the same page, so the cases without an ink
        // hold whatever the palette is.
        const QColor normal = value(QStringLiteral("Product Code"))->palette().color(QPalette::WindowText);
        EXPECT_EQ(shown->palette().color(QPalette::WindowText), c.ink.value_or(normal))
            << c.label.toStdString();
        // The short code in the record is shown as the full company name.
        EXPECT_EQ(value(QStringLiteral("Supplier"))->text(),
                  QStringLiteral("Brackett Harvest Group Co. LTD."));
    }

    changeDetail(102, [](Json &row) { row["InventoryProductInfo"].erase("SupplierName"); });
    openProduct(102); // fresh meat
    // A missing supplier leaves the row in place with a dash, whereas the stock rows are left out
    // altogether for this product.
    EXPECT_EQ(value(QStringLiteral("Supplier"))->text(), QStringLiteral("—"));
    for (const char *label : {"Stock (Cooler)", "Stock (Freezer)", "Stock (Dry Storage)"})
        EXPECT_EQ(value(QString::fromLatin1(label)), nullptr) << label;
}

TEST_F(ProductViewScreen, SectionsFollowTheProductType)
{
    const auto shows = [this](const char *title) {
        // A section that does not apply is not built at all, so its absence is tested by looking
        // it up and not by its visibility.
        return page()->findChild<QWidget *>(QStringLiteral("section:") + QLatin1String(title)) != nullptr;
    };
    openProduct(101); // made to order
    EXPECT_FALSE(shows("Product Details"));
    EXPECT_TRUE(shows("Shipment Availability"));
    EXPECT_TRUE(value(QStringLiteral("Nearest Available")));
    EXPECT_FALSE(value(QStringLiteral("Shipment ID")));

    // Type 0 is neither stock nor made to order, so both sections have to go.
    changeDetail(105, [](Json &row) { row["ProductTypeID"] = 0; });
    openProduct(105);
    EXPECT_FALSE(shows("Product Details"));
    EXPECT_FALSE(shows("Shipment Availability"));
}

TEST_F(ProductViewScreen, PanelsStandByWidth)
{
    ZizirOrderViewProduct *view = openProduct(102);
    QWidget *body = on<QWidget>("productViewBody");
    QWidget *image = view->imagePanel(), *details = view->detailsPanel(), *actions = view->actionPanel();
    // One pixel below the change of layout. The panels are stacked with the details first, the
    // actions next and the image last.
    fitWidth(body, 767);
    EXPECT_FALSE(view->isSideBySide());
    // Awaited, because the panels take their new places only when the layout runs after the
    // resize.
    EXPECT_TRUE(waitUntil([&] { return details->y() < actions->y() && actions->y() < image->y(); }));

    // From 768 on the panels stand side by side, and the image moves from last place to first. The
    // width is that of the page's body, not of the window.
    fitWidth(body, 768);
    EXPECT_TRUE(view->isSideBySide());
    EXPECT_TRUE(waitUntil([&] {
        return image->x() < details->x() && details->x() < actions->x() && image->y() == actions->y();
    }));
    EXPECT_EQ(image->width(), 220);
    EXPECT_EQ(actions->width(), 260);

    // The second step, at 1024, keeps the order and only widens the outer panels, from 220 to 280
    // and from 260 to 300.
    fitWidth(body, 1024);
    EXPECT_TRUE(waitUntil([&] { return image->width() == 280 && actions->width() == 300; }));
}

TEST_F(ProductViewScreen, WhileLoadingOnlyTheBarWorks)
{
    // The detail cannot arrive within the test, so the page stays in its loading state for as long
    // as the checks need.
    container.read(productPageTimingsProvider).itemDetailWait = std::chrono::minutes(1);
    // Does the steps of openProduct() without its final wait, which would hold out for a detail
    // that is not coming.
    const auto openLoading = [this] {
        openSearch();
        orderSession().updateViewSelectedProduct(102, 0);
        showPage(AppPage::of(Pages::ZizirOrderViewProduct{catalogueProduct(102)}));
        return viewPage() != nullptr;
    };
    ASSERT_TRUE(openLoading());
    EXPECT_TRUE(on<QWidget>("skeletonCover")->isVisible());
    EXPECT_FALSE(on<QPushButton>("addToCartButton")->isEnabled());
    // Sent to the disabled button on purpose: the page must stay, and the order is checked for
    // products further down.
    QTest::mouseClick(on<QPushButton>("addToCartButton"), Qt::LeftButton);
    EXPECT_TRUE(viewPage());

    click("cartIconAction");
    ASSERT_TRUE(waitUntil([&] { return !viewPage(); }));
    // Finds the current page's name by looking up the selected drawer menu in the list of pages
    // per menu.
    const auto shownPage = [this] {
        return container.read(pageListMainMenuProvider)
            .state()
            .value(container.read(selectedAppDrawerMenuProvider).state())
            .name();
    };
    EXPECT_EQ(shownPage(), QStringLiteral("ZizirOrderAddNew"));
    EXPECT_TRUE(order().products.isEmpty());

    // The cart icon has left the page, so it is opened again, still loading, to try the back arrow
    // as the second way out.
    ASSERT_TRUE(openLoading());
    click("productViewBack");
    ASSERT_TRUE(waitUntil([&] { return searchPage() != nullptr; }));
    EXPECT_TRUE(on<QToolButton>("productSearchBack")->isVisible());
}

TEST_F(ProductViewScreen, AFailedLookupShowsTheError)
{
    // Only the detail lookup is changed, so the search that comes first still works. The reply
    // succeeds but has no rows, which the page must treat as a product not found. A failed lookup
    // also ends the loading state, so openProduct() returns as usual.
    sim.setFault(DetailProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    openProduct(102);
    EXPECT_EQ(on<QLabel>("productViewError")->text(),
              QStringLiteral("Error: ") + BhgOrderViewProduct::NotFound);
    click("productViewBack");
    ASSERT_TRUE(waitUntil([&] { return searchPage() != nullptr; }));
}

TEST_F(ProductViewScreen, OptionsStartOnTheFirstWithOne)
{
    openProduct(112);
    ASSERT_TRUE(waitUntil([&] { return chip(1016)->isChecked(); }));
    EXPECT_EQ(quantity()->text(), QStringLiteral("1"));
    // Raised to 2 so that the reset below can be seen: choosing another option starts again at 1
    // and does not carry the quantity over.
    click("quantityIncrease");
    EXPECT_EQ(quantity()->text(), QStringLiteral("2"));

    QTest::mouseClick(chip(1017), Qt::LeftButton);
    EXPECT_TRUE(chip(1017)->isChecked());
    EXPECT_FALSE(chip(1016)->isChecked());
    EXPECT_EQ(quantity()->text(), QStringLiteral("1"));
    EXPECT_EQ(order().orderViewSession->selectedScanOptionID, 1017);
}

TEST_F(ProductViewScreen, TheButtonsKeepTheQuantityInRange)
{
    openProduct(112);
    struct Case {
        QString start;
        const char *button;
        QString result;
    };
    const Case cases[] = {
        {"999999", "quantityIncrease", "999999"},
        {"0", "quantityDecrease", "0"},
        {"", "quantityDecrease", "0"},
        {"", "quantityIncrease", "2"},
    };
    for (const Case &c : cases) {
        // Puts the starting text in directly, so each case is independent of what the one before
        // it left behind.
        quantity()->setText(c.start);
        click(c.button);
        EXPECT_EQ(quantity()->text(), c.result) << c.start.toStdString() << " " << c.button;
        // The button has to update the session as well as the field, or the page would show one
        // quantity and hold another.
        EXPECT_EQ(order().orderViewSession->enteredQuantity, c.result.toDouble());
    }

    quantity()->clear();
    type("quantityField", QStringLiteral("1234567"));
    // Typing is not held to the range: the seven digits stay in the field and the session alike.
    // The next press of a button brings both down, here to 999999 even though the step goes up.
    EXPECT_EQ(quantity()->text(), QStringLiteral("1234567"));
    EXPECT_EQ(order().orderViewSession->enteredQuantity, 1234567);
    click("quantityIncrease");
    EXPECT_EQ(quantity()->text(), QStringLiteral("999999"));
}

TEST_F(ProductViewScreen, FreeQuantitiesFollowTheUnit)
{
    openProduct(105); // POUND, stock product without options
    EXPECT_EQ(on<QLabel>("freeQuantityLabel")->text(), QStringLiteral("Enter quantity in pound"));
    type("freeQuantityField", QStringLiteral("2.12345"));
    // The fifth decimal is refused as it is typed, and the four before it stay.
    EXPECT_EQ(on<QLineEdit>("freeQuantityField")->text(), QStringLiteral("2.1234"));
    on<QLineEdit>("freeQuantityField")->clear();
    type("freeQuantityField", QStringLiteral("2.5"));
    // The free field feeds the same quantity text as the option form, and that is what the cart
    // line is made from.
    EXPECT_EQ(quantity()->text(), QStringLiteral("2.5"));
    addAndWait(1);
    EXPECT_EQ(order().products.front().enteredQuantity, 2.5);

    openProduct(101); // PIECES, made to order
    type("freeQuantityField", QStringLiteral("3.5"));
    // The point is refused and the digits around it are kept, so typing 3.5 pieces leaves 35.
    EXPECT_EQ(on<QLineEdit>("freeQuantityField")->text(), QStringLiteral("35"));
}

TEST_F(ProductViewScreen, OptionTotalsCountCasesAndPounds)
{
    changeDetail(112, [](Json &row) {
        // Index 0 is the option the page chooses by itself, so no chip has to be clicked. A typed
        // 3 then gives 3 × 1 cases and 3 × 35 = 105 lbs.
        row["ScanOptionList"][0]["Quantity"] = 1.0;
        row["ScanOptionList"][0]["PrePackedQty"] = 35.0;
    });
    openProduct(112);
    quantity()->clear();
    type("quantityField", QStringLiteral("3"));
    EXPECT_EQ(on<QLabel>("optionTotalUnits")->text(), QStringLiteral("Total CASE: 3"));
    EXPECT_EQ(on<QLabel>("optionTotalPacked")->text(), QStringLiteral("Total lbs: 105 "));
}

TEST_F(ProductViewScreen, AddingTheSameChoiceTwiceSumsOneLine)
{
    // The message stays until the test has seen it, however slowly the loop turns.
    container.read(productPageTimingsProvider).cartMessageShown = std::chrono::seconds(30);
    openProduct(112);
    click("quantityIncrease");
    addAndWait(1);
    EXPECT_TRUE(on<QWidget>("addedToCartBanner"));
    // After an add, the search page comes up without its back arrow.
    EXPECT_EQ(searchPage()->findChild<QToolButton *>(QStringLiteral("productSearchBack")), nullptr);
    ASSERT_TRUE(waitUntil([&] { return searchPage()->cartMessageVisible(); }));

    openProduct(112);
    addToCart();
    // One line is already there from the first visit, so the number of lines alone would prove
    // nothing. The second visit starts at 1, and 2 + 1 = 3 shows that the same option was added to
    // the existing line.
    ASSERT_TRUE(waitUntil([&] {
        return searchPage() && sessionLoaded() && order().products.size() == 1 &&
               order().products.front().enteredQuantity == 3;
    }));
    EXPECT_EQ(order().products.front().selectedScanOptionID, 1016);
}

TEST_F(ProductViewScreen, AnUntouchedFreeFieldAddsOne)
{
    openProduct(105);
    addAndWait(1);
    // The quantity starts at 1 before anything is typed, so an untouched field is a valid order
    // and not a zero.
    EXPECT_EQ(order().products.front().enteredQuantity, 1);
    EXPECT_EQ(order().products.front().id, 105);
}

TEST_F(ProductViewScreen, ANothingQuantityIsRefused)
{
    openProduct(112);
    quantity()->clear();
    type("quantityField", QStringLiteral("0"));
    addToCart();
    ASSERT_TRUE(waitUntil([&] { return !bars.isEmpty(); }));
    // Leaves time for a page change that should not come, so that the checks below do not pass
    // merely by being early.
    spin(50);
    EXPECT_TRUE(viewPage());
    EXPECT_TRUE(order().products.isEmpty());
}

} // namespace
