// The carcass results sheet over the lookup state, with the stand-in's register and short animations: a
// new record on a full list, a record looked up again, several new ones, a search that drops a shown
// record, the card texts, progress and messages, and "Select".

#include "ClientFixture.h"
#include "TestUtils.h"
#include "features/OrderFulfillment/Presentation/CarcassResultCardDelegate.h"
#include "features/OrderFulfillment/Presentation/CarcassResultsModel.h"
#include "features/OrderFulfillment/Presentation/CarcassScanResultsSheet.h"
#include "features/OrderFulfillment/State/CarcassLookupTimings.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// Puts results into the scanner's state by setState(), lookup() or search() and checks what the
// sheet makes of them: the rows, the badge, the labels and the two callbacks. SetUp() prepares the
// container and the notifier; open() builds the sheet, and list(), named(), shows() and badged()
// work only after it. A test that needs a starting list sets the state before open(). Made-up
// records have small IDs from 1, the simulated register's start at 1007, so an expected list tells
// them apart.
ZURivuzeModel madeUp(qint64 id)
{
    ZURivuzeModel record;
    record.ID = id;
    record.AnimalType = QStringLiteral("Pork");
    record.PartName = QStringLiteral("Carcass");
    return record;
}

// IDs run from first up to, but not including, first + count: madeUp(1, 19) ends at 19, and a
// count of 0 gives an empty list.
QList<ZURivuzeModel> madeUp(qint64 first, qint64 count)
{
    QList<ZURivuzeModel> list;
    for (qint64 id = first; id < first + count; ++id)
        list << madeUp(id);
    return list;
}

QList<qint64> idsOf(const QList<ZURivuzeModel> &list)
{
    QList<qint64> ids;
    for (const ZURivuzeModel &r : list)
        ids << r.ID;
    return ids;
}

class CarcassResultsSheet : public ClientFixture {
protected:
    void SetUp() override
    {
        storeServer();
        CarcassLookupTimings &timings = container.read(carcassLookupTimingsProvider);
        // One millisecond each keeps the animated path in play but lets shows() see its end almost
        // at once. Set before open(), so they hold from the first card on.
        timings.cardEnter = timings.cardDrop = timings.cardLift = std::chrono::milliseconds(1);
        notifier = container.watch(carcassScannerProvider);
    }
    // Opens the sheet over the state as it is now.
    void open(bool note = true)
    {
        host.resize(400, 700);
        auto *column = new QVBoxLayout(&host);
        sheet = new CarcassScanResultsSheet(
            {.headerLabel = QStringLiteral("Continue Scanning"),
             .latestNoteAllowed = note,
             .onSelect = [this](const ZURivuzeModel &record) { chosen << record.ID; },
             .onHeaderAction = [this] { ++headerActions; }},
            &host);
        column->addWidget(sheet);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        model = qobject_cast<CarcassResultsModel *>(list()->model());
    }
    QListView *list() { return sheet->findChild<QListView *>(QStringLiteral("carcassResultsList")); }
    template <typename W> W *named(const char *name) { return sheet->findChild<W *>(QLatin1String(name)); }
    // Waits until the cards are those records and every animation has ended.
    bool shows(const QList<qint64> &ids)
    {
        // Matching IDs are not enough: the row count must agree too, since a card still on its way
        // out can make the rows outnumber the records.
        return waitUntil([&] { return idsOf(model->items()) == ids && model->rowCount() == ids.size(); });
    }
    // The records whose card carries the "Latest" badge.
    QList<qint64> badged()
    {
        QList<qint64> ids;
        for (int row = 0; row < model->rowCount(); ++row)
            if (CarcassResultCardDelegate::showsLatest(model->index(row)))
                ids << model->items().value(row).ID;
        return ids;
    }
    void lookup(const char *number) { await(notifier->lookup(QString::fromLatin1(number), "Pork", false)); }

    Watch<CarcassScannerNotifier> notifier;
    // Members go in reverse order, so the host deletes the sheet it owns while the notifier
    // declared before it still exists.
    QWidget host;
    CarcassScanResultsSheet *sheet = nullptr;
    CarcassResultsModel *model = nullptr;
    QList<qint64> chosen;
    int headerActions = 0;
};

} // namespace

