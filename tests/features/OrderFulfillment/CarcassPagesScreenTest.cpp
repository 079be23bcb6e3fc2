// The carcass lookup pages pushed for a result, as the carcass field of a build row pushes them, against
// the stand-in's register: what each sends, what it shows, and the record it returns.

#include "../ZizirOrders/SentTexts.h"
#include "BarcodePictures.h"
#include "FakeBuiltInScanner.h"
#include "FakeCamera.h"
#include "ScreenFixture.h"
#include "TagPictures.h"
#include "core/barcode/BarcodeFlags.h"
#include "core/barcode/CameraBarcodeReader.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/Presentation/CarcassBarcodeScannerPage.h"
#include "features/OrderFulfillment/Presentation/CarcassResultCardDelegate.h"
#include "features/OrderFulfillment/Presentation/CarcassResultsModel.h"
#include "features/OrderFulfillment/Presentation/CarcassSearchPage.h"
#include "features/OrderFulfillment/Presentation/TagScannerPage.h"
#include "features/OrderFulfillment/State/CarcassLookupTimings.h"
#include "lib/ui/CalendarDialog.h"
#include "widgets/DecodeButton.h"
#include "widgets/DraggableSheet.h"
#include "widgets/MobileCamScanner.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// In list order, so a comparison also checks which lookup stands first.
QList<qint64> recordIds(const QList<ZURivuzeModel> &list)
{
    QList<qint64> ids;
    for (const ZURivuzeModel &r : list)
        ids << r.ID;
    return ids;
}

// Lets sentTexts pick the register searches out of the traffic, which is how these tests tell what
// a page has sent.
const QString SearchCall = QStringLiteral("dbo.sp_mb_ZURivuze_Search");

class CarcassPages : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        storeServer();
        replaceSplash();
        // Today is fixed because the date picker takes its latest day and its first selection from
        // this clock.
        container.read(runClockProvider).pin(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        // Held by reference, so the assignments change the timings the container hands out. One
        // millisecond keeps the waits for cards and sheets short while their animations still run.
        CarcassLookupTimings &timings = container.read(carcassLookupTimingsProvider);
        timings.cardEnter = timings.cardDrop = timings.cardLift = timings.sheetRaise = timings.sheetCollapse =
            std::chrono::milliseconds(1);
    }
    // Pushes `page` as the carcass field does; `result` ends when it is popped.
    void push(QWidget *pushed)
    {
        // The task is kept because the record arrives through it later; popped() takes it out
        // again.
        result.emplace(navigator().pushForResult(pushed));
        // ASSERT_TRUE leaves this helper alone: a failure is recorded, but the calling test goes
        // on.
        ASSERT_TRUE(waitUntil([&] { return page() == pushed && pushed->isVisible(); }));
    }
    void openSearch(std::optional<QString> category, bool beefBison)
    {
        push(new CarcassSearchPage({category, beefBison}));
    }
    // Looked up on each call and not stored, since a test may open several pages one after
    // another.
    QListView *cards() { return on<QListView>("carcassResultsList"); }
    CarcassResultsModel *cardModel() { return qobject_cast<CarcassResultsModel *>(cards()->model()); }
    bool showsCards(int count)
    {
        // Rows and items have to agree on the count, so a moment when one has changed and the
        // other has not does not pass as settled.
        return waitUntil(
            [&] { return cardModel()->rowCount() == count && cardModel()->items().size() == count; });
    }
    void selectCard(int row)
    {
        // Cards are placed by the view's delayed layout and grow to their height as they enter: aim only
        // once the card stands where it will be hit.
        const QModelIndex index = cardModel()->index(row);
        QPoint target;
        ASSERT_TRUE(waitUntil([&] {
            // Carries out a pending layout at once, so visualRect gives the card's present place.
            cards()->doItemsLayout();
            target = CarcassResultCardDelegate::selectRect(cards()->visualRect(index)).center();
            return cards()->indexAt(target) == index;
        }));
        // Sent to the viewport, because that is where an item view takes its mouse events and what
        // visualRect is measured in.
        QTest::mouseClick(cards()->viewport(), Qt::LeftButton, {}, target);
    }
    // The record the page was popped with; none when it went without one.
    std::optional<ZURivuzeModel> popped()
    {
        // Waits for the page to be popped, so it has to follow a push, and once per push: the task
        // is moved out and the holder emptied for the next page. An invalid QVariant means the
        // page left without a choice.
        const QVariant value = await(std::move(*result));
        result.reset();
        if (!value.isValid())
            return std::nullopt;
        return value.value<ZURivuzeModel>();
    }

    std::optional<QCoro::Task<QVariant>> result;
    // These initialisers run once the base class stands and before SetUp, so the fakes are in the
    // container before a page can ask for a scanner or a camera.
    FakeBuiltInScanner &scanner = installFakeScanner(container);
    FakeCameraService &cameras = installFakeCameras(container);
};

