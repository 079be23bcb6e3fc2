// The fulfillment list as a worker uses it in the shell, against the stand-in's week of orders (38: 32 on
// today, one on each other day): searching, chips, paging, widths, opening an order, a failed load, coming
// back to the page, and its filter sheet.

#include "../Home/ShellScreenFixture.h"
#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "core/logging/AppLogNotifier.h"
#include "core/navigation/ShellPages.h"
#include "core/theme/ColorContrast.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/OrderFulfillment/Presentation/FulfillmentListHeader.h"
#include "features/OrderFulfillment/Presentation/FulfillmentOrderDelegate.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillmentOrderView.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillmentResponsive.h"
#include "features/OrderFulfillment/Presentation/WeekDayCardsModel.h"
#include "features/OrderFulfillment/Presentation/WidgetWeekSummaryCalendar.h"
#include "features/ZizirOrders/Model/BhgOrderEnums.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "features/ZizirOrders/State/OrderListModel.h"
#include "lib/ui/CurvedNavigationBar.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/SkeletonDelegate.h"
#include "widgets/ActiveFilterChipsBar.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/FilterSheet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPaintEngine>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

using TestUtils::drawnContrast;
using TestUtils::waitUntil;

namespace {

// Runs the fulfillment page inside the app window against a simulated gateway. A test opens the
// page with open(), acts through clicks, typing or resizing, and waits with waitUntil(), since
// replies and layout come in later. Results are read in three places: the widgets under form(),
// the state in holder(), and the request texts in sent(). ListCall names the list request both for
// reading what was sent and for forcing a reply with setFault(). FulfillmentSheet adds the filter
// sheet's helpers on top of the same fixture.
const QString ListCall = QStringLiteral("dbo.sp_bhg_order_list_wdget_weekCal_select");

// A surface that keeps the texts painted on it, as drawn (an elided text ends in "…").
class DrawnTexts : public QPaintDevice {
public:
    QStringList texts;

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Painting needs a plausible size and resolution from its device. At 4000 pixels the
        // surface is wider than the widest window used with it, 1280.
        switch (metric) {
        case PdmWidth:
            return 4000;
        case PdmHeight:
            return 400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this value by the same factor, so returning the factor itself stands for
            // a ratio of 1; a plain 1 would mean almost 0.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Keeps a reference, so the list must be built before the engine and outlive it; the order
        // of the members in DrawnTexts sees to both.
        explicit Engine(QStringList &texts) : m_texts(texts) {}
        // QPainter does not start on an engine whose begin() returns false.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        // Adds one entry per text item, so a check with contains() asks for an item that equals
        // the whole reference.
        void drawTextItem(const QPointF &, const QTextItem &item) override { m_texts << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList &m_texts;
    };
    // Mutable because paintEngine() is const yet has to return a pointer the painter can write
    // through.
    mutable Engine m_engine{texts};
};

class FulfillmentList : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        // The shell is set up first, and the clock is pinned before signing in, so pages opened
        // afterwards already see the pinned time.
        ShellScreenFixture::SetUp();
        // The stand-in dates its orders from the system's today.
        container.read(runClockProvider).pin(QDateTime::currentDateTime());
        signIn(SampleProfiles::fulfillment);
    }

    // Opens the page and waits for the calendar's first week to be listed.
    void open()
    {
        showPage(AppPage::of<Pages::OrderFulfillment>());
        // ASSERT in a helper leaves only the helper: the steps below are skipped after a failure,
        // but the calling test goes on.
        ASSERT_TRUE(waitUntil([&] { return form() != nullptr; }));
        ASSERT_TRUE(showsWeek(thisMonday()));
        ASSERT_FALSE(form()->listScopeLabel().isEmpty());
    }
    // Waits until the calendar shows the week from `monday` and the list has answered its reports.
    bool showsWeek(const QDate &monday)
    {
        auto *days = form()->findChild<QListView *>(QStringLiteral("calendarDays"));
        // All three are needed: the view may still show the week before, and a visible week may
        // still be waiting for its orders.
        return waitUntil([&] {
            return days->isVisible() &&
                   days->model()->index(0, 0).data(WeekDayCardsModel::DateRole).toDate() == monday &&
                   loaded();
        });
    }
    // dayOfWeek() is 1 for Monday to 7 for Sunday, so Wednesday goes back by 1 - 3 = -2 days and
    // Sunday by 6.
    QDate thisMonday() { return QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek()); }
    // Looked up afresh at each call, because leaving and reopening the page can build a new form;
    // null as long as the body or the form is not there.
    OrderFulfillmentResponsive *form()
    {
        return body() ? body()->findChild<OrderFulfillmentResponsive *>() : nullptr;
    }
    QListView *rows() { return form()->findChild<QListView *>(QStringLiteral("fulfillmentOrders")); }
    // The state holder lives in the container, not in the page, so filters can be applied before
    // the page opens and survive leaving it.
    WidgetPWeekSummaryList &holder() { return container.read(widgetPWeekSummaryListProvider); }
    bool loaded() { return !holder().state().isLoading; }
    QStringList sent() { return sentTexts(sim, ListCall); }
    // Waits for one more list request and its page.
    QString nextRequest(qsizetype before)
    {
        // The caller takes the count ahead of its action. Waiting for more than that and then
        // checking for exactly one more catches a doubled request; the new text sits at index
        // before, counted from 0.
        EXPECT_TRUE(waitUntil([&] { return sent().size() > before && loaded(); }));
        EXPECT_EQ(sent().size(), before + 1);
        return sent().value(before);
    }
    QStringList chipLabels()
    {
        QStringList labels;
        // The order is that of the child objects, which the tests take as the chips' order; the
        // sort chip is expected last.
        for (auto *chip : form()->findChildren<ActiveFilterChip *>())
            labels << chip->findChild<QLabel *>()->text();
        return labels;
    }
    template <typename W = QWidget> W *named(const char *name)
    {
        return form()->findChild<W *>(QLatin1String(name));
    }
    // Gives the form `width` pixels by resizing the window around it.
    void giveWidth(int width)
    {
        // Adds the missing difference to the window: with a window of 1280 and a form of 1000,
        // asking for 899 gives 1280 + 899 - 1000 = 1179. This works out as long as what lies
        // beside the form keeps its width.
        app->resize(app->width() + width - form()->width(), app->height());
        ASSERT_TRUE(waitUntil([&] { return form()->width() == width; })) << form()->width();
    }
};

} // namespace