TEST_F(CarcassResultsSheet, ANewRecordOnAFullListPushesTheLastOutAndKeepsTheNote)
{
    notifier->setState({madeUp(1, 20)});
    open();
    EXPECT_TRUE(shows(idsOf(madeUp(1, 20))));
    EXPECT_EQ(named<QLabel>("carcassResultsCount")->text(), "Recent Lookups (20)");
    EXPECT_TRUE(named<QLabel>("carcassResultsNote")->isVisible());
    EXPECT_EQ(badged(), QList<qint64>{1});

    // Attached after the first fill, so only resets caused by the lookup count.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    lookup("4471");
    // Record 1007 goes in front and 20 drops off the end: 1 + 19 cards, so the count label still
    // reads 20.
    EXPECT_TRUE(shows(QList<qint64>{1007} + idsOf(madeUp(1, 19))));
    EXPECT_EQ(badged(), QList<qint64>{1007});
    EXPECT_EQ(resets.count(), 0) << "slid in, not redrawn";
    EXPECT_EQ(named<QLabel>("carcassResultsCount")->text(), "Recent Lookups (20)");
    EXPECT_TRUE(named<QLabel>("carcassResultsNote")->isVisible());
}

TEST_F(CarcassResultsSheet, ARecordLookedUpAgainMovesUpAndTheTopOneChangesNothing)
{
    lookup("4471");
    // Takes the register's own record 1007, alters its status and places it third. The next lookup
    // of 4471 must match it by ID and bring back the unaltered status.
    ZURivuzeModel older = notifier->state().results.front();
    older.VKStatus = QStringLiteral("Logged");
    notifier->setState({{madeUp(1), madeUp(2), older}});
    open(false);
    ASSERT_TRUE(shows({1, 2, 1007}));
    EXPECT_EQ(badged(), QList<qint64>{1});

    QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    lookup("4471");
    ASSERT_TRUE(shows({1007, 1, 2}));
    EXPECT_EQ(badged(), QList<qint64>{1007}) << "the badge moves up with the record";
    // Moving up shows as one inserted row, not as a reset of the whole list.
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(model->index(0).data(CarcassResultsModel::RecordRole).value<ZURivuzeModel>().VKStatus,
              "In Cooler")
        << "the fresh copy from the register";

    lookup("4471");
    // Gives pending events a turn, so an update queued by the lookup would be counted before the
    // checks below.
    QTest::qWait(0);
    EXPECT_EQ(inserts.count(), 1) << "the top record again";
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(badged(), QList<qint64>{1007});
    EXPECT_FALSE(named<QLabel>("carcassResultsNote")->isVisible());
}

TEST_F(CarcassResultsSheet, SeveralNewRecordsRedrawAndASearchDropsCardsItNoLongerHolds)
{
    open();
    lookup("4471");
    ASSERT_TRUE(shows({1007}));
    notifier->setState({{madeUp(1), madeUp(2), notifier->state().results.front()}});
    ASSERT_TRUE(shows({1, 2, 1007}));

    lookup("889");
    // Number 889 finds two records, which go in front in their own order; only the first of them
    // gets the badge.
    EXPECT_TRUE(shows({1008, 1009, 1, 2, 1007}));
    EXPECT_EQ(badged(), QList<qint64>{1008});

    // A search replaces the results instead of adding to them, so of five cards only 1007 is left.
    await(notifier->search(Json{{"CarcassNumber", "4471"}, {"AnimalCategory", "Pork"}}));
    EXPECT_TRUE(shows({1007}));
    EXPECT_EQ(named<QLabel>("carcassResultsCount")->text(), "Recent Lookups (1)");
}

