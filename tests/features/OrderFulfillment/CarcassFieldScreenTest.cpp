// The carcass field of a build row as the order's assignee uses it: the box, the "Carcass Info" dialog in
// its modes, the lookup pages of the stand-in's cooler register above it, and the build list's save.

#include "BuildListScreenFixture.h"
#include "features/OrderFulfillment/Presentation/CarcassResultCardDelegate.h"
#include "features/OrderFulfillment/Presentation/CarcassResultsModel.h"
#include "FakeCamera.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/Presentation/BHGCarcassWidget.h"
#include "features/OrderFulfillment/Presentation/CarcassBarcodeScannerPage.h"
#include "features/OrderFulfillment/Presentation/CarcassSearchPage.h"
#include "features/OrderFulfillment/Presentation/TrackingField.h"
#include "features/OrderFulfillment/State/CarcassLookupTimings.h"
#include "lib/ui/CalendarDialog.h"
#include "widgets/DraggableSheet.h"
#include "widgets/MobileCamScanner.h"

#include <QApplication>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

#include <QCalendarWidget>

using TestUtils::waitUntil;

namespace {

// Complete for beef: serial, both weights and a register id, so the dialog opens on its fields and
// not on the mode buttons.
BHGCarcassModel storedCarcass()
{
    return {.carcassType = QStringLiteral("Beef"),
            .slaughterDate = QStringLiteral("2026-12-01"),
            .serialNumber = QStringLiteral("1234567890"),
            .weightInLbs = 250,
            .customNumber = QStringLiteral("C-17"),
            .capturedWeight = 248.5,
            .zuRivuzeId = 1001};
}

class CarcassFieldScreen : public BuildListScreen {
protected:
    void SetUp() override
    {
        BuildListScreen::SetUp();
        // "Today" is fixed at 2026-12-15. The date picker's latest day and the day it opens on
        // follow from it, and the tests compare both.
        container.read(runClockProvider).pin(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        CarcassLookupTimings &timings = container.read(carcassLookupTimingsProvider);
        // Shortens the card and sheet animations to one millisecond, so the waits below are not
        // spent on them.
        timings.cardEnter = timings.cardDrop = timings.cardLift = timings.sheetRaise = timings.sheetCollapse =
            std::chrono::milliseconds(1);
    }
    static BHGZizirProductModel carcassLine(const char *uuid, const QString &type)
    {
        BHGZizirProductModel product = line(uuid, poundUnit, 1, 4);
        // Despite its name the field holds the carcass type as text, and an empty text is a line
        // whose type is not known.
        product.isProcessedAnimalCategory = type;
        return product;
    }
    // One carcass line of `type`, its first row holding `stored`; the build list open on it.
    BHGCarcassWidget *openField(const QString &type, const BHGCarcassModel &stored = BHGCarcassModel::empty())
    {
        BHGZizirProductModel carcass = carcassLine("L-1", type);
        BHGBuildProductOrder first = row("r1", 1);
        // The row has its own weight, separate from the one inside the carcass.
        first.weightInLbs = 250;
        first.buildItemCarcass = stored;
        carcass.productOrderBuild = QList<BHGBuildProductOrder>{first};
        open(order({carcass}, me()));
        openBuildList();
        // This check does not stop the helper, so without an editor it returns null. Callers
        // assert the result before using it.
        EXPECT_EQ(editors().size(), 1);
        return editors().value(0) ? editors()[0]->findChild<BHGCarcassWidget *>() : nullptr;
    }
    // The pork carcass 4471 of 212.3 lb typed by hand, slaughtered on `date`.
    static BHGCarcassModel typedPork(const QString &date)
    {
        // The fields not named keep their defaults. The saving tests compare this value as JSON
        // with what was sent, so a stray serial or record id would show as a difference.
        return {.carcassType = QStringLiteral("Pork"),
                .slaughterDate = date,
                .weightInLbs = 212.3,
                .carcassNumber = QStringLiteral("4471")};
    }
    // The carcass of the first row that the first build save sent.
    Json sentCarcass()
    {
        Json sent = JsonUtil::parse(sentTexts(sim, buildUpdateCall).value(0));
        return sent["productOrder"]["productOrderBuild"][0]["buildItemCarcass"];
    }
    // Looked up anew at each call and null once the dialog is gone, which is how the tests wait
    // for it to close.
    TrackingDialog *carcassDialog() { return named<TrackingDialog>(app.get(), "carcassInfoDialog"); }
    template <typename W = QWidget> W *inDialog(const char *name) { return named<W>(carcassDialog(), name); }
    void openDialog(BHGCarcassWidget *field)
    {
        // Clicks the box in the row and returns once the dialog is visible. The ASSERT leaves only
        // this helper, not the test that called it.
        QTest::mouseClick(named<QPushButton>(field, "carcassInfoBox"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return carcassDialog() && carcassDialog()->isVisible(); }));
    }
    void press(const char *name)
    {
        auto *button = inDialog<QPushButton>(name);
        // A disabled button fails here by name, so a press also proves that the button could be
        // used.
        ASSERT_TRUE(button && button->isEnabled()) << name;
        TestUtils::click(button);
    }
    void typeIn(const char *name, const QString &text)
    {
        auto *field = inDialog<QLineEdit>(name);
        ASSERT_TRUE(field && field->isEnabled()) << name;
        // The keys are added to what the field already holds. A locked field fails the assertion
        // above, so typing also proves that it is editable.
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    void retypeIn(const char *name, const QString &text)
    {
        auto *field = inDialog<QLineEdit>(name);
        ASSERT_TRUE(field && field->isEnabled()) << name;
        // Replaces the whole text, for fields that open filled, where typeIn() would add to the
        // old value.
        retype(field, text);
    }
    // Needs an open dialog that has the field, as the result of the lookup is not checked.
    QString fieldText(const char *name) { return inDialog<QLineEdit>(name)->text(); }
    bool isLocked(const char *name) { return !inDialog(name)->isEnabled(); }
    // Gives the captions of the mode buttons that are shown, in the order of the names below,
    // which need not be their place on the screen.
    QStringList visibleModeButtons()
    {
        QStringList shown;
        for (const char *name : {"carcassInfoSearch", "carcassInfoBarcode", "carcassInfoScanOcr", "carcassInfoManual"}) {
            auto *button = inDialog<QPushButton>(name);
            // Asks whether the button itself is hidden within the dialog, so the answer does not
            // depend on the dialog being on the screen.
            if (button && button->isVisibleTo(carcassDialog()))
                shown << button->text();
        }
        return shown;
    }
    // Picks `date` in the slaughter date's picker; the picker's bounds are checked on the way.
    void pickDate(QDate date)
    {
        press("carcassInfoDate");
        CalendarDialog *picker = TestUtils::shownCalendar();
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2000, 1, 1));
        // The latest day is the pinned today: a carcass cannot be slaughtered in the future.
        EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2026, 12, 15));
        TestUtils::confirmDate(picker, date);
        const QString shown = date.toString(QStringLiteral("yyyy-MM-dd"));
        // The button shows the chosen day as its own text, so waiting for that text proves the
        // picker's answer reached the dialog.
        ASSERT_TRUE(waitUntil([&] { return inDialog<QPushButton>("carcassInfoDate")->text() == shown; }));
    }
    // For an entry that must be refused. If the dialog closes after all, "<closed>" takes the
    // place of the failures and makes the comparison fail with a readable text.
    QStringList applyFails()
    {
        press("carcassInfoApply");
        return carcassDialog() ? carcassDialog()->failures() : QStringList{QStringLiteral("<closed>")};
    }
    // Presses "Apply" and waits for the dialog to go. False means it stayed open, as it does when
    // the entry is refused.
    bool applied()
    {
        press("carcassInfoApply");
        return waitUntil([this] { return carcassDialog() == nullptr; });
    }
    // Looks `identifier` up on the search page and selects the first card, which pops the page.
    void searchAndSelect(const QString &identifier)
    {
        // The dialog is hidden while the page is up and comes back when it is popped, so both are
        // checked here and at the end.
        ASSERT_TRUE(waitUntil([this] { return pageAs<CarcassSearchPage>() && page()->isVisible(); }));
        EXPECT_FALSE(carcassDialog()->isVisible()) << "the page stands above the dialog";
        type("carcassIdentifierField", identifier);
        click("carcassSearchButton");
        auto *cards = on<QListView>("carcassResultsList");
        ASSERT_TRUE(waitUntil([&] {
            // The identifier must match exactly one record, and the sheet must have come to rest
            // at 0.45 of its range before a card is aimed at.
            return cards->model()->rowCount() == 1 && on<DraggableSheet>("carcassSearchSheet")->size() == 0.45;
        }));
        // Cards are placed by the view's delayed layout and the sheet's rise: aim only once the card stands
        // where it will be hit.
        const QModelIndex first = cards->model()->index(0, 0);
        // Kept outside the wait because each try computes it again; the click uses the point of
        // the try that succeeded.
        QPoint target;
        ASSERT_TRUE(waitUntil([&] {
            cards->doItemsLayout();
            // The card's select button is painted by the delegate and is no widget, so its place
            // comes from the delegate's own geometry.
            target = CarcassResultCardDelegate::selectRect(cards->visualRect(first)).center();
            return cards->indexAt(target) == first;
        }));
        // Sent to the viewport, whose coordinates visualRect() uses.
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, target);
        ASSERT_TRUE(waitUntil([this] { return carcassDialog() && carcassDialog()->isVisible(); }));
    }
    BHGCarcassModel rowCarcass()
    {
        // Reads the build list's state and not the box, so it shows what applying really stored.
        // An empty list gives a default carcass.
        return container.read(widgetPCartBuildListProvider).state().value(0).buildItemCarcass;
    }

    // Set up while the fixture is constructed, so the fake cameras are in place before SetUp()
    // runs.
    FakeCameraService &cameras = installFakeCameras(container);
};

} // namespace

