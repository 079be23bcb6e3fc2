/*
 * Drives the filter sheet, the toolbar and the chip bar through a small list screen with simulated
 * mouse and key events. The screen keeps two sets of priorities: opening the sheet copies the
 * applied set into the working one, choices and clearing in the sheet change the working set
 * alone, and Apply copies it back and refreshes badge and chips. Counters record how often the
 * sheet applied and how often it finished, so a test can tell a dismissal from an apply. Closing
 * takes effect through the event loop, so the tests wait for it before they check the result.
 */
#include "widgets/FilterSheet.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/zone/Zone.h"
#include "widgets/ActiveFilterChipsBar.h"
#include "widgets/FilterToolbar.h"

#include "TestUtils.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using TestUtils::waitUntil;

namespace {

// A list screen as the filter widgets expect one: it keeps the applied priorities and the working copy
// the sheet edits.
class PriorityListScreen : public QWidget {
public:
    PriorityListScreen()
    {
        resize(600, 800);
        auto *column = new QVBoxLayout(this);
        toolbar = new FilterToolbar(
            QStringLiteral("Search by title, equipment, assignee…"),
            [this](const QString &text) { searches << text; }, [this] { Zone::spawn(openSheet()); },
            [this] {
                applied.clear();
                refresh();
            },
            this);
        column->addWidget(toolbar);
        chips = new ActiveFilterChipsBar(this);
        column->addWidget(chips);
        column->addStretch();
        refresh();
    }

    // Runs one visit to the sheet as a coroutine. The lambdas live in its frame while the sheet is
    // awaited, and the code after the await runs whichever way the sheet is closed.
    QCoro::Task<> openSheet()
    {
        // A fresh copy on each opening drops whatever an earlier, dismissed visit left in the
        // working set.
        working = applied;
        const auto onApply = [this] {
            ++applies;
            applied = working;
            refresh();
        };
        const auto onClear = [this](const FilterSheet::Redraw &redraw) {
            redraw([this] { working.clear(); });
        };
        // Creates new widgets on each call and reads their checked state from the working set, so
        // the set, not the buttons, holds the choice. Pointers to buttons from an earlier call
        // must not be kept.
        const auto build = [this](const FilterSheet::Redraw &redraw) {
            auto *choices = new QWidget;
            auto *row = new QHBoxLayout(choices);
            for (const QString &level : {QStringLiteral("High"), QStringLiteral("Critical")}) {
                auto *chip = new QPushButton(level, choices);
                chip->setObjectName(QStringLiteral("choice") + level);
                chip->setCheckable(true);
                chip->setChecked(working.contains(level));
                // Both redraw and level are captured by copy, since the click comes after build
                // has returned and the loop variable is gone.
                QObject::connect(chip, &QPushButton::clicked, chip, [this, redraw, level] {
                    redraw([this, level] {
                        // QSet::remove returns false when the level was absent, so this toggles
                        // it: with {High}, a click on High gives an empty set and a click on
                        // Critical gives both.
                        if (!working.remove(level))
                            working.insert(level);
                    });
                });
                row->addWidget(chip);
            }
            return QList<QWidget *>{new FilterSheetSection(QStringLiteral("Priority"), choices)};
        };
        co_await FilterSheet::show(this, onApply, onClear, build);
        // Counts an apply and a dismissal alike, which is why the tests look at applies as well.
        ++closes;
    }

    // Rebuilds the chips and the badge count from the applied set. It has to follow each change of
    // that set, because nothing watches it; a chip's own removal therefore calls it again.
    void refresh()
    {
        QList<QWidget *> shown;
        for (const QString &level : applied)
            shown << new ActiveFilterChip(level, [this, level] {
                applied.remove(level);
                refresh();
            });
        chips->setChips(shown);
        toolbar->setActiveFilterCount(int(applied.size()));
    }

    FilterToolbar *toolbar;
    ActiveFilterChipsBar *chips;
    QSet<QString> applied;
    QSet<QString> working;
    QStringList searches;
    int applies = 0;
    int closes = 0;
};

class FilterSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }
    FilterSheet *sheet() { return screen.findChild<FilterSheet *>(); }
    template <typename W = QAbstractButton> W *in(const char *name)
    {
        return screen.findChild<W *>(QLatin1String(name));
    }
    // Returns once the sheet is visible. A failed assertion here ends this helper alone, not the
    // calling test.
    void openSheet()
    {
        QTest::mouseClick(in("openFiltersButton"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return sheet() && sheet()->isVisible(); }));
    }
    void choose(const char *name) { QTest::mouseClick(in(name), Qt::LeftButton); }

    // Declared before the screen, so it is built first and destroyed last.
    ProviderContainer container;
    PriorityListScreen screen;
};

TEST_F(FilterSheetTest, NoActiveFilterShowsNoBadgeNoClearAllAndNoChipBar)
{
    EXPECT_FALSE(in<QLabel>("filterCountBadge")->isVisible());
    EXPECT_FALSE(in("clearAllFiltersButton")->isVisible());
    EXPECT_EQ(screen.chips->height(), 0);
}

TEST_F(FilterSheetTest, SearchClearButtonEmptiesTheFieldAndReportsOnce)
{
    const int height = screen.toolbar->height();
    QTest::keyClicks(screen.toolbar->searchField(), QStringLiteral("ab"));
    ASSERT_TRUE(waitUntil([this] { return in("filterSearchClear")->isVisible(); }));
    EXPECT_EQ(screen.toolbar->height(), height) << "the clear button moves the lines below";
    choose("filterSearchClear");
    EXPECT_TRUE(screen.toolbar->searchField()->text().isEmpty());
    // One report for each of the two keystrokes and a single empty one for the clearing.
    EXPECT_EQ(screen.searches, (QStringList{"a", "ab", ""}));
    EXPECT_FALSE(in("filterSearchClear")->isVisible());
}

