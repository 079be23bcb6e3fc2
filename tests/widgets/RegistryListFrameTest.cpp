#include "widgets/RegistryListFrame.h"
#include "widgets/SelectionFade.h"

#include "RecordingFeedback.h"
#include "TestUtils.h"
#include "core/feedback/Feedback.h"
#include "core/settings/SharedPreferences.h"
#include "lib/ui/SkeletonDelegate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace {

// Rows of a fixed height, as the screens' delegates draw them.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(int height) : m_height(height) {}
    // The height ignores the row, so the scroll range follows from the row count: 100 rows of 56
    // px make at least 5600 px, far more than the 600 px frame.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {200, m_height};
    }

private:
    int m_height;
};

// A list tile that notes how selected each row was drawn, in the order drawn.
class FadeRecordingDelegate : public RowDelegate {
public:
    using Drawn = std::pair<int, qreal>;
    // Uses 56 px, the height open() gives its default list delegate, so the geometry stays the
    // same when this one takes its place.
    explicit FadeRecordingDelegate(QList<Drawn> *drawn) : RowDelegate(56), m_drawn(drawn) {}
    void paint(QPainter *, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Draws nothing and only notes the strength, from 0.0 for a plain row to 1.0 for a
        // selected one. As a view paints only the rows it has to, the record also tells which rows
        // were drawn again.
        m_drawn->append({index.row(), SelectionFade::strength(option, index)});
    }

private:
    // Not owned: the test keeps the list, reads it between paints and clears it to start a new
    // record.
    QList<Drawn> *m_drawn;
};

// Rows as high as their content, each slow to measure (as a tile that lays its chips out): a long list
// of them cannot be measured in one turn of the loop.
class SlowMeasureDelegate : public QStyledItemDelegate {
public:
    // Heights repeat every three rows: 40, 64, 88, then 40 again. It is static so that a test can
    // work out the expected height without a delegate at hand.
    static int heightOf(int row) { return 40 + (row % 3) * 24; }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // At 50 microseconds or more a row, measuring 2000 rows takes at least 100 ms.
        QThread::usleep(50);
        return {200, heightOf(index.row())};
    }
};

// Used both for the frame's setup and by storeMode(), so what a test stores is the very entry the
// frame reads.
const QString key = QStringLiteral("em_equipment_view_mode");

// Rows are appended at the end whatever the model holds; from only sets the numbers in the texts.
// fill(rows, 100, 20, "Pump") adds "Pump 100" to "Pump 119". The four items match the four table
// columns that open() sets up.
void fill(QStandardItemModel &model, int from, int count, const QString &name)
{
    for (int i = from; i < from + count; ++i)
        model.appendRow({new QStandardItem(QStringLiteral("%1 %2").arg(name).arg(i)),
                         new QStandardItem(QStringLiteral("Brand")),
                         new QStandardItem(QStringLiteral("Room")),
                         new QStandardItem(QStringLiteral("SN-%1").arg(i))});
}

// A paged list behind the frame as the screens keep one: a page asked for shows a progress row at the end,
// then its rows in place of that row, or, when it fails, only loses the row. A page on its way is not
// asked for again.
struct PagedRows {
    QStandardItemModel &rows;
    static constexpr int pageSize = 3;
    // Used up by one arrival: the page after a failed one succeeds unless the test sets it again.
    bool failNext = false;
    bool loading = false;
    // Counts only the requests that were taken up, not those ignored while a page was on its way.
    int asked = 0;

    void ask()
    {
        if (loading)
            return;
        ++asked;
        loading = true;
        rows.appendRow(new QStandardItem(QStringLiteral("loading")));
        // Queued, so the page arrives in a later turn of the loop and the handler of the frame's
        // signal returns with only the progress row added.
        QMetaObject::invokeMethod(
            &rows, [this] { arrive(); }, Qt::QueuedConnection);
    }
    void arrive()
    {
        // Takes the last row to be the progress row, so a test must not append or clear rows
        // between ask() and arrive().
        rows.removeRow(rows.rowCount() - 1);
        // Reads the flag and resets it in one step. The progress row is already gone, so the
        // numbering goes on from the real rows: with 3 present, the page is "Pump 3" to "Pump 5".
        if (!std::exchange(failNext, false))
            fill(rows, rows.rowCount(), pageSize, QStringLiteral("Pump"));
        // Cleared last: a request that the removal or the new rows set off at once still finds
        // loading true and is ignored.
        loading = false;
    }
};

// Sends one wheel notch, which Qt counts as 120 units, negative for down. The event reaches the
// view even when its rows all fit, where setting the scroll bar's value would change nothing.
void wheelDown(QAbstractItemView *view)
{
    const QPointF at = view->viewport()->rect().center();
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
}

