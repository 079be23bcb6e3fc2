// The dated-lot and serial/lot tracking fields of build rows, through the build-list dialog: what their
// dialogs show and refuse, what reaches the row, and the save of the records.

#include "BuildListScreenFixture.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/Presentation/BHGFreshFrozenProductsWidget.h"
#include "features/OrderFulfillment/Presentation/NonBHGProductsWidget.h"
#include "lib/ui/CalendarDialog.h"

#include <QCalendarWidget>

using TestUtils::waitUntil;

namespace {

// The kind goes in as the fourth argument of line() and decides which tracking widget a row gets:
// the tests below find NonBHGProductsWidget for 2 and BHGFreshFrozenProductsWidget for 3.
constexpr qint64 outsideKind = 2;
constexpr qint64 freshFrozenKind = 3;

// Drives the tracking field of the first row in an open build list. A test opens the list with
// openRow() or openLines(), opens the dialog from the field's box, edits it by object name, and
// applies. The outcome is then read in two places, the box's text and the record in the build
// list's provider, so that a field which redraws without storing, or stores without redrawing, is
// caught.
class TrackingFields : public BuildListScreen {
protected:
    // The base sets up first, as `container` is used right after it. The pinned day is what the
    // date picker opens on when a record has no date: TheDatePickerKeepsItsBounds expects 15
    // December 2026.
    void SetUp() override
    {
        BuildListScreen::SetUp();
        container.read(runClockProvider).pin(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    }

    // An order of one line per kind, each with one row holding `stored`.
    void openLines(const QList<qint64> &kinds, const NonBHGTrackingModel &stored = {})
    {
        QList<BHGZizirProductModel> lines;
        for (const qint64 kind : kinds) {
            // Numbered from the lines added so far, so two kinds give L-1 and L-2. The byte array
            // is a named local because line() is handed a pointer into it.
            const QByteArray uuid = "L-" + QByteArray::number(lines.size() + 1);
            BHGZizirProductModel tracked = line(uuid.constData(), kilogramUnit, 2, kind);
            BHGBuildProductOrder held = row("r1", 2);
            held.buildItemNonBHGTracking = stored;
            tracked.productOrderBuild = QList<BHGBuildProductOrder>{held};
            lines << tracked;
        }
        // The order is assigned to the current user, since the build list is open to the assignee
        // alone.
        open(order(lines, me()));
    }
    // The build list of one line of `kind` whose single row holds `stored`.
    void openRow(qint64 kind, const NonBHGTrackingModel &stored = {})
    {
        openLines({kind}, stored);
        // A failed assertion here ends this helper but not the test that called it, so a test that
        // goes on to use the row's field can still meet a null one.
        ASSERT_TRUE(openBuildList());
        ASSERT_EQ(editors().size(), 1);
    }
    // The row's field: its object names start with `m_name`.
    TrackingField *field()
    {
        // With no editors value(0) is null and so is the result, where editors()[0] alone would
        // read past the end. The search is by the shared base type, so it finds either kind of
        // field.
        return editors().value(0) ? editors()[0]->findChild<TrackingField *>() : nullptr;
    }
    // Names that differ between the two kinds are built here, "freshFrozen" and "Apply" giving
    // "freshFrozenApply". Names that start with "tracking" are the same in both dialogs and are
    // passed as they stand.
    QString prefixed(const char *part) const { return m_name + QLatin1String(part); }
    QWidget *onApp(const QString &name) { return app->findChild<QWidget *>(name); }
    DimmedDialog *trackingDialog() { return app->findChild<DimmedDialog *>(prefixed("Dialog")); }
    QString boxText() { return field()->findChild<QLabel *>(prefixed("BoxText"))->text(); }
    void openDialog()
    {
        QTest::mouseClick(field()->findChild<QPushButton *>(prefixed("Box")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return trackingDialog() && trackingDialog()->isVisible(); }));
    }
    void press(const QString &name)
    {
        TestUtils::click(qobject_cast<QAbstractButton *>(onApp(name)));
    }
    void apply() { press(prefixed("Apply")); }
    bool closed()
    {
        // Waits for the dialog to leave the object tree, not merely to hide. A dialog still there
        // could be found by the next openDialog() in place of the new one.
        return waitUntil([this] { return trackingDialog() == nullptr; });
    }
    // The failures shown at the foot of the dialog; "" when there are none.
    QString failures()
    {
        auto *box = qobject_cast<QLabel *>(onApp(prefixed("Errors")));
        // A hidden label counts as no failures, whatever text it still holds.
        return box && box->isVisible() ? box->text() : QString();
    }
    void chooseType(const QString &label)
    {
        auto *types = qobject_cast<QComboBox *>(onApp(QStringLiteral("trackingDateType")));
        // The label must match an entry exactly: findText() gives -1 for an unknown one, and that
        // index clears the selection.
        types->setCurrentIndex(types->findText(label));
    }
    void typeInto(const QString &name, const QString &text)
    {
        retype(qobject_cast<QLineEdit *>(onApp(name)), text);
    }
    // False both for a widget that is hidden and for one that does not exist, so a test can ask
    // for absence without knowing which of the two the dialog uses.
    bool shown(const QString &name)
    {
        QWidget *widget = onApp(name);
        return widget && widget->isVisible();
    }
    CalendarDialog *openPicker()
    {
        press("trackingDateButton");
        CalendarDialog *picker = TestUtils::shownCalendar();
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure and callers must check the pointer themselves.
        EXPECT_TRUE(picker);
        return picker;
    }
    void pickDate(QDate date)
    {
        CalendarDialog *picker = openPicker();
        ASSERT_TRUE(picker);
        TestUtils::confirmDate(picker, date);
        // The picker has to be gone before the test goes on, or a later search for a calendar
        // could find this one.
        ASSERT_TRUE(waitUntil([this] { return app->findChild<CalendarDialog *>() == nullptr; }));
    }
    NonBHGTrackingModel heldTracking()
    {
        // Reads the first row of the build list's state, which an applied record reaches before
        // any save. With no rows it gives a default record.
        return container.read(widgetPCartBuildListProvider).state().value(0).buildItemNonBHGTracking;
    }