TEST_F(FulfillmentList, SearchWaitsForTheLastKeystrokeAndClearingReloadsWithoutIt)
{
    open();
    form()->setSearchDelay(std::chrono::milliseconds(1));
    // Taken before typing, so the three letters must lead to a single request.
    const qsizetype before = sent().size();
    type("filterSearchField", QStringLiteral("HMB"));
    EXPECT_TRUE(nextRequest(before).contains(QStringLiteral(R"("SearchKey":"HMB")")));

    click("filterSearchClear");
    // One request has been counted already, so the next one is expected from before + 1. The key
    // must be absent, not sent empty.
    const QString cleared = nextRequest(before + 1);
    EXPECT_FALSE(cleared.contains(QStringLiteral("SearchKey")));
    EXPECT_TRUE(cleared.startsWith(QStringLiteral(R"({"paging_page":1,)")));
}

TEST_F(FulfillmentList, ChipsShowTheKeptFiltersAndRemovingTheSortChipReloadsTheFirstPageByCreation)
{
    // Applied with no page open yet, so the form has to pick the filters up from the holder when
    // it is built.
    TestUtils::await(holder().applyFilters({.assignedToFilter = QStringLiteral("999"),
                                            .sortDirection = QStringLiteral("ASC"),
                                            .sortField = QStringLiteral("shipDate"),
                                            .orderStatusFilter = {1, 2, 3, 4, 5, 6}}));
    open();
    EXPECT_EQ(chipLabels(),
              (QStringList{"Status: Order Placed, Assigned, Re-Assigned, Processing, Order Shipped, "
                           "Completed",
                           "Assigned: 999", "Sort: Ship Date ↑"}));
    EXPECT_EQ(named<QLabel>("filterCountBadge")->text(), QStringLiteral("3"));

    const qsizetype before = sent().size();
    // The sort chip comes last. Removing it sends the default sort, createdDate descending, rather
    // than no sort at all, and goes back to page 1.
    auto *sortChip = form()->findChildren<ActiveFilterChip *>().last();
    QTest::mouseClick(sortChip->findChild<QToolButton *>(QStringLiteral("removeFilterButton")),
                      Qt::LeftButton);
    const QString request = nextRequest(before);
    EXPECT_TRUE(request.startsWith(QStringLiteral(R"({"paging_page":1,)")));
    EXPECT_TRUE(request.endsWith(QStringLiteral(R"("sortField":"createdDate","sortDirection":"DESC"})")));
    EXPECT_EQ(chipLabels().size(), 2);
}

TEST_F(FulfillmentList, APageButtonLoadsThatPageAndTheFooterCountsIt)
{
    open();
    EXPECT_EQ(named<QLabel>("paginationSummary")->text(), QStringLiteral("Showing 1–30 of 38 orders"));
    const qsizetype before = sent().size();
    click("pageButton2");
    EXPECT_TRUE(nextRequest(before).startsWith(QStringLiteral(R"({"paging_page":2,)")));
    // 38 orders at 30 a page leave 38 - 30 = 8 on the second page, which is also the last, so only
    // the way back stays enabled.
    ASSERT_TRUE(waitUntil([&] { return rows()->model()->rowCount() == 8; }));
    EXPECT_EQ(named<QLabel>("paginationSummary")->text(), QStringLiteral("Showing 31–38 of 38 orders"));
    EXPECT_FALSE(named<QToolButton>("nextPageButton")->isEnabled());
    EXPECT_TRUE(named<QToolButton>("previousPageButton")->isEnabled());
}