// A frame over a model of equipment-like rows, in a run of its own with its own preferences file and
// recording feedback.
struct FrameFixture : ::testing::Test {
    // Declared before the container so that it is destroyed after it, as the preferences file lies
    // in this directory.
    QTemporaryDir dir;
    ProviderContainer container;
    RecordingFeedback feedback;
    QStandardItemModel rows;
    QStandardItemModel placeholders;
    // Keeps pointers to the two models above, so it has to go before them. Tests also reset it to
    // open a second frame over the same preferences.
    std::unique_ptr<RegistryListFrame> frame;
    // Runs in each open() after the defaults are set and before the frame is built, so it can
    // replace any of them. It stays in force until it is reassigned.
    std::function<void(RegistryListFrame::Setup &)> adjust; // the screen's own choices

    FrameFixture()
    {
        const QString ini = dir.filePath(QStringLiteral("prefs.ini"));
        // The path is captured by value, so the factory does not depend on the constructor's local
        // variable when it runs.
        container.overrideProvider(sharedPrefsProvider, [ini](ProviderContainer &) {
            return std::make_unique<SharedPreferences>(ini);
        });
        container.read(feedbackSlotProvider).set(&feedback);
        fill(placeholders, 0, 6, QStringLiteral("Equipment Name"));
    }
    // The frame goes first, while its feedback slot is still filled. The slot is emptied before
    // the members are destroyed, so it never points to a dead recorder.
    ~FrameFixture() override
    {
        frame.reset();
        container.read(feedbackSlotProvider).clear(&feedback);
    }

    SharedPreferences &prefs() { return container.read(sharedPrefsProvider); }

    // Waits for the write to end, so a frame opened next finds the mode in place.
    void storeMode(const QString &name) { TestUtils::await(prefs().setString(key, name)); }

    // Adds rowCount rows to those already in the model; a test that opens several frames clears
    // the rows in between if it needs an exact count. The stored mode and adjust must be set
    // before the call, since the frame is built here.
    RegistryListFrame &open(int width, int rowCount = 8, QAbstractItemDelegate *listDelegate = nullptr)
    {
        fill(rows, rows.rowCount(), rowCount, QStringLiteral("Pump"));
        RegistryListFrame::Setup setup;
        setup.viewModeKey = key;
        setup.model = &rows;
        setup.placeholders = &placeholders;
        setup.listDelegate = listDelegate ? listDelegate : new RowDelegate(56);
        setup.gridDelegate = new RowDelegate(56);
        setup.tableDelegate = new RowDelegate(40);
        setup.tableColumns = {{36, 0}, {0, 3}, {0, 2}, {0, 2}};
        setup.emptyText = QStringLiteral("No equipment found");
        setup.emptyDetailText = QStringLiteral("Select an equipment to view details");
        if (adjust)
            adjust(setup);
        frame = std::make_unique<RegistryListFrame>(setup);
        resize(width);
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        return *frame;
    }

    // The height stays 600, so only the width decides the layout. Activating the layout places the
    // child widgets at once, and the wait then lets the views arrange their items in the new
    // space.
    void resize(int width)
    {
        frame->resize(width, 600);
        frame->layout()->activate();
        settle();
    }

    // Lets the views lay their items out (they do it on a zero timer).
    static void settle() { QTest::qWait(20); }

    // Gives null for a mode the frame was not set up to offer, which the test of the offered modes
    // relies on.
    QAbstractButton *toggle(const char *mode) const
    {
        return frame->viewToggle()->findChild<QAbstractButton *>(QStringLiteral("view_") +
                                                                 QLatin1String(mode));
    }

    // Counts the different left edges among the cells that share the top of row 0, which is the
    // number of columns really laid out. It can reach the full number only if there are enough
    // rows to fill the first line.
    int distinctColumns()
    {
        std::set<int> xs;
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QRect cell = frame->gridView()->visualRect(rows.index(i, 0));
            if (cell.top() == frame->gridView()->visualRect(rows.index(0, 0)).top())
                xs.insert(cell.left());
        }
        return int(xs.size());
    }
};

TEST_F(FrameFixture, WidthsPlaceTheSameViewsInListMode)
{
    // Without a stored mode the frame would open in its grid, where there is no master list to
    // measure.
    storeMode(QStringLiteral("list"));
    open(1000);
    // A QPointer turns null when its widget is deleted, so the comparisons at the end fail if a
    // resize built a view anew, even at the same address.
    const QPointer<QListView> list = frame->listView();
    const QPointer<QListView> grid = frame->gridView();
    const QPointer<QTableView> table = frame->tableView();
    // The widths lie on both sides of the limits at 700 and 900. The last two go narrow and wide
    // again, so the change is checked in both directions.
    struct Case {
        int width;
        bool master;
        int listWidth; // 0: the whole width
    } cases[] = {{699, false, 0},   {700, true, 300}, {899, true, 300}, {900, true, 360},
                 {1600, true, 360}, {650, false, 0},  {900, true, 360}};
    for (const Case &c : cases) {
        resize(c.width);
        EXPECT_EQ(frame->isMasterDetail(), c.master) << c.width;
        EXPECT_TRUE(frame->listView()->isVisible()) << c.width;
        // No detail panel is set in this test, so the empty pane stands for the whole detail area.
        EXPECT_EQ(frame->detailPanel() == nullptr && frame->emptyDetailPane()->isVisible(), c.master)
            << c.width;
        EXPECT_EQ(frame->listView()->width(), c.listWidth ? c.listWidth : c.width) << c.width;
    }
    EXPECT_EQ(list, frame->listView());
    EXPECT_EQ(grid, frame->gridView());
    EXPECT_EQ(table, frame->tableView());
    EXPECT_EQ(frame->listView()->model(), &rows);
}