    // Must name the kind of the row now open. A test that switches to the other kind sets it
    // before calling the helpers; each test starts again from this value, as it gets a fixture of
    // its own.
    QString m_name = QStringLiteral("freshFrozen");
};

} // namespace

TEST_F(TrackingFields, FreshFrozenAppliesTheChosenKindAlone)
{
    openRow(freshFrozenKind);
    ASSERT_TRUE(field());
    EXPECT_TRUE(qobject_cast<BHGFreshFrozenProductsWidget *>(field()));
    EXPECT_EQ(boxText(), QStringLiteral("Tap to select"));

    // An empty value opens on "Date" with no type, and needs one.
    openDialog();
    EXPECT_EQ(qobject_cast<QLabel *>(onApp(QStringLiteral("freshFrozenTitle")))->text(),
              QStringLiteral("Fresh / Frozen Tracking"));
    EXPECT_TRUE(qobject_cast<QPushButton *>(onApp(QStringLiteral("trackingByDate")))->isChecked());
    EXPECT_EQ(qobject_cast<QComboBox *>(onApp(QStringLiteral("trackingDateType")))->currentText(),
              QStringLiteral("— None Selected —"));
    EXPECT_FALSE(shown("trackingDateButton"));
    EXPECT_FALSE(shown("trackingDescription"));
    apply();
    EXPECT_EQ(failures(), QStringLiteral("Please fix the following:\n• Please select a date type."));

    // Each step is a change: it empties the failures; the one failure left is the next one.
    const struct {
        // The steps build on each other in one open dialog. Three spaces still count as no
        // description. Going to the serial and back to the date asks for a description again,
        // which shows that "Others" outlived the switch.
        std::function<void()> step;
        QString failure;
    } steps[] = {
        {[this] { chooseType(QStringLiteral("Production Date")); }, QStringLiteral("Please select a date.")},
        {[this] { chooseType(QStringLiteral("Others")); }, QStringLiteral("Date description is required.")},
        {[this] { typeInto("trackingDescription", QStringLiteral("   ")); },
         QStringLiteral("Date description is required.")},
        {[this] { press("trackingBySerialLot"); }, QStringLiteral("Serial / Lot # is required.")},
        {[this] { press("trackingByDate"); }, QStringLiteral("Date description is required.")},
        {[this] { chooseType(QStringLiteral("Production Date")); }, QStringLiteral("Please select a date.")},
        {[this] { pickDate(QDate(2026, 3, 14)); }, QString()},
    };
    for (const auto &s : steps) {
        s.step();
        // Checked before apply(), so that it is the step itself which has emptied the failures of
        // the round before.
        EXPECT_EQ(failures(), QString());
        apply();
        // An empty failure marks the step that completes the record. That apply() closes the
        // dialog, so there is no failure text left to compare.
        if (s.failure.isEmpty())
            break;
        EXPECT_EQ(failures(), QStringLiteral("Please fix the following:\n• ") + s.failure);
    }
    ASSERT_TRUE(closed());
    // The date was picked under "Production Date" and kept.
    EXPECT_EQ(heldTracking(), (NonBHGTrackingModel{0, 1, "", "2026-03-14", ""}));
    // The box shortens the type and adds its value: type 1 gives "Prod: ", type 2 "BB: " and type
    // 9 "Other: " with the description instead of a date. A serial stands alone.
    EXPECT_EQ(boxText(), QStringLiteral("Prod: 2026-03-14"));

    // The date stays through a change of type; a typed serial is dropped by applying a date.
    openDialog();
    EXPECT_EQ(qobject_cast<QPushButton *>(onApp(QStringLiteral("trackingDateButton")))->text(),
              QStringLiteral("2026-03-14"));
    press("trackingBySerialLot");
    typeInto("trackingSerialLot", QStringLiteral("LOT-7"));
    press("trackingByDate");
    chooseType(QStringLiteral("Best Before"));
    EXPECT_EQ(qobject_cast<QPushButton *>(onApp(QStringLiteral("trackingDateButton")))->text(),
              QStringLiteral("2026-03-14"));
    apply();
    ASSERT_TRUE(closed());
    EXPECT_EQ(heldTracking(), (NonBHGTrackingModel{0, 2, "", "2026-03-14", ""}));
    EXPECT_EQ(boxText(), QStringLiteral("BB: 2026-03-14"));

    // "Others" keeps the description without the date; a padded serial is kept trimmed.
    const struct {
        // Each entry starts from the record the one before it left. The first drops the date
        // 2026-03-14 held under type 2; the second drops "thaw day" and sets the date type back to
        // 0.
        std::function<void()> entry;
        NonBHGTrackingModel stored;
        QString box;
    } entries[] = {{[this] {
                        chooseType(QStringLiteral("Others"));
                        typeInto("trackingDescription", QStringLiteral(" thaw day "));
                    },
                    NonBHGTrackingModel{0, 9, "thaw day", "", ""}, QStringLiteral("Other: thaw day")},
                   {[this] {
                        press("trackingBySerialLot");
                        typeInto("trackingSerialLot", QStringLiteral("  LOT-7 "));
                    },
                    NonBHGTrackingModel{1, 0, "", "", "LOT-7"}, QStringLiteral("LOT-7")}};
    for (const auto &e : entries) {
        SCOPED_TRACE(e.box.toStdString());
        openDialog();
        e.entry();
        apply();
        ASSERT_TRUE(closed());
        EXPECT_EQ(heldTracking(), e.stored);
        EXPECT_EQ(boxText(), e.box);
    }
}

