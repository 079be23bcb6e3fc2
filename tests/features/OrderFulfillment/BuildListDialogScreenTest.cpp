// The build-list dialog at the keyboard and as the window changes under it: the form follows the width
// with what was typed, Tab follows the screen with every stop ringed, and "Add Row" on a long list brings
// the new row to the user.

#include "BuildListScreenFixture.h"
#include "lib/ui/RowEditorsView.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

using TestUtils::waitUntil;

namespace {

class BuildListDialog : public BuildListScreen {
protected:
    // Ten kilograms ordered, with `count` held rows of 2.
    void openRows(int count)
    {
        BHGZizirProductModel built = line("L-1", kilogramUnit, 10);
        QList<BHGBuildProductOrder> rows;
        for (int i = 0; i < count; ++i)
            rows << row(QByteArray("r" + QByteArray::number(i)).constData(), 2);
        built.productOrderBuild = rows;
        ASSERT_TRUE(open(order({built}, me())));
    }
    void giveWidth(int width)
    {
        app->resize(width, 900);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width; }));
    }
    // The column headings that cut a word: each wraps between words where its column is narrow.
    QStringList cutHeadings()
    {
        QStringList cut;
        for (const QLabel *label : named(dialog(), "buildHeadings")->findChildren<QLabel *>())
            for (const QString &word : label->text().split(QLatin1Char(' ')))
                if (label->fontMetrics().horizontalAdvance(word) > label->contentsRect().width())
                    cut << label->text();
        return cut;
    }
    // Whether `widget` lies whole on the dialog's card.
    bool onCard(QWidget *widget)
    {
        QWidget *card = dialog()->dialog()->card();
        return widget && widget->isVisible() &&
               card->rect().contains(QRect(widget->mapTo(card, QPoint()), widget->size()));
    }
    // A press where the user aims, on whatever lies there now.
    void clickAt(QPoint spot)
    {
        QWidget *there = app->childAt(spot);
        ASSERT_TRUE(there);
        QTest::mouseClick(there, Qt::LeftButton, {}, there->mapFrom(app.get(), spot));
    }
    // The focused control as "<row>:<name>" inside a row's editor, else by its name.
    QString focusedStop()
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return QStringLiteral("<none>");
        const QList<DynamicCartRowItem *> shown = editors();
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i]->isAncestorOf(focus))
                return QStringLiteral("%1:%2").arg(i).arg(focus->objectName());
        }
        return focus->objectName();
    }
};

} // namespace

TEST_F(BuildListDialog, TheOpenDialogFollowsTheWidthKeepingWhatWasTyped)
{
    openRows(1);
    giveWidth(1280);
    ASSERT_TRUE(openBuildList());
    ASSERT_TRUE(dialog()->isWide());
    retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("4"));
    retype(named<QLineEdit>(editors()[0], "rowWeight"), QStringLiteral("9"));
    for (const int width : {420, 1280, 699, 700}) {
        SCOPED_TRACE(width);
        const bool wide = width >= WidgetOrderCartBuild::wideFrom;
        giveWidth(width);
        ASSERT_TRUE(waitUntil([&] {
            return dialog()->isWide() == wide && editors().size() == 1 &&
                   (named(editors()[0], "rowTitle") == nullptr) == wide;
        }));
        EXPECT_EQ(named(dialog(), "buildHeadings")->isVisible(), wide);
        DynamicCartRowItem *editor = editors()[0];
        EXPECT_EQ(named<QLineEdit>(editor, "rowQuantity")->text(), QStringLiteral("4"));
        EXPECT_EQ(named<QLineEdit>(editor, "rowWeight")->text(), QStringLiteral("9"));
        for (const char *field : {"rowQuantity", "rowWeight", "rowBox", "rowPallet"})
            EXPECT_TRUE(waitUntil([&] { return onCard(named(editors()[0], field)); })) << field;
    }
    EXPECT_EQ(chip(), QStringLiteral("Remaining: 6 "));
}

