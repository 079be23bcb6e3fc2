// The build list as the order's assignee meets it: product cards on the fulfillment order view, the
// dialog with its row editors and production codes, and the save through the stand-in.

#include "BuildListScreenFixture.h"
#include "features/OrderFulfillment/State/BuildListRules.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

// The bottom of the lowest text, button or table that `card` shows.
int lowestContent(QWidget *card)
{
    int lowest = 0;
    for (QWidget *shown : card->findChildren<QWidget *>()) {
        // Only these kinds count: a plain container may stretch to the card's foot and would hide
        // a blank left under the real content.
        const bool content = qobject_cast<QLabel *>(shown) || qobject_cast<QPushButton *>(shown) ||
                             qobject_cast<QTableView *>(shown);
        // The widget's bottom edge is mapped into the card's coordinates, so widgets nested at
        // different depths can be compared. With nothing visible the result stays 0.
        if (content && shown->isVisible())
            lowest = std::max(lowest, shown->mapTo(card, QPoint(0, shown->height())).y());
    }
    return lowest;
}

} // namespace

// The same one-line order is opened for five assignees, and only the signed-in user's own ID
// brings the button. A second order then pairs a line without rows with one built in full, so that
// warning and table can be compared card by card, wide and then narrow.
TEST_F(BuildListScreen, OnlyTheAssigneeGetsBuildListAndCardsWarnByTheirRows)
{
    // The next ID is a well-formed number that differs from the user's, so it fails on the
    // comparison and not for its form, as "abc" might.
    const QString other = QString::number(UserSession::current().user()->ID + 1);
    for (const QString &assignedTo : {QString(), QStringLiteral("0"), QStringLiteral("abc"), other, me()}) {
        SCOPED_TRACE(assignedTo.toStdString());
        open(order({line("L-1", kilogramUnit, 5)}, assignedTo));
        ASSERT_EQ(cards().size(), 1);
        EXPECT_EQ(named(cards()[0], "buildListButton") != nullptr, assignedTo == me());
        navigator().pop();
        // The order just stored is the last one. It has to go, or the next round would store a
        // second order with the same id.
        sim.data()
            .table(QStringLiteral("orders"))
            .erase(sim.data().table(QStringLiteral("orders")).end() - 1);
    }

    // 5 ordered without rows: the wide card warns over empty headings, the stacked one shows neither.
    BHGZizirProductModel coded = line("L-2", kilogramUnit, 0.3, 1);
    // In doubles 0.1 + 0.2 is 0.30000000000000004, a little over the 0.3 ordered, so an exact
    // comparison would not find this line fully built.
    BHGBuildProductOrder first = row("r1", 0.1), second = row("r2", 0.2);
    // The arguments are month, day, product code and batch. The card puts the code first, so A,
    // 12, 05 and no batch read "05-A-12-".
    first.buildItemProductionCode = ProductProductionCodeModel::empty().copyWith("A", "12", "05", "");
    coded.productOrderBuild = QList<BHGBuildProductOrder>{first, second};
    open(order({line("L-1", kilogramUnit, 5), coded}, me()));
    // The card takes its form when it is laid out, after open() has returned, so the wide form is
    // waited for.
    ASSERT_TRUE(waitUntil([this] { return cards().size() == 2 && cards()[0]->isWide(); }));
    WidgetOrderFulfillmentCart *bare = cards()[0];
    EXPECT_TRUE(named(bare, "buildWarningText")->isVisible());
    EXPECT_EQ(text(bare, "buildWarningText"), QStringLiteral("Build quantity is zero."));
    auto *table = named<QTableView>(bare, "buildTable");
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Weight (lbs)"));
    // 0.1 + 0.2 of 0.3 is built in full; the code reads code-month-day- without a batch.
    EXPECT_EQ(named(cards()[1], "buildWarningText"), nullptr);
    QAbstractItemModel *rows = named<QTableView>(cards()[1], "buildTable")->model();
    // The code is in the last column, found by count because the columns before it depend on the
    // product. The second row has no code and shows a dash.
    EXPECT_EQ(rows->index(0, rows->columnCount() - 1).data().toString(), QStringLiteral("05-A-12-"));
    EXPECT_EQ(rows->index(1, rows->columnCount() - 1).data().toString(), QStringLiteral("—"));

    app->resize(420, 900);
    ASSERT_TRUE(waitUntil([this] { return !cards()[0]->isWide(); }));
    EXPECT_FALSE(named(cards()[0], "buildTable")->isVisible());
    // The narrow card has no warning label at all, though the same line still has 5 ordered and
    // none built; the card with rows keeps its table.
    EXPECT_EQ(named(cards()[0], "buildWarningText"), nullptr);
    EXPECT_TRUE(named(cards()[1], "buildTable")->isVisible());
}

// Draws the table's header into an image and looks for ink at the column borders, then measures
// the table and the card against the three rows. It runs at a narrow and a wide window, because
// the form of the card and the width of its columns change between them.
TEST_F(BuildListScreen, CardHeadingsKeepToTheirColumnsAndCardsAreAsHighAsTheirRows)
{
    // Seven columns: units by the case of 12, weighed in kilograms, with production codes.
    BHGZizirProductModel seven = byCase(line("L-1", kilogramUnit, 24, 1), 32, 12);
    seven.selectedScanOption->PerQTYUnitSymbol = QStringLiteral("pk");
    seven.productOrderBuild = QList<BHGBuildProductOrder>{row("r1", 1), row("r2", 1), row("r3", 0.5)};
    open(order({seven}, me()));
    const QStringList headings{"Unit",  "No. of Units", "Weight (lbs)", "Weight (kgs)",
                               "Box #", "Pallet #",     "Prod. Code"};
    // One width for each form of the card. The 900 in the wait below only tells these two apart;
    // the exact point of change is not tested here.
    for (const int width : {420, 1280}) {
        SCOPED_TRACE(width);
        app->resize(width, 900);
        ASSERT_TRUE(waitUntil([&] { return cards().size() == 1 && cards()[0]->isWide() == (width >= 900); }))
            << app->width() << " " << cards().size() << " " << (cards().isEmpty() ? -1 : cards()[0]->width());
        WidgetOrderFulfillmentCart *card = cards()[0];
        auto *table = named<QTableView>(card, "buildTable");
        QHeaderView *header = table->horizontalHeader();
        ASSERT_EQ(header->count(), headings.size());
        // Laid out: the stretched sections fill the table's width.
        ASSERT_TRUE(waitUntil([&] {
            // Both conditions are needed before the grab: the first says the columns have their
            // final widths, the second that the header's height has followed from them. An earlier
            // image would not match the positions read afterwards.
            return table->isVisible() && header->length() == header->width() &&
                   header->height() == header->sizeHint().height();
        }));
        const QImage drawn = header->grab().toImage();
        // A pixel near the corner, clear of the first heading's text, gives the background that
        // the column borders are compared with, colour for colour.
        const QRgb ground = drawn.pixel(1, 1);
        for (int section = 0; section < headings.size(); ++section) {
            SCOPED_TRACE(section);
            EXPECT_EQ(header->model()->headerData(section, Qt::Horizontal).toString(), headings[section]);
            // Where the heading cannot show whole, its whole text is a hover away.
            EXPECT_EQ(header->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString(),
                      headings[section]);
            // No heading's ink crosses into its neighbour's column.
            const int edge = header->sectionViewportPosition(section);
            // The first section has no neighbour on its left, and the pixel before its edge would
            // lie outside the image.
            if (section == 0)
                continue;
            // Both sides of a border are scanned over the whole height. For a column that starts
            // at x 60 these are x 59, the last of the column before, and x 60, its own first; text
            // running over from either side would colour one of them.
            for (int y = 0; y < drawn.height(); ++y) {
                ASSERT_EQ(drawn.pixel(edge - 1, y), ground) << "x " << edge - 1 << " y " << y;
                ASSERT_EQ(drawn.pixel(edge, y), ground) << "x " << edge << " y " << y;
            }
        }
        // The rows show whole under the headings, and the card ends below its last row or its button.
        EXPECT_GE(table->viewport()->height(), 3 * table->rowHeight(0));
        // Four pixels of slack are allowed. With rows 30 high the viewport may be 90 to 94, so
        // neither a cut row nor an empty strip passes.
        EXPECT_LE(table->viewport()->height(), 3 * table->rowHeight(0) + 4);
        const int lowest = lowestContent(card);
        // The gap under the lowest content may be the card's margin of up to 16 pixels, but not
        // the height of a missing row.
        EXPECT_LE(card->height() - lowest, 16) << card->height() << " " << lowest;
    }
}