TEST_F(FrameFixture, AScreensNarrowWidthDecidesWhereTheMasterListBegins)
{
    storeMode(QStringLiteral("list"));
    adjust = [](RegistryListFrame::Setup &setup) {
        setup.narrowBelow = 1280;
        setup.listWidth = 380;
    };
    open(1000);
    // With the limit at 1280, a width of 1000, which has a master list by default, now shows the
    // list alone. The list width of 380 replaces the usual 300 or 360.
    for (const auto &[width, master] : {std::pair{1279, false}, {1280, true}, {1000, false}}) {
        resize(width);
        EXPECT_EQ(frame->isMasterDetail(), master) << width;
        EXPECT_EQ(frame->listView()->width(), master ? 380 : width) << width;
        EXPECT_EQ(frame->emptyDetailPane()->isVisible(), master) << width;
    }
    resize(1280);
    // Called at 1280, where the master list is shown, so it is the missing title and not the width
    // that keeps the list open.
    frame->setListCollapsed(true);
    EXPECT_FALSE(frame->isListCollapsed()) << "an unnamed list does not collapse";
    EXPECT_FALSE(frame->findChild<QWidget *>(QStringLiteral("registryListHeader"))->isVisible());
    EXPECT_FALSE(frame->listRail()->isVisible());
}

TEST_F(FrameFixture, ANamedMasterListCollapsesToARailAndOpensWhereItWas)
{
    storeMode(QStringLiteral("list"));
    adjust = [](RegistryListFrame::Setup &setup) { setup.collapsibleTitle = QStringLiteral("Schedules"); };
    // A hundred rows, so that the list can be scrolled to 500 and has a place to keep.
    open(900, 100);
    auto *header = frame->findChild<QWidget *>(QStringLiteral("registryListHeader"));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->findChild<QLabel *>(QStringLiteral("registryListTitle"))->text(),
              QStringLiteral("Schedules"));
    auto *collapse = header->findChild<QAbstractButton *>(QStringLiteral("registryCollapseList"));
    EXPECT_EQ(collapse->toolTip(), QStringLiteral("Collapse list"));
    QWidget *rail = frame->listRail();
    EXPECT_FALSE(rail->isVisible());
    QScrollBar *scroll = frame->listView()->verticalScrollBar();
    scroll->setValue(500);

    const auto expandByButton = [&] {
        auto *show = rail->findChild<QAbstractButton *>(QStringLiteral("registryShowList"));
        EXPECT_EQ(show->toolTip(), QStringLiteral("Show list"));
        QTest::mouseClick(show, Qt::LeftButton);
    };
    // Sends the click to the rail itself, 10 px above its lower edge, so the list is not opened
    // through the button here.
    const auto expandByRail = [&] {
        QTest::mouseClick(rail, Qt::LeftButton, {}, QPoint(rail->width() / 2, rail->height() - 10));
    };
    // Each pass collapses the list and leaves it open again, so the second way of opening starts
    // from the same state as the first.
    for (const auto &expand : {std::function<void()>(expandByButton), std::function<void()>(expandByRail)}) {
        QTest::mouseClick(collapse, Qt::LeftButton);
        settle();
        EXPECT_TRUE(frame->isListCollapsed());
        EXPECT_TRUE(rail->isVisible());
        EXPECT_EQ(rail->width(), RegistryListFrame::railWidth);
        EXPECT_EQ(rail->findChild<QWidget *>(QStringLiteral("registryRailCaption"))->accessibleName(),
                  QStringLiteral("SCHEDULES"));
        EXPECT_FALSE(frame->listView()->isVisible());
        EXPECT_TRUE(frame->emptyDetailPane()->isVisible()) << "the detail area stays";

        expand();
        settle();
        EXPECT_FALSE(frame->isListCollapsed());
        EXPECT_FALSE(rail->isVisible());
        EXPECT_TRUE(frame->listView()->isVisible());
        EXPECT_EQ(frame->listView()->width(), 360);
        EXPECT_EQ(scroll->value(), 500) << "the list kept its place";
    }

    // The collapsed state outlives the narrow width: at 650 neither rail nor header is shown, and
    // at 900 the rail returns without another call.
    frame->setListCollapsed(true);
    resize(650);
    EXPECT_FALSE(rail->isVisible()) << "a narrow frame shows the list alone";
    EXPECT_FALSE(header->isVisible());
    EXPECT_TRUE(frame->listView()->isVisible());
    resize(900);
    EXPECT_TRUE(rail->isVisible()) << "widening brings the rail back";
}