class CarcassBarcodePage : public CarcassPages {
protected:
    // The type is fixed to Beef, so a code read here is looked up as a Serial.
    void openScanner(bool builtIn) { push(new CarcassBarcodeScannerPage({builtIn, QStringLiteral("Beef")})); }
    DraggableSheet *sheet() { return on<DraggableSheet>("carcassBarcodeSheet"); }
    // Holds a code to the camera until the page has looked `count` serials up in all.
    bool showCode(const QString &code, int count)
    {
        // Drawn once and fed again and again, since a single frame may come while the reader is
        // not taking any.
        const QImage picture = barcodePicture(QStringLiteral("code 128"), code);
        return waitUntil([&] {
            cameras.last()->feed(picture);
            // Lets the event loop run, so that a read can finish and its lookup can go out.
            QTest::qWait(5);
            // Counts from the last clearing of the requests, not from this call: a test's second
            // code asks for 2, its third for 3.
            return sentTexts(sim, SearchCall).size() >= count;
        });
    }
    // Holds a code to the camera until it has been read twice more; true when the page looked nothing up.
    // Feeding stops on a finished read, so no read is left under way to land after the test moves on.
    bool ignoresCode(const QString &code)
    {
        const int before = int(sentTexts(sim, SearchCall).size());
        // Counts what the reader makes out whether or not the page acts on it. Without this, a
        // code the camera failed to read would look the same as one the page ignored.
        QSignalSpy reads(page()->findChild<CameraBarcodeReader *>(), &CameraBarcodeReader::detected);
        const QImage picture = barcodePicture(QStringLiteral("code 128"), code);
        const bool read = waitUntil([&] {
            if (reads.count() >= 2)
                return true;
            cameras.last()->feed(picture);
            QTest::qWait(5);
            return false;
        });
        // Three things must hold: the code was read, the number of lookups did not move, and the
        // scanner reports that it is not scanning.
        return read && sentTexts(sim, SearchCall).size() == before &&
               !page()->findChild<MobileCamScanner *>()->isScanning();
    }
    bool sheetAt(double size)
    {
        // Compared exactly, so a sheet still on its way, say at 0.3, keeps the wait going until it
        // reaches the height asked for.
        return waitUntil([&] { return sheet()->size() == size; });
    }
};

} // namespace