// Takes the place of the Apply button in the window once, then changes the content in ways that
// add and remove failures and fields, and expects the button on the very same pixel after each.
TEST_F(TrackingFields, TheDialogKeepsItsButtonsWhileItsContentChanges)
{
    openRow(freshFrozenKind);
    openDialog();
    // The dialog measures itself again once on show.
    const auto settle = [] {
        // Lets pending layout work run before a position is read; otherwise the comparison could
        // see the geometry from before the step.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    };
    settle();
    QWidget *card = trackingDialog()->card();
    // These pointers are kept over all the steps, so no step may close the dialog. Each apply()
    // below therefore meets an incomplete record: first no date type, later "Others" without a
    // description.
    QWidget *applyButton = onApp(prefixed("Apply"));
    const QPoint applyAt = applyButton->mapTo(app.get(), QPoint());
    const struct {
        const char *what;
        std::function<void()> step;
    } steps[] = {
        {"failures shown", [this] { apply(); }},
        {"failures gone, date shown", [this] { chooseType(QStringLiteral("Production Date")); }},
        {"serial instead", [this] { press("trackingBySerialLot"); }},
        {"serial typed", [this] { typeInto("trackingSerialLot", QStringLiteral("LOT-7")); }},
        {"date again, failures", [this] {
             press("trackingByDate");
             chooseType(QStringLiteral("Others"));
             apply();
         }},
        {"failures gone", [this] { typeInto("trackingDescription", QStringLiteral("x")); }},
    };
    for (const auto &s : steps) {
        s.step();
        settle();
        EXPECT_EQ(applyButton->mapTo(app.get(), QPoint()), applyAt) << s.what;
        // The card's geometry is in its parent's coordinates, so the button's corner is mapped to
        // that parent too.
        EXPECT_TRUE(card->geometry().contains(applyButton->mapTo(card->parentWidget(), QPoint())));
    }
}

TEST_F(TrackingFields, LeavingTheDialogChangesNothing)
{
    // The fields are, in order, the selection (0 date, 1 serial), the date type, the description,
    // the date and the serial, as the sent text in the last test spells out.
    const NonBHGTrackingModel stored{0, 2, "", "2026-04-01", ""};
    openRow(freshFrozenKind, stored);
    EXPECT_EQ(boxText(), QStringLiteral("BB: 2026-04-01"));
    const struct {
        const char *name;
        std::function<void()> leave;
    } ways[] = {{"cancel", [this] { press(prefixed("Cancel")); }},
                {"close", [this] { press(prefixed("Close")); }},
                {"scrim", [this] { QTest::mouseClick(trackingDialog(), Qt::LeftButton, {}, QPoint(2, 2)); }},
                {"escape", [this] { QTest::keyClick(trackingDialog(), Qt::Key_Escape); }}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        openDialog();
        // An edit is made before leaving, so that each way out has something to discard.
        press("trackingBySerialLot");
        typeInto("trackingSerialLot", QStringLiteral("L-2"));
        way.leave();
        ASSERT_TRUE(closed());
        EXPECT_EQ(boxText(), QStringLiteral("BB: 2026-04-01"));
        EXPECT_EQ(heldTracking(), stored);
    }
    // Reopened, the dialog shows the current value again.
    openDialog();
    EXPECT_TRUE(qobject_cast<QPushButton *>(onApp(QStringLiteral("trackingByDate")))->isChecked());
    // The serial typed before each leaving, "L-2", must not come back: the dialog fills itself
    // from the stored record, which has none.
    EXPECT_EQ(qobject_cast<QLineEdit *>(onApp(QStringLiteral("trackingSerialLot")))->text(), QString());
}

TEST_F(TrackingFields, TheDatePickerKeepsItsBounds)
{
    // The stored type 1 makes the date button show at once, without a type being chosen first.
    openRow(freshFrozenKind, NonBHGTrackingModel{0, 1, "", "", ""});
    openDialog();
    const struct {
        QDate shown;
    } starts[] = {{QDate(2026, 12, 15)}, {QDate(2001, 2, 3)}};
    // The order of the two rounds matters. The first opens without a date on the pinned day and
    // picks 3 February 2001; the second must open on that pick, although it has not been applied.
    for (const auto &start : starts) {
        CalendarDialog *picker = openPicker();
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->calendar()->minimumDate(), QDate(2000, 1, 1));
        EXPECT_EQ(picker->calendar()->maximumDate(), QDate(2100, 1, 1));
        // Today without a date, else the date.
        EXPECT_EQ(picker->calendar()->selectedDate(), start.shown);
        TestUtils::confirmDate(picker, QDate(2001, 2, 3));
        ASSERT_TRUE(waitUntil([this] { return app->findChild<CalendarDialog *>() == nullptr; }));
    }
    EXPECT_EQ(qobject_cast<QPushButton *>(onApp(QStringLiteral("trackingDateButton")))->text(),
              QStringLiteral("2001-02-03"));
}

