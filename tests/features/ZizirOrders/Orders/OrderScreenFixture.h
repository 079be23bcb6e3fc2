#pragma once

// The store-order screens as a user meets them: a profile of the stand-in signed in over HTTPS, the pages
// shown in the shell, driven through their bars, lists, panels and buttons.

#include "../../Home/ShellScreenFixture.h"
#include "ApiEnvelope.h"
#include "data/AppBoxes.h"
#include "features/Home/State/PagesUtility.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/Presentation/Orders/BottomNavBarZizirOrders.h"
#include "features/ZizirOrders/Presentation/Orders/OrderListPage.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"
#include "features/ZizirOrders/State/OrderListModel.h"
#include "lib/ui/BusyOverlay.h"
#include "widgets/RegistryListFrame.h"

#include <QListView>
#include <QTableView>

namespace OrderProfiles {
inline constexpr SampleProfiles::Profile everyPage{"6201", "6201"};
inline constexpr SampleProfiles::Profile onePage{"6202", "6202"};
inline constexpr SampleProfiles::Profile noManage{"6203", "6203"};
inline constexpr SampleProfiles::Profile mhbOnly{"6204", "6204"};
} // namespace OrderProfiles

class OrderScreenFixture : public ShellScreenFixture {
protected:
    // These names are the keys for counting requests and for forcing replies, so they must match
    // the procedure names the app sends.
    static inline const QString listProcedure = QStringLiteral("dbo.sp_bhg_order_list_select");
    static inline const QString viewProcedure = QStringLiteral("dbo.sp_bhg_order_view_byId");
    static inline const QString storeProcedure = QStringLiteral("dbo.sp_mb_bhg_stores_selectbyID");

    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        // The hold is a static value, so the short one would leak into later tests if TearDown did
        // not put 500 ms back.
        BhgOrderSession::newOrderHold = std::chrono::milliseconds(1);
        // Each test starts without an unfinished order.
        Box &orders = boxes.box(AppBoxes::zizirOrderCache);
        // Awaited, so the box is empty before a test can start a session that reads it.
        TestUtils::await(orders.deleteAll(orders.keys()));
    }
    void TearDown() override
    {
        BhgOrderSession::newOrderHold = std::chrono::milliseconds(500);
        ShellScreenFixture::TearDown();
    }

    void signIn(const SampleProfiles::Profile &who = OrderProfiles::everyPage)
    {
        ShellScreenFixture::signIn(who);
    }

    // Shows `page` and waits until its screen stands.
    template <typename P> void open(P value = {})
    {
        // The old body may be deleted during the change, and the guarded pointer then turns null
        // instead of dangling. Comparing with it makes the wait work even when the same kind of
        // page is opened twice.
        const QPointer<QWidget> before = body();
        showPage(AppPage::of<P>(std::move(value)));
        ASSERT_TRUE(
            TestUtils::waitUntil([&] { return body() && body() != before.data() && body()->isVisible(); }));
    }
    // Gives null when the page on show is not a list page. The method frame() does not check for
    // that, so wait with waitLoaded first.
    OrderListPage *listPage() { return dynamic_cast<OrderListPage *>(body()); }
    RegistryListFrame *frame() { return listPage()->frame(); }
    bool waitLoaded()
    {
        return TestUtils::waitUntil([this] { return listPage() && !frame()->isLoading(); });
    }
    // Opens a list page and waits for its first page.
    template <typename P> void openList()
    {
        open<P>();
        ASSERT_TRUE(waitLoaded());
    }
    BottomNavBarZizirOrders *bottomBar() { return body()->findChild<BottomNavBarZizirOrders *>(); }
    template <typename W = QWidget> W *in(const char *name)
    {
        // A missing widget fails the test but still returns null, so a caller that goes on to use
        // it must check.
        W *widget = body() ? body()->findChild<W *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(widget) << "no " << name << " on the page";
        return widget;
    }

    // Makes the page on show `width` wide.
    void setBodyWidth(int width)
    {
        for (int i = 0; i < 3 && body()->width() != width; ++i) {
            // The window is wider than the page by whatever the shell takes up, so the difference
            // is added. With a window of 1000 and a page of 940, asking for 600 resizes the window
            // to 660. The loop tries again because that difference can itself change with the
            // width.
            app->resize(app->width() + width - body()->width(), app->height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(body()->width(), width);
    }
    void tapRow(QAbstractItemView *view, int row, int column = 0)
    {
        const QModelIndex index = view->model()->index(row, column);
        // The row is scrolled into view first, since the rectangle of a hidden row lies outside
        // the viewport and the click would miss it.
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    void tapTab(int index)
    {
        CurvedNavigationBar *bar = bottomBar()->bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->itemRect(index).center());
    }

    // Counts all requests recorded so far, so take a count before an action and compare with it
    // afterwards.
    int callsOf(const QString &procedure) const { return int(sim.argumentsOf(procedure).size()); }
    QList<Json> argumentsOf(const QString &procedure) const { return sim.argumentsOf(procedure); }
    void forceReply(const QString &procedure, Json reply)
    {
        sim.setFault(procedure, GatewaySim::Fault::forcedReply(std::move(reply)));
    }
    bool overlayIdle() { return !app->busyOverlay()->isShowing(); }
};