TEST_F(FrameFixture, NarrowShowsTheListWhateverTheModeAndTheToggleKeepsIt)
{
    for (const char *mode : {"grid", "table"}) {
        storeMode(QLatin1String(mode));
        open(699);
        EXPECT_EQ(frame->shownMode(), RegistryViewMode::list) << mode;
        EXPECT_TRUE(frame->listView()->isVisible());
        EXPECT_FALSE(frame->gridView()->isVisible());
        EXPECT_FALSE(frame->tableView()->isVisible());
        // The checked button tells the chosen mode, not the shown one; below 700 the two differ.
        EXPECT_TRUE(toggle(mode)->isChecked()) << mode;
        QSignalSpy taps(frame.get(), &RegistryListFrame::rowTapped);
        QTest::mouseClick(frame->listView()->viewport(), Qt::LeftButton, {},
                          frame->listView()->visualRect(rows.index(1, 0)).center());
        ASSERT_EQ(taps.size(), 1);
        EXPECT_EQ(taps[0], (QVariantList{1, false})) << "a narrow list has no panel";

        resize(700);
        EXPECT_EQ(frame->shownMode(), registryViewModeFromName(QLatin1String(mode)))
            << "widening brings it back";
        EXPECT_EQ(prefs().getString(key), QLatin1String(mode)) << "the stored choice is left alone";
        // The frame goes before its rows are cleared. Without the clearing the second pass would
        // open with 16 rows instead of 8.
        frame.reset();
        rows.clear();
    }
}

TEST_F(FrameFixture, GridColumnsFollowTheWidth)
{
    // Nothing is stored, so the frame opens in its grid. Twenty rows are more than the widest
    // case's 6 columns, so the first line is always full.
    open(700, 20);
    for (const auto &[width, columns] :
         {std::pair{700, 3}, {899, 3}, {900, 4}, {1279, 4}, {1280, 5}, {1600, 6}}) {
        resize(width);
        EXPECT_EQ(frame->gridColumns(), columns) << width;
        // The number the frame reports is checked against the cells as they were placed, so the
        // two cannot drift apart unnoticed.
        EXPECT_EQ(distinctColumns(), columns) << width;
        const QRect cell = frame->gridView()->visualRect(rows.index(0, 0));
        // The tolerance allows for cell sizes rounded to whole pixels.
        EXPECT_NEAR(cell.width() / double(cell.height()), RegistryListFrame::gridCellRatio, 0.01) << width;
    }
}

TEST_F(FrameFixture, TheStoredModeIsReadAndAChoiceIsStored)
{
    using enum RegistryViewMode;
    const QList<RegistryViewMode> all{grid, list, table}, listAndTable{list, table};
    // Names must match exactly: "Table" does not count as table. An unknown, missing or unoffered
    // name gives the first mode in the offered list, so a stored "grid" opens as list where only
    // list and table are offered.
    struct Case {
        QList<RegistryViewMode> offered;
        std::optional<QString> stored;
        RegistryViewMode mode;
    } cases[] = {{all, QStringLiteral("table"), table},
                 {all, QStringLiteral("list"), list},
                 {all, QStringLiteral("grid"), grid},
                 {all, QStringLiteral("Table"), grid},
                 {all, QStringLiteral("_ViewMode.list"), grid},
                 {all, std::nullopt, grid},
                 {listAndTable, QStringLiteral("table"), table},
                 {listAndTable, QStringLiteral("grid"), list},
                 {listAndTable, QStringLiteral("cards"), list},
                 {listAndTable, std::nullopt, list}};
    for (const Case &c : cases) {
        // A case without a stored name has to remove the entry, or it would read the name left by
        // the case before it.
        if (c.stored)
            storeMode(*c.stored);
        else
            TestUtils::await(prefs().remove(key));
        adjust = [&c](RegistryListFrame::Setup &setup) { setup.modes = c.offered; };
        open(1000, 0);
        const std::string stored = c.stored.value_or(QStringLiteral("(none)")).toStdString();
        EXPECT_EQ(frame->viewMode(), c.mode) << stored;
        EXPECT_TRUE(toggle(qPrintable(registryViewModeName(c.mode)))->isChecked()) << stored;
        EXPECT_EQ(toggle("grid") != nullptr, c.offered.contains(grid))
            << "only the offered modes have buttons";
        frame.reset();
    }
    // Otherwise the last case's choice of list and table alone would also apply to the frames
    // opened below. The entry was removed in that case, so the next frame starts in its grid and
    // the click on the table button is a real change.
    adjust = nullptr;

    open(1000);
    QSignalSpy changed(frame.get(), &RegistryListFrame::viewModeChanged);
    QTest::mouseClick(toggle("table"), Qt::LeftButton);
    EXPECT_EQ(frame->viewMode(), RegistryViewMode::table);
    EXPECT_TRUE(frame->tableView()->isVisible());
    EXPECT_EQ(changed.size(), 1);
    // The click does not wait for the write, so the stored value is polled.
    EXPECT_TRUE(TestUtils::waitUntil([&] { return prefs().getString(key) == QStringLiteral("table"); }));
    frame.reset();
    open(1000);
    EXPECT_EQ(frame->viewMode(), RegistryViewMode::table) << "the next screen opens in it";
}

