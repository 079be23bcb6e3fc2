// How the fulfillment order view is drawn, as the window shows it: the summary's reference and the product
// cards' texts whole, the cards' colours in both themes and the comment field's lines at phone and desktop
// widths.

#include "BuildListScreenFixture.h"
#include "core/theme/ThemeNotifier.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextCursor>
#include <QTextLayout>
#include <QtMath>

using TestUtils::waitUntil;

namespace {

class OrderViewLooks : public BuildListScreen {
protected:
    // The colour the window shows at `point` of `widget`.
    QColor shownAt(QWidget *widget, const QPoint &point)
    {
        const QPoint onWindow = widget->mapTo(app.get(), point);
        return app->grab(QRect(onWindow, QSize(1, 1))).toImage().pixelColor(0, 0);
    }
    static bool near(const QColor &a, const QColor &b)
    {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
               qAbs(a.blue() - b.blue()) <= 2;
    }
    QPlainTextEdit *comment() { return named<QPlainTextEdit>(page(), "commentField"); }
    // The lines that show whole between the comment field's document margins.
    int commentLinesShown()
    {
        const int room = comment()->viewport()->height() - 2 * qCeil(comment()->document()->documentMargin());
        return room / comment()->fontMetrics().lineSpacing();
    }
    // Whether any part of the first line not wholly in the comment field's view shows, as the window draws
    // it: under the whole lines there is only the field's ground.
    bool commentPeeks()
    {
        QWidget *view = comment()->viewport();
        QTextCursor line = comment()->cursorForPosition(QPoint(0, 0));
        while (comment()->cursorRect(line).bottom() < view->height())
            if (!line.movePosition(QTextCursor::Down))
                return false;
        const int top = std::max(0, comment()->cursorRect(line).top());
        const QImage under = app->grab(QRect(view->mapTo(app.get(), QPoint(0, top)),
                                             QSize(view->width(), view->height() - top)))
                                 .toImage();
        const QRgb ground = under.pixel(under.width() - 1, 0);
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                if (under.pixel(x, y) != ground)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(OrderViewLooks, ACardIsFilledWithTheSecondaryContainerWhenBuiltAndTheErrorContainerWhenNot)
{
    // Line 0 is built to its ordered quantity, line 1 has no rows.
    BHGZizirProductModel built = line("L-1", pieceUnit, 2);
    built.productOrderBuild = QList<BHGBuildProductOrder>{row("r1", 2)};
    open(order({built, line("L-2", pieceUnit, 5)}, me()));
    // Light last: the stored preference outlives the case.
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setTheme(dark);
        const AppColorScheme c = AppThemeBuilder::build(AppColorPalette::navy, dark).colors;
        ASSERT_TRUE(waitUntil([&] { return cards().size() == 2 && cards().value(1)->isVisible(); }));
        for (const auto &[card, role] : {std::pair{cards().value(0), c.secondaryContainer},
                                         std::pair{cards().value(1), c.errorContainer}}) {
            // Above the card's contents, within its border, against the list just left of the card.
            const QPoint inside(card->width() / 2, 4);
            const QColor beneath = shownAt(card, QPoint(-4, card->height() / 2));
            const QColor expected = AppThemeBuilder::blend(role, beneath);
            const QColor shown = shownAt(card, inside);
            EXPECT_TRUE(near(shown, expected))
                << shown.name().toStdString() << " shown, " << expected.name().toStdString() << " meant";
        }
    }
}

TEST_F(OrderViewLooks, TheCommentFieldShowsTwoWholeLinesAndKeepsTheCursorInView)
{
    open(order({line("L-1", pieceUnit, 2)}, me()));
    // Typing takes an active window.
    app->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    for (const int width : {420, 1280}) {
        SCOPED_TRACE(width);
        app->resize(width, 900);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width && comment() && comment()->isVisible(); }));
        EXPECT_EQ(commentLinesShown(), 2);

        comment()->clear();
        ASSERT_TRUE(TestUtils::click(comment()));
        ASSERT_TRUE(waitUntil([&] { return comment()->hasFocus(); }));
        const QString sentence =
            QStringLiteral("Pallet wrapped twice, left at dock 2 for the afternoon truck; ");
        for (int i = 0; i < 4; ++i) {
            QTest::keyClicks(comment(), sentence);
            // The line being typed shows whole.
            const QRect cursor = comment()->cursorRect();
            EXPECT_TRUE(comment()->viewport()->rect().contains(cursor))
                << cursor.top() << ".." << cursor.bottom() << " in " << comment()->viewport()->height();
        }
        EXPECT_GT(comment()->verticalScrollBar()->maximum(), 0);
        // Two whole lines and nothing of the next, at the end and back at the start.
        EXPECT_FALSE(commentPeeks()) << "at the end";
        TestUtils::pressKey(Qt::Key_Home, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return comment()->verticalScrollBar()->value() == 0; }));
        EXPECT_FALSE(commentPeeks()) << "at the start";
    }
}