TEST_F(FulfillmentList, WidthsDecideTableAndBarAndAResizeKeepsSearchAndPage)
{
    open();
    auto *header = named<FulfillmentListHeader>("fulfillmentListHeader");
    auto *bar = named<CurvedNavigationBar>("fulfillmentBottomBar");
    // Each pair lies on either side of a limit: the table starts at 900, and the compact bar, 42
    // high, ends at 699.
    const struct {
        int width;
        bool table, compactBar;
    } cases[] = {{899, false, false}, {900, true, false}, {699, false, true}, {700, false, false}};
    for (const auto &c : cases) {
        giveWidth(c.width);
        EXPECT_EQ(header->height(), FulfillmentListHeader::stripHeight);
        EXPECT_EQ(header->showsTitles(), c.table) << c.width;
        EXPECT_EQ(bar->metrics().height, c.compactBar ? 42 : 50) << c.width;
    }

    click("pageButton2");
    ASSERT_TRUE(waitUntil([&] { return loaded() && holder().state().page == 2; }));
    named<QLineEdit>("filterSearchField")->setText(QStringLiteral("typed"));
    // Kept to show that a resize rearranges the same form; a rebuilt one could lose the text just
    // typed.
    OrderFulfillmentResponsive *before = form();
    giveWidth(400);
    EXPECT_EQ(form(), before);
    EXPECT_EQ(named<QLineEdit>("filterSearchField")->text(), QStringLiteral("typed"));
    EXPECT_EQ(holder().state().page, 2);
}

TEST_F(FulfillmentList, TheAppBarNamesThePageAboveTheWeekCalendar)
{
    open();
    auto *bar = body()->findChild<AppBarSubPage *>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->title(), QStringLiteral("Order Fulfillment"));
    EXPECT_FALSE(bar->findChild<QLabel *>(QStringLiteral("appBarCaption"))->isVisible());
    auto *calendar = form()->findChild<WidgetWeekSummaryCalendar *>();
    ASSERT_TRUE(calendar && calendar->isVisible());
    // Both points are mapped into the body, as positions in different parents cannot be compared
    // directly: the bar's lower edge must not pass the calendar's top.
    EXPECT_LE(bar->mapTo(body(), QPoint(0, bar->height())).y(), calendar->mapTo(body(), QPoint()).y());
}

TEST_F(FulfillmentList, EveryReferenceShowsWholeInTheTableAtEveryTableWidth)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return rows()->isVisible() && rows()->model()->rowCount() > 0; }));
    // Measures with the delegate's own font and column sizes, so the widths below are tried
    // without resizing the window; tableFrom is the limit where the table starts.
    const QFontMetricsF metrics(FulfillmentOrderDelegate::referenceFont(rows()->font()));
    for (const int width : {FulfillmentOrderDelegate::tableFrom, 1000, 1280}) {
        SCOPED_TRACE(width);
        const QRectF cell = FulfillmentOrderDelegate::columnRects(QRectF(0, 0, width, 64)).first();
        for (int row = 0; row < rows()->model()->rowCount(); ++row) {
            const QString reference = rows()->model()->index(row, 0).data(Qt::DisplayRole).toString();
            EXPECT_LE(metrics.horizontalAdvance(reference), cell.width()) << reference.toStdString();
        }
    }
}

TEST_F(FulfillmentList, EachRowDrawsItsReferenceWholeBesideTheDrawerAndBesideAPriorityBadge)
{
    // 1280 keeps the drawer pinned beside the table; at 420 a compact row carries the priority badge.
    for (const int width : {1280, 420}) {
        SCOPED_TRACE(width);
        app->resize(width, 900);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
        open();
        ASSERT_TRUE(waitUntil([&] { return rows()->isVisible() && rows()->model()->rowCount() > 0; }));
        // The cast is unchecked, so the list's model must stay an OrderListModel. Its items are
        // read in row order.
        const auto &orders = static_cast<const OrderListModel *>(rows()->model())->items();
        int badged = 0;
        for (int row = 0; row < rows()->model()->rowCount(); ++row) {
            const BhgOrderModel &order = orders.at(row);
            // Counts the rows with a priority, so the check after the loop can tell that a badge
            // really was part of the test.
            badged += BhgOrderPriorityType::fromId(order.priority) != BhgOrderPriorityType::none;
            // Filled by hand in place of the view: the row's real rectangle is passed on, since
            // the room it gives decides whether a text is shortened.
            QStyleOptionViewItem option;
            option.initFrom(rows());
            option.rect = rows()->visualRect(rows()->model()->index(row, 0));
            option.font = rows()->font();
            DrawnTexts drawn;
            QPainter painter(&drawn);
            rows()->itemDelegate()->paint(&painter, option, rows()->model()->index(row, 0));
            painter.end();
            EXPECT_TRUE(drawn.texts.contains(order.referenceNumber))
                << order.referenceNumber.toStdString() << " drawn as "
                << drawn.texts.join(" | ").toStdString();
        }
        EXPECT_GT(badged, 0);
    }
}

TEST_F(FulfillmentList, TheCalendarNamesDaysAndMonthsForTheWidthThePageOpensAt)
{
    // Resized before opening, so the calendar's first layout already has to be the wide one.
    app->resize(1600, app->height());
    open();
    auto *calendar = form()->findChild<WidgetWeekSummaryCalendar *>();
    EXPECT_TRUE(calendar->look().longWeekdays);
    EXPECT_TRUE(calendar->look().longMonths);
    EXPECT_EQ(calendar->look().cardWidth, 300);
}

