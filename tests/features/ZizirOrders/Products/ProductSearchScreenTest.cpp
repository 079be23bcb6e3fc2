// The product search page as a user meets it: typing and clearing the search, the storage-area filter,
// the grid's columns, the error bar, the cart badge and the added-to-cart banner, over HTTPS to the
// stand-in.

#include "ApiEnvelope.h"
#include "ProductScreenFixture.h"
#include "core/logging/AppLogNotifier.h"
#include "features/ZizirOrders/Presentation/Shared/CartIconAction.h"

#include "lib/ui/BusyOverlay.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// The banner's showings and hidings, in order.
// Every showing and hiding of the added-to-cart banner, from before its page exists (its delay may run out
// while the page is being shown), with the page's flag at each showing.
class ShowHideLog : public QObject {
public:
    // The filter sits on the application, because the banner does not exist yet and could not be
    // watched directly. Qt drops the filter when this object is destroyed.
    ShowHideLog() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            watched->objectName() == QLatin1String("addedToCartBanner")) {
            seen << event->type();
            if (event->type() == QEvent::Show) {
                QObject *page = watched;
                // Climbs from the banner to the page that holds it. If no such page is found the
                // pointer ends as null and the flag is recorded as false. The cast below relies on
                // this loop having checked the type.
                while (page && !qobject_cast<ZizirOrderProductSearch *>(page))
                    page = page->parent();
                flagWhenShown = page && static_cast<ZizirOrderProductSearch *>(page)->cartMessageVisible();
            }
        }
        // The base class answers false, so the events are only observed and still reach their
        // widgets.
        return QObject::eventFilter(watched, event);
    }
    QList<QEvent::Type> seen;
    bool flagWhenShown = false;
};

class ProductSearchScreen : public ProductScreenFixture {
protected:
    QLineEdit *field() { return on<QLineEdit>("productSearchField"); }
    QPushButton *segment(const char *value)
    {
        // The byte array is a temporary that lives until the end of this statement, which is long
        // enough for the lookup. Its pointer must not be kept.
        return on<QPushButton>(
            QStringLiteral("inventoryFilter%1").arg(QLatin1String(value)).toLatin1().constData());
    }
    void spin(int ms)
    {
        // The condition never holds, so this waits out the whole time. The tests use it to give
        // something unwanted the chance to happen.
        waitUntil([] { return false; }, ms);
    }
};

TEST_F(ProductSearchScreen, KeystrokesInsideTheWaitSendOneSearch)
{
    openSearch();
    // Opening the page has already sent a search, so the tests count from here and not from zero.
    const int before = int(searches().size());
    type("productSearchField", QStringLiteral("Bee"));

    ASSERT_TRUE(waitUntil([&] { return searches().size() == before + 1 && searchSettled(); }));
    EXPECT_EQ(lastSearch()["SearchKey"], "Bee");
    EXPECT_EQ(order().searchKey, QStringLiteral("Bee"));
    // Longer than the 30 ms search wait of the fixture, so a second search still waiting to go out
    // would be counted below.
    spin(100);
    EXPECT_EQ(searches().size(), before + 1);
    EXPECT_EQ(searchPage()->resultsModel()->products().front().name.left(4), QStringLiteral("Beef"));
}

TEST_F(ProductSearchScreen, ARedrawDuringTheWaitKeepsTheTypedText)
{
    openSearch();
    // A minute outlasts the test, so the typed text cannot be sent. The field must then keep "Ri"
    // by itself while the order's search key is still empty, and a redraw that filled the field
    // from the order would wipe it.
    container.read(productPageTimingsProvider).searchWait = std::chrono::minutes(1);
    showPage(AppPage::of(Pages::ZizirOrderProductSearch{}));
    ASSERT_TRUE(waitUntil([&] { return searchPage() && searchSettled(); }));
    type("productSearchField", QStringLiteral("Ri"));
    orderSession().updateProductViewSession(BHGProductViewSession::empty()); // the page redraws

    EXPECT_EQ(field()->text(), QStringLiteral("Ri"));
    EXPECT_EQ(order().searchKey, QString());
}