// A stored carcass shows whole in its row's box on a desktop's build list, the box sharing the room the
// weights leave rather than cutting its value in a fixed width.
TEST_F(CarcassFieldScreen, AStoredCarcassShowsWholeInItsBoxOnADesktop)
{
    BHGCarcassModel lamb = storedCarcass();
    lamb.carcassType = QStringLiteral("Lamb");
    lamb.weightInLbs = 55;
    lamb.carcassNumber = QStringLiteral("L-42");
    BHGCarcassWidget *field = openField(QStringLiteral("Lamb"), lamb);
    ASSERT_TRUE(field);
    auto *text = named<QLabel>(field, "carcassInfoBoxText");
    // The label has no meaningful width before it is laid out, so the measuring below has to wait
    // for it.
    ASSERT_TRUE(waitUntil([&] { return text->isVisible() && text->width() > 0; }));
    EXPECT_EQ(text->text(), QStringLiteral("Lamb \u00B7 55.0 lbs"));
    // A text cut only when painted would still read whole through text(), so its width in the
    // label's font is compared with the room there is.
    EXPECT_LE(text->fontMetrics().horizontalAdvance(text->text()), text->contentsRect().width()) << "cut";
}

TEST_F(CarcassFieldScreen, TheCarcassTypeDecidesTheButtonsAndAnEntryWithoutOneIsRefused)
{
    const QStringList beefButtons{"Search", "Barcode", "Scan OCR", "Manual"};
    const QStringList otherButtons{"Search", "Scan OCR", "Manual"};
    // Line i belongs to case i below. The lower-case "beef" is there because the type is matched
    // exactly, so it gets the buttons and the identifier of the other types.
    BHGZizirProductModel lines[] = {carcassLine("L-0", QString()), carcassLine("L-1", QStringLiteral("beef")),
                                    carcassLine("L-2", QStringLiteral("Bison")),
                                    carcassLine("L-3", QStringLiteral("Pork"))};
    open(order({lines[0], lines[1], lines[2], lines[3]}, me()));
    const struct {
        const char *type;
        QStringList buttons;
        // The field that identifies the carcass in manual mode: the serial for beef and bison, the
        // carcass number otherwise.
        const char *identifier;
    } cases[] = {{"", otherButtons, "carcassInfoNumber"},
                 {"beef", otherButtons, "carcassInfoNumber"},
                 {"Bison", beefButtons, "carcassInfoSerial"},
                 {"Pork", otherButtons, "carcassInfoNumber"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].type);
        ASSERT_TRUE(openBuildList(i));
        auto *field = editors().value(0)->findChild<BHGCarcassWidget *>();
        ASSERT_TRUE(field);
        EXPECT_EQ(text(field, "carcassInfoBoxText"), QStringLiteral("Tap to select"));
        openDialog(field);
        EXPECT_EQ(visibleModeButtons(), cases[i].buttons);
        press("carcassInfoManual");
        EXPECT_TRUE(inDialog(cases[i].identifier)->isVisible());
        // The line without a type goes on to a full entry; for the others the buttons and the
        // identifier are enough.
        if (i == 0) {
            // Complete but for the type: only a register record can name it.
            typeIn("carcassInfoNumber", QStringLiteral("4471"));
            pickDate(QDate(2026, 12, 7));
            typeIn("carcassInfoWeight", QStringLiteral("212.3"));
            EXPECT_EQ(applyFails(), QStringList{"Carcass type is required."});
        }
        // Both dialogs are closed again, first the carcass's and then the build list's, so the
        // next pass cannot find the widgets of this one.
        QTest::mouseClick(inDialog<QPushButton>("carcassInfoCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return carcassDialog() == nullptr; }));
        QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    }
}

TEST_F(CarcassFieldScreen, TheDialogIsAsHighAsWhatItShowsWithApplyRightUnderIt)
{
    // A narrow window of fixed size, so the heights measured below do not depend on the default
    // one.
    app->resize(420, 900);
    // What shows of the card's scrolled part under its lowest shown editor.
    const auto blank = [this] {
        // Measures in the viewport's coordinates: the room under the lowest editor is the
        // viewport's height less that editor's bottom edge. A viewport of 300 with a bottom at 290
        // leaves 10, and a negative result means that the editor is cut off.
        auto *scroll = carcassDialog()->card()->findChild<QScrollArea *>();
        int bottom = 0;
        for (QWidget *editor : carcassDialog()->content()->findChildren<QWidget *>()) {
            // Plain containers are left out. They may stretch over the empty room, which would
            // then count as filled.
            const bool drawn = qobject_cast<QLineEdit *>(editor) || qobject_cast<QAbstractButton *>(editor) ||
                               qobject_cast<QLabel *>(editor);
            if (drawn && editor->isVisibleTo(carcassDialog()))
                bottom = std::max(bottom, editor->mapTo(scroll->viewport(), QPoint(0, editor->height())).y());
        }
        return scroll->viewport()->height() - bottom;
    };
    const auto settled = [this] {
        // Delivers the layout requests that are already posted and then the events they cause, so
        // sizes are final before they are measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    };
    // Both ways into the fields are measured, as a hand entry and a filled record reach them by
    // different paths.
    for (const bool manual : {true, false}) {
        SCOPED_TRACE(manual ? "manual" : "a register record");
        BHGCarcassWidget *field = openField(QStringLiteral("Beef"));
        ASSERT_TRUE(field);
        openDialog(field);
        settled();
        EXPECT_LE(blank(), 12);
        if (manual) {
            press("carcassInfoManual");
        } else {
            press("carcassInfoSearch");
            searchAndSelect(QStringLiteral("4821937560"));
        }
        settled();
        // Every editor shows, with no more than the margins under the last.
        EXPECT_EQ(carcassDialog()->card()->findChild<QScrollArea *>()->verticalScrollBar()->maximum(), 0);
        // Below zero the last editor would be partly hidden, which the upper bound alone would let
        // pass.
        EXPECT_GE(blank(), 0);
        EXPECT_LE(blank(), 12);
        // Back to the mode buttons, the card shrinks to them under "Apply", which stays where it was.
        QWidget *applyButton = inDialog("carcassInfoApply");
        // Taken in the window's coordinates, since the card around the button changes its size
        // when going back.
        const QPoint applyAt = applyButton->mapTo(app.get(), QPoint());
        press("carcassInfoBack");
        // Waits, because the card need not have its new height right after the press.
        EXPECT_TRUE(waitUntil([&] { return blank() <= 12; })) << blank() << " px blank above the buttons";
        EXPECT_EQ(applyButton->mapTo(app.get(), QPoint()), applyAt);
        QTest::mouseClick(inDialog<QPushButton>("carcassInfoCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return carcassDialog() == nullptr; }));
        QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
        // Leaves the order view as well, since openField() opens a new one in the next pass.
        navigator().pop();
        Json &orders = sim.data().table(QStringLiteral("orders"));
        // Takes away the order that openField() added last, so the second pass starts from the
        // same table as the first.
        orders.erase(orders.end() - 1);
    }
}

TEST_F(CarcassFieldScreen, AStoredValueOpensEditableAndAHandTypedCarcassIsNoRecords)
{
    BHGCarcassWidget *field = openField(QStringLiteral("Beef"), storedCarcass());
    ASSERT_TRUE(field);
    EXPECT_EQ(text(field, "carcassInfoBoxText"), storedCarcass().displayText());
    openDialog(field);
    // A stored value is left with "Back"; a register fill shows "Clear / Change" on the same
    // button.
    EXPECT_EQ(inDialog<QPushButton>("carcassInfoBack")->text(), QStringLiteral("Back"));
    EXPECT_EQ(fieldText("carcassInfoWeight"), QStringLiteral("250.0"));
    EXPECT_EQ(fieldText("carcassInfoCaptured"), QStringLiteral("248.5"));
    ASSERT_TRUE(applied());
    // The register id 1001 must still be there: applying without a change is no hand entry.
    EXPECT_EQ(rowCarcass(), storedCarcass());

    // Cancel after editing changes neither the box nor the row; the next opening starts again.
    openDialog(field);
    // The unit is typed key by key and dropped as it comes, so the field holds "12.5" and never
    // has to be corrected on apply.
    retypeIn("carcassInfoWeight", QStringLiteral("12.5kg"));
    EXPECT_EQ(fieldText("carcassInfoWeight"), QStringLiteral("12.5"));
    QTest::mouseClick(inDialog<QPushButton>("carcassInfoCancel"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return carcassDialog() == nullptr; }));
    EXPECT_EQ(rowCarcass(), storedCarcass());
    EXPECT_EQ(text(field, "carcassInfoBoxText"), storedCarcass().displayText());
    openDialog(field);
    // The weight is the stored one again: the copy the dialog edits is made anew at each opening,
    // so the "12.5" is gone.
    EXPECT_EQ(fieldText("carcassInfoWeight"), QStringLiteral("250.0"));

    // Back, Manual and a full entry: the hand-typed carcass keeps no register record.
    press("carcassInfoBack");
    EXPECT_EQ(visibleModeButtons(), (QStringList{"Search", "Barcode", "Scan OCR", "Manual"}));
    press("carcassInfoManual");
    // Manual starts from empty fields, not from the stored serial the dialog opened with.
    EXPECT_EQ(fieldText("carcassInfoSerial"), QString());
    EXPECT_EQ(inDialog<QPushButton>("carcassInfoDate")->text(), QStringLiteral("Select Date"));
    typeIn("carcassInfoSerial", QStringLiteral(" 42 "));
    pickDate(QDate(2026, 12, 10));
    typeIn("carcassInfoWeight", QStringLiteral("300"));
    typeIn("carcassInfoCustom", QStringLiteral("X-1"));
    // A lone point may be typed, since it can be the start of a number, but is not a weight on its
    // own.
    typeIn("carcassInfoCaptured", QStringLiteral("."));
    EXPECT_EQ(applyFails(), QStringList{"Captured weight must be greater than 0."});
    // Goes after the point already there: the field reads ".5", which is stored as 0.5 below.
    typeIn("carcassInfoCaptured", QStringLiteral("5"));
    EXPECT_TRUE(carcassDialog()->failures().isEmpty()) << "a change empties the failures";
    ASSERT_TRUE(applied());
    // No record id is named, so it has its default. The old 1001 must not stay with a carcass
    // typed by hand.
    const BHGCarcassModel typed{.carcassType = QStringLiteral("Beef"),
                                .slaughterDate = QStringLiteral("2026-12-10"),
                                .serialNumber = QStringLiteral("42"),
                                .weightInLbs = 300,
                                .customNumber = QStringLiteral("X-1"),
                                .capturedWeight = 0.5};
    EXPECT_EQ(rowCarcass(), typed);
    EXPECT_EQ(text(field, "carcassInfoBoxText"), typed.displayText());
}

TEST_F(CarcassFieldScreen, ARegisterRecordFillsTheDialogLockedAndLeavingAPageChangesNothing)
{
    BHGCarcassWidget *field = openField(QStringLiteral("Beef"));
    ASSERT_TRUE(field);
    openDialog(field);

    // On the desktop there is no built-in scanner: "Barcode" opens the camera page.
    press("carcassInfoBarcode");
    // Waits for the page to be visible, as the page's creation alone does not mean it can be
    // clicked.
    ASSERT_TRUE(waitUntil([this] { return pageAs<CarcassBarcodeScannerPage>() && page()->isVisible(); }));
    EXPECT_FALSE(pageAs<CarcassBarcodeScannerPage>()->usesHardware());
    EXPECT_TRUE(page()->findChild<MobileCamScanner *>());
    QTest::mouseClick(on("appBarBack"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return carcassDialog() && carcassDialog()->isVisible(); }));
    // Leaving the page without a scan leads back to the mode buttons, with no mode chosen.
    EXPECT_EQ(visibleModeButtons(), (QStringList{"Search", "Barcode", "Scan OCR", "Manual"}));

    // The search's record fills the dialog; only the scale reading stays to be typed.
    press("carcassInfoSearch");
    searchAndSelect(QStringLiteral("4821937560"));
    EXPECT_EQ(inDialog<QPushButton>("carcassInfoBack")->text(), QStringLiteral("Clear / Change"));
    EXPECT_EQ(fieldText("carcassInfoSerial"), QStringLiteral("4821937560"));
    // The register's 698.2 is shown with two decimals, where a stored weight of 250 is shown as
    // "250.0".
    EXPECT_EQ(fieldText("carcassInfoWeight"), QStringLiteral("698.20"));
    EXPECT_EQ(fieldText("carcassInfoCustom"), QStringLiteral("C-21"));
    EXPECT_EQ(inDialog<QPushButton>("carcassInfoDate")->text(), QStringLiteral("2026-12-03"));
    // What the register knows cannot be typed over, or the entry would no longer match the record
    // id stored with it.
    for (const char *name : {"carcassInfoSerial", "carcassInfoWeight", "carcassInfoCustom", "carcassInfoDate"})
        EXPECT_TRUE(isLocked(name)) << name;
    // The scale reading is not in the record, so applying is refused until it is typed.
    EXPECT_EQ(fieldText("carcassInfoCaptured"), QString());
    EXPECT_EQ(applyFails(), QStringList{"Captured weight must be greater than 0."});
    typeIn("carcassInfoCaptured", QStringLiteral("690"));
    ASSERT_TRUE(applied());
    // The typed 690 stands beside the record's own weight, and the id 1003 links the row to the
    // record found.
    const BHGCarcassModel found{.carcassType = QStringLiteral("Beef"),
                                .slaughterDate = QStringLiteral("2026-12-03"),
                                .serialNumber = QStringLiteral("4821937560"),
                                .weightInLbs = 698.2,
                                .customNumber = QStringLiteral("C-21"),
                                .capturedWeight = 690,
                                .zuRivuzeId = 1003};
    EXPECT_EQ(rowCarcass(), found);
}

TEST_F(CarcassFieldScreen, ARecordWithoutWeightTakesATypedOneAndKeepsItsRecord)
{
    BHGCarcassWidget *field = openField(QStringLiteral("Lamb"));
    ASSERT_TRUE(field);
    openDialog(field);
    press("carcassInfoSearch");
    // This record has a carcass number and a date but no weight, the one case where a filled
    // dialog leaves the weight open.
    searchAndSelect(QStringLiteral("121"));
    EXPECT_EQ(fieldText("carcassInfoNumber"), QStringLiteral("121"));
    EXPECT_TRUE(isLocked("carcassInfoNumber"));
    EXPECT_EQ(fieldText("carcassInfoWeight"), QString());
    EXPECT_EQ(applyFails(), QStringList{"Weight must be greater than 0."});
    // Succeeds only because the weight is editable here, while the number checked above is locked.
    typeIn("carcassInfoWeight", QStringLiteral("48.5"));
    ASSERT_TRUE(applied());
    // Typing the missing weight does not make this a hand entry, so the record id stays, unlike
    // after "Manual".
    EXPECT_EQ(rowCarcass().zuRivuzeId, 1011);
    EXPECT_EQ(rowCarcass().weightInLbs, 48.5);
    EXPECT_EQ(rowCarcass().carcassNumber, QStringLiteral("121"));
    EXPECT_EQ(rowCarcass().slaughterDate, QStringLiteral("2026-12-09"));
}

TEST_F(CarcassFieldScreen, TheBuildListSavesOnlyACompleteCarcass)
{
    BHGCarcassWidget *field = openField(QStringLiteral("Pork"));
    ASSERT_TRUE(field);
    EXPECT_FALSE(named(field, "carcassInfoError")->isVisible()) << "checked only when the form is";
    // The first save is refused: the checks below want the message, the red border, the list still
    // open and no request sent.
    save();
    EXPECT_TRUE(named(field, "carcassInfoError")->isVisible());
    EXPECT_EQ(text(field, "carcassInfoError"), QStringLiteral("Carcass info is required"));
    // Built from the current theme's error colour, so the check holds when the theme's colours
    // change.
    const QString errorBorder =
        QStringLiteral("border: 1px solid %1").arg(AppThemeBuilder::css(currentTheme().colors.error));
    EXPECT_TRUE(named<QPushButton>(field, "carcassInfoBox")->styleSheet().contains(errorBorder));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());

    openDialog(field);
    press("carcassInfoManual");
    // The spaces must be gone from the request: typedPork() has the plain "4471".
    typeIn("carcassInfoNumber", QStringLiteral(" 4471 "));
    pickDate(QDate(2026, 12, 7));
    typeIn("carcassInfoWeight", QStringLiteral("212.3"));
    ASSERT_TRUE(applied());
    // The message named the missing record: it goes with its red border once one is applied.
    EXPECT_FALSE(named(field, "carcassInfoError")->isVisible());
    EXPECT_FALSE(named<QPushButton>(field, "carcassInfoBox")->styleSheet().contains(errorBorder));
    save();
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    // Compares the whole carcass object, so fields that pork does not use must be sent with their
    // defaults as well.
    EXPECT_EQ(sentCarcass(), typedPork(QStringLiteral("2026-12-07")).toJson());
}

// "Manual" chosen from the keyboard puts the cursor in the first field that took the buttons' place, not on
// the dialog's close button, where Space would drop the entry.
TEST_F(CarcassFieldScreen, ManualFromTheKeyboardPutsTheCursorInTheFirstField)
{
    BHGCarcassWidget *field = openField(QStringLiteral("Beef"));
    ASSERT_TRUE(field);
    auto *box = named<QPushButton>(field, "carcassInfoBox");
    // Focus arrives as if by Tab, and Space then presses the box, so no mouse event is involved in
    // opening the dialog.
    box->setFocus(Qt::TabFocusReason);
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return carcassDialog() && carcassDialog()->isVisible(); }));
    QWidget *manual = inDialog("carcassInfoManual");
    // Tabs on until the button has the focus, at most ten times, so the test does not depend on
    // the exact number of controls before it and cannot loop for ever.
    for (int presses = 0; presses < 10 && QApplication::focusWidget() != manual; ++presses)
        TestUtils::pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), manual);
    TestUtils::pressKey(Qt::Key_Space);
    // The pressed button is hidden when the fields take its place, so the focus has to be moved on
    // purpose; the message names where it went instead.
    ASSERT_TRUE(waitUntil([this] { return QApplication::focusWidget() == inDialog("carcassInfoSerial"); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    // The keys go to whatever has the focus, so the text in the serial field proves the cursor was
    // really there.
    TestUtils::typeKeys(QApplication::focusWidget(), QStringLiteral("42"));
    EXPECT_EQ(fieldText("carcassInfoSerial"), QStringLiteral("42"));
    EXPECT_TRUE(carcassDialog()->isVisible());
}

// Plant staff with a keyboard and no mouse build a carcass line: from the order view to the build list, a
// hand-typed carcass applied, the list saved, with Tab, Space, Return and typing alone.
TEST_F(CarcassFieldScreen, ABuildListIsSavedWithTheKeyboardAlone)
{
    BHGZizirProductModel carcass = carcassLine("L-1", QStringLiteral("Pork"));
    BHGBuildProductOrder first = row("r1", 1);
    first.weightInLbs = 250;
    carcass.productOrderBuild = QList<BHGBuildProductOrder>{first};
    OrderFulfillmentOrderView *shown = open(order({carcass}, me()));
    ASSERT_TRUE(shown);
    // The order's one line must have its card before there is a build list button to reach.
    ASSERT_TRUE(waitUntil([this] { return cards().size() == 1; }));
    // The window manager gives the keyboard to the window (and to a dialog over it); offscreen, the test does.
    const auto active = [](QWidget *window) {
        // Asks for activation and waits for it; without an active window there is no focus widget
        // to type into.
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    };
    ASSERT_TRUE(active(app.get()));
    // The one place where the order view's focus is set by hand. From here on it moves by keys, as
    // it would for the user.
    named(shown, "orderViewClose")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(TestUtils::tabTo([&] { return named(shown, "buildListButton"); }));
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return dialog() && dialog()->isVisible() && !editors().isEmpty(); }));
    // Offscreen, opening it leaves the window inactive, which a window manager would not.
    ASSERT_TRUE(active(dialog()->isWindow() ? static_cast<QWidget *>(dialog()) : app.get()));
    ASSERT_TRUE(QApplication::focusWidget()) << "the dialog opens with the keyboard in it";
    ASSERT_TRUE(TestUtils::tabTo([this] { return named(dialog(), "carcassInfoBox"); }));
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return carcassDialog() && carcassDialog()->isVisible(); }));
    ASSERT_TRUE(TestUtils::tabTo([this] { return inDialog("carcassInfoManual"); }));
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(TestUtils::tabTo([this] { return inDialog("carcassInfoNumber"); }));
    TestUtils::typeKeys(QApplication::focusWidget(), QStringLiteral("4471"));
    ASSERT_TRUE(TestUtils::tabTo([this] { return inDialog("carcassInfoDate"); }));
    TestUtils::pressKey(Qt::Key_Space);
    CalendarDialog *picker = TestUtils::shownCalendar();
    ASSERT_TRUE(picker);
    // A picker inside the main window needs no activation of its own.
    if (picker->isWindow()) {
        ASSERT_TRUE(active(picker));
    }
    // The picker opens on the latest day it allows; Return takes it.
    QTest::keyClick(picker->focusWidget() ? picker->focusWidget() : picker, Qt::Key_Return);
    // The pinned today, which is also the latest day allowed.
    ASSERT_TRUE(waitUntil([this] { return inDialog<QPushButton>("carcassInfoDate")->text() == "2026-12-15"; }));
    // Gives the keyboard back to the main window after the picker, so that the focus can be
    // checked and Tab goes on from the date button.
    ASSERT_TRUE(active(app.get()));
    EXPECT_EQ(QApplication::focusWidget(), inDialog("carcassInfoDate")) << "back on the control that opened it";
    ASSERT_TRUE(TestUtils::tabTo([this] { return inDialog("carcassInfoWeight"); }));
    TestUtils::typeKeys(QApplication::focusWidget(), QStringLiteral("212.3"));
    ASSERT_TRUE(TestUtils::tabTo([this] { return inDialog("carcassInfoApply"); }));
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return carcassDialog() == nullptr; }));
    ASSERT_TRUE(TestUtils::tabTo([this] { return named(dialog(), "saveBuildList"); }));
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    // Same carcass as in the test with the mouse, with the day the picker opened on.
    EXPECT_EQ(sentCarcass(), typedPork(QStringLiteral("2026-12-15")).toJson());
}