TEST_F(BuildListScreen, TheServersCardShowsItsRowsWholeWithNoBlankUnderThemAtEveryWidth)
{
    // The stand-in's order 0016: one line built in two rows.
    await(container.read(bhgOrderViewProvider).loadOrder(QStringLiteral(R"({"ID":5016})")));
    // The last steps of open() are repeated by hand, because open() would store an order first and
    // this one is stored already.
    navigator().push(new OrderFulfillmentOrderView(container.read(bhgOrderViewProvider).state().value()));
    ASSERT_TRUE(waitUntil([this] { return pageAs<OrderFulfillmentOrderView>() != nullptr; }));
    for (const int width : {420, 1280, 1440}) {
        SCOPED_TRACE(width);
        app->resize(width, 900);
        ASSERT_TRUE(waitUntil([&] { return cards().size() == 1 && cards()[0]->isWide() == (width >= 900); }));
        WidgetOrderFulfillmentCart *card = cards()[0];
        auto *table = named<QTableView>(card, "buildTable");
        ASSERT_EQ(table->model()->rowCount(), 2);
        ASSERT_TRUE(waitUntil([&] {
            // The headings wrap to their columns' widths, so the heights below mean nothing until
            // the columns fill the table.
            return table->isVisible() &&
                   table->horizontalHeader()->length() == table->horizontalHeader()->width();
        }));
        // Every row shows whole, with nothing to scroll inside the card and no room for more rows, once laid
        // out (the headings take their lines for the columns' widths).
        int rows = 0;
        // The sum of the real row heights is read again at each poll, as rows may still change
        // height during layout. It is kept outside the lambda so that a failure can print the last
        // one.
        EXPECT_TRUE(waitUntil([&] {
            rows = table->verticalHeader()->length();
            return table->viewport()->height() >= rows && table->viewport()->height() <= rows + 4;
        })) << table->viewport()->height()
            << " for rows of " << rows;
        // A range of 0 means the table has nothing left to scroll to.
        EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
        // The card ends a margin below what it shows.
        const int lowest = lowestContent(card);
        EXPECT_LE(card->height() - lowest, 16) << card->height() << " " << lowest;
    }
}