TEST_F(ProductSearchScreen, ClearingSearchesWithoutAKeyword)
{
    openSearch();
    type("productSearchField", QStringLiteral("Pork"));
    // Waits for the keyword to reach the order as well as for the search to settle. The count
    // taken next would otherwise miss the Pork search and credit it to the clear button.
    ASSERT_TRUE(waitUntil([&] { return order().searchKey == QStringLiteral("Pork") && searchSettled(); }));
    const int before = int(searches().size());

    click("productSearchClear");
    ASSERT_TRUE(waitUntil([&] { return searches().size() == before + 1 && searchSettled(); }));
    EXPECT_EQ(lastSearch()["SearchKey"], "");
    EXPECT_TRUE(field()->text().isEmpty());
    // The field is checked again after a while, since a late redraw could put the old keyword
    // back, or a second search could follow the first.
    spin(100);
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(searches().size(), before + 1);
}

TEST_F(ProductSearchScreen, BackFromTheProductViewSearchesTheLastKeyword)
{
    openSearch();
    type("productSearchField", QStringLiteral("Pork"));
    ASSERT_TRUE(waitUntil([&] { return order().searchKey == QStringLiteral("Pork") && searchSettled(); }));
    clickCard(0);
    // The shell's overlay covers the page while it changes.
    ASSERT_TRUE(waitUntil([&] { return viewPage() && !app->busyOverlay()->isVisible(); }));
    // Counted only once the product view is up, so that a search sent from here on belongs to the
    // way back.
    const int before = int(searches().size());

    click("productViewBack");
    ASSERT_TRUE(waitUntil([&] { return searchPage() && searchSettled() && searches().size() > before; }));
    EXPECT_EQ(field()->text(), QStringLiteral("Pork"));
    EXPECT_EQ(lastSearch()["SearchKey"], "Pork");
    EXPECT_TRUE(on<QToolButton>("productSearchBack")->isVisible());
}

TEST_F(ProductSearchScreen, ContinuingToShopKeepsTheBackArrow)
{
    openSearch({.returnPage = AppPage::of<Pages::ZizirOrderAddNew>()});
    clickCard(0);
    // The product's details in, so that its buttons are live.
    ASSERT_TRUE(waitUntil([&] {
        // Looked up anew on each turn, because the button may not exist yet while the page
        // changes. It is also null-checked for that reason.
        auto *more = app->findChild<QPushButton *>(QStringLiteral("continueShoppingButton"));
        return viewPage() && !app->busyOverlay()->isVisible() && more && more->isEnabled();
    }));
    click("continueShoppingButton");
    ASSERT_TRUE(waitUntil([&] { return searchPage() != nullptr; }));
    // The return page given at the start has to survive the round trip through the product view,
    // or the arrow would be gone here.
    EXPECT_TRUE(on<QToolButton>("productSearchBack")->isVisible());
}

TEST_F(ProductSearchScreen, ScrollingToTheEndLoadsTheNextPage)
{
    // Lower than the fixture's 900, so that the first 20 products do not fit and the list has
    // something to scroll.
    app->resize(1440, 500);
    ZizirOrderProductSearch *page = openSearch();
    ASSERT_EQ(searchPage()->resultsModel()->products().size(), 20);
    const int before = int(searches().size());

    QScrollBar *bar = page->resultsView()->verticalScrollBar();
    // Until the rows are laid out the bar has no range, and setting it to its maximum would move
    // nothing and load nothing.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 200; }));
    bar->setValue(bar->maximum());
    ASSERT_TRUE(waitUntil([&] { return page->resultsModel()->products().size() == 40; }));
    // Reaching the end asks for page 2 once, and its 20 products are added to the first 20 instead
    // of replacing them.
    EXPECT_EQ(searches().size(), before + 1);
    EXPECT_EQ(lastSearch()["paging_page"], 2);
}