TEST_F(FulfillmentList, TheDayCardsFollowTheWindowNarrowedFromDesktopToPhone)
{
    app->resize(1280, app->height());
    open();
    auto *calendar = form()->findChild<WidgetWeekSummaryCalendar *>();
    auto *days = form()->findChild<QListView *>(QStringLiteral("calendarDays"));
    // Beside the shell's sidebar: long names on wide cards.
    ASSERT_TRUE(waitUntil([&] {
        // Index 3 is Thursday, as the week starts on Monday. The card's laid-out width is checked
        // besides the look, since the strip may lag behind it.
        return calendar->look().longWeekdays &&
               days->visualRect(days->model()->index(3, 0)).width() == qRound(calendar->look().cardWidth);
    })) << calendar->look().cardWidth
        << " " << calendar->width();

    app->resize(420, app->height());
    ASSERT_TRUE(waitUntil([&] { return app->width() == 420 && calendar->width() <= 420; }));
    // Worked out from the width the calendar really got, which may be less than the window's 420.
    const int cardWidth = qRound(WidgetWeekSummaryCalendar::_mobileCardWidth(calendar->width()));
    EXPECT_LT(cardWidth, 100);
    // The strip lays its cards out again on a later turn.
    EXPECT_TRUE(waitUntil([&] { return days->visualRect(days->model()->index(3, 0)).width() == cardWidth; }))
        << days->visualRect(days->model()->index(3, 0)).width();
    EXPECT_FALSE(calendar->look().longWeekdays);
    EXPECT_FALSE(calendar->look().longMonths);
    // Short names: "Thu" and the month's three letters beside the day number.
    const QStringList lines = WeekDayCardDelegate::texts(days->model()->index(3, 0), calendar->look());
    EXPECT_EQ(lines.value(1).size(), 3) << lines.value(1).toStdString();
    EXPECT_EQ(lines.value(0).section(QLatin1Char(' '), 0, 0).size(), 3) << lines.value(0).toStdString();
    EXPECT_GE(days->viewport()->width(), 4 * cardWidth);
}

TEST_F(FulfillmentList, PageButtonsAndTodayReadWholeInBothThemesAtPhoneAndDesktopWidths)
{
    open();
    auto *bar = named<CurvedNavigationBar>("fulfillmentBottomBar");
    // Light last: the stored preference outlives the case.
    for (const bool dark : {true, false}) {
        for (const int width : {420, 1280}) {
            SCOPED_TRACE(std::to_string(width) + (dark ? " dark" : " light"));
            setTheme(dark);
            app->resize(width, app->height());
            ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
            // Searched for again in each round, as the page buttons may have been rebuilt by the
            // reload that "Today" started.
            auto *current = named<QPushButton>("pageButton1");
            ASSERT_TRUE(waitUntil([&] { return current && current->isVisible() && loaded(); }));
            // The current page's button shows whole: nothing around it cuts it, the bottom bar lies clear
            // of it, and every corner of it is its own.
            EXPECT_EQ(current->visibleRegion().boundingRect(), current->rect());
            QWidget *window = current->window();
            // The button, the bar and childAt() have to share one coordinate system, so positions
            // are mapped to the window first.
            const QRect onWindow(current->mapTo(window, QPoint()), current->size());
            if (bar->isVisible()) {
                EXPECT_FALSE(onWindow.intersects(QRect(bar->mapTo(window, QPoint()), bar->size())));
            }
            // childAt() gives the topmost child at a point. Two pixels in from each corner avoids
            // the outermost edge, and the answer must be the button or something inside it.
            for (const QPoint &corner :
                 {onWindow.topLeft() + QPoint(2, 2), onWindow.topRight() + QPoint(-2, 2),
                  onWindow.bottomLeft() + QPoint(2, -2), onWindow.bottomRight() + QPoint(-2, -2)}) {
                QWidget *there = window->childAt(corner);
                EXPECT_TRUE(there == current || current->isAncestorOf(there))
                    << corner.x() << "," << corner.y();
            }
            // Its number reads on its fill, as the window shows it.
            EXPECT_GE(drawnContrast(*current), ColorContrast::bodyText);

            // "Today" still reads once it was clicked (and holds the focus).
            auto *today = named<QToolButton>("calendarToday");
            // The click can start a load, so the wait below must end before the contrast is
            // measured.
            ASSERT_TRUE(TestUtils::click(today));
            // The strip stands in for the calendar while its week loads.
            ASSERT_TRUE(waitUntil([&] { return today->isVisible() && loaded(); }));
            EXPECT_GE(drawnContrast(*today), ColorContrast::bodyText);
        }
    }
}