TEST_F(FilterSheetTest, ApplyHandsTheWorkingCopyOverOnceAndCloses)
{
    openSheet();
    // startHeight is a fraction of the screen's height; the tolerance of 0.01 is 8 pixels on a
    // screen 800 high.
    EXPECT_NEAR(double(sheet()->sheet()->height()) / screen.height(), FilterSheet::startHeight, 0.01);
    choose("choiceHigh");
    EXPECT_TRUE(in("choiceHigh")->isChecked()) << "the sheet redraws from the working copy";
    EXPECT_TRUE(screen.applied.isEmpty());
    choose("filterApplyButton");
    ASSERT_TRUE(waitUntil([this] { return screen.closes == 1; }));
    EXPECT_EQ(screen.applies, 1);
    EXPECT_EQ(screen.applied, (QSet<QString>{"High"}));
    EXPECT_EQ(in<QLabel>("filterCountBadge")->text(), QStringLiteral("1"));
    EXPECT_TRUE(in<QLabel>("filterCountBadge")->isVisible());
    EXPECT_TRUE(in("clearAllFiltersButton")->isVisible());
    EXPECT_GT(screen.chips->height(), 0);
}

TEST_F(FilterSheetTest, ClearAllChangesOnlyTheWorkingCopyAndDismissingCallsNothing)
{
    screen.applied = {QStringLiteral("Critical")};
    screen.refresh();
    // The first round dismisses with a click, the second with Esc. The second also shows that
    // reopening starts from the applied set, since Critical is checked again after being cleared
    // in the round before.
    for (bool byKey : {false, true}) {
        openSheet();
        EXPECT_TRUE(in("choiceCritical")->isChecked());
        choose("filterClearAllButton");
        EXPECT_FALSE(in("choiceCritical")->isChecked()) << "cleared in the sheet";
        EXPECT_EQ(screen.applied, (QSet<QString>{"Critical"})) << "not in the list";
        if (byKey)
            QTest::keyClick(sheet(), Qt::Key_Escape);
        else
            QTest::mouseClick(sheet(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(waitUntil([this, byKey] { return screen.closes == (byKey ? 2 : 1); }));
        EXPECT_EQ(screen.applies, 0);
        EXPECT_EQ(screen.applied, (QSet<QString>{"Critical"}));
    }
}

// From the keyboard: Tab and Shift+Tab go round the sheet's own controls, Space chooses, and Esc closes the
// sheet before the page's own Esc (the route stack's back step) and hands the focus back to the opener.
TEST_F(FilterSheetTest, TheKeyboardStaysInTheSheetAndEscClosesItFirst)
{
    using TestUtils::pressKey;
    // Stays 0 as long as the sheet takes Esc before the shortcut on the screen.
    int pageShortcuts = 0;
    auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), &screen);
    QObject::connect(back, &QShortcut::activated, [&] { ++pageShortcuts; });
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QAbstractButton *opener = in("openFiltersButton");
    opener->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([this] { return sheet() && sheet()->isVisible(); }));
    QWidget *sheetPart = sheet()->sheet();
    EXPECT_EQ(QApplication::focusWidget(), in("filterApplyButton"));
    // One pass forwards with Tab, one backwards with Shift+Tab; each must stay in the panel and
    // still reach the High choice and Clear all.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        QSet<QWidget *> reached;
        for (int step = 0; step < 12; ++step) {
            QWidget *now = pressKey(Qt::Key_Tab, modifiers);
            ASSERT_TRUE(now && sheetPart->isAncestorOf(now)) << "step " << step << " left the sheet";
            reached << now;
        }
        EXPECT_TRUE(reached.contains(in("choiceHigh")));
        EXPECT_TRUE(reached.contains(in("filterClearAllButton")));
    }
    while (QApplication::focusWidget() != in("choiceHigh"))
        pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Space);
    // Looked up by name again, as the redraw replaces the button that had the focus.
    ASSERT_TRUE(waitUntil([this] { return in("choiceHigh") && in("choiceHigh")->isChecked(); }));
    EXPECT_TRUE(sheetPart->isAncestorOf(QApplication::focusWidget())) << "the redraw keeps the keys in the sheet";

    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return screen.closes == 1; }));
    EXPECT_EQ(pageShortcuts, 0) << "Esc belongs to the open sheet";
    EXPECT_EQ(screen.applies, 0);
    EXPECT_EQ(QApplication::focusWidget(), opener);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(pageShortcuts, 1) << "closed, the page has its Esc back";
}

TEST_F(FilterSheetTest, DraggingTheHeaderResizesWithinItsBounds)
{
    openSheet();
    QWidget *header = sheet()->findChild<QWidget *>(QStringLiteral("filterSheetHeader"));
    const QPoint start = header->rect().center();
    QTest::mousePress(header, Qt::LeftButton, {}, start);
    // 2000 pixels down is more than the whole screen, so the height must stop exactly at its lower
    // bound.
    QTest::mouseMove(header, start + QPoint(0, 2000));
    QTest::mouseRelease(header, Qt::LeftButton, {}, start + QPoint(0, 2000));
    EXPECT_DOUBLE_EQ(sheet()->heightFactor(), FilterSheet::minHeight);
    const QPoint top = header->rect().center();
    QTest::mousePress(header, Qt::LeftButton, {}, top);
    QTest::mouseMove(header, top - QPoint(0, 4000));
    QTest::mouseRelease(header, Qt::LeftButton, {}, top - QPoint(0, 4000));
    EXPECT_DOUBLE_EQ(sheet()->heightFactor(), FilterSheet::maxHeight);
}

} // namespace
