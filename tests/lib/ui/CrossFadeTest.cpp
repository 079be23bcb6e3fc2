/*
 * Checks the order of a cross-fade: a snapshot covers the window first, the change is made beneath
 * it in a later turn of the loop, then the snapshot fades and disappears. The tests follow this
 * through the snapshot widget, found by its object name, and through a child that counts its
 * paints. A window that is not shown gets the change at once, with no snapshot.
 */
#include "lib/ui/CrossFade.h"

#include "TestUtils.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using TestUtils::waitUntil;

namespace {

// Counts its paints.
class Counted : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::darkCyan);
    }
};

struct ShownWindow : ::testing::Test {
    QWidget window;
    // The window is its parent and deletes it.
    Counted *beneath = new Counted(&window);

    void SetUp() override
    {
        window.resize(400, 300);
        beneath->setGeometry(20, 20, 200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Waits for a first paint, so that later counts start from a child that is really on
        // screen.
        ASSERT_TRUE(waitUntil([this] { return beneath->paints > 0; }));
    }
    QWidget *snapshot() const { return window.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot")); }
    // What the loop delivers of the events posted so far, before its timers.
    static void turn() { QCoreApplication::sendPostedEvents(); }
};

TEST_F(ShownWindow, TheChangeTakesTheTurnAfterTheSnapshotWhichThenFades)
{
    bool changed = false;
    CrossFade::run(&window, 40, [&] { changed = true; });
    ASSERT_NE(snapshot(), nullptr);
    EXPECT_TRUE(snapshot()->isVisible());
    EXPECT_EQ(snapshot()->geometry(), window.rect());
    EXPECT_FALSE(changed) << "nothing changes in the turn that takes the snapshot";

    // Delivers posted events but fires no timers, so a change waiting on a timer is still pending
    // afterwards.
    turn();
    EXPECT_FALSE(changed) << "nor in the pass of the loop that delivers what that turn posted";
    EXPECT_TRUE(waitUntil([&] { return changed; }));
    EXPECT_TRUE(waitUntil([this] { return snapshot() == nullptr; }));
}

TEST_F(ShownWindow, WhatChangesBeneathIsPaintedOnlyOnceTheSnapshotFades)
{
    // Runs while the snapshot still covers the window, where even a forced repaint must not reach
    // the child.
    CrossFade::run(&window, 40, [this] {
        const int before = beneath->paints;
        // Otherwise every widget the snapshot hides would be painted again for nothing.
        beneath->repaint();
        EXPECT_EQ(beneath->paints, before);
    });
    // Read before the loop turns again, so the callback has not run yet and the paint that comes
    // with the fade is counted.
    const int before = beneath->paints;
    EXPECT_TRUE(waitUntil([this] { return snapshot() == nullptr; }));
    EXPECT_GT(beneath->paints, before) << "the new look shows through the fading snapshot";
}

// Whether the window's snapshot was readied ahead.
class TheOldLook : public ShownWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(TheOldLook, TheSnapshotShowsTheWindowAsItWasUntilItFades)
{
    window.setAutoFillBackground(true);
    const auto paintWindow = [this](const QColor &colour) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, colour);
        window.setPalette(palette);
    };
    paintWindow(Qt::red);
    // (300, 250) lies outside the child, which spans 20 to 219 across and 20 to 119 down, so it
    // shows the window's own colour; (30, 30) below lies inside it.
    ASSERT_TRUE(waitUntil([this] { return window.grab().toImage().pixelColor(300, 250) == Qt::red; }));
    if (GetParam()) {
        CrossFade::prepare(&window);
        // Several passes of the loop let the preparation get on before the fade starts.
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
    }

    CrossFade::run(&window, 40, [&] { paintWindow(Qt::blue); });
    ASSERT_NE(snapshot(), nullptr);
    const QImage before = snapshot()->grab().toImage();
    EXPECT_EQ(before.pixelColor(300, 250), QColor(Qt::red));
    EXPECT_EQ(before.pixelColor(30, 30), QColor(Qt::darkCyan)) << "the widgets on the window are in it too";
    EXPECT_TRUE(waitUntil([this] { return snapshot() == nullptr; }));
    EXPECT_EQ(window.grab().toImage().pixelColor(300, 250), QColor(Qt::blue));
}

INSTANTIATE_TEST_SUITE_P(ReadiedOrNot, TheOldLook, ::testing::Bool());

TEST(CrossFadeHidden, WithoutAShownWindowTheChangeIsMadeAtOnce)
{
    QWidget window;
    bool changed = false;
    // The callback has to run inside this call: the next line checks it without turning the loop.
    CrossFade::run(&window, 40, [&] { changed = true; });
    EXPECT_TRUE(changed);
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot")), nullptr);
}

} // namespace