// The week strip and the bottom bar take the theme at every width, the theme chosen before the page opened
// or while it is open: the strip's ground is the page's, its chevrons read on it, and the bar's small labels
// read at 4.5:1 on the bar.
TEST_F(FulfillmentList, TheWeekStripAndTheBottomBarReadInBothThemesAtEveryWidth)
{
    for (const bool openedDark : {true, false}) {
        setTheme(openedDark);
        open();
        // Switches to the other theme first and then back, so both a change while open and a
        // return to the opening theme are covered. The last of all rounds is light.
        for (const bool dark : {!openedDark, openedDark}) {
            setTheme(dark);
            for (const int width : {420, 1280}) {
                SCOPED_TRACE(std::to_string(width) + (dark ? " dark" : " light") +
                             (openedDark ? ", opened dark" : ", opened light"));
                app->resize(width, app->height());
                auto *panel = named<QWidget>("calendarPanel");
                ASSERT_TRUE(
                    waitUntil([&] { return app->width() == width && panel->isVisible() && loaded(); }));
                const QImage strip = panel->grab().toImage();
                // One pixel in from the left, at mid height, samples the strip's ground rather
                // than its content.
                EXPECT_EQ(strip.pixelColor(1, strip.height() / 2).rgb(), currentTheme().colors.surface.rgb());
                for (const char *chevron : {"calendarPreviousWeek", "calendarNextWeek"})
                    EXPECT_GE(drawnContrast(*named<QWidget>(chevron)), ColorContrast::largeTextOrIcon)
                        << chevron;
                auto *bar = named<CurvedNavigationBar>("fulfillmentBottomBar");
                if (!bar->isVisible())
                    continue;
                // The labels' lower half, under the icons.
                const int slot = bar->width() / bar->count();
                // Each tab gets an equal slot. The band measured starts 17 pixels above the bar's
                // bottom, is 9 high and keeps 2 pixels off each side: in a bar 42 high it covers
                // rows 25 to 33.
                for (int tab = 0; tab < bar->count(); ++tab)
                    EXPECT_GE(drawnContrast(*bar, QRect(tab * slot + 2, bar->height() - 17, slot - 4, 9)),
                              ColorContrast::bodyText)
                        << "tab " << tab;
            }
        }
        // Leaves the page so that the next open() builds it under the other opening theme.
        showPage(AppPage::of<Pages::HomePage>());
    }
}

TEST_F(FulfillmentList, CompactRowsCountTheirPlaceInTheWholeResult)
{
    open();
    Json page = Json::array();
    // Every row states the total, 90, which makes three pages of 30 whatever page is asked for.
    for (int i = 0; i < 30; ++i)
        page.push_back(Json{{"id", 100 + i}, {"referenceNumber", "R"}, {"totalRecordCount", 90}});
    sim.setFault(ListCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(page)));
    giveWidth(899);
    // Page 2 has to come first: its forced reply raises the total to 90, and before that 38 orders
    // offer no third page.
    click("pageButton2");
    ASSERT_TRUE(waitUntil([&] { return loaded() && holder().state().totalCount == 90; }));
    click("pageButton3");
    ASSERT_TRUE(waitUntil([&] { return loaded() && holder().state().page == 3; }));
    // The list's delegate is a skeleton wrapped around the real one. Both casts are unchecked and
    // hold only while that nesting stays.
    auto *skeleton = static_cast<SkeletonDelegate *>(rows()->itemDelegate());
    auto *rowsDelegate = static_cast<FulfillmentOrderDelegate *>(skeleton->inner());
    // Two full pages come before, so the third row of page 3 is 2 * 30 + 3 = 63.
    EXPECT_EQ(rowsDelegate->tileTexts(rows()->model()->index(2, 0)).value(0), QStringLiteral("63"));
}

TEST_F(FulfillmentList, TheFooterOfAnEmptyPageCountsNoOrdersAndOffersNoFurtherPage)
{
    open();
    auto *summary = named<QLabel>("paginationSummary");
    ASSERT_TRUE(waitUntil([&] { return holder().state().totalCount == 38; }));
    EXPECT_EQ(summary->text(), QStringLiteral("Showing 1–30 of 38 orders"));
    EXPECT_TRUE(waitUntil([&] { return named("pageButton2") && named("pageButton2")->isVisible(); }));

    // A search without a match, then an empty week: neither keeps the total before it.
    form()->setSearchDelay(std::chrono::milliseconds(1));
    type("filterSearchField", QStringLiteral("no such order"));
    ASSERT_TRUE(waitUntil([&] { return loaded() && holder().state().items.isEmpty(); }));
    // Used after both ways to an empty list. Page button 2 must be gone as an object, not just
    // hidden, while button 1 may take a moment to come back, hence the wait.
    const auto footerIsEmpty = [&] {
        EXPECT_TRUE(named("noOrdersLabel")->isVisible());
        EXPECT_TRUE(summary->isHidden() || summary->text().isEmpty());
        EXPECT_EQ(named("pageButton2"), nullptr);
        EXPECT_TRUE(waitUntil([&] { return named("pageButton1") && named("pageButton1")->isVisible(); }));
    };
    footerIsEmpty();
    auto *search = named<QLineEdit>("filterSearchField");
    // Selecting all lets one Backspace clear the field and with it the search, so the full week of
    // 38 returns before the next case.
    search->selectAll();
    QTest::keyClick(search, Qt::Key_Backspace);
    ASSERT_TRUE(waitUntil([&] { return loaded() && holder().state().totalCount == 38; }));
    // The coming week is forced to be empty, so the 38 counted until then must not linger in the
    // footer.
    sim.setFault(ListCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    form()->findChild<QToolButton *>(QStringLiteral("calendarNextWeek"))->click();
    ASSERT_TRUE(showsWeek(thisMonday().addDays(7)));
    ASSERT_TRUE(waitUntil([&] { return loaded() && holder().state().totalCount == 0; }));
    footerIsEmpty();
}

TEST_F(FulfillmentList, ARowOpensItsOrderByMouseOrEnterAndARefusedLoadShowsItsMessage)
{
    open();
    const QString viewCall = QStringLiteral("dbo.sp_bhg_order_view_byId");
    sim.setFault(viewCall,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Order locked"))));
    // Remembered to tell that a refused load leaves the same page in front, and later that Esc
    // comes back to it.
    QWidget *shell = page();
    QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {},
                      rows()->visualRect(rows()->model()->index(0, 0)).center());
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Order locked")); }));
    EXPECT_EQ(page(), shell);
    EXPECT_TRUE(overlays.contains(QStringLiteral("Loading")));

    sim.clearFault(viewCall);
    rows()->setFocus();
    rows()->setCurrentIndex(rows()->model()->index(1, 0));
    QTest::keyClick(rows(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return pageAs<OrderFulfillmentOrderView>() != nullptr; }));
    EXPECT_EQ(pageAs<OrderFulfillmentOrderView>()->order().id, holder().state().items.at(1).id);
    // Esc leads back to the list.
    QTest::keyClick(pageAs<OrderFulfillmentOrderView>(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return page() == shell; }));
}