TEST_F(ProductSearchScreen, NothingFoundShowsTheTextWithoutABar)
{
    // Set before the page opens, so that its very first search gets the reply. An answer with no
    // rows is a success, not a refusal, and so belongs in the page's text and not in the error
    // bar.
    sim.setFault(SearchProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    openSearch();
    EXPECT_TRUE(on<QLabel>("productSearchNoResults")->isVisible());
    spin(50);
    EXPECT_TRUE(bars.isEmpty());
}

TEST_F(ProductSearchScreen, ARefusalIsShownOnceHoweverOftenThePageRedraws)
{
    sim.setFault(SearchProcedure, GatewaySim::Fault::forcedReply(
                                      ApiEnvelope::refusal(0, QStringLiteral("Catalogue offline."))));
    openSearch();
    // Each session change makes the page draw again while the refusal is still its current state.
    // The bar must follow the refusal itself, not the drawing.
    for (int i = 0; i < 3; ++i)
        orderSession().updateProductViewSession(BHGProductViewSession::empty());
    ASSERT_TRUE(waitUntil([&] { return !bars.isEmpty(); }));
    spin(50);
    EXPECT_EQ(bars, QStringList{QStringLiteral("Catalogue offline.")});
    // A refused search is kept apart from an empty one: there are no rows, yet the page does not
    // claim that nothing was found.
    EXPECT_FALSE(on<QLabel>("productSearchNoResults")->isVisible());
    EXPECT_EQ(searchPage()->resultsModel()->rowCount(), 0);
}

TEST_F(ProductSearchScreen, TheStorageFilterBelongsToStoreOrders)
{
    openSearch();
    await(orderSession().updateCustomerType(2));
    EXPECT_FALSE(on<QWidget>("inventoryFilter")->isVisible());

    await(orderSession().updateCustomerType(1));
    ASSERT_TRUE(waitUntil([&] { return on<QWidget>("inventoryFilter")->isVisible(); }));
    // All four storage areas start out selected, so each click below takes one away.
    for (const char *value : {"4", "3", "2", "1"})
        EXPECT_TRUE(segment(value)->isChecked()) << value;

    for (const char *value : {"4", "3", "2"}) {
        const int before = int(searches().size());
        QTest::mouseClick(segment(value), Qt::LeftButton);
        // Each click's search is awaited before the next click. Clicks in quick succession could
        // share one search and upset the count.
        ASSERT_TRUE(waitUntil([&] { return searches().size() == before + 1 && searchSettled(); }));
    }
    EXPECT_EQ(order().selectedInventories, QStringList{QStringLiteral("1")});
    EXPECT_EQ(lastSearch()["SearchSelectedInventory"], Json::array({"1"}));

    const int before = int(searches().size());
    QTest::mouseClick(segment("1"), Qt::LeftButton);
    // The last area left cannot be switched off: the click leaves it checked, and as the selection
    // has not changed no search is sent.
    EXPECT_TRUE(segment("1")->isChecked());
    spin(50);
    EXPECT_EQ(searches().size(), before);
}

TEST_F(ProductSearchScreen, TheGridTakesColumnsByWidth)
{
    ZizirOrderProductSearch *page = openSearch();
    for (const auto &[width, columns] : {std::pair{599, 2}, std::pair{1600, 6}}) {
        // The width that matters is that of the results view, not the window, which also holds the
        // shell's chrome.
        fitWidth(page->resultsView(), width);
        EXPECT_EQ(page->resultsModel()->columns(), columns) << width;
    }
}

TEST_F(ProductSearchScreen, TheCartBadgeCountsAvailableLines)
{
    openSearch();
    // The two lines have the same quantity and processing value and differ in stock alone, 10
    // against 0. The badge must read 1: the line without stock is left out, and the quantity of 2
    // is not added up.
    BHGZizirProductModel stocked = catalogueProduct(105);
    stocked.stockQty = 10;
    stocked.enteredQuantity = 2;
    stocked.isProcessedProduct = 2;
    BHGZizirProductModel empty = catalogueProduct(106);
    empty.stockQty = 0;
    empty.enteredQuantity = 2;
    empty.isProcessedProduct = 2;
    orderSession().addProducttoCart(stocked);
    // The first line has to be in the order before the second is added, so that the two additions
    // do not overlap.
    ASSERT_TRUE(waitUntil([&] { return order().products.size() == 1; }));
    orderSession().addProducttoCart(empty);
    ASSERT_TRUE(waitUntil([&] { return order().products.size() == 2; }));

    EXPECT_EQ(on<CartIconAction>("cartIconAction")->countText(), QStringLiteral("1"));
}

TEST_F(ProductSearchScreen, TheBannerShowsAfterOpeningAndGoes)
{
    container.read(productPageTimingsProvider).cartMessageDelay = std::chrono::milliseconds(50);
    // Created before the page is shown, or a banner that appears during the page change would go
    // unrecorded.
    ShowHideLog log;
    showPage(AppPage::of(Pages::ZizirOrderProductSearch{std::nullopt, true}));
    ZizirOrderProductSearch *page = searchPage();
    ASSERT_TRUE(page);
    // With no return page and the added message set, neither kind of back arrow may be built.
    EXPECT_EQ(page->findChild<QToolButton *>(QStringLiteral("productSearchBack")), nullptr);
    EXPECT_EQ(page->findChild<QToolButton *>(QStringLiteral("appBarBack")), nullptr);

    // Reads the recorded events instead of polling the banner, whose 60 ms on screen could pass
    // between two looks.
    ASSERT_TRUE(waitUntil([&] { return log.seen.size() == 2; }));
    EXPECT_EQ(log.seen, (QList<QEvent::Type>{QEvent::Show, QEvent::Hide}));
    EXPECT_TRUE(log.flagWhenShown);
    EXPECT_FALSE(page->cartMessageVisible());
}

TEST_F(ProductSearchScreen, LeavingBeforeTheBannerShowsNothing)
{
    container.read(productPageTimingsProvider).cartMessageDelay = std::chrono::milliseconds(150);
    showPage(AppPage::of(Pages::ZizirOrderProductSearch{std::nullopt, true}));
    // Turns null when the page is destroyed, which is how the test knows that the page has really
    // gone and is not just hidden.
    QPointer<ZizirOrderProductSearch> page = searchPage();
    ASSERT_TRUE(page);
    const qsizetype logged = container.read(appLogProvider).state().size();
    showPage(AppPage::of<Pages::ZizirOrderAddNew>());
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));
    // Well past the 150 ms delay, so a timer that outlived its page would have fired by now. The
    // unchanged log length shows that it left no entry.
    spin(250);
    EXPECT_EQ(container.read(appLogProvider).state().size(), logged);
}

} // namespace