// Opens the same line on both sides of the dialog's width limit and reads what it is seeded with,
// then does so for a line sold in pieces. Every dialog is cancelled, which lets the end of the
// test show that a seeded row is a draft only.
TEST_F(BuildListScreen, TheWindowWidthDecidesTheDialogsFormAndSeedingShowsTheRemainder)
{
    open(order({line("L-1", kilogramUnit, 10), line("L-2", pieceUnit, 4)}, me()));
    // The limit lies between these two: 700 is still wide, 699 is already stacked.
    for (const int width : {700, 699}) {
        SCOPED_TRACE(width);
        app->resize(width, 800);
        // The dialog takes its form from the window's width, so the new width has to be in force
        // before it opens.
        ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
        WidgetOrderCartBuild *shown = openBuildList();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->isWide(), width >= 700);
        EXPECT_EQ(named(shown, "buildHeadings")->isVisible(), width >= 700);
        // At a window height of 800 the card may take up to 704 pixels.
        EXPECT_LE(shown->dialog()->card()->height(), 800 * 0.88);
        // 10 kg seeds one row of 22.04623 lb at quantity 0.
        EXPECT_EQ(chip(), QStringLiteral("Remaining: 10 "));
        ASSERT_EQ(editors().size(), 1);
        // The seeded row carries the weight of the whole remainder but a quantity of 0, so the
        // chip still counts all 10 as remaining. The 22.04623 lb is shown with two decimals, as
        // 22.05.
        EXPECT_EQ(named<QLineEdit>(editors()[0], "rowQuantity")->text(), QStringLiteral("0.0"));
        EXPECT_EQ(named<QLineEdit>(editors()[0], "rowWeight")->text(), QStringLiteral("22.05"));
        EXPECT_EQ(text(editors()[0], "rowKilograms"), QStringLiteral("10 kgs"));
        QTest::mouseClick(named<QPushButton>(shown, "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    }
    // Pieces seed no pounds and show no weight.
    openBuildList(1);
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(named(editors()[0], "rowWeight"), nullptr);
    // This provider holds the rows the dialog edits. The weight is read here because a line in
    // pieces has no weight field to read it from.
    EXPECT_EQ(container.read(widgetPCartBuildListProvider).state()[0].weightInLbs, 0);
    // Nothing was sent, and the card never showed the seeded row.
    QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
    EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());
    // The first line was seeded twice above; its order still has no rows, since only a save
    // carries the draft over.
    EXPECT_TRUE(heldRows(0).isEmpty());
}

// Follows one dialog through accepted, refused and reformatted input, with the chip as the running
// check: 6 ordered less the quantities that count. The last part removes a row from the middle and
// checks that the editors of the others are kept, not made anew.
TEST_F(BuildListScreen, RowEditorsKeepTypedTextAndFollowTheQuantity)
{
    open(order({weighedLine(2.5, 1234.5)}, me()));
    app->resize(1000, 800);
    openBuildList();
    QLineEdit *weight = named<QLineEdit>(editors()[0], "rowWeight");
    EXPECT_EQ(named<QLineEdit>(editors()[0], "rowQuantity")->text(), QStringLiteral("2.5"));
    EXPECT_EQ(weight->text(), QStringLiteral("1234.5"));
    EXPECT_EQ(chip(), QStringLiteral("Remaining: 3.5 "));

    // A new row: 0.0 and no weight; letters, a comma, a negative or an absurd number are refused on the
    // row, which goes back to its quantity from before the edit (0, not the 4 typed on the way).
    QTest::mouseClick(named<QPushButton>(dialog(), "addRowButton"), Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(dialog(), "addRowButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return editors().size() == 3; }));
    EXPECT_EQ(named<QLineEdit>(editors()[1], "rowQuantity")->text(), QStringLiteral("0.0"));
    EXPECT_EQ(named<QLineEdit>(editors()[1], "rowWeight")->text(), QString());
    // The first row offers no removal here, while the second row's button is used further down.
    EXPECT_FALSE(named(editors()[0], "rowRemove")->isVisible());
    QLineEdit *quantity = named<QLineEdit>(editors()[1], "rowQuantity");
    // With 2.5 on row 1, typing 4 on row 2 gives 6.5 of 6, over by 0.5. A refused text falls back
    // to 0, so 3.5 remain. The -1e400 is beyond the range of a double and is therefore told as no
    // number, not as negative. An empty field counts as 0 without any complaint.
    const struct {
        QString typed, chip, problem;
    } cases[] = {{"4", "Over by 0.5 ", ""},
                 {"abc", "Remaining: 3.5 ", "Quantity must be a number"},
                 {"-2", "Remaining: 3.5 ", "Quantity cannot be negative"},
                 {"-1e400", "Remaining: 3.5 ", "Quantity must be a number"},
                 {"", "Remaining: 3.5 ", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        retype(quantity, c.typed);
        EXPECT_EQ(chip(), c.chip);
        // The refused text stays in the field as typed, so the user can correct it; only the row's
        // value goes back.
        EXPECT_EQ(quantity->text(), c.typed);
        EXPECT_TRUE(waitUntil([&] {
            // An absent label and a hidden one both count as no problem.
            auto *problem = named<QLabel>(editors()[1], "rowQuantityError");
            return (problem && problem->isVisible() ? problem->text() : QString()) == c.problem;
        }));
    }

    // A typed weight is rewritten from the row after a quantity edit; 1,000 lb and more have no separator.
    QLineEdit *secondWeight = named<QLineEdit>(editors()[1], "rowWeight");
    retype(secondWeight, QStringLiteral("12.50"));
    retype(quantity, QStringLiteral("1"));
    EXPECT_EQ(secondWeight->text(), QStringLiteral("12.5"));
    // 2.5 and 3.5 make exactly the 6 ordered, where the chip changes from a figure to words.
    retype(quantity, QStringLiteral("3.5"));
    EXPECT_EQ(chip(), QStringLiteral("Fully allocated"));
    retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("2.5"));
    EXPECT_EQ(weight->text(), QStringLiteral("1234.5"));
    // The held weight must come through the rewriting unchanged: a separator in "1,234.5" would
    // not read back as a number, as a comma is refused.
    EXPECT_EQ(container.read(widgetPCartBuildListProvider).state()[0].weightInLbs, 1234.5);

    // Removing the second of three, confirmed, makes the third row 2; the others keep their text.
    retype(named<QLineEdit>(editors()[2], "rowQuantity"), QStringLiteral("7"));
    // Cards, with room for three.
    app->resize(600, 1600);
    // Cancelling drops the added rows and their texts, so the dialog reopens with the one saved
    // row. The two presses of "Add Row" below make it three again, now in the stacked form.
    QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    openBuildList();
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(named<QPushButton>(dialog(), "addRowButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return editors().size() == 3; }));
    retype(named<QLineEdit>(editors()[2], "rowQuantity"), QStringLiteral("7"));
    // Kept as a pointer to find out later whether the same widget has moved up to second place.
    DynamicCartRowItem *third = editors()[2];
    QTest::mouseClick(named<QPushButton>(editors()[1], "rowRemove"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    // The question counts from 1, so the editor at index 1 is named row 2.
    EXPECT_EQ(alertText(), QStringLiteral("Remove Row: Remove row 2 from the build list?"));
    QTest::mouseClick(named<QPushButton>(alert(), "removeRowConfirm"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return editors().size() == 2; }));
    // The same widget, and not a new one with equal text: only its title has changed from row 3 to
    // row 2.
    EXPECT_EQ(editors()[1], third);
    EXPECT_EQ(text(third, "rowTitle"), QStringLiteral("Row 2"));
    EXPECT_EQ(named<QLineEdit>(third, "rowQuantity")->text(), QStringLiteral("7"));
}

// Tries negative, unreadable and oversized numbers in both forms of the row. For each it checks
// three things: the message stands under its own field, the draft row is untouched, and pressing
// save sends nothing. Good numbers then save, which shows that nothing of the refusals lingers.
TEST_F(BuildListScreen, RefusedNumbersStayOnTheirRowAndBlockTheSaveAtBothWidths)
{
    open(order({weighedLine(2, 10)}, me()));
    // The first round saves 3 and 12 lb, so the second opens with those and not with the 2 and 10
    // above. This is why the values to compare with are read inside the loop.
    for (const int width : {1000, 420}) {
        SCOPED_TRACE(width);
        app->resize(width, 800);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
        ASSERT_TRUE(openBuildList());
        QLineEdit *weight = named<QLineEdit>(editors()[0], "rowWeight");
        QLineEdit *quantity = named<QLineEdit>(editors()[0], "rowQuantity");
        const BHGBuildProductOrder before = container.read(widgetPCartBuildListProvider).state()[0];
        const QString kilograms = text(editors()[0], "rowKilograms");
        // Texts none of whose beginnings is a good number: the row keeps what it had.
        const struct {
            QLineEdit *field;
            QString typed, problem;
        } cases[] = {{weight, "-10", "Weight cannot be negative"},
                     {weight, "-1e400", "Weight must be a number"},
                     {quantity, "-1", "Quantity cannot be negative"}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            retype(c.field, c.typed);
            auto *problem =
                named<QLabel>(editors()[0], c.field == weight ? "rowWeightError" : "rowQuantityError");
            ASSERT_TRUE(problem);
            EXPECT_TRUE(waitUntil([&] { return problem->isVisible(); }));
            EXPECT_EQ(problem->text(), c.problem);
            // The reason stands under its own field: no other field of the row lies between them.
            const auto top = [&](QWidget *w) { return w->mapTo(editors()[0], QPoint()).y(); };
            const int below = top(c.field) + c.field->height();
            EXPECT_GE(top(problem), below);
            for (QWidget *other : {static_cast<QWidget *>(weight), static_cast<QWidget *>(quantity)}) {
                if (other != c.field) {
                    // In the wide form the other field may stand level with this one; its top is
                    // then above `below` and it passes. Only a field that begins between this one
                    // and its message fails.
                    EXPECT_FALSE(top(other) >= below && top(other) < top(problem))
                        << other->objectName().toStdString();
                }
            }
            // The row keeps its last good values: no negative kilograms.
            EXPECT_EQ(text(editors()[0], "rowKilograms"), kilograms);
            // The whole row is compared, not just the edited value, so a refused weight may not
            // disturb the quantity either.
            EXPECT_EQ(container.read(widgetPCartBuildListProvider).state()[0], before);
            save();
            // The press is answered by the check of the rows, which keeps the dialog open and
            // builds no request.
            EXPECT_TRUE(dialog()->isVisible());
            EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());
        }
        // Good numbers clear the reasons and save.
        retype(quantity, QStringLiteral("3"));
        retype(weight, QStringLiteral("12"));
        EXPECT_TRUE(waitUntil([&] {
            return !named(editors()[0], "rowQuantityError")->isVisible() &&
                   !named(editors()[0], "rowWeightError")->isVisible();
        }));
        // An absurd number is refused too (its first digits were a good number as they were typed).
        retype(quantity, QStringLiteral("12345678901234567890123"));
        EXPECT_TRUE(waitUntil([&] { return named(editors()[0], "rowQuantityError")->isVisible(); }));
        EXPECT_EQ(text(editors()[0], "rowQuantityError"), QStringLiteral("Quantity is too large"));
        save();
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());
        // A single refused field is enough to hold the save back, so it is put right before the
        // save that should go out.
        retype(quantity, QStringLiteral("3"));
        save();
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
        ASSERT_EQ(sentTexts(sim, buildUpdateCall).size(), 1);
        EXPECT_EQ(heldRows(0).value(0).weightInLbs, 12);
        EXPECT_EQ(heldRows(0).value(0).perUnitQty, 3);
        // Each round expects exactly one request, so the one just counted must not be there for
        // the next width.
        sim.clearRequests();
    }
}

// Types texts that are good numbers for a while and end up refused. The chip, the kilograms and
// the draft must return to what they were before the edit, and not stay at the last good number on
// the way. The second half moves that fallback by leaving new values in the fields.
TEST_F(BuildListScreen, ARefusedNumberShowsNoFigureReadOnTheWayToIt)
{
    open(order({weighedLine(2, 10)}, me()));
    app->resize(1000, 800);
    ASSERT_TRUE(openBuildList());
    QLineEdit *quantity = named<QLineEdit>(editors()[0], "rowQuantity");
    QLineEdit *weight = named<QLineEdit>(editors()[0], "rowWeight");
    // A copy of quantity 2 and weight 10, the values every refused edit below has to return to.
    const BHGBuildProductOrder before = container.read(widgetPCartBuildListProvider).state()[0];
    const QString kilograms = text(editors()[0], "rowKilograms");
    ASSERT_EQ(chip(), QStringLiteral("Remaining: 4 "));
    // Each text is typed key by key, and each passes through good numbers (1, 1e4, 123456789, 5) first.
    const struct {
        QLineEdit *field;
        QString typed, problem;
    } cases[] = {{quantity, "1e400", "Quantity must be a number"},
                 {quantity, "1234567890123", "Quantity is too large"},
                 {weight, "1e400", "Weight must be a number"},
                 {weight, "5e9", "Weight is too large"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        retype(c.field, c.typed);
        EXPECT_EQ(c.field->text(), c.typed);
        EXPECT_TRUE(waitUntil([&] {
            // Each field has a message label of its own, and the test picks it by the field that
            // was typed in.
            return text(editors()[0], c.field == weight ? "rowWeightError" : "rowQuantityError") == c.problem;
        }));
        EXPECT_EQ(chip(), QStringLiteral("Remaining: 4 "));
        EXPECT_EQ(text(editors()[0], "rowKilograms"), kilograms);
        EXPECT_EQ(container.read(widgetPCartBuildListProvider).state()[0].perUnitQty, before.perUnitQty);
        EXPECT_EQ(container.read(widgetPCartBuildListProvider).state()[0].weightInLbs, before.weightInLbs);
        save();
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());
        // The field gets its opening value back, so the next case again has one refused text only
        // and the same fallback.
        retype(c.field, c.field == quantity ? QStringLiteral("2") : QStringLiteral("10"));
    }

    // A value left in the field is what a later refused edit goes back to.
    retype(quantity, QStringLiteral("3"));
    // Going to the weight field takes the focus off the quantity, and that settles 3 as the value
    // its next refused edit returns to.
    retype(weight, QStringLiteral("12"));
    const QString twelvePounds = text(editors()[0], "rowKilograms");
    // Makes sure that 12 lb and 10 lb read differently in kilograms; otherwise the check after the
    // refused weight could not tell a right fallback from a wrong one.
    EXPECT_NE(twelvePounds, kilograms);
    retype(quantity, QStringLiteral("1e400"));
    // 6 ordered less the 3 settled above; falling back to the opening 2 would show 4.
    EXPECT_EQ(chip(), QStringLiteral("Remaining: 3 "));
    retype(weight, QStringLiteral("1e400"));
    EXPECT_EQ(text(editors()[0], "rowKilograms"), twelvePounds);
    EXPECT_EQ(container.read(widgetPCartBuildListProvider).state()[0].perUnitQty, 3);
    EXPECT_EQ(container.read(widgetPCartBuildListProvider).state()[0].weightInLbs, 12);
    save();
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());
}

// Takes a line of kind 1, whose rows have a code field, through an incomplete code, a batch alone
// and two complete codes. There are two checks in play: the code dialog refuses a half-filled code
// on Apply, and the row check at save refuses a row without a code.
TEST_F(BuildListScreen, ProductionCodesApplyWhenCompleteAndBlockTheSaveOtherwise)
{
    open(order({line("L-1", kilogramUnit, 2, 1)}, me()));
    openBuildList();
    auto *field = editors()[0]->findChild<ProductionCodeWidget *>();
    ASSERT_TRUE(field);
    auto *box = named<QPushButton>(field, "productionCodeBox");
    EXPECT_EQ(text(field, "productionCodeBoxText"), QStringLiteral("Tap to select"));
    const auto choose = [this](const char *name, const QString &value) {
        auto *list = named<QComboBox>(app.get(), name);
        // findText() gives -1 for a text that is not in the list, and index -1 clears the choice.
        // A misspelt value would therefore show up later as a missing part, not here.
        list->setCurrentIndex(list->findText(value));
    };
    // Looked up from the window at each call, so it turns null once the dialog has closed, and the
    // waits below rely on that.
    const auto codeDialog = [this] { return named<DimmedDialog>(app.get(), "productionCodeDialog"); };

    // A month alone names the day and then the code; the product's code is chosen already.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return codeDialog() && codeDialog()->isVisible(); }));
    // This is the production_code that line() gives its product. It is cleared next, so that the
    // missing code can be told as well.
    EXPECT_EQ(named<QComboBox>(app.get(), "productionProductCode")->currentText(), QStringLiteral("07"));
    choose("productionProductCode", QStringLiteral("—"));
    choose("productionMonth", QStringLiteral("A"));
    QTest::mouseClick(named<QPushButton>(app.get(), "productionCodeApply"), Qt::LeftButton);
    // A chosen month makes the other parts required. Both gaps are told at once, the day before
    // the product code.
    EXPECT_EQ(text(codeDialog(), "productionCodeErrors"),
              QStringLiteral("Please fix the following errors:\n• Production day is required.\n"
                             "• Production product code is required."));
    // A batch alone applies, and then blocks the save.
    choose("productionMonth", QStringLiteral("—"));
    choose("productionBatch", QStringLiteral("3"));
    // Without month, day and code there is nothing half-filled for Apply to refuse, so the dialog
    // closes although the row still has no usable code.
    QTest::mouseClick(named<QPushButton>(app.get(), "productionCodeApply"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return codeDialog() == nullptr; }));
    save();
    EXPECT_TRUE(named(field, "productionCodeError")->isVisible());
    // The message appears on the field inside the row, so the user sees which row holds the save
    // back.
    EXPECT_EQ(text(field, "productionCodeError"), QStringLiteral("Production code is required"));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());

    // A-05-12, then with batch 3; the saved row carries it.
    const struct {
        QString batch, shown;
    } cases[] = {{"—", "A-05-12"}, {"3", "A-05-12-3"}};
    for (const auto &c : cases) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return codeDialog() && codeDialog()->isVisible(); }));
        choose("productionMonth", QStringLiteral("A"));
        choose("productionDay", QStringLiteral("05"));
        choose("productionProductCode", QStringLiteral("12"));
        choose("productionBatch", c.batch);
        QTest::mouseClick(named<QPushButton>(app.get(), "productionCodeApply"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return codeDialog() == nullptr; }));
        EXPECT_EQ(text(field, "productionCodeBoxText"), c.shown);
    }
    save();
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    // The second round's choice replaced the first, so the saved code carries batch 3.
    EXPECT_EQ(heldRows(0).value(0).buildItemProductionCode,
              ProductProductionCodeModel::empty().copyWith("A", "05", "12", "3"));
}