TEST_F(FrameFixture, TapsTellTheRowAndWhetherItBelongsInThePanel)
{
    storeMode(QStringLiteral("list"));
    open(900);
    QSignalSpy taps(frame.get(), &RegistryListFrame::rowTapped);
    QTest::mouseClick(frame->listView()->viewport(), Qt::LeftButton, {},
                      frame->listView()->visualRect(rows.index(2, 0)).center());
    frame->listView()->setFocus();
    // Making a row current is not a tap; only the Return key after it is, as the total of four
    // taps confirms.
    frame->listView()->setCurrentIndex(rows.index(4, 0));
    QTest::keyClick(frame->listView(), Qt::Key_Return);
    QTest::mouseClick(toggle("grid"), Qt::LeftButton);
    settle();
    QTest::mouseClick(frame->gridView()->viewport(), Qt::LeftButton, {},
                      frame->gridView()->visualRect(rows.index(3, 0)).center());
    QTest::mouseClick(toggle("table"), Qt::LeftButton);
    settle();
    // Clicks the third column: the signal carries the row alone, whichever cell was hit.
    QTest::mouseClick(frame->tableView()->viewport(), Qt::LeftButton, {},
                      frame->tableView()->visualRect(rows.index(5, 2)).center());
    ASSERT_EQ(taps.size(), 4);
    // The second value is true only for the master list. Grid and table have no panel beside them,
    // so the same width of 900 gives false there.
    EXPECT_EQ(taps[0], (QVariantList{2, true}));
    EXPECT_EQ(taps[1], (QVariantList{4, true}));
    EXPECT_EQ(taps[2], (QVariantList{3, false}));
    EXPECT_EQ(taps[3], (QVariantList{5, false}));
}

TEST_F(FrameFixture, SelectionShowsInTheMasterListOnlyAndGridOrTableDropIt)
{
    storeMode(QStringLiteral("list"));
    open(900);
    QSignalSpy cleared(frame.get(), &RegistryListFrame::selectionCleared);
    frame->setSelectedRow(2);
    // Handed over to the frame, which deletes it when the selection is dropped; the QPointer shows
    // when that happens.
    QPointer<QLabel> panel = new QLabel(QStringLiteral("Pump 2"));
    frame->setDetailPanel(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(frame->emptyDetailPane()->isVisible());
    auto selected = [&] { return frame->listView()->selectionModel()->selectedIndexes(); };
    EXPECT_EQ(selected(), QModelIndexList{rows.index(2, 0)});

    // Narrowing hides the highlight but keeps the selected row and the panel, and sends no
    // selectionCleared. Switching to the grid below really drops them, so returning to the list
    // finds the empty pane.
    resize(650);
    EXPECT_TRUE(selected().isEmpty()) << "no highlight without the panel";
    resize(900);
    EXPECT_EQ(selected(), QModelIndexList{rows.index(2, 0)}) << "widening shows the still selected record";
    EXPECT_TRUE(panel);
    EXPECT_EQ(cleared.size(), 0);

    QTest::mouseClick(toggle("grid"), Qt::LeftButton);
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_FALSE(panel) << "the panel goes with the selection";
    QTest::mouseClick(toggle("list"), Qt::LeftButton);
    EXPECT_TRUE(frame->emptyDetailPane()->isVisible());
    EXPECT_EQ(
        frame->emptyDetailPane()->findChild<QLabel *>(QStringLiteral("registryEmptyDetailText"))->text(),
        QStringLiteral("Select an equipment to view details"));
    EXPECT_TRUE(selected().isEmpty());
}

TEST_F(FrameFixture, ASelectedTileChangesItsLookGraduallyAndOnlyTheTwoRowsConcernedAreDrawnAgain)
{
    storeMode(QStringLiteral("list"));
    QList<FadeRecordingDelegate::Drawn> drawn;
    open(900, 8, new FadeRecordingDelegate(&drawn));
    SelectionFade *fade = frame->selectionFade();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration(), 150);
    // Shortened to 40 ms, so the half-way point set below is at 20 ms.
    fade->setDuration(40);
    // Searches from the newest entry back, so it gives the row's latest look, or -1 if the row was
    // not drawn since the record was cleared.
    const auto lastDrawn = [&](int row) {
        for (qsizetype i = drawn.size() - 1; i >= 0; --i)
            if (drawn[i].first == row)
                return drawn[i].second;
        return -1.0;
    };
    frame->setSelectedRow(0);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return lastDrawn(0) == 1.0; }));
    // Lets repaints still waiting from the first selection happen now, so they are not counted in
    // the new record.
    settle();

    // Stopped half-way, both rows are drawn half-way; then the new row ends selected, the old one plain.
    drawn.clear();
    // No event is handled between selecting and pausing, so the fade cannot run on before its time
    // is set. At 20 of 40 ms the new row has risen to 0.5 and the old one has fallen to 0.5.
    frame->setSelectedRow(1);
    fade->pause();
    fade->setCurrentTime(20);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return lastDrawn(1) == 0.5 && lastDrawn(0) == 0.5; }));
    fade->resume();
    ASSERT_TRUE(TestUtils::waitUntil([&] {
        return fade->state() == QAbstractAnimation::Stopped && lastDrawn(1) == 1.0 && lastDrawn(0) == 0.0;
    }));
    // Checks the whole record since it was cleared: repainting the full list would also have noted
    // rows 2 to 7.
    for (const auto &[row, strength] : drawn)
        EXPECT_TRUE(row == 0 || row == 1) << "row " << row << " drawn again";

    // Narrowing drops the highlight the same way.
    resize(650);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return lastDrawn(1) == 0.0; }));
    EXPECT_EQ(fade->selectedRow(), -1);
}