// Type 5 is not among the listed ones, yet it gets an entry of its own and is treated as a dated
// type: it needs a date and no description, and the number 5 is stored unchanged.
TEST_F(TrackingFields, AStoredUnlistedDateTypeOpensAndIsChecked)
{
    openRow(freshFrozenKind, NonBHGTrackingModel{0, 5, "", "", ""});
    openDialog();
    EXPECT_EQ(qobject_cast<QComboBox *>(onApp(QStringLiteral("trackingDateType")))->currentText(),
              QStringLiteral("Date type 5"));
    EXPECT_TRUE(shown("trackingDateButton"));
    apply();
    EXPECT_EQ(failures(), QStringLiteral("Please fix the following:\n• Please select a date."));
    pickDate(QDate(2026, 5, 6));
    apply();
    ASSERT_TRUE(closed());
    EXPECT_EQ(heldTracking(), (NonBHGTrackingModel{0, 5, "", "2026-05-06", ""}));
}

TEST_F(TrackingFields, OutsideProductScanButtonsDoNothingAndEntriesMatchFreshFrozen)
{
    // Both lines are in one order, so the two kinds are compared under the same conditions;
    // openBuildList(0) and openBuildList(1) pick between them.
    openLines({outsideKind, freshFrozenKind});
    m_name = QStringLiteral("nonBHG");
    ASSERT_TRUE(openBuildList(0));
    EXPECT_TRUE(qobject_cast<NonBHGProductsWidget *>(field()));
    openDialog();
    EXPECT_EQ(qobject_cast<QLabel *>(onApp(QStringLiteral("nonBHGTitle")))->text(),
              QStringLiteral("Non-BHG Tracking"));
    apply();
    EXPECT_EQ(failures(), QStringLiteral("Please fix the following:\n• Please select a date type."));
    press("trackingBySerialLot");
    apply();
    const QString refused = QStringLiteral("Please fix the following:\n• Serial / Lot # is required.");
    EXPECT_EQ(failures(), refused);
    // The refusal is left on show on purpose. Any change to the entry would empty it, so finding
    // it unaltered after the press shows that the button changed nothing.
    for (const char *scan : {"trackingBarcode", "trackingOcr"}) {
        SCOPED_TRACE(scan);
        EXPECT_TRUE(shown(scan));
        EXPECT_TRUE(onApp(scan)->isEnabled());
        press(scan);
        EXPECT_EQ(failures(), refused);
        EXPECT_EQ(qobject_cast<QLineEdit *>(onApp(QStringLiteral("trackingSerialLot")))->text(), QString());
        EXPECT_TRUE(trackingDialog()->isVisible());
    }

    // One entry in both fields: equal records and box texts.
    const auto enter = [this] {
        chooseType(QStringLiteral("Production Date"));
        pickDate(QDate(2026, 3, 14));
        apply();
        EXPECT_TRUE(closed());
        return std::pair{heldTracking(), boxText()};
    };
    press("trackingByDate");
    const auto outside = enter();
    // heldTracking() reads the same provider for both lines, so the first list is closed before
    // the second is opened.
    QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    m_name = QStringLiteral("freshFrozen");
    ASSERT_TRUE(openBuildList(1));
    EXPECT_TRUE(qobject_cast<BHGFreshFrozenProductsWidget *>(field()));
    openDialog();
    EXPECT_EQ(enter(), outside);
    EXPECT_EQ(outside.first, (NonBHGTrackingModel{0, 1, "", "2026-03-14", ""}));
    EXPECT_EQ(outside.second, QStringLiteral("Prod: 2026-03-14"));
}