TEST_F(CarcassPages, TheSearchSendsOnlyTheFieldsThatHold)
{
    // The search differs from a lookup without a category: it sends AnimalCategory as null instead
    // of leaving it out. Serial 0 and a lone point hold no usable value and send nothing. Typing
    // 55a50001234 loses its letter in the field and goes out as 5550001234.
    const struct {
        const char *what;
        std::optional<QString> category;
        bool beefBison;
        const char *identifier;
        const char *weight;
        const char *sent; // nullptr: nothing
    } cases[] = {
        {"beef serial 0", QStringLiteral("Beef"), true, "0", "", nullptr},
        {"a weight of one point", std::nullopt, false, "", ".", nullptr},
        {"a weight alone", std::nullopt, false, "", "450.5", R"({"Weight":450.5,"AnimalCategory":null})"},
        {"a padded pork number", QStringLiteral("Pork"), false, "  4471 ", "",
         R"({"CarcassNumber":"4471","AnimalCategory":"Pork"})"},
        {"letters in a serial are not typed", QStringLiteral("Bison"), true, "55a50001234", "",
         R"({"Serial":5550001234,"AnimalCategory":"Bison"})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sim.clearRequests();
        openSearch(c.category, c.beefBison);
        auto *search = on<QPushButton>("carcassSearchButton");
        EXPECT_FALSE(search->isEnabled());
        EXPECT_TRUE(on("carcassSearchHint")->isVisible());
        type("carcassIdentifierField", QString::fromLatin1(c.identifier));
        type("carcassWeightField", QString::fromLatin1(c.weight));
        // Any text in either field enables the button, even "0" or "."; whether it holds a value
        // is settled on the click.
        EXPECT_TRUE(search->isEnabled());
        EXPECT_FALSE(on("carcassSearchHint")->isVisible());
        QTest::mouseClick(search, Qt::LeftButton);
        if (c.sent) {
            ASSERT_TRUE(waitUntil([&] { return !sentTexts(sim, SearchCall).isEmpty(); }));
            EXPECT_EQ(sentTexts(sim, SearchCall), QStringList{QString::fromLatin1(c.sent)});
            // The reply has reached the cards before the page is left, so it cannot land in the
            // next case.
            ASSERT_TRUE(waitUntil([&] { return cardModel()->rowCount() > 0; }));
        } else {
            // One turn of the event loop gives a queued request the chance to show up before its
            // absence is checked.
            QTest::qWait(0);
            EXPECT_TRUE(sentTexts(sim, SearchCall).isEmpty());
        }
        QTest::mouseClick(on("appBarBack"), Qt::LeftButton);
        // Also empties the held result, which the next case fills again with its own page.
        EXPECT_FALSE(popped());
    }
}

TEST_F(CarcassPages, TheDateIsPickedWithinItsBoundsAndACleardDateIsNotSent)
{
    openSearch(QStringLiteral("Pork"), false);
    EXPECT_EQ(on<QLabel>("carcassDateText")->text(), "Select Date");
    EXPECT_FALSE(on("carcassDateClear")->isVisible());
    click("carcassDateButton");
    CalendarDialog *picker = TestUtils::shownCalendar();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2000, 1, 1));
    // The latest day and the first selection both follow the pinned clock, so the checks hold on
    // whatever day the test is run.
    EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2026, 12, 15));
    EXPECT_EQ(picker->calendar()->selectedDate(), QDate(2026, 12, 15));
    TestUtils::confirmDate(picker, QDate(2026, 12, 8));
    ASSERT_TRUE(waitUntil([&] { return on<QLabel>("carcassDateText")->text() == "2026-12-08"; }));
    EXPECT_TRUE(on<QPushButton>("carcassSearchButton")->isEnabled());

    click("carcassSearchButton");
    // The first search has to be answered before the fields change for the second.
    ASSERT_TRUE(showsCards(4));
    // Typed before the date is cleared, so the second search still has a field to send.
    type("carcassIdentifierField", QStringLiteral("889"));
    click("carcassDateClear");
    EXPECT_EQ(on<QLabel>("carcassDateText")->text(), "Select Date");
    click("carcassSearchButton");
    ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, SearchCall).size() == 2; }));
    // In the order sent. SlaughterDate is missing from the second, which shows that clearing the
    // date takes it out of the search as well as off the label.
    EXPECT_EQ(sentTexts(sim, SearchCall),
              (QStringList{R"({"SlaughterDate":"2026-12-08","AnimalCategory":"Pork"})",
                           R"({"CarcassNumber":"889","AnimalCategory":"Pork"})"}));
}

TEST_F(CarcassPages, EnterSearchesAndSelectReturnsTheRecord)
{
    openSearch(QStringLiteral("Pork"), false);
    auto *field = on<QLineEdit>("carcassIdentifierField");
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("889"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(showsCards(2));
    // The sheet carries the cards, so it has to reach its raised height before a card is aimed at.
    ASSERT_TRUE(waitUntil([&] { return on<DraggableSheet>("carcassSearchSheet")->size() == 0.45; }));
    EXPECT_EQ(on<QLabel>("carcassResultsCount")->text(), "Recent Lookups (2)");
    EXPECT_FALSE(on("carcassResultsNote")->isVisible());
    // The second of the two records for 889, IDs 1008 and 1009, so the returned record must be
    // 1009 with side 2.
    selectCard(1);
    const std::optional<ZURivuzeModel> chosen = popped();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ID, 1009);
    EXPECT_EQ(chosen->SideNumber, 2);
}