TEST_F(FrameFixture, LoadingShowsPlaceholdersUnderTheSkeletonNeverTheEmptyView)
{
    storeMode(QStringLiteral("list"));
    open(900, 0);
    frame->setLoadState(true);
    settle();
    EXPECT_FALSE(frame->isEmptyShown());
    EXPECT_FALSE(frame->emptyView()->isVisible());
    EXPECT_TRUE(frame->listView()->isVisible());
    EXPECT_EQ(frame->listView()->model(), &placeholders);
    EXPECT_EQ(frame->listView()->model()->rowCount(), 6);
    // The skeleton stays installed as the list's delegate and is only switched on and off, so the
    // pointer is still good after the load.
    auto *skeleton = qobject_cast<SkeletonDelegate *>(frame->listView()->itemDelegate());
    ASSERT_TRUE(skeleton);
    EXPECT_TRUE(skeleton->isActive());
    QSignalSpy taps(frame.get(), &RegistryListFrame::rowTapped);
    // The index must come from the placeholders, the model the view shows at this moment; an index
    // of rows would give no rectangle.
    QTest::mouseClick(frame->listView()->viewport(), Qt::LeftButton, {},
                      frame->listView()->visualRect(placeholders.index(1, 0)).center());
    EXPECT_EQ(taps.size(), 0) << "placeholders cannot be opened";

    frame->setLoadState(false);
    EXPECT_FALSE(skeleton->isActive());
    EXPECT_TRUE(frame->isEmptyShown());
    EXPECT_TRUE(frame->emptyView()->isVisible());
    EXPECT_FALSE(frame->listView()->isVisible());
    EXPECT_FALSE(frame->emptyDetailPane()->isVisible()) << "no detail pane beside an empty list";
    EXPECT_EQ(frame->emptyView()->findChild<QLabel *>(QStringLiteral("registryEmptyText"))->text(),
              QStringLiteral("No equipment found"));

    // Rows added straight to the model are enough to replace the empty view; no load state is set
    // for them.
    fill(rows, 0, 3, QStringLiteral("Pump"));
    EXPECT_FALSE(frame->emptyView()->isVisible());
    EXPECT_EQ(frame->listView()->model(), &rows);
    EXPECT_TRUE(frame->listView()->isVisible());

    // A view shown after the load, or at a new one, shows what the shown list does.
    for (const auto &[mode, view] :
         {std::pair{RegistryViewMode::table, (QAbstractItemView *)frame->tableView()},
          std::pair{RegistryViewMode::grid, (QAbstractItemView *)frame->gridView()}}) {
        // The other views were hidden during the load above, so they must take up the right model
        // when first shown, and then follow a load of their own.
        frame->setViewMode(mode);
        EXPECT_EQ(view->model(), &rows) << registryViewModeName(mode).toStdString();
        frame->setLoadState(true);
        EXPECT_EQ(view->model(), &placeholders) << registryViewModeName(mode).toStdString();
        frame->setLoadState(false);
        EXPECT_EQ(view->model(), &rows) << registryViewModeName(mode).toStdString();
    }
}

TEST_F(FrameFixture, AFailedLoadKeepsTheEmptyViewAndTellsItsErrorOnce)
{
    open(900, 0);
    frame->setLoadState(true);
    frame->setLoadState(false, QStringLiteral("NET-999: no route to host"));
    // Only a load in between makes a failure new, so the repeated state adds no second message.
    frame->setLoadState(false, QStringLiteral("NET-999: no route to host")); // the same state published again
    EXPECT_TRUE(frame->emptyView()->isVisible());
    EXPECT_EQ(feedback.shown, QStringList{QStringLiteral("error: NET-999: no route to host")});

    // A second failed load is told with its own text, and the load that succeeds afterwards adds
    // nothing.
    frame->setLoadState(true);
    frame->setLoadState(false, QStringLiteral("HTTP-500"));
    frame->setLoadState(true);
    frame->setLoadState(false);
    EXPECT_EQ(feedback.shown, (QStringList{QStringLiteral("error: NET-999: no route to host"),
                                           QStringLiteral("error: HTTP-500")}));
}