// A line with every column (units by the case, both weights, a carcass) at the narrowest wide dialogs: each
// column heading wraps between its words where its column is narrow and never cuts one.
TEST_F(BuildListDialog, EveryColumnHeadingShowsItsWordsWhole)
{
    BHGZizirProductModel built = byCase(line("L-1", kilogramUnit, 10, 4), 7, 5);
    built.productOrderBuild = QList<BHGBuildProductOrder>{row("r0", 2)};
    ASSERT_TRUE(open(order({built}, me())));
    for (const int width : {700, 768, 1280}) {
        SCOPED_TRACE(width);
        giveWidth(width);
        if (!dialog()) {
            ASSERT_TRUE(openBuildList());
        }
        ASSERT_TRUE(
            waitUntil([&] { return dialog()->isWide() && named(dialog(), "buildHeadings")->isVisible(); }));
        EXPECT_EQ(cutHeadings(), QStringList());
    }
}

TEST_F(BuildListDialog, TabFollowsTheScreenAndTheFilledSaveShowsItsRing)
{
    openRows(2);
    const struct {
        int width;
        QStringList stops;
    } cases[] = {
        {1400,
         {"addRowButton", "0:rowQuantity", "0:rowWeight", "0:rowBox", "0:rowPallet", "1:rowQuantity",
          "1:rowWeight", "1:rowBox", "1:rowPallet", "1:rowRemove", "buildCancel", "saveBuildList",
          "buildDialogClose"}},
        {420,
         {"addRowButton", "0:rowQuantity", "0:rowWeight", "0:rowBox", "0:rowPallet", "1:rowRemove",
          "1:rowQuantity", "1:rowWeight", "1:rowBox", "1:rowPallet", "buildCancel", "saveBuildList",
          "buildDialogClose"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        giveWidth(c.width);
        ASSERT_TRUE(openBuildList());
        ASSERT_TRUE(waitUntil([&] {
            return editors().size() == 2 && !static_cast<RowEditorsView *>(rowsView())->editorsPending();
        }));
        auto *close = named<QPushButton>(dialog(), "buildDialogClose");
        close->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (qsizetype i = 0; i < c.stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedStop();
        }
        EXPECT_EQ(visited, c.stops);

        // The filled button's ring stands around it while it has the focus.
        auto *save = named<QPushButton>(dialog(), "saveBuildList");
        save->setFocus(Qt::TabFocusReason);
        bool ringed = false;
        for (QWidget *ring :
             save->parentWidget()->findChildren<QWidget *>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly))
            ringed = ringed || (ring->isVisible() && ring->geometry().contains(save->geometry()));
        EXPECT_TRUE(ringed);
        QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    }
}

TEST_F(BuildListDialog, AddRowOnALongListBringsTheNewRowIntoViewWithTheFocus)
{
    openRows(30);
    giveWidth(1400);
    ASSERT_TRUE(openBuildList());
    QListView *view = rowsView();
    ASSERT_GT(view->verticalScrollBar()->maximum(), 0);
    auto *add = named<QPushButton>(dialog(), "addRowButton");
    ASSERT_TRUE(onCard(add));
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(view->model()->rowCount(), 31);
    const auto added = [&] { return qobject_cast<DynamicCartRowItem *>(view->indexWidget(view->model()->index(30, 0))); };
    ASSERT_TRUE(waitUntil([&] {
        return added() && view->viewport()->rect().contains(added()->geometry());
    }));
    EXPECT_EQ(QApplication::focusWidget(), named(added(), "rowQuantity"));
    EXPECT_EQ(named<QLineEdit>(added(), "rowQuantity")->text(), QStringLiteral("0.0"));
}

// Add Row makes the added row's editor in the turn of the click, and only it, whatever the width, wherever
// the new row lies and wherever the focus was: the other rows that come into view get theirs one a turn, so
// a long list does not hold the window.
TEST_F(BuildListDialog, AddRowMakesOnlyTheAddedRowsEditorInItsTurn)
{
    openRows(40);
    const struct {
        const char *what;
        bool atEnd;        // the list shows its end, so the new row comes in view where it is
        bool fieldFocused; // a field of the first row in view has the focus before the click
    } cases[] = {{"far below", false, false},
                 {"far below, a field focused", false, true},
                 {"in view", true, false},
                 {"in view, a field focused", true, true}};
    for (const int width : {1400, 420}) {
        giveWidth(width);
        if (!dialog()) {
            ASSERT_TRUE(openBuildList());
        }
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        RowEditorsView *view = static_cast<RowEditorsView *>(rowsView());
        ASSERT_TRUE(waitUntil([&] { return dialog()->isWide() == (width >= WidgetOrderCartBuild::wideFrom); }));
        for (const auto &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 wide, %2").arg(width).arg(QLatin1String(c.what)).toStdString());
            QScrollBar *bar = view->verticalScrollBar();
            bar->setValue(c.atEnd ? bar->maximum() : 0);
            ASSERT_TRUE(waitUntil([&] { return !view->editorsPending() && !editors().isEmpty(); }));
            if (c.fieldFocused) {
                auto *field = named<QLineEdit>(editors().constFirst(), "rowQuantity");
                field->setFocus(Qt::OtherFocusReason);
                ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
            }
            const QList<DynamicCartRowItem *> before =
                view->viewport()->findChildren<DynamicCartRowItem *>(Qt::FindDirectChildrenOnly);
            auto *add = named<QPushButton>(dialog(), "addRowButton");
            ASSERT_TRUE(onCard(add));
            QTest::mouseClick(add, Qt::LeftButton);

            QList<DynamicCartRowItem *> made;
            for (auto *editor : view->viewport()->findChildren<DynamicCartRowItem *>(Qt::FindDirectChildrenOnly))
                if (!before.contains(editor))
                    made << editor;
            const int last = view->model()->rowCount() - 1;
            ASSERT_EQ(made.size(), 1);
            EXPECT_EQ(made.constFirst(), view->indexWidget(view->model()->index(last, 0)));
            EXPECT_EQ(QApplication::focusWidget(), named(made.constFirst(), "rowQuantity"));

            // The rest follow, and every row in view has its editor.
            ASSERT_TRUE(waitUntil([&] {
                if (view->editorsPending())
                    return false;
                for (int row = 0; row <= last; ++row) {
                    const QModelIndex index = view->model()->index(row, 0);
                    if (view->visualRect(index).intersects(view->viewport()->rect()) && !view->indexWidget(index))
                        return false;
                }
                return true;
            }));
            EXPECT_TRUE(view->viewport()->rect().contains(made.constFirst()->geometry()));
        }
    }
}

// Each change of the rows sizes the card again under the same top edge: presses at one spot keep landing
// on "Add Row", and a refusal under a field moves nothing above it.
TEST_F(BuildListDialog, TheCardKeepsItsTopEdgeWhileItsRowsChange)
{
    BHGZizirProductModel tracked = line("L-1", kilogramUnit, 10, 3);
    tracked.productOrderBuild = QList<BHGBuildProductOrder>{row("r0", 2)};
    ASSERT_TRUE(open(order({tracked}, me())));
    // At 420 a second row reaches the card's greatest height, where it must move up: one row there.
    const struct {
        int width;
        int adds;
    } cases[] = {{1280, 4}, {420, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        giveWidth(c.width);
        ASSERT_TRUE(openBuildList());
        QWidget *card = dialog()->dialog()->card();
        auto *add = named<QPushButton>(dialog(), "addRowButton");
        ASSERT_TRUE(onCard(add));
        const QPoint addAt = add->mapTo(app.get(), QPoint());
        const QPoint spot = add->mapTo(app.get(), add->rect().center());
        // Whether "Add Row" stays where it was once the card has taken its new height.
        const auto stays = [&](const std::function<void()> &change, int rows) {
            const int height = card->height();
            change();
            EXPECT_TRUE(waitUntil(
                [&] { return rowsView()->model()->rowCount() == rows && card->height() != height; }));
            EXPECT_EQ(add->mapTo(app.get(), QPoint()), addAt);
            return add->mapTo(app.get(), QPoint()) == addAt;
        };
        int rows = 1;
        for (int added = 1; added <= c.adds; ++added)
            ASSERT_TRUE(stays([&] { clickAt(spot); }, ++rows));
        if (rows > 1) {
            const auto removeLast = [this] {
                ASSERT_TRUE(TestUtils::click(named<QPushButton>(editors().last(), "rowRemove")));
                ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
                QTest::mouseClick(named<QPushButton>(alert(), "removeRowConfirm"), Qt::LeftButton);
            };
            ASSERT_TRUE(stays(removeLast, --rows));
        }
        ASSERT_TRUE(stays([this] { save(); }, rows));
        EXPECT_TRUE(named(editors().first(), "freshFrozenError")->isVisible());
        QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    }
}