TEST_F(CarcassPages, BackToSearchShowsWholeOnTheCollapsedSheetAtPhoneAndDesktopWidths)
{
    // Narrow and wide windows, each at a tall and a low height: the collapsed sheet has least room
    // for its button in the low ones.
    const struct {
        int width, height;
    } windows[] = {{420, 800}, {420, 640}, {1280, 800}, {1280, 600}};
    for (const auto &w : windows) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        app->resize(w.width, w.height);
        // A resize of a shown window may take effect later, and the page must be laid out for the
        // new size before it is measured.
        ASSERT_TRUE(waitUntil([&] { return app->size() == QSize(w.width, w.height); }));
        openSearch(QStringLiteral("Pork"), false);
        auto *sheet = on<DraggableSheet>("carcassSearchSheet");
        auto *action = on<QPushButton>("carcassResultsAction");
        ASSERT_TRUE(waitUntil([&] { return action->isVisible() && sheet->size() == 0.12; }));
        // Its whole height and the width of its words, inside the sheet, inside the page.
        EXPECT_EQ(action->text(), QStringLiteral("Back to Search"));
        EXPECT_GE(action->height(), action->sizeHint().height());
        EXPECT_GE(action->width(), action->sizeHint().width());
        EXPECT_TRUE(sheet->rect().contains(QRect(action->mapTo(sheet, QPoint()), action->size())));
        // visibleRegion leaves out what a parent clips or another widget covers, so bounds equal
        // to the button's own mean that no edge is cut off.
        EXPECT_EQ(action->visibleRegion().boundingRect(), action->rect());
        EXPECT_TRUE(page()->rect().contains(QRect(sheet->mapTo(page(), QPoint()), sheet->rect().size())));
        EXPECT_TRUE(TestUtils::click(action));
        // Leaves without a value, so popped() finds no record.
        navigator().pop();
        EXPECT_FALSE(popped());
    }
}

TEST_F(CarcassBarcodePage, TheCameraLooksUpOneCodeUntilTheUserContinuesOrDragsTheSheetDown)
{
    openScanner(false);
    // Without a built-in reader there is nothing to switch to, so the page has no toggle.
    EXPECT_EQ(page()->findChild<QToolButton *>("carcassScannerToggle"), nullptr);
    ASSERT_TRUE(page()->findChild<MobileCamScanner *>());
    EXPECT_DOUBLE_EQ(sheet()->size(), 0.15);

    ASSERT_TRUE(showCode(QStringLiteral("1234567890"), 1));
    // The code was held up over repeated frames and still gave a single lookup.
    EXPECT_EQ(sentTexts(sim, SearchCall), QStringList{R"({"Serial":1234567890,"AnimalCategory":"Beef"})"});
    ASSERT_TRUE(showsCards(2));
    ASSERT_TRUE(sheetAt(0.45));
    // With the sheet raised the camera still reads the code, but the page looks nothing up.
    EXPECT_TRUE(ignoresCode(QStringLiteral("4821937560")));

    // Lowers the sheet and lets the camera look codes up again, which the next code proves by
    // raising the count to 2.
    click("carcassResultsAction");
    ASSERT_TRUE(sheetAt(0.15));
    ASSERT_TRUE(showCode(QStringLiteral("4821937560"), 2));
    // The two records of the first code stay and the new one joins them.
    ASSERT_TRUE(showsCards(3));
    ASSERT_TRUE(sheetAt(0.45));
    EXPECT_TRUE(ignoresCode(QStringLiteral("12345678")));

    // Dragged down to the lowest height, the sheet gives the camera back.
    QWidget *handle = on("carcassResultsCount")->parentWidget();
    const QPoint grab = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grab);
    // Far beyond the bottom of the window, so the drag ends at the sheet's lowest height however
    // tall the window is.
    QTest::mouseMove(handle, grab + QPoint(0, 2000));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grab + QPoint(0, 2000));
    EXPECT_DOUBLE_EQ(sheet()->size(), 0.15);
    // The third lookup in all: the drag has resumed the camera just as the button did.
    ASSERT_TRUE(showCode(QStringLiteral("12345678"), 3));
    ASSERT_TRUE(showsCards(4));
    EXPECT_EQ(on<QLabel>("carcassResultsCount")->text(), "Recent Lookups (4)");

    ASSERT_TRUE(sheetAt(0.45));
    // The latest lookup stands first, so the top card is the record of the third code, ID 1004.
    selectCard(0);
    const std::optional<ZURivuzeModel> chosen = popped();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->ID, 1004);
}