TEST_F(FrameFixture, AFailedLoadOffersARetryUntilTheNextLoad)
{
    open(900, 0);
    auto *retry = frame->emptyView()->findChild<QAbstractButton *>(QStringLiteral("registryRetry"));
    ASSERT_TRUE(retry);
    QSignalSpy retried(frame.get(), &RegistryListFrame::retryRequested);
    // The button appears with an error, hides as soon as the next load starts and stays hidden if
    // that load succeeds, even with no rows.
    struct Step {
        bool loading;
        QString error;
        bool retryShown;
    } steps[] = {{false, QStringLiteral("NET-999: no route to host"), true}, // the first state a failure
                 {true, {}, false},
                 {false, {}, false},
                 {true, {}, false},
                 {false, QStringLiteral("HTTP-500"), true}};
    for (const Step &step : steps) {
        frame->setLoadState(step.loading, step.error);
        // During a load the placeholders take the place of the empty view, so it is required only
        // when nothing is loading.
        EXPECT_TRUE(frame->emptyView()->isVisible() || step.loading);
        EXPECT_EQ(retry->isVisible(), step.retryShown) << step.loading << step.error.toStdString();
    }
    // The last step ended in a failure, so the button is visible and can be clicked.
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_EQ(retried.size(), 1);
}

TEST_F(FrameFixture, ScrollingNearTheEndSignalsOncePerApproach)
{
    open(650, 100);
    QSignalSpy nearEnd(frame.get(), &RegistryListFrame::nearEnd);
    QScrollBar *scroll = frame->listView()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 1000);
    // The limit is 200 px from the end: at 201 nothing is sent, at exactly 200 the signal is.
    scroll->setValue(scroll->maximum() - 201);
    EXPECT_EQ(nearEnd.size(), 0);
    scroll->setValue(scroll->maximum() - 200);
    EXPECT_EQ(nearEnd.size(), 1);
    scroll->setValue(scroll->maximum());
    scroll->setValue(scroll->maximum() - 100);
    EXPECT_EQ(nearEnd.size(), 1) << "still the same approach";

    // Leaving the last 200 px readies the signal again, so the next arrival at the end counts as a
    // new approach.
    scroll->setValue(0);
    scroll->setValue(scroll->maximum());
    EXPECT_EQ(nearEnd.size(), 2);

    const int before = scroll->maximum();
    // Twenty rows of 56 px push the end at least 1120 px further down, out of reach of the current
    // position. That alone sends nothing but makes the next scroll to the end a new approach.
    fill(rows, 100, 20, QStringLiteral("Pump")); // the next page arrives below
    ASSERT_TRUE(TestUtils::waitUntil([&] { return scroll->maximum() > before; }));
    EXPECT_EQ(nearEnd.size(), 2);
    scroll->setValue(scroll->maximum());
    EXPECT_EQ(nearEnd.size(), 3);
}

TEST_F(FrameFixture, AListThatFitsItsViewAsksForPagesUntilItsRowsFillIt)
{
    open(650, 0);
    PagedRows pages{rows};
    // Connected while the list is still empty, so the first request, caused by the first page not
    // filling the view, is not missed.
    QObject::connect(frame.get(), &RegistryListFrame::nearEnd, [&] { pages.ask(); });
    fill(rows, 0, PagedRows::pageSize, QStringLiteral("Pump")); // the first page
    const QScrollBar *scroll = frame->listView()->verticalScrollBar();
    ASSERT_TRUE(TestUtils::waitUntil(
        [&] { return !pages.loading && scroll->maximum() > RegistryListFrame::nearEndDistance; }));
    // One more turn of the loop, in which a needless further request would show up.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pages.loading) << "rows that reach past the view ask for nothing until scrolled";
    // The first page came without a request and each later one with exactly one: 15 rows would
    // mean 5 pages and 4 requests.
    EXPECT_EQ(pages.asked, rows.rowCount() / PagedRows::pageSize - 1);
}