// Runs a refused save, an accepted one and an abandoned edit on one order. The accepted save is
// looked at twice: before the reply, when the card already shows the row, and after it, when the
// request is compared as text. The abandoned edit then shows that reopening starts from the saved
// rows.
TEST_F(BuildListScreen, SavingSendsTheRowsAndARefusalKeepsTheDialog)
{
    BhgOrderModel o = order({line("L-1", kilogramUnit, 10)}, me());
    Json entry{{"id", 77},           {"ReferenceNumber", "HMB-9001"},
               {"orderID", 9001},    {"sessionTypeID", 3},
               {"orderStatus", 4},   {"remarks", "Pack on ice."},
               {"createdByID", "2"}, {"createdDate", "2026-11-02T08:07:00.000"},
               {"dataJson", ""},     {"createdByName", "Oliver Reyes"}};
    // The entry belongs to order 9001 and has to be stored before open(), since it reaches the
    // view with the load of the order.
    sim.data().table(QStringLiteral("order_activity_logs")).push_back(entry);
    open(o);
    // Message bars go away almost at once, so they do not get in the way of the presses below; the
    // messages are read from `bars`.
    app->messageBars()->setDurationOverride(1);

    // A refused save keeps the dialog and its rows, with the reply's message.
    openBuildList();
    retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("4"));
    sim.setFault(buildUpdateCall, GatewaySim::Fault::forcedReply(
                                      ApiEnvelope::refusal(0, QStringLiteral("Build list is locked."))));
    save();
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Build list is locked.")); }));
    // The message and the button's return are awaited one after the other, so the test does not
    // depend on which comes first.
    ASSERT_TRUE(waitUntil([this] { return named<QPushButton>(dialog(), "saveBuildList")->isEnabled(); }));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(named<QLineEdit>(editors()[0], "rowQuantity")->text(), QStringLiteral("4"));

    // The rows show on the card before the (delayed) reply, the activity log stays while the order
    // reloads, and the body goes byte for byte.
    sim.setFault(buildUpdateCall, GatewaySim::Fault::delay(200));
    // Drops the refused request, so that the list compared below holds just the accepted one.
    sim.clearRequests();
    save();
    EXPECT_FALSE(named<QPushButton>(dialog(), "saveBuildList")->isEnabled());
    EXPECT_EQ(named<QTableView>(cards().value(0), "buildTable")->model()->rowCount(), 1);
    EXPECT_EQ(container.read(bhgOrderViewProvider).state().value().orderSessionList.size(), 1);
    // Taken before the reply, because the order is loaded again after a save, and the line then
    // held need not be the line that was sent.
    const BHGZizirProductModel sentLine = container.read(bhgOrderViewProvider).state().value().products[0];
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    // Written out as text because the order of keys and the spacing count too. EmployeeID stands
    // without quotes, as a number. Passing both values to one arg() call fills the places in a
    // single pass, so a percent sign in the product's JSON is left alone.
    const QString expected = QStringLiteral(R"({"UpdateType":"productOrderBuildUpdate","OrderID":9001,)"
                                            R"("EmployeeID":%1,"ProductOrderUUID":"L-1","productOrder":%2})")
                                 .arg(me(), QString::fromStdString(sentLine.toJson().dump()));
    EXPECT_EQ(sentTexts(sim, buildUpdateCall), QStringList{expected});
    EXPECT_EQ(heldRows(0).value(0).perUnitQty, 4);

    // A tap outside sends nothing; reopening shows the saved rows.
    sim.clearFaults();
    sim.clearRequests();
    openBuildList();
    retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("9"));
    // The overlay around the card takes the press; a point 2 pixels from its corner lies outside
    // the card.
    QTest::mouseClick(dialog()->dialog(), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    openBuildList();
    // The typed 9 is gone and the saved 4 is shown, in the form "4.0" that a field gets from its
    // row. The "4" earlier was the user's own text.
    EXPECT_EQ(named<QLineEdit>(editors()[0], "rowQuantity")->text(), QStringLiteral("4.0"));
    EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());
}