TEST_F(CarcassResultsSheet, ProgressReplacesTheMessageAndAFailureKeepsTheCards)
{
    open();
    lookup("4471");
    // A QCoro task runs at once up to its first suspension, so the progress bar is already up when
    // the call returns. The two checks below must come before any event handling, or the reply
    // could arrive first.
    QCoro::Task<> running = notifier->lookup(QStringLiteral("9999"), QStringLiteral("Pork"), false);
    EXPECT_TRUE(named<QProgressBar>("carcassResultsProgress")->isVisible());
    EXPECT_FALSE(named<QLabel>("carcassResultsMessage")->isVisible());
    await(std::move(running));
    EXPECT_FALSE(named<QProgressBar>("carcassResultsProgress")->isVisible());
    EXPECT_TRUE(named<QLabel>("carcassResultsMessage")->isVisible());
    EXPECT_EQ(named<QLabel>("carcassResultsMessage")->text(), "Carcass # 9999 not found in ZU Rivuze.");
    EXPECT_TRUE(shows({1007}));
}

TEST_F(CarcassResultsSheet, SelectHandsTheRecordOverAndTheHeaderActionRuns)
{
    open();
    lookup("889");
    ASSERT_TRUE(shows({1008, 1009}));
    // visualRect() answers in viewport coordinates, which is why the clicks go to viewport() and
    // not to the list. Row 1 is record 1009.
    const QRect second = list()->visualRect(model->index(1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(chosen.isEmpty()) << "only the button selects";
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      CarcassResultCardDelegate::selectRect(second).center());
    EXPECT_EQ(chosen, QList<qint64>{1009});
    QTest::mouseClick(named<QPushButton>("carcassResultsAction"), Qt::LeftButton);
    EXPECT_EQ(headerActions, 1);
}

// From the keyboard the list rings its current card and Return selects it, as the card's Select does.
TEST_F(CarcassResultsSheet, ReturnSelectsTheCurrentCard)
{
    open();
    lookup("889");
    ASSERT_TRUE(shows({1008, 1009}));
    // Keyboard focus takes effect in the active window, so the ring could not show without this.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    list()->setFocus(Qt::TabFocusReason);
    // Moves on to the second card, which is why Return below hands over 1009.
    QTest::keyClick(list(), Qt::Key_Down);
    const auto settle = [] {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    };
    settle();
    const QImage ringed = TestUtils::lookOf(list());
    // Pictured again without focus, the list should differ from ringed by the ring alone, so the
    // contrast measured is the ring's.
    list()->clearFocus();
    settle();
    EXPECT_GE(TestUtils::lookContrast(ringed, TestUtils::lookOf(list())), 3.0)
        << "the current card is ringed while the list has the keyboard";
    list()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(chosen, QList<qint64>{1009});
}

TEST(CarcassResultCard, WritesWeightsToOneDecimalOrADash)
{
    ZURivuzeModel side;
    side.AnimalType = QStringLiteral("Beef");
    side.PartName = QStringLiteral("Side");
    side.Serial = 1234567890;
    side.SideNumber = 2;
    // Must not appear in the text: with SideWeight set, that is the part's weight, so 356.64 is
    // written as 356.6 and 999 is left out.
    side.Weight = 999;
    side.SideWeight = 356.64;
    side.originalWeight = 712;
    side.VKStatus = QStringLiteral("In Cooler");
    side.DateLogged = QStringLiteral("2026-12-02T07:40:00");
    ZURivuzeModel lamb;
    lamb.AnimalType = QStringLiteral("Lamb");
    // With no SideWeight the part falls back to Weight. As a double, 48.55 lies slightly below
    // that value, so one decimal gives 48.5, not 48.6.
    lamb.Weight = 48.55;
    // Unset weights become a dash while the separators stay, and an unset serial is written as 0.
    ZURivuzeModel none;
    const struct {
        ZURivuzeModel record;
        QStringList texts;
    } cases[] = {
        {side,
         {"Beef · Side", "Serial 1234567890  ·  Part: 356.6 lbs  ·  Carcass: 712.0 lbs",
          "In Cooler  ·  2026-12-02"}},
        {lamb, {"Lamb · ", "Serial 0  ·  Part: 48.5 lbs  ·  Carcass: —", "  ·  "}},
        {none, {" · ", "Serial 0  ·  Part: —  ·  Carcass: —", "  ·  "}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CarcassResultCardDelegate::texts(c.record), c.texts);
}
