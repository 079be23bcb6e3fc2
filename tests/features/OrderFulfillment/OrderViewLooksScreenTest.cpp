// How the fulfillment order view is drawn, as the window shows it: the product cards' colours in both
// themes and the comment field's lines at phone and desktop widths.

#include "BuildListScreenFixture.h"
#include "core/theme/ThemeNotifier.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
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
    }
}