// On a phone the note of a held save shows whole, wrapped on lines of its own above the buttons.
TEST_F(BuildListScreen, TheNoteOfAHeldSaveShowsWholeOnAPhone)
{
    open(order({line("L-1", kilogramUnit, 10)}, me()));
    app->resize(420, 800);
    ASSERT_TRUE(openBuildList());
    retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("4"));
    // A forced reply can carry a delay as well, so the save stays unanswered for as long as the
    // note is looked at.
    GatewaySim::Fault held = GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Late.")));
    held.delayMs = 60000; // outlasts the case: the save is still held when it ends
    sim.setFault(buildUpdateCall, held);
    save();
    ASSERT_TRUE(dialog()->isSaving());
    auto *note = named<QLabel>(dialog(), "buildSavingNote");
    // The label must be as high as its text needs when wrapped at its present width; a lower one
    // would lose its last lines.
    ASSERT_TRUE(waitUntil(
        [&] { return note->isVisible() && note->height() >= note->heightForWidth(note->width()); }));
    // Wrapping breaks between words only, so a single word wider than the label would still be
    // cut, even with enough height.
    for (const QString &word : note->text().split(QLatin1Char(' ')))
        EXPECT_LE(note->fontMetrics().horizontalAdvance(word), note->contentsRect().width())
            << word.toStdString();
    EXPECT_TRUE(note->wordWrap());
    // The visible region leaves out whatever a parent clips or a sibling covers. Its equality with
    // the label's own rectangle means that no edge is lost.
    EXPECT_EQ(note->visibleRegion().boundingRect(), note->rect()) << "the note is cut";
}

