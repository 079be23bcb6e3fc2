/*
 * Checks that a dimmed dialog keeps the keyboard to itself while open and gives the focus back on
 * closing. The fixture opens one dialog over a focused page button before each test, and the tests
 * then send keys, clicks and focus changes and look at where the focus lands. A second dialog
 * opened through the same helper shows how two of them stack. The focus checks need an active
 * window, so the setup waits for that first.
 */
#include "widgets/DimmedDialog.h"

#include "lib/state/ProviderContainer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a page of controls under a dimmed dialog holding a field and two buttons.
struct DimmedDialogTest : ::testing::Test {
    // Declared before the window, so it is still there when the window and the dialogs in it are
    // destroyed.
    ProviderContainer container;
    QWidget window;
    QPushButton *opener = new QPushButton(QStringLiteral("Open"));
    QPushButton *behind = new QPushButton(QStringLiteral("Behind"));
    QPointer<DimmedDialog> dialog;
    QLineEdit *field = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *apply = nullptr;
    int pageShortcuts = 0;

    void SetUp() override
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(opener);
        column->addWidget(behind);
        // A page's own Esc, as the route stack's back step is.
        auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        // The counter reveals whether Esc got past the dialog to the page.
        QObject::connect(back, &QShortcut::activated, [this] { ++pageShortcuts; });
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The opener gets the focus before the dialog opens, which makes it the widget the focus
        // must return to.
        opener->setFocus();
        dialog = open([this](QFrame *card) {
            field = new QLineEdit(card);
            cancel = new QPushButton(QStringLiteral("Cancel"), card);
            apply = new QPushButton(QStringLiteral("Apply"), card);
            auto *cardColumn = new QVBoxLayout(card);
            cardColumn->addWidget(field);
            cardColumn->addWidget(cancel);
            cardColumn->addWidget(apply);
        });
        field->setFocus();
    }

    // A dialog filled by `fill` before it shows, as the screens build theirs.
    DimmedDialog *open(const std::function<void(QFrame *)> &fill)
    {
        auto *shown = new DimmedDialog(opener);
        fill(shown->card());
        // The card is the given area less 40 on each side: 400 by 300 gives a card of 320 by 220
        // at (40, 40). What is left around it is the backdrop that a test clicks.
        shown->setPlacement(
            [](const QSize &size, const QFrame &) { return QRect(QPoint(), size).adjusted(40, 40, -40, -40); });
        shown->place();
        shown->show();
        shown->raise();
        return shown;
    }
};

TEST_F(DimmedDialogTest, TabAndBacktabGoRoundTheDialogsControlsOnly)
{
    const struct {
        Qt::Key key;
        // Six steps are two full laps from the field, so the wrap at the end is passed twice in
        // each direction.
        QList<QWidget *> round;
    } cases[] = {{Qt::Key_Tab, {cancel, apply, field, cancel, apply, field}},
                 {Qt::Key_Backtab, {apply, cancel, field, apply, cancel, field}}};
    for (const auto &c : cases) {
        field->setFocus();
        for (QWidget *expected : c.round) {
            // The key goes to whichever widget has the focus now, as a real key press would,
            // because the target moves with each step.
            QTest::keyClick(QApplication::focusWidget(), c.key);
            EXPECT_EQ(QApplication::focusWidget(), expected) << "after " << c.key;
        }
    }
    behind->setFocus();
    EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget())) << "focus set beneath comes back";
}

TEST_F(DimmedDialogTest, EscClosesItBeforeThePagesShortcutAndTheFocusGoesBack)
{
    apply->setFocus();
    QTest::keyClick(apply, Qt::Key_Escape);
    // Closing may hide the dialog or destroy it; the QPointer allows for both.
    EXPECT_FALSE(dialog && dialog->isVisible());
    EXPECT_EQ(pageShortcuts, 0);
    EXPECT_EQ(QApplication::focusWidget(), opener);
    QTest::keyClick(opener, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), behind) << "closed, the page's own round is back";
}

TEST_F(DimmedDialogTest, ADialogOverTheDialogHoldsTheKeysAndHandsThemBack)
{
    cancel->setFocus();
    QPushButton *ok = nullptr;
    QPushButton *other = nullptr;
    DimmedDialog *upper = open([&](QFrame *card) {
        ok = new QPushButton(QStringLiteral("OK"), card);
        other = new QPushButton(QStringLiteral("Other"), card);
        auto *cardColumn = new QVBoxLayout(card);
        cardColumn->addWidget(ok);
        cardColumn->addWidget(other);
    });
    ok->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), ok) << "the lower dialog lets the upper one have it";
    // With two buttons in the upper card, two Tabs make a full round: OK, Other, OK. The lower
    // dialog's controls must not appear in it.
    QTest::keyClick(ok, Qt::Key_Tab);
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ok);
    // The point (5, 5) lies outside the card, which starts at (40, 40), so this is a click on the
    // backdrop and closes the upper dialog. The focus returns to Cancel, which had it before, and
    // not to the field the lower dialog started with.
    QTest::mouseClick(upper, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
