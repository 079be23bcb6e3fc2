/*
 * Checks a tab bar that reports taps and keys but leaves the choice of the active tab to its
 * owner. A signal spy collects the reported indexes, and the tests set the active tab themselves
 * with setCurrentIndex(). The raised disc is followed both by its position and by the colour in a
 * grab of the bar.
 */
#include "lib/ui/CurvedNavigationBar.h"

#include "TestUtils.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The equipment-maintenance tabs, as a module's bar holds them.
struct BarFixture : ::testing::Test {
    CurvedNavigationBar bar{
        {{QStringLiteral("home"), QStringLiteral("Home"), {}},
         {QStringLiteral("support_agent"), QStringLiteral("WorkOrders"), QStringLiteral("99+")},
         {QStringLiteral("work"), QStringLiteral("Equipments"), {}},
         {QStringLiteral("calendar_month"), QStringLiteral("Maintenance"), QStringLiteral("99+")}}};
    // Declared after the bar, which must exist when the spy connects to it.
    QSignalSpy tapped{&bar, &CurvedNavigationBar::tapped};

    void SetUp() override
    {
        bar.resize(480, bar.sizeHint().height());
        bar.show();
        bar.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
        bar.setFocus();
    }

    // Empties the spy as it reads, so each call gives only the taps since the one before.
    QList<int> reported()
    {
        QList<int> out;
        for (const QList<QVariant> &call : std::as_const(tapped))
            out << call.first().toInt();
        tapped.clear();
        return out;
    }
};

TEST_F(BarFixture, ClickReportsTheTabUnderThePointerAlsoTheActiveOne)
{
    // Tab 0 is active throughout, so its place in this list covers a tap on the tab already
    // active.
    for (int i : {2, 0, 3, 1})
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.itemRect(i).center());
    // The raised disc above the bar belongs to the active tab's column too.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.itemRect(0).center().x(), 3));
    EXPECT_EQ(reported(), (QList<int>{2, 0, 3, 1, 0}));
    EXPECT_EQ(bar.currentIndex(), 0) << "the owner decides which tab is active";
    QTest::mouseClick(&bar, Qt::RightButton, {}, bar.itemRect(2).center());
    EXPECT_TRUE(reported().isEmpty());
}

TEST_F(BarFixture, KeysReportTheNeighboursOfTheActiveTab)
{
    struct Case {
        int active;
        Qt::Key key;
        QList<int> expected;
    } cases[] = {
        {1, Qt::Key_Right, {2}}, {1, Qt::Key_Left, {0}}, {0, Qt::Key_Left, {}},   {3, Qt::Key_Right, {}},
        {2, Qt::Key_Home, {0}},  {0, Qt::Key_End, {3}},  {2, Qt::Key_Space, {2}}, {1, Qt::Key_Return, {1}},
    };
    for (const Case &c : cases) {
        bar.setCurrentIndex(c.active);
        QTest::keyClick(&bar, c.key);
        // The setCurrentIndex() above must not report a tap itself, or its index would show up in
        // these lists. At either end, the arrow pointing outwards reports nothing.
        EXPECT_EQ(reported(), c.expected) << c.active << " " << c.key;
    }
}

TEST_F(BarFixture, RaisedDiscGlidesToTheActiveTab)
{
    const QColor bar_ = bar.palette().color(QPalette::Highlight);
    auto discAbove = [&](int tab) {
        const QImage shot = bar.grab().toImage();
        const QPoint top(bar.itemRect(tab).center().x(), 5); // inside the disc, above its icon
        // The grab has device pixels, the point logical ones: at a ratio of 2, (60, 5) is read at
        // (120, 10).
        const QColor seen = shot.pixelColor(top * shot.devicePixelRatio());
        // Adds up the differences of the three channels. A total below 30 counts as the bar's
        // colour, which leaves room for slight blending.
        return std::abs(seen.red() - bar_.red()) + std::abs(seen.green() - bar_.green()) +
                   std::abs(seen.blue() - bar_.blue()) <
               30;
    };
    EXPECT_TRUE(discAbove(0));
    EXPECT_FALSE(discAbove(2));

    bar.setCurrentIndex(2);
    // Read right after the call, while the disc is still on its way from 0.
    EXPECT_LT(bar.bumpPosition(), 2) << "it glides while shown";
    ASSERT_TRUE(TestUtils::waitUntil([&] { return bar.bumpPosition() == 2; }));
    EXPECT_TRUE(discAbove(2));
    EXPECT_FALSE(discAbove(0));

    bar.hide();
    bar.setCurrentIndex(1);
    EXPECT_EQ(bar.bumpPosition(), 1) << "a hidden bar jumps";
}

TEST_F(BarFixture, CompactMetricsMakeALowerBar)
{
    const int full = bar.sizeHint().height();
    bar.setMetrics({48, 48, 15});
    // The expected 63 is 48 + 15 from the metrics set above.
    EXPECT_EQ(bar.sizeHint().height(), 63);
    EXPECT_LT(bar.sizeHint().height(), full);
}

} // namespace