// Holds the reply back and tries every way to change or leave the dialog meanwhile. It then
// follows three endings: a refusal with the dialog open, a refusal after the dialog was dismissed
// from code, and an accepted save that closes the dialog by itself.
TEST_F(BuildListScreen, AHeldSaveKeepsItsRowsReadOnlyAndTheDialogWaitsForTheServer)
{
    open(order({line("L-1", kilogramUnit, 10)}, me()));
    app->messageBars()->setDurationOverride(1);
    ASSERT_TRUE(openBuildList());
    QLineEdit *quantity = named<QLineEdit>(editors()[0], "rowQuantity");
    retype(quantity, QStringLiteral("4"));
    GatewaySim::Fault refusal =
        GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Build list is locked.")));
    // The reply has to be late enough for all the presses below to fall inside the save.
    refusal.delayMs = 400;
    sim.setFault(buildUpdateCall, refusal);
    save();
    ASSERT_TRUE(dialog()->isSaving());
    auto *cancel = named<QPushButton>(dialog(), "buildCancel");
    EXPECT_TRUE(named(dialog(), "buildSavingNote")->isVisible());
    // Typing, "Add Row", Cancel, the close button, Esc and a press beside the card change nothing.
    QTest::keyClicks(quantity, QStringLiteral("7"));
    QTest::mouseClick(named<QPushButton>(dialog(), "addRowButton"), Qt::LeftButton);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTest::mouseClick(named<QPushButton>(dialog(), "buildDialogClose"), Qt::LeftButton);
    // Esc and the press beside the card go to the overlay itself, the one that would dismiss the
    // dialog on them.
    QTest::keyClick(dialog()->dialog(), Qt::Key_Escape);
    QTest::mouseClick(dialog()->dialog(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(quantity->isEnabled());
    EXPECT_FALSE(cancel->isEnabled());
    // The 7 typed during the save has not reached the field, so what the user sees is still what
    // was sent.
    EXPECT_EQ(quantity->text(), QStringLiteral("4"));
    EXPECT_EQ(editors().size(), 1);
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(dialog()->isVisible());

    // Refused: the dialog is free again with its rows and the server's message.
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Build list is locked.")); }));
    ASSERT_TRUE(dialog());
    // Checked without another wait: once the message has been told, the dialog must be free
    // already.
    EXPECT_FALSE(dialog()->isSaving());
    EXPECT_TRUE(quantity->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_FALSE(named(dialog(), "buildSavingNote")->isVisible());
    EXPECT_EQ(quantity->text(), QStringLiteral("4"));
    // The presses during the save have not caused a second request.
    EXPECT_EQ(sentTexts(sim, buildUpdateCall).size(), 1);

    // A refusal that comes after the dialog has gone is still told.
    bars.clear();
    sim.setFault(buildUpdateCall, refusal);
    save();
    ASSERT_TRUE(dialog()->isSaving());
    // Dismissed through the overlay in code, because Cancel and the close button are refused while
    // a save is held.
    dialog()->dialog()->dismiss();
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    EXPECT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Build list is locked.")); }));

    // Taken: the dialog closes once the server has the rows.
    sim.clearRequests();
    GatewaySim::Fault slow = GatewaySim::Fault::delay(300);
    sim.setFault(buildUpdateCall, slow);
    ASSERT_TRUE(openBuildList());
    retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("6"));
    save();
    // Cancel is pressed during the save and must be ignored; the dialog goes only when the reply
    // comes.
    QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
    EXPECT_TRUE(dialog() && dialog()->isVisible());
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    ASSERT_EQ(sentTexts(sim, buildUpdateCall).size(), 1);
    // The body is parsed rather than compared as text, as only the new quantity matters here.
    EXPECT_EQ(JsonUtil::parse(
                  sentTexts(sim, buildUpdateCall)[0])["productOrder"]["productOrderBuild"][0]["perUnitQty"],
              6.0);
}

// A list without rows leaves the dialog at its lowest, where a header or button is most easily
// squeezed. The same parts are measured in both forms.
TEST_F(BuildListScreen, AnEmptyBuildListShowsItsHeaderWholeAtBothWidths)
{
    BHGZizirProductModel byOption = byCase(line("L-1", 0, 3), 31, 0.5);
    byOption.selectedScanOption->isPrePacked = 1;
    open(order({byOption}, me()));
    for (const int width : {420, 1280}) {
        SCOPED_TRACE(width);
        app->resize(width, 900);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
        ASSERT_TRUE(openBuildList());
        // This line, ordered by a pre-packed option of half a unit, opens without a seeded row,
        // unlike the plain lines of the other tests.
        EXPECT_TRUE(editors().isEmpty());
        for (const char *name : {"buildDialogName", "buildDialogOrdered", "buildDialogClose", "addRowButton",
                                 "saveBuildList"}) {
            QWidget *shown = named(dialog(), name);
            ASSERT_TRUE(shown && shown->isVisible()) << name;
            // Two ways of losing a part are told apart: the height check finds one squeezed below
            // the size it asks for, the region check one that is clipped or covered.
            EXPECT_GE(shown->height(), shown->sizeHint().height()) << name;
            EXPECT_EQ(shown->visibleRegion().boundingRect(), shown->rect()) << name;
        }
        QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    }
}

// Saves without having added a row. The order must take the line back with its option, and the
// server must be sent a list with nothing in it.
TEST_F(BuildListScreen, NoRowsSaveAnEmptyListAndALineByOptionKeepsIt)
{
    BHGZizirProductModel byOption = byCase(line("L-1", 0, 3), 31, 0.5);
    byOption.selectedScanOption->isPrePacked = 1;
    open(order({byOption}, me()));
    ASSERT_TRUE(openBuildList());
    EXPECT_TRUE(editors().isEmpty());
    EXPECT_EQ(chip(), QStringLiteral("Remaining: 3 "));
    // Published at once, the line keeps its pack option.
    sim.setFault(buildUpdateCall, GatewaySim::Fault::delay(200));
    // The reply is still 200 ms away, so the next line reads the order as the dialog published it,
    // not as reloaded.
    save();
    EXPECT_TRUE(container.read(bhgOrderViewProvider).state().value().products[0].hasScanOption);
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    const Json sent = JsonUtil::parse(sentTexts(sim, buildUpdateCall).value(0));
    // An empty array is expected, not null: the list of rows is sent even when it holds nothing.
    EXPECT_EQ(sent["productOrder"]["productOrderBuild"], Json::array());
}

// With a pre-packed option the weight follows from the count, so the row has no weight field and
// its figures must move with each typed quantity.
TEST_F(BuildListScreen, ComputedWeightsFollowTheTypedQuantity)
{
    BHGZizirProductModel packed = byCase(line("L-1", 0, 4), 32, 12);
    // A reference into the line, so what is set here is part of the order opened below.
    ProductScanOptionModel &option = *packed.selectedScanOption;
    option.PerQTYUnitSymbol = QStringLiteral("pk");
    option.isPrePacked = 1;
    option.PrePackedQty = 500;
    option.PrePackedUnitID = 202506015; // grams
    option.PrePackedUnitSymbol = QStringLiteral("g");
    open(order({packed}, me()));
    ASSERT_TRUE(openBuildList());
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(named(editors()[0], "rowWeight"), nullptr);
    // 3 cases of 12 make 36 packs; at 500 g each that is 18,000 g, or 18 kg, and 18 times 2.204623
    // is 39.68 lb. The refused "x" shows zeros, not the figures of the 3 typed earlier.
    const struct {
        QString typed, units, lbs, kgs;
    } cases[] = {{"3", "36 pk", "39.68 lbs", "18 kgs"},
                 {"0", "0 pk", "0 lbs", "0 kgs"},
                 {"x", "0 pk", "0 lbs", "0 kgs"}};
    for (const auto &c : cases) {
        retype(named<QLineEdit>(editors()[0], "rowQuantity"), c.typed);
        EXPECT_EQ(text(editors()[0], "rowUnits"), c.units) << c.typed.toStdString();
        EXPECT_EQ(text(editors()[0], "rowPounds"), c.lbs) << c.typed.toStdString();
        EXPECT_EQ(text(editors()[0], "rowKilograms"), c.kgs) << c.typed.toStdString();
    }
}

// Walks the focus round the build list both ways, then round the code dialog opened on top of it.
// After that each Esc must close one dialog and hand the focus back to the widget it was opened
// from.
TEST_F(BuildListScreen, TheKeyboardStaysInTheOpenDialogAndEscStepsBackOneDialogAtATime)
{
    app->activateWindow();
    // An inactive window has no focus widget, and the key presses below are sent to whichever
    // widget has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    OrderFulfillmentOrderView *view = open(order({line("L-1", kilogramUnit, 2, 1)}, me()));
    openBuildList();
    // Remembered as the place where the focus belongs once the build list has closed.
    QWidget *opener = cards()[0]->findChild<QPushButton *>(QStringLiteral("buildListButton"));
    DimmedDialog *build = dialog()->dialog();
    // Presses the key 40 times from wherever the focus is and fails at a step that leaves the
    // given dialog. The 40 must stay above the number of stops, or the round would not be
    // complete; the set returned tells which stops were met.
    const auto tabRound = [](DimmedDialog *inside, Qt::Key key) {
        QSet<QWidget *> reached;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget *focus = QApplication::focusWidget();
            EXPECT_TRUE(inside->isAncestorOf(focus))
                << i << " " << qPrintable(focus ? focus->objectName() : "none");
            reached << focus;
        }
        return reached;
    };
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        const QSet<QWidget *> reached = tabRound(build, key);
        // Without these two the walk could pass while stuck on a few fields; the save button and
        // the close button must both be within reach.
        EXPECT_TRUE(reached.contains(named(build, "saveBuildList")));
        EXPECT_TRUE(reached.contains(named(build, "buildDialogClose")));
    }

    // A code dialog over the build list holds the keys in turn.
    auto *box = named<QPushButton>(build, "productionCodeBox");
    QTest::mouseClick(box, Qt::LeftButton);
    const auto codeDialog = [this] { return named<DimmedDialog>(app.get(), "productionCodeDialog"); };
    ASSERT_TRUE(waitUntil([&] { return codeDialog() && codeDialog()->isVisible(); }));
    EXPECT_TRUE(tabRound(codeDialog(), Qt::Key_Tab).contains(named(codeDialog(), "productionCodeApply")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return codeDialog() == nullptr; }));
    // The first Esc has closed the upper dialog only, and the focus is back on the box that opened
    // it.
    EXPECT_EQ(QApplication::focusWidget(), box);

    QTest::keyClick(box, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    // The same view object is still on show. An Esc passed on by the dialog would have popped it.
    EXPECT_EQ(pageAs<OrderFulfillmentOrderView>(), view) << "Esc closed the dialog, not the page";
    EXPECT_EQ(QApplication::focusWidget(), opener);
}