// An order that fails to load is told in a bar the worker sees whole, below the shell's app bar and above
// the module's bottom bar, at every width.
TEST_F(FulfillmentList, AnOrderThatFailsToLoadIsToldInABarSeenWholeAtEveryWidth)
{
    // A minute, so the bar does not run out while it is checked at one look after another.
    app->messageBars()->setDurationOverride(60000);
    sim.setFault(QStringLiteral("dbo.sp_bhg_order_view_byId"),
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Order locked"))));
    open();
    atEachLook([&](int) {
        // A new look can lay the page out again, so the rows are awaited before one is chosen.
        ASSERT_TRUE(waitUntil([&] { return rows()->isVisible() && rows()->model()->rowCount() > 0; }));
        rows()->setFocus();
        rows()->setCurrentIndex(rows()->model()->index(0, 0));
        QTest::keyClick(rows(), Qt::Key_Return);
        expectBarSeen(QStringLiteral("Order locked"));
    });
}

// A row whose order the server no longer has opens "Order not found." with the way back and nothing that
// writes to the server.
TEST_F(FulfillmentList, ARowWhoseOrderIsGoneOpensNotFoundWithTheWayBack)
{
    open();
    sim.setFault(QStringLiteral("dbo.sp_bhg_order_view_byId"),
                 GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    QWidget *shell = page();
    // Copied before the click: the reply holds no order, so the title has to come from the row
    // that was tapped.
    const BhgOrderModel tapped = holder().state().items.at(0);
    QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {},
                      rows()->visualRect(rows()->model()->index(0, 0)).center());
    ASSERT_TRUE(waitUntil([&] { return pageAs<OrderFulfillmentOrderView>() != nullptr; }));
    auto *view = pageAs<OrderFulfillmentOrderView>();
    // A widget that does not exist counts as not shown, so the checks on the writers pass whether
    // they are hidden or were never built.
    const auto shown = [view](const char *name) {
        auto *widget = view->findChild<QWidget *>(QLatin1String(name));
        return widget && widget->isVisibleTo(view);
    };
    ASSERT_TRUE(waitUntil([&] { return shown("orderNotFound"); }));
    EXPECT_FALSE(view->showsContent());
    EXPECT_EQ(view->title(), tapped.referenceNumber);
    for (const char *writer : {"assignUserButton", "commentField", "addCommentButton", "orderCompleteButton"})
        EXPECT_FALSE(shown(writer)) << writer;
    auto *close = view->findChild<QPushButton *>(QStringLiteral("orderViewCloseButton"));
    ASSERT_TRUE(close && close->isVisible());
    EXPECT_GT(close->width(), 0);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return page() == shell; }));
}

TEST_F(FulfillmentList, AFailedLoadShowsItsErrorInPlaceOfTheOldRowsAndRetryLoadsThePage)
{
    open();
    sim.setFault(ListCall, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("down"))));
    // Changing the week starts a new load, which now meets the refusal while the old rows are
    // still in the list.
    form()->findChild<QToolButton *>(QStringLiteral("calendarNextWeek"))->click();
    auto *area = named<QStackedWidget>("fulfillmentListArea");
    // The label already exists while hidden, so it can be fetched ahead of the failure and awaited
    // by its visibility.
    auto *error = named<QLabel>("listErrorText");
    ASSERT_TRUE(showsWeek(thisMonday().addDays(7)));
    ASSERT_TRUE(waitUntil([&] { return loaded() && error->isVisible(); }));
    EXPECT_EQ(error->text(), QStringLiteral("down"));
    EXPECT_FALSE(rows()->isVisible());
    // The old rows' footer goes with them.
    EXPECT_FALSE(named("paginationFooter")->isVisible());

    // The fault has to go before the click, or the retry would be refused as well.
    sim.clearFault(ListCall);
    const qsizetype before = sent().size();
    click("listRetryButton");
    EXPECT_TRUE(nextRequest(before).startsWith(QStringLiteral(R"({"paging_page":1,)")));
    ASSERT_TRUE(waitUntil([&] { return rows()->isVisible(); }));
    // The error label's parent is one page of the stack; another page must be in front once the
    // rows are back.
    EXPECT_NE(area->currentWidget(), error->parentWidget());
    EXPECT_TRUE(named("paginationFooter")->isVisible());
}