TEST_F(CarcassBarcodePage, NoControlOfEitherReaderLiesUnderTheLoweredSheet)
{
    const struct {
        bool builtIn;
        // All the windows are low, where the reader's controls and the sheet come closest to each
        // other.
        int width, height;
    } cases[] = {{false, 420, 480}, {false, 1280, 480}, {true, 420, 480}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.builtIn ? " built-in" : " camera"));
        app->resize(c.width, c.height);
        ASSERT_TRUE(waitUntil([&] { return app->size() == QSize(c.width, c.height); }));
        openScanner(c.builtIn);
        ASSERT_TRUE(waitUntil([&] { return sheet()->isVisible() && sheet()->size() == 0.15; }));
        // The sheet in page coordinates, the same ones the controls are mapped to below, so the
        // rectangles can be compared.
        const QRect lowered(sheet()->mapTo(page(), QPoint()), sheet()->rect().size());
        // Counted so that the test cannot pass by finding no control to check.
        int controls = 0;
        for (QWidget *control : page()->findChildren<QWidget *>()) {
            const bool pressed =
                qobject_cast<QAbstractButton *>(control) || qobject_cast<DecodeButton *>(control);
            // Left out are hidden controls, those on the sheet itself, which lie within its area
            // by design, and those in another window, whose place on the page means nothing.
            if (!pressed || !control->isVisible() || sheet()->isAncestorOf(control) ||
                control->window() != app.get())
                continue;
            ++controls;
            const QRect at(control->mapTo(page(), QPoint()), control->size());
            EXPECT_FALSE(at.intersects(lowered)) << control->objectName().toStdString();
        }
        EXPECT_GE(controls, 2); // back and the reader's own
        navigator().pop();
        EXPECT_FALSE(popped());
    }
}

TEST_F(CarcassBarcodePage, ACodeWithLettersSendsNothing)
{
    openScanner(false);
    const QImage picture = barcodePicture(QStringLiteral("code 128"), QStringLiteral("12A45"));
    // showCode would wait for a lookup that must not come, so the frames go on until the refusal
    // shows on the sheet.
    ASSERT_TRUE(waitUntil([&] {
        cameras.last()->feed(picture);
        QTest::qWait(5);
        return on<QLabel>("carcassResultsMessage")->isVisible();
    }));
    EXPECT_EQ(on<QLabel>("carcassResultsMessage")->text(), R"(Invalid serial: "12A45")");
    EXPECT_TRUE(sentTexts(sim, SearchCall).isEmpty());
    QTest::mouseClick(on("appBarBack"), Qt::LeftButton);
    EXPECT_FALSE(popped());
}