// Checks in both forms that the list grows with its rows while there is room, so that neither two
// rows nor a third added later need scrolling.
TEST_F(BuildListScreen, TheDialogShowsEveryRowItHasRoomFor)
{
    BHGZizirProductModel built = line("L-1", kilogramUnit, 6);
    built.productOrderBuild = QList<BHGBuildProductOrder>{row("r1", 2), row("r2", 2)};
    open(order({built}, me()));
    for (const int width : {1280, 420}) {
        SCOPED_TRACE(width);
        // Room for three rows of either form.
        app->resize(width, 1600);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
        ASSERT_TRUE(openBuildList());
        QListView *scroll = rowsView();
        const auto allShown = [&] {
            for (DynamicCartRowItem *editor : editors()) {
                // The editor's rectangle is moved into the viewport's coordinates, so that
                // contains() means the whole row is in sight and not just a part of it.
                const QRect inView(editor->mapTo(scroll->viewport(), QPoint()), editor->size());
                if (!editor->isVisible() || !scroll->viewport()->rect().contains(inView))
                    return false;
            }
            return true;
        };
        ASSERT_TRUE(waitUntil([&] { return editors().size() == 2 && allShown(); }));
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        QTest::mouseClick(named<QPushButton>(dialog(), "addRowButton"), Qt::LeftButton);
        // The new row needs an editor and the dialog a new height, which take turns of the event
        // loop; count and visibility are therefore polled together.
        ASSERT_TRUE(waitUntil([&] { return editors().size() == 3 && allShown(); }));
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        // Growth stops at 88 % of the window, here 1408 pixels.
        EXPECT_LE(dialog()->dialog()->card()->height(), 1600 * 0.88);
        // The third row is dropped with the dialog, so the next width opens with two rows again.
        QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    }
}