// A reply that does not read is told in a plain sentence; what the reader found goes to the log only.
TEST_F(FulfillmentList, AnUnreadableReplyShowsAPlainSentenceAndLogsWhatDidNotRead)
{
    open();
    auto *error = named<QLabel>("listErrorText");
    // The first reply is valid JSON with a text where a number belongs. The second breaks off
    // after nine characters, so the reader reports byte 10.
    const struct {
        const char *name;
        Json reply;
        QString logged;
    } replies[] = {
        {"a row of the wrong kind", ApiEnvelope::rows(Json::parse(R"([{"id":"7"}])")),
         QStringLiteral("[0].id: expected integer, found string")},
        {"rows that are not JSON", ApiEnvelope::make(1, "OK", "", R"([{"id":7,)"),
         QStringLiteral("not valid JSON at byte 10")},
    };
    int week = 0;
    for (const auto &reply : replies) {
        SCOPED_TRACE(reply.name);
        sim.setFault(ListCall, GatewaySim::Fault::forcedReply(reply.reply));
        // Each round needs a load of its own, so it moves one week further: 7 days from this
        // Monday, then 14.
        form()->findChild<QToolButton *>(QStringLiteral("calendarNextWeek"))->click();
        ASSERT_TRUE(showsWeek(thisMonday().addDays(7 * ++week)));
        ASSERT_TRUE(waitUntil([&] { return loaded() && error->isVisible(); }));
        EXPECT_EQ(error->text(), QStringLiteral("The server's reply could not be read."));
        // The newest entry comes first; otherwise the second round would read the first round's
        // details.
        const AppLogEntry &entry = TestUtils::runLog().state().first();
        EXPECT_EQ(entry.tag, QStringLiteral("API"));
        EXPECT_EQ(entry.details.value_or("none").toStdString(), reply.logged.toStdString());
    }
}

TEST_F(FulfillmentList, ReopeningThePageKeepsFiltersSearchAndPageAndRestartsTheCalendarOnThisWeek)
{
    open();
    form()->setSearchDelay(std::chrono::milliseconds(1));
    type("filterSearchField", QStringLiteral("HMB"));
    ASSERT_TRUE(
        waitUntil([&] { return loaded() && holder().filters().searchText == QStringLiteral("HMB"); }));
    click("pageButton2");
    ASSERT_TRUE(waitUntil([&] { return loaded() && holder().state().page == 2; }));
    // A new week starts at page 1 again, so that is the page in the state when the form is left.
    form()->findChild<QToolButton *>(QStringLiteral("calendarNextWeek"))->click();
    ASSERT_TRUE(waitUntil([&] { return loaded() && holder().state().page == 1; }));

    showPage(AppPage::of<Pages::HomePage>());
    showPage(AppPage::of<Pages::OrderFulfillment>());
    ASSERT_TRUE(waitUntil([&] { return form() && loaded() && form()->listScopeLabel().contains("Week"); }));
    EXPECT_EQ(named<QLineEdit>("filterSearchField")->text(), QStringLiteral("HMB"));
    const QDate today = QDate::currentDate();
    auto *days = form()->findChild<QListView *>(QStringLiteral("calendarDays"));
    ASSERT_TRUE(waitUntil([&] { return days->isVisible(); }));
    EXPECT_EQ(days->model()->index(0, 0).data(WeekDayCardsModel::DateRole).toDate(),
              today.addDays(1 - today.dayOfWeek()));
    // The year is that of the week's Sunday: from a Wednesday, 7 - 3 = 4 days on. weekNumber()
    // counts ISO weeks.
    EXPECT_EQ(form()->listScopeLabel(), QStringLiteral("Showing list for %1 (Week #%2)")
                                            .arg(today.addDays(7 - today.dayOfWeek()).year())
                                            .arg(today.weekNumber()));
}

namespace {

// Counted to see how often opening the sheet asks for the users, and forced to answer with none.
const QString UsersCall = QStringLiteral("dbo.sp_mb_user_assigned_list_select");

// The "Filters & Sort" sheet over the list.
class FulfillmentSheet : public FulfillmentList {
protected:
    QList<FilterSheet *> openSheets()
    {
        QList<FilterSheet *> shown;
        // A closed sheet can remain a child of the window until its deletion is handled, so only
        // visible ones count as open.
        for (FilterSheet *sheet : app->findChildren<FilterSheet *>())
            if (sheet->isVisible())
                shown << sheet;
        return shown;
    }
    void openSheet()
    {
        named<QPushButton>("openFiltersButton")->click();
        ASSERT_TRUE(waitUntil([&] { return openSheets().size() == 1; }));
    }
    // A button of the open sheet, found afresh since each choice redraws the sections.
    QAbstractButton *inSheet(const QString &name)
    {
        return openSheets().value(0)->findChild<QAbstractButton *>(name);
    }
    void tap(const QString &name)
    {
        QAbstractButton *button = inSheet(name);
        ASSERT_TRUE(button) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets the sheet redraw its sections, so the next inSheet() finds the new buttons and not
        // the ones being replaced.
        QCoreApplication::processEvents();
    }
    QStringList chosen(const QStringList &names)
    {
        QStringList checked;
        for (const QString &name : names)
            if (inSheet(name)->isChecked())
                checked << name;
        return checked;
    }
    // The sheet goes once its closing has been handled.
    bool sheetGone()
    {
        return waitUntil([&] { return app->findChildren<FilterSheet *>().isEmpty(); });
    }
    void apply()
    {
        // Applying closes the sheet and can start a load; both are awaited, so a test may read the
        // list right away.
        tap(QStringLiteral("filterApplyButton"));
        ASSERT_TRUE(sheetGone());
        ASSERT_TRUE(waitUntil([&] { return loaded(); }));
    }
    void dismiss()
    {
        QTest::keyClick(openSheets().first(), Qt::Key_Escape);
        ASSERT_TRUE(sheetGone());
    }
    const QStringList statusChips{"statusChipAll", "statusChip1", "statusChip2", "statusChip3",
                                  "statusChip4",   "statusChip5", "statusChip6"};
};

} // namespace