TEST_F(CarcassBarcodePage, TheBuiltInScannerLooksUpEveryCodeAndTheLaterReplyStandsFirst)
{
    openScanner(true);
    auto *toggle = on<QToolButton>("carcassScannerToggle");
    EXPECT_EQ(toggle->toolTip(), "Switch to camera");
    EXPECT_EQ(page()->findChild<MobileCamScanner *>(), nullptr);
    // A code scanned before the page listens could be lost, so the listener has to be on first.
    ASSERT_TRUE(waitUntil([&] { return container.read(isBarCodeListenerEnabled).state(); }));

    // Replies are merged as they arrive: the one that arrives last stands first.
    QList<QList<qint64>> replies;
    // Declared apart from its assignment because the callback captures it by reference and reads
    // the state through it.
    Watch<CarcassScannerNotifier> lookups;
    lookups = container.watch(carcassScannerProvider, page(), [&] {
        // Loading states are passed over, so what is collected are the result lists as they stand
        // when nothing is marked as loading.
        if (!lookups->state().isLoading)
            replies << recordIds(lookups->state().results);
    });
    scanner.scan(QStringLiteral("Code 128"), QStringLiteral("1234567890"));
    // Scanned without waiting for the first reply, so the two lookups overlap.
    scanner.scan(QStringLiteral("Code 128"), QStringLiteral("4821937560"));
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 2; }));
    // If the reply for 1234567890 comes first, the list goes from 1001, 1002 to 1003, 1001, 1002.
    // If it comes second, 1003 is there first and ends up behind the two.
    const QList<QList<qint64>> inEitherOrder[] = {{{1001, 1002}, {1003, 1001, 1002}},
                                                  {{1003}, {1001, 1002, 1003}}};
    EXPECT_TRUE(replies == inEitherOrder[0] || replies == inEitherOrder[1]);
    QStringList sent = sentTexts(sim, SearchCall);
    // The requests may arrive in either order. Sorted as text, the serial starting with 1 comes
    // before the one starting with 4.
    sent.sort();
    EXPECT_EQ(sent, (QStringList{R"({"Serial":1234567890,"AnimalCategory":"Beef"})",
                                 R"({"Serial":4821937560,"AnimalCategory":"Beef"})"}));
    ASSERT_TRUE(showsCards(3));
    // The cards must follow the order the state settled on, not the order of scanning.
    EXPECT_EQ(recordIds(cardModel()->items()), replies.last());

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(toggle->toolTip(), "Switch to hardware scanner");
    // The camera widget did not exist while the built-in reader was in use; switching creates it.
    EXPECT_TRUE(page()->findChild<MobileCamScanner *>());
}

namespace {

class TagPage : public CarcassPages {
protected:
    TagScannerPage *openTags(std::optional<QString> type)
    {
        auto *tags = new TagScannerPage({type});
        push(tags);
        // The button stays hidden until the camera has started, so seeing it means frames can be
        // fed. EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(waitUntil([&] { return on("tagScanButton")->isVisible(); }));
        return tags;
    }
    // No release follows: the reading starts on the press itself.
    void press() { QTest::mousePress(on("tagScanButton"), Qt::LeftButton); }
    // Holds the tag to the camera until the press is answered: a lookup, or the button idle again.
    bool readTag(TagScannerPage *tags, const QImage &tag)
    {
        // Needs a press first. On an idle page isScanning is already false, and this would return
        // true after one frame with nothing read.
        return waitUntil([&] {
            cameras.last()->feed(tag);
            QTest::qWait(5);
            return !tags->isScanning();
        });
    }
};

} // namespace

TEST_F(TagPage, ABeefTagSendsItsSerialAndPressesWaitWhileReadingOrShowingResults)
{
    TagScannerPage *tags = openTags(QStringLiteral("Beef"));
    // The serial has to be told apart from the other number on the tag, 38, and its dashes
    // dropped: 123-456-7890 is sent as 1234567890.
    const QImage tag = tagPicture({"USDA EST 38", "SERIAL 123-456-7890", "GRADE CHOICE"});
    cameras.last()->feed(tag);
    QTest::qWait(0);
    EXPECT_TRUE(sentTexts(sim, SearchCall).isEmpty()) << "no press, no reading";

    press();
    EXPECT_TRUE(tags->isScanning());
    cameras.last()->feed(tag);
    // A press during a reading must not start a second one; the single request counted at the end
    // covers this too.
    press(); // while the frame is read
    ASSERT_TRUE(readTag(tags, tag));
    ASSERT_TRUE(waitUntil([&] { return !sentTexts(sim, SearchCall).isEmpty(); }));
    EXPECT_EQ(sentTexts(sim, SearchCall), QStringList{R"({"Serial":1234567890,"AnimalCategory":"Beef"})"});
    EXPECT_TRUE(tags->resultsShown());
    ASSERT_TRUE(showsCards(2));
    // Waits for the sheet to stop rising, as the card picked below moves with it.
    ASSERT_TRUE(waitUntil([&] { return on<DraggableSheet>("tagScannerSheet")->size() == 0.45; }));

    press(); // with the results shown
    EXPECT_FALSE(tags->isScanning());
    selectCard(0);
    const std::optional<ZURivuzeModel> chosen = popped();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Serial, 1234567890);
    // One request after three presses: neither the press during the reading nor the one over the
    // results led to a lookup.
    EXPECT_EQ(sentTexts(sim, SearchCall).size(), 1);
}