// Uses a list far longer than the view to show that editors come and go with scrolling while the
// row's text, its message and its check do not depend on them. In turn it looks at the number of
// editors, a refused text scrolled away and back, the Tab order, the check at save and the closing
// of the dialog.
TEST_F(BuildListScreen, ALongListHasEditorsOnlyInViewAndKeepsWhatWasTypedOnRowsScrolledAway)
{
    // A hundred coded rows; row 81's code is incomplete.
    BHGZizirProductModel built = line("L-1", kilogramUnit, 200, 1);
    QList<BHGBuildProductOrder> rows;
    for (int i = 0; i < 100; ++i) {
        // The temporary name lives until the end of the statement, so the pointer is good for the
        // whole of the row() call.
        BHGBuildProductOrder coded = row(QByteArray("r" + QByteArray::number(i)).constData(), 2);
        if (i != 80)
            coded.buildItemProductionCode = ProductProductionCodeModel::empty().copyWith("A", "05", "12", "");
        rows << coded;
    }
    built.productOrderBuild = rows;
    open(order({built}, me()));
    ASSERT_TRUE(openBuildList());
    QListView *view = rowsView();
    QAbstractItemModel *model = view->model();
    // Finds an editor by row number, null if the row has none. A position in editors() would not
    // do here, as that list leaves out rows without an editor.
    const auto editorOf = [&](int at) {
        return qobject_cast<DynamicCartRowItem *>(view->indexWidget(model->index(at, 0)));
    };
    // The row under a point just above the viewport's lower edge, or -1 while nothing is laid out
    // there; this is why the wait below asks for more than 0.
    const auto lastInView = [&] { return view->indexAt(QPoint(8, view->viewport()->height() - 2)).row(); };
    ASSERT_TRUE(waitUntil([&] { return lastInView() > 0 && editorOf(lastInView()) != nullptr; }));
    // Only the rows in view and a few beyond have editors.
    EXPECT_LT(editors().size(), 2 * (lastInView() + 1) + 4);
    EXPECT_EQ(editorOf(99), nullptr);

    // A refused quantity on row 1 outlives its editor while the row is far out of view.
    retype(named<QLineEdit>(editorOf(0), "rowQuantity"), QStringLiteral("abc"));
    ASSERT_TRUE(waitUntil([&] { return named(editorOf(0), "rowQuantityError") != nullptr; }));
    // The editor that holds the focus stays; the focus moves on to row 2 here.
    QLineEdit *second = named<QLineEdit>(editorOf(1), "rowQuantity");
    // While row 1 has the focus its editor would be kept, and the test could not see it go. The
    // click also makes row 2 the one that must survive the scrolling.
    ASSERT_TRUE(TestUtils::click(second));
    ASSERT_EQ(QApplication::focusWidget(), second);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    ASSERT_TRUE(waitUntil([&] { return editorOf(99) && !editorOf(0); }));
    // Row 2 is as far out of view as row 1, but dropping its editor would take the keyboard focus
    // away.
    EXPECT_TRUE(editorOf(1));
    EXPECT_TRUE(view->viewport()->rect().intersects(editorOf(99)->geometry()));
    view->verticalScrollBar()->setValue(0);
    ASSERT_TRUE(waitUntil([&] { return editorOf(0) != nullptr; }));
    // A new editor for row 1 shows "abc" again, although that text was refused and is not the
    // quantity of the row.
    EXPECT_EQ(named<QLineEdit>(editorOf(0), "rowQuantity")->text(), QStringLiteral("abc"));
    EXPECT_TRUE(
        waitUntil([&] { return text(editorOf(0), "rowQuantityError") == "Quantity must be a number"; }));
    // Tab goes on from row 1 to row 2, though row 1's editor was made after row 2's.
    QWidget *typedIn = named(editorOf(0), "rowQuantity");
    typedIn->setFocus();
    QWidget *pastFirstRow = nullptr;
    // A row has several stops, so Tab is pressed until the focus leaves row 1; the limit of 12
    // ends the loop if it never does.
    for (int i = 0; i < 12 && !pastFirstRow; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (!editorOf(0)->isAncestorOf(QApplication::focusWidget()))
            pastFirstRow = QApplication::focusWidget();
    }
    ASSERT_TRUE(pastFirstRow);
    EXPECT_TRUE(editorOf(1)->isAncestorOf(pastFirstRow)) << qPrintable(pastFirstRow->objectName());
    // Row 1 still holds "abc", and the save must find this although its editor has been replaced
    // since.
    save();
    EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());

    // The check of a save brings the failed row far below into view, with its message.
    retype(named<QLineEdit>(editorOf(0), "rowQuantity"), QStringLiteral("2"));
    // With row 1 put right, what remains is the missing code at index 80. That row has no editor
    // in view, so the check has to go by the rows and not by the widgets.
    save();
    ASSERT_TRUE(waitUntil([&] { return editorOf(80) != nullptr; }));
    EXPECT_TRUE(view->viewport()->rect().contains(editorOf(80)->geometry()));
    EXPECT_TRUE(waitUntil([&] { return named(editorOf(80), "productionCodeError")->isVisible(); }));
    EXPECT_TRUE(sentTexts(sim, buildUpdateCall).isEmpty());
    ASSERT_TRUE(waitUntil([&] { return editorOf(79) != nullptr; }));
    // The neighbour has a complete code, so it must not be marked along with the failed row.
    EXPECT_FALSE(named(editorOf(79), "productionCodeError")->isVisible());

    // Closed, it takes no new rows and goes.
    const QPointer<DimmedDialog> overlay = dialog()->dialog();
    ASSERT_TRUE(TestUtils::click(named<QPushButton>(dialog(), "buildCancel")));
    EXPECT_TRUE(overlay->isHidden());
    container.read(widgetPCartBuildListProvider).addItem(BuildListRules::newRow());
    // Read before the event loop runs again: the overlay still exists at this point, and the wait
    // below lets it go. A row added to the draft after closing must not reach its list.
    EXPECT_EQ(model->rowCount(), 100);
    EXPECT_TRUE(waitUntil([&] { return overlay.isNull(); }));
}

// A row removed from the keyboard and confirmed hands the focus to the row that took its place, not to
// the dialog's close button, where Space would drop the edits.
TEST_F(BuildListScreen, ARowRemovedFromTheKeyboardLeavesTheFocusOnTheNextRow)
{
    ASSERT_TRUE(open(order({line("L-1", kilogramUnit, 10)}, me())));
    ASSERT_TRUE(openBuildList());
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(named<QPushButton>(dialog(), "addRowButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return editors().size() == 3; }));
    // This row takes the second place after the removal, and its editor is where the focus is
    // expected.
    DynamicCartRowItem *third = editors()[2];
    auto *remove = named<QPushButton>(editors()[1], "rowRemove");
    ASSERT_TRUE(remove && remove->isVisible());
    // Focus and Space stand for the keyboard path; a mouse press would leave a different starting
    // point for the focus.
    remove->setFocus(Qt::TabFocusReason);
    TestUtils::pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr && alert()->isVisible(); }));
    ASSERT_TRUE(TestUtils::click(named<QPushButton>(alert(), "removeRowConfirm")));
    ASSERT_TRUE(waitUntil([this] { return editors().size() == 2 && alert() == nullptr; }));
    // The window takes the keyboard back from the question as it closes.
    app->activateWindow();
    // The focus may be nowhere while the window becomes active again, so null is waited through.
    // Any field or button inside the third editor will do.
    ASSERT_TRUE(waitUntil([&] {
        QWidget *focused = QApplication::focusWidget();
        return focused && third->isAncestorOf(focused);
    })) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    EXPECT_TRUE(dialog() && dialog()->isVisible());
}

// Tab reads the order view as it is drawn: the bar, then the columns (side by side: the cards' column, then
// the items; stacked: the items on top), then the bottom bar left to right, and round again; each stop shows
// that it has the focus.
TEST_F(BuildListScreen, TabWalksTheOrderViewInTheOrderItIsDrawn)
{
    const QStringList cardsColumn{QStringLiteral("assignUserButton"), QStringLiteral("commentField"),
                                  QStringLiteral("addCommentButton")};
    // The order has two lines, so the same button name comes up twice, once for each card.
    const QStringList items{QStringLiteral("buildListButton"), QStringLiteral("buildListButton")};
    const QStringList bar{QStringLiteral("orderViewClose")};
    const QStringList bottom{QStringLiteral("orderViewCloseButton"), QStringLiteral("orderCompleteButton")};
    const struct {
        int width;
        QStringList stops;
    } cases[] = {{1400, bar + cardsColumn + items + bottom}, {420, bar + items + cardsColumn + bottom}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        app->resize(c.width, 900);
        OrderFulfillmentOrderView *shown =
            open(order({line("L-1", pieceUnit, 2), line("L-2", pieceUnit, 3)}, me()));
        ASSERT_TRUE(shown);
        ASSERT_TRUE(waitUntil([this] { return cards().size() == 2; }));
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        QWidget *first = named(shown, "orderViewClose");
        first->setFocus(Qt::TabFocusReason);
        QStringList walked;
        // Ends on the return to the first stop, or when the focus is lost. The limit allows one
        // stop more than expected, so an extra stop makes the lists differ instead of keeping the
        // loop going.
        for (QWidget *stop = first; stop && walked.size() <= c.stops.size();) {
            walked << stop->objectName();
            // A stop whose focus mark has a contrast under 3 to 1 fails, and its name is printed.
            EXPECT_GE(TestUtils::focusContrast(stop), 3.0) << stop->objectName().toStdString();
            stop = TestUtils::pressKey(Qt::Key_Tab);
            if (stop == first)
                break;
        }
        EXPECT_EQ(walked, c.stops);
        navigator().pop();
        // The old page has to be gone first: open() waits for a page of this type and would be
        // satisfied by the one just popped.
        ASSERT_TRUE(waitUntil([this] { return pageAs<OrderFulfillmentOrderView>() == nullptr; }));
    }
}