TEST_F(FulfillmentSheet, AllStatusesNarrowToOrderPlacedAndBackToTheSixOfferedAndOneAlwaysStays)
{
    open();
    openSheet();
    EXPECT_EQ(chosen(statusChips), statusChips); // the default nine hold all six offered
    // With all six chosen, "All" narrows to status 1, and tapping that last one leaves it chosen.
    tap(QStringLiteral("statusChipAll"));
    EXPECT_EQ(chosen(statusChips), QStringList{"statusChip1"});
    tap(QStringLiteral("statusChip1"));
    EXPECT_EQ(chosen(statusChips), QStringList{"statusChip1"});
    apply();
    EXPECT_EQ(chipLabels(), QStringList{"Status: Order Placed"});
    EXPECT_TRUE(sent().last().contains(QStringLiteral(R"("orderStatusFilter":[1],)")));

    openSheet();
    tap(QStringLiteral("statusChipAll"));
    EXPECT_EQ(chosen(statusChips), statusChips);
    apply();
    // These six are now an explicit filter and count as one, unlike the default nine, which hold
    // the same six but give no chip.
    EXPECT_EQ(form()->filters().orderStatusFilter, (QList<qint64>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(named<QLabel>("filterCountBadge")->text(), QStringLiteral("1"));
}

TEST_F(FulfillmentSheet, APriorityTappedTwiceIsAllAgainAndClearAllThenDismissingChangesNothing)
{
    open();
    openSheet();
    const QStringList priorities{"priorityChipAll", "priorityChip0", "priorityChip1", "priorityChip2",
                                 "priorityChip3"};
    tap(QStringLiteral("priorityChip2"));
    EXPECT_EQ(chosen(priorities), QStringList{"priorityChip2"});
    tap(QStringLiteral("priorityChip2"));
    EXPECT_EQ(chosen(priorities), QStringList{"priorityChipAll"});
    tap(QStringLiteral("sortAscButton"));
    apply();
    EXPECT_EQ(chipLabels(), QStringList{"Sort: Date Created ↑"});

    const qsizetype before = sent().size();
    openSheet();
    // Changes only what the sheet holds: descending is checked there, but after Esc no request
    // goes out and the list keeps ASC.
    tap(QStringLiteral("filterClearAllButton"));
    EXPECT_TRUE(inSheet(QStringLiteral("sortDescButton"))->isChecked());
    dismiss();
    EXPECT_EQ(sent().size(), before);
    EXPECT_EQ(form()->filters().sortDirection, QStringLiteral("ASC"));
    EXPECT_EQ(chipLabels(), QStringList{"Sort: Date Created ↑"});
}

TEST_F(FulfillmentSheet, AnEmptyUserListIsFetchedAgainAtTheNextOpeningAndAFullOneIsKept)
{
    open();
    sim.setFault(UsersCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    const struct {
        bool clearFault;
        // Running totals of user requests: an empty answer is asked for again, 1 then 2; the third
        // opening gets users, and the fourth still shows 3 because they are kept.
        int fetches;
    } openings[] = {{false, 1}, {false, 2}, {true, 3}, {false, 3}};
    for (const auto &opening : openings) {
        if (opening.clearFault)
            sim.clearFault(UsersCall);
        openSheet();
        // openSheet() has waited for the sheet, which comes up after the users, so the request is
        // already counted.
        EXPECT_EQ(sentTexts(sim, UsersCall).size(), opening.fetches);
        dismiss();
    }
}

TEST_F(FulfillmentSheet, FiltersPressedAgainWhileUsersLoadOrASheetIsOpenOpensNoSecondSheet)
{
    open();
    auto *filters = named<QPushButton>("openFiltersButton");
    // No events are handled between these two clicks, so the second arrives while the first is
    // still waiting for the users.
    filters->click();
    filters->click(); // before the users have come back
    ASSERT_TRUE(waitUntil([&] { return openSheets().size() == 1; }));
    filters->click(); // with the sheet open
    QCoreApplication::processEvents();
    EXPECT_EQ(openSheets().size(), 1);
    EXPECT_EQ(sentTexts(sim, UsersCall).size(), 1);
}