TEST_F(FrameFixture, EveryViewAsksForPagesUntilFilledShownFirstOrSwitchedTo)
{
    // Switched to from the list, which a few rows fill: the grid's many columns and the table's short rows
    // need more.
    const struct Case {
        RegistryViewMode mode;
        bool switched;
    } cases[] = {{RegistryViewMode::grid, false},  {RegistryViewMode::list, false},
                 {RegistryViewMode::table, false}, {RegistryViewMode::grid, true},
                 {RegistryViewMode::table, true},  {RegistryViewMode::list, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(registryViewModeName(c.mode).toStdString() + (c.switched ? " switched to" : " first"));
        frame.reset();
        rows.clear();
        // A switched case starts in another mode than the one it tests: list for grid and table,
        // table for list.
        const RegistryViewMode first = !c.switched                        ? c.mode
                                       : c.mode == RegistryViewMode::list ? RegistryViewMode::table
                                                                          : RegistryViewMode::list;
        storeMode(registryViewModeName(first));
        open(1000, 0);
        PagedRows pages{rows};
        QObject::connect(frame.get(), &RegistryListFrame::nearEnd, [&] { pages.ask(); });
        fill(rows, 0, PagedRows::pageSize, QStringLiteral("Pump")); // the first page
        const auto filled = [&] {
            const QScrollBar *scroll =
                (c.mode == RegistryViewMode::grid    ? frame->gridView()
                 : c.mode == RegistryViewMode::table ? static_cast<QAbstractItemView *>(frame->tableView())
                                                     : frame->listView())
                    ->verticalScrollBar();
            return TestUtils::waitUntil(
                [&] { return !pages.loading && scroll->maximum() > RegistryListFrame::nearEndDistance; });
        };
        if (c.switched) {
            // Switches when at least one page was asked for and none is on its way, so the view
            // switched to has to go on asking.
            ASSERT_TRUE(TestUtils::waitUntil([&] { return pages.asked > 0 && !pages.loading; }));
            frame->setViewMode(c.mode);
            // At a width of 1000 the chosen mode is really shown; a narrow frame would show the
            // list instead and test the wrong view.
            ASSERT_EQ(frame->shownMode(), c.mode);
        }
        EXPECT_TRUE(filled()) << rows.rowCount() << " rows";
    }
}

TEST_F(FrameFixture, AfterAFailedPageOnlyARefreshOrTheUsersScrollAsksAgain)
{
    open(650, 0);
    PagedRows pages{rows};
    QObject::connect(frame.get(), &RegistryListFrame::nearEnd, [&] { pages.ask(); });
    // Waits for the expected count, then gives the loop two more turns and looks again, so a
    // request repeated by itself is caught and not just missed by an early check.
    const auto settledAfter = [&](int asked) {
        EXPECT_TRUE(TestUtils::waitUntil([&] { return pages.asked == asked && !pages.loading; }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return pages.asked == asked && !pages.loading;
    };

    // The first page leaves room in the view, so a request follows and fails. Removing the
    // progress row leaves the same 3 rows, which must not set off another request.
    pages.failNext = true;
    fill(rows, 0, PagedRows::pageSize, QStringLiteral("Pump"));
    EXPECT_TRUE(settledAfter(1)) << "a failed page is not asked for again by itself";
    EXPECT_EQ(rows.rowCount(), PagedRows::pageSize);

    pages.failNext = true;
    // Emptying the model and filling it again lifts the block: the same 3 rows lead to a second
    // request, which fails too.
    rows.clear(); // a refresh
    fill(rows, 0, PagedRows::pageSize, QStringLiteral("Pump"));
    EXPECT_TRUE(settledAfter(2));

    // The rows still fit the view, so the wheel moves nothing, yet it counts as the user's wish
    // for more.
    wheelDown(frame->listView());
    const QScrollBar *scroll = frame->listView()->verticalScrollBar();
    ASSERT_TRUE(TestUtils::waitUntil(
        [&] { return !pages.loading && scroll->maximum() > RegistryListFrame::nearEndDistance; }));
    // The wheel accounts for the third request alone; a higher count shows that the filling went
    // on by itself after that page succeeded.
    EXPECT_GT(pages.asked, 3);
}

TEST_F(FrameFixture, ALongListOfManyHeightsLaysEveryRowOutAtItsOwnInOrderAndKeepsTheScrolledToRow)
{
    storeMode(QStringLiteral("list"));
    open(650, 2000, new SlowMeasureDelegate);
    QListView *list = frame->listView();
    // Each row at its own height, right below the one before it, all of them.
    const auto laidOut = [&] {
        QRect above;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QRect at = list->visualRect(rows.index(row, 0));
            // QRect::bottom() is the last pixel inside, hence the 1, and the spacing lies on both
            // sides of a row, hence the 2. With a spacing of 4, row 0 covers 4 to 43 and row 1
            // starts at 43 + 1 + 8 = 52.
            if (at.height() != SlowMeasureDelegate::heightOf(row) ||
                (row > 0 && at.top() != above.bottom() + 1 + 2 * list->spacing()))
                return false;
            above = at;
        }
        return true;
    };
    ASSERT_TRUE(TestUtils::waitUntil(laidOut));
    QScrollBar *scroll = list->verticalScrollBar();
    // The list has not been scrolled yet, so the row's place in the viewport is also its place in
    // the whole content. Taking off the spacing leaves the row's own gap visible above it.
    scroll->setValue(list->visualRect(rows.index(1000, 0)).top() - list->spacing());
    const int scrolledTo = scroll->value();
    ASSERT_EQ(list->indexAt(QPoint(20, 10)).row(), 1000);

    fill(rows, rows.rowCount(), 20, QStringLiteral("Pump")); // the next page
    // The row count is right at once; the wait is for the layout. The check compares each row with
    // its neighbour, so it works at this scroll position as well.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return rows.rowCount() == 2020 && laidOut(); }));
    QCoreApplication::processEvents();
    // Rows added below must not move the view, even if the list is measured again for them.
    EXPECT_EQ(scroll->value(), scrolledTo);
    EXPECT_EQ(list->indexAt(QPoint(20, 10)).row(), 1000);
    // 2019 divides by 3, so the last row of the new page has to be 40 px high.
    EXPECT_EQ(list->visualRect(rows.index(2019, 0)).height(), SlowMeasureDelegate::heightOf(2019));
}

} // namespace