TEST_F(TagPage, WithoutATypeTheCarcassNumberIsSentAloneAndABlankTagLeavesTheButtonIdle)
{
    TagScannerPage *tags = openTags(std::nullopt);
    press();
    // A tag without text ends the reading with the button idle and no results, so the next press
    // can start afresh.
    ASSERT_TRUE(readTag(tags, tagPicture({})));
    EXPECT_FALSE(tags->resultsShown());
    EXPECT_TRUE(sentTexts(sim, SearchCall).isEmpty());

    press();
    // Of the numbers on this tag, the 4471 after the letter is taken as the carcass number, not
    // the plant's 12 or the parts of the date.
    ASSERT_TRUE(readTag(tags, tagPicture({"PLANT 12", "A 4471", "KILL DATE 03/05"})));
    ASSERT_TRUE(waitUntil([&] { return !sentTexts(sim, SearchCall).isEmpty(); }));
    // No type was given, so the identifier goes as CarcassNumber text and AnimalCategory is left
    // out.
    EXPECT_EQ(sentTexts(sim, SearchCall), QStringList{R"({"CarcassNumber":"4471"})"});
    ASSERT_TRUE(showsCards(1));
    click("carcassResultsAction");
    EXPECT_FALSE(tags->resultsShown());
    ASSERT_TRUE(waitUntil([&] { return on<DraggableSheet>("tagScannerSheet")->size() == 0.12; }));
    QTest::mouseClick(on("appBarBack"), Qt::LeftButton);
    EXPECT_FALSE(popped());
}

TEST_F(TagPage, LeavingBeforeTheCameraStartsIsClean)
{
    // Has to be set before the page asks for its camera, so that the start stays open until
    // finishStart is called.
    cameras.startsWhenTold = true;
    auto *tags = new TagScannerPage({QStringLiteral("Beef")});
    // A QPointer turns null when its object is destroyed, which lets the test see the page and the
    // camera go without touching a dangling pointer.
    const QPointer<TagScannerPage> shown(tags);
    push(tags);
    const QPointer<FakeFrameSource> camera = cameras.last();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->running);
    EXPECT_FALSE(on("tagScanButton")->isVisible()) << "still waiting for the camera";

    // Esc leaves; the camera answers in the same turn, while the page is on its way out.
    QTest::keyClick(tags, Qt::Key_Escape);
    // The camera has to outlive the key press, or the late answer below could not reach a page
    // that is already leaving.
    ASSERT_TRUE(camera);
    camera->finishStart();
    // A readable tag on purpose: if the leaving page still took frames, a lookup could show up in
    // the last check.
    camera->feed(tagPicture({"SERIAL 123-456-7890"}));
    EXPECT_FALSE(popped());
    // Destruction may come after the pop, so it is waited for. Then the last check knows that
    // nothing is left that could still send.
    ASSERT_TRUE(waitUntil([&] { return shown.isNull() && camera.isNull(); }))
        << "the page and its camera are gone";
    EXPECT_TRUE(sentTexts(sim, SearchCall).isEmpty());
}

TEST_F(TagPage, WithoutACameraTheBarLeadsBackAndSaysWhy)
{
    // Emptied before the page is built, so it finds no camera when it looks for one.
    cameras.list.clear();
    auto *tags = new TagScannerPage({QStringLiteral("Pork")});
    push(tags);
    // The back button has to work without a camera, as it is the way out this test takes.
    EXPECT_TRUE(on("appBarBack")->isVisible());
    EXPECT_TRUE(on<QLabel>("tagScannerMessage")->isVisible());
    EXPECT_EQ(on<QLabel>("tagScannerMessage")->text(), "No camera available on this device");
    QTest::mouseClick(on("appBarBack"), Qt::LeftButton);
    EXPECT_FALSE(popped());
}