// Runs on the base fixture, so the clock is not pinned and the helpers above are not available. It
// enters a serial, which needs no date.
TEST_F(BuildListScreen, AnIncompleteTrackingFieldBlocksTheSaveAndACompleteOneIsSent)
{
    BHGZizirProductModel tracked = line("L-1", kilogramUnit, 2, freshFrozenKind);
    tracked.productOrderBuild = QList<BHGBuildProductOrder>{row("r1", 2)};
    open(order({tracked}, me()));
    openBuildList();
    auto *field = editors()[0]->findChild<TrackingField *>();
    ASSERT_TRUE(field);
    save();
    EXPECT_TRUE(named(field, "freshFrozenError")->isVisible());
    EXPECT_EQ(text(field, "freshFrozenError"), QStringLiteral("Tracking info is required"));
    EXPECT_TRUE(dialog()->isVisible());
    // The refused save must stop before the server is called, not merely leave the dialog open.
    EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());

    // The message goes once the record it asks for is applied; the record goes out in the row.
    QTest::mouseClick(named<QPushButton>(field, "freshFrozenBox"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return named(app.get(), "trackingBySerialLot") != nullptr; }));
    QTest::mouseClick(named<QPushButton>(app.get(), "trackingBySerialLot"), Qt::LeftButton);
    retype(named<QLineEdit>(app.get(), "trackingSerialLot"), QStringLiteral("LOT-7"));
    QTest::mouseClick(named<QPushButton>(app.get(), "freshFrozenApply"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return named(app.get(), "freshFrozenDialog") == nullptr; }));
    // The field is still the one found above, because the build list stays open beneath the
    // tracking dialog.
    EXPECT_FALSE(named(field, "freshFrozenError")->isVisible());
    save();
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    const QStringList sent = sentTexts(sim, buildUpdateCall);
    // One call in all: the refused save added none.
    ASSERT_EQ(sent.size(), 1);
    // Compared as raw text, so the names and order of the keys count too, and the unused parts
    // must go out as 0 or empty strings, not be left out.
    EXPECT_TRUE(sent[0].contains(QStringLiteral(
        R"("buildItemNonBHGTracking":{"selectionType":1,"productionDateType":0,"dateDescription":"",)"
        R"("selectedDate":"","serialLotNumber":"LOT-7"})")))
        << sent[0].toStdString();
    EXPECT_EQ(heldRows(0).value(0).buildItemNonBHGTracking, (NonBHGTrackingModel{1, 0, "", "", "LOT-7"}));
}