// With the keyboard alone a clerk reaches the cards, sees which one Return opens, moves along a row and
// down to the next, and opens the card ringed.
TEST_F(ProductSearchScreen, ACardIsReachedRingedAndOpenedWithTheKeyboardAlone)
{
    openSearch();
    QListView *view = searchPage()->resultsView();
    ProductSearchListModel *model = searchPage()->resultsModel();
    // The limit of 15 presses turns an unreachable list into a failed check instead of an endless
    // loop.
    for (int presses = 0; presses < 15 && QApplication::focusWidget() != view; ++presses)
        TestUtils::pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), view) << "Tab reaches the cards";
    // Down to the first row of cards, then one card to the right.
    while (view->currentIndex().isValid() &&
           model->row(view->currentIndex().row()).kind != ProductSearchListModel::Kind::Cards)
        TestUtils::pressKey(Qt::Key_Down);
    // Heading rows come before the cards, so the row number is taken from where the keys ended up
    // and not assumed.
    const int row = view->currentIndex().row();
    ASSERT_GE(model->row(row).count, 2) << "a row of two cards or more";
    TestUtils::pressKey(Qt::Key_Right);
    // The expected place comes from the same cardRect() that the fixture uses to aim its clicks.
    // Position 1 is the second card, the one the Right key should have reached.
    const QRect second =
        ProductCardDelegate::cardRect(view->visualRect(model->index(row)), model->columns(), 1);
    auto *ring = view->viewport()->findChild<QWidget *>(QStringLiteral("currentItemRing"));
    ASSERT_TRUE(waitUntil([&] { return ring && ring->isVisible() && ring->geometry() == second; }));

    // Read before Return is pressed, because the search page and its model may be gone once the
    // product view is up.
    const qint64 expected = model->productAt(row, 1)->id;
    TestUtils::pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return viewPage() != nullptr; }));
    EXPECT_EQ(order().selectedOrderProductID, expected);
}