// A product card's texts show whole where the card has room for them: its name and units, and in its build
// table every value and every word of the headings (a heading wraps between its words), at a desktop's wide
// card and a phone's stacked one.
TEST_F(OrderViewLooks, ACardsValuesAndHeadingsShowWholeWhereTheCardHasRoom)
{
    BHGZizirProductModel coded = line("L-1", poundUnit, 11.34, 1);
    coded.name = QStringLiteral("Frozen Lamb Chops");
    BHGBuildProductOrder held = row("r1", 2.5);
    held.weightInLbs = 25;
    held.weightInKgs = 11.34;
    held.buildItemProductionCode.productCode = QStringLiteral("P0123");
    held.buildItemProductionCode.month = QStringLiteral("L");
    held.buildItemProductionCode.day = QStringLiteral("15");
    held.buildItemProductionCode.batchNumber = QStringLiteral("B14");
    coded.productOrderBuild = QList<BHGBuildProductOrder>{held};
    BHGZizirProductModel weighed = line("L-2", poundUnit, 4);
    weighed.name = QStringLiteral("Bologna");
    BHGBuildProductOrder plain = row("r2", 2);
    plain.weightInLbs = 20;
    plain.weightInKgs = 9.07;
    weighed.productOrderBuild = QList<BHGBuildProductOrder>{plain, plain};
    open(order({coded, weighed}, me()));
    const auto whole = [](const QWidget *widget, const QString &text, int room) {
        return widget->fontMetrics().horizontalAdvance(text) <= room;
    };
    // The lines `text` takes wrapped between its words within `room`; none when a piece is wider.
    const auto lines = [](const QWidget *widget, const QString &text, int room) {
        QTextLayout layout(text, widget->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        int count = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            count = line.naturalTextWidth() <= room ? count + 1 : -1000;
        }
        layout.endLayout();
        return std::max(count, 0);
    };
    for (const int width : {1440, 420}) {
        SCOPED_TRACE(width);
        app->resize(width, 900);
        ASSERT_TRUE(waitUntil([&] { return app->width() == width && cards().size() == 2; }));
        for (WidgetOrderFulfillmentCart *card : cards()) {
            ASSERT_TRUE(waitUntil([&] { return card->findChild<QTableView *>() && card->isVisible(); }));
            for (const char *name : {"cartProductName", "cartPackDescription", "cartUnitLabel"}) {
                auto *label = card->findChild<QLabel *>(QLatin1String(name));
                EXPECT_TRUE(whole(label, label->text(), label->contentsRect().width()))
                    << name << " \"" << label->text().toStdString() << "\" cut";
            }
            auto *table = card->findChild<QTableView *>(QStringLiteral("buildTable"));
            ASSERT_TRUE(waitUntil([&] { return table->isVisible(); }));
            const QAbstractItemModel *model = table->model();
            // The room a cell's text has inside its margins.
            const int margins =
                2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int column = 0; column < model->columnCount(); ++column) {
                const int room = table->columnWidth(column);
                const QString heading = model->headerData(column, Qt::Horizontal).toString();
                EXPECT_GT(lines(table->horizontalHeader(), heading, room - 8), 0)
                    << "heading \"" << heading.toStdString() << "\" cut";
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QString value = model->index(row, column).data().toString();
                    const int needed = lines(table, value, room - margins);
                    EXPECT_GT(needed, 0) << "\"" << value.toStdString() << "\" cut";
                    EXPECT_GE(table->rowHeight(row), needed * table->fontMetrics().lineSpacing())
                        << "\"" << value.toStdString() << "\" cut under its first lines";
                }
            }
        }
    }
}

// The summary's reference shows whole: beside its status chips where both fit, else with the chips on a row
// of their own beneath it.
TEST_F(OrderViewLooks, TheReferenceShowsWholeBesideOrAboveItsChips)
{
    BhgOrderModel o = order({line("L-1", pieceUnit, 2)}, me());
    o.referenceNumber = QStringLiteral("HMB-20261115-0014");
    open(o);
    for (const int width : {1440, 420, 360}) {
        SCOPED_TRACE(width);
        app->resize(width, 900);
        auto *reference = named<QLabel>(page(), "orderViewReference");
        auto *status = named<QWidget>(page(), "orderViewStatus");
        ASSERT_TRUE(waitUntil([&] { return app->width() == width && reference && reference->isVisible(); }));
        EXPECT_LE(reference->fontMetrics().horizontalAdvance(reference->text()),
                  reference->contentsRect().width());
        const QRect chip(status->mapTo(page(), QPoint()), status->size());
        const QRect text(reference->mapTo(page(), QPoint()), reference->size());
        EXPECT_FALSE(chip.intersects(text));
        EXPECT_TRUE(status->isVisible());
    }
}
