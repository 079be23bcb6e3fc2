// The fulfillment order view when the order reloads after a change, as the assignee meets it: the page
// stays where the reader was with the focus on the control used; when the stand-in refuses or drops the
// reload the order stays on show with what was typed, and an order the server no longer has reads as not
// found with the way back.

#include "BuildListScreenFixture.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

using TestUtils::waitUntil;

namespace {

const QString reloadLogInsertCall = QStringLiteral("dbo.sp_bhg_order_session_log_insert");

enum class ReloadChange { Assign, Comment, BuildSave };
enum class ReloadFailure { Refused, ConnectionLost };

class OrderReload : public BuildListScreen {
protected:
    QPlainTextEdit *commentField() { return named<QPlainTextEdit>(page(), "commentField"); }
    bool idle() { return !container.read(bhgOrderViewProvider).state().isLoading(); }
    // Confirms the question on show with its button `name`.
    void confirm(const char *name)
    {
        ASSERT_TRUE(waitUntil([&] { return alert() != nullptr && alert()->isVisible(); }));
        QTest::mouseClick(named<QPushButton>(alert(), name), Qt::LeftButton);
    }
    void assignToMe()
    {
        QTest::mouseClick(named<QPushButton>(page(), "assignUserButton"), Qt::LeftButton);
        QDialog *choice = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            choice = app->findChild<QDialog *>(QStringLiteral("userSelectionDialog"));
            return choice && choice->isVisible();
        }));
        QTest::mouseClick(named<QPushButton>(choice, "assignToMeButton"), Qt::LeftButton);
        confirm("assignConfirmOk");
    }
    void addComment()
    {
        QTest::mouseClick(named<QPushButton>(page(), "addCommentButton"), Qt::LeftButton);
        confirm("confirmButton");
    }
    void saveBuild()
    {
        ASSERT_TRUE(openBuildList());
        retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("4"));
        save();
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    }
    void change(ReloadChange kind)
    {
        switch (kind) {
        case ReloadChange::Assign:
            return assignToMe();
        case ReloadChange::Comment:
            return addComment();
        case ReloadChange::BuildSave:
            return saveBuild();
        }
    }
};

} // namespace

TEST_F(OrderReload, AFailedReloadAfterAChangeKeepsTheOrderAndWhatWasTyped)
{
    app->messageBars()->setDurationOverride(1);
    const struct {
        ReloadChange change;
        ReloadFailure failure;
        const char *name;
    } cases[] = {{ReloadChange::Assign, ReloadFailure::Refused, "assign, refused"},
                 {ReloadChange::Assign, ReloadFailure::ConnectionLost, "assign, connection lost"},
                 {ReloadChange::Comment, ReloadFailure::Refused, "comment, refused"},
                 {ReloadChange::Comment, ReloadFailure::ConnectionLost, "comment, connection lost"},
                 {ReloadChange::BuildSave, ReloadFailure::Refused, "build save, refused"},
                 {ReloadChange::BuildSave, ReloadFailure::ConnectionLost, "build save, connection lost"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Assigned to nobody, "Assign to Me" is offered; the build list is the assignee's.
        const QString assignee = c.change == ReloadChange::Assign ? QString() : me();
        OrderFulfillmentOrderView *view = open(order({line("L-1", kilogramUnit, 5)}, assignee));
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->showsContent());
        QTest::mouseClick(commentField(), Qt::LeftButton);
        QTest::keyClicks(commentField(), QStringLiteral("Left at dock 2"));

        const GatewaySim::Fault fault =
            c.failure == ReloadFailure::Refused
                ? GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Server busy")))
                : GatewaySim::Fault::dropped();
        sim.setFault(reloadByIdCall, fault);
        // The comment is not taken either, so it must stay typed.
        if (c.change == ReloadChange::Comment)
            sim.setFault(reloadLogInsertCall, fault);
        const qsizetype before = sentTexts(sim, reloadByIdCall).size();
        change(c.change);
        ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, reloadByIdCall).size() > before && idle(); }));

        EXPECT_TRUE(view->showsContent());
        EXPECT_EQ(text(view, "orderViewReference"), QStringLiteral("HMB-9001"));
        EXPECT_TRUE(named(view, "orderViewBottomBar")->isVisible());
        EXPECT_TRUE(commentField()->isVisible());
        EXPECT_EQ(commentField()->toPlainText(), QStringLiteral("Left at dock 2"));

        // The server back, a next reload shows its copy on the same page.
        sim.clearFaults();
        TestUtils::await(container.read(bhgOrderViewProvider).loadOrder(QStringLiteral(R"({"ID":9001})")));
        EXPECT_TRUE(view->showsContent());
        navigator().pop();
        Json &orders = sim.data().table(QStringLiteral("orders"));
        orders.erase(orders.end() - 1);
    }
}

TEST_F(OrderReload, AnOrderTheServerNoLongerHasReadsAsNotFoundWithTheWayBack)
{
    QWidget *shell = page();
    OrderFulfillmentOrderView *view = open(order({line("L-1", kilogramUnit, 5)}, QString()));
    ASSERT_TRUE(view);
    sim.setFault(reloadByIdCall, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array())));
    assignToMe();
    ASSERT_TRUE(waitUntil([&] { return named(view, "orderNotFound")->isVisible(); }));
    EXPECT_FALSE(view->showsContent());
    auto *close = named<QPushButton>(view, "orderViewCloseButton");
    ASSERT_TRUE(close->isVisible());
    EXPECT_GT(close->width(), 0);
    EXPECT_FALSE(named(view, "orderCompleteButton")->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return page() == shell; }));
}

TEST_F(OrderReload, AReloadAfterAChangeKeepsThePlaceAndGivesTheFocusBackToTheControlUsed)
{
    app->messageBars()->setDurationOverride(1);
    app->resize(420, 900);
    const struct {
        ReloadChange change;
        const char *name;
        const char *control;
    } cases[] = {{ReloadChange::Comment, "comment", "addCommentButton"},
                 {ReloadChange::BuildSave, "build save", "buildListButton"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Four built lines: the page scrolls at this width.
        QList<BHGZizirProductModel> lines;
        for (const char *uuid : {"L-1", "L-2", "L-3", "L-4"}) {
            BHGZizirProductModel built = line(uuid, kilogramUnit, 10);
            built.productOrderBuild = QList<BHGBuildProductOrder>{row(uuid, 2)};
            lines << built;
        }
        OrderFulfillmentOrderView *view = open(order(lines, me()));
        ASSERT_TRUE(view);
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        QScrollBar *bar = named<QScrollArea>(view, "orderViewContent")->verticalScrollBar();
        ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 300 && cards().size() == 4; })) << bar->maximum();
        // The control used is the comment's button at the page's end, or the last card's "Build List".
        const auto control = [&]() -> QWidget * {
            QWidget *holder =
                c.change == ReloadChange::Comment ? static_cast<QWidget *>(view) : cards().value(3);
            return named(holder, c.control);
        };
        ASSERT_TRUE(waitUntil([&] { return control() && control()->isVisible(); }));
        TestUtils::turnWheel(view, c.change == ReloadChange::Comment ? -40 : -4);
        const qsizetype before = sentTexts(sim, reloadByIdCall).size();
        int place = -1;
        if (c.change == ReloadChange::Comment) {
            QTest::mouseClick(commentField(), Qt::LeftButton);
            QTest::keyClicks(commentField(), QStringLiteral("Left at dock 2"));
            ASSERT_TRUE(TestUtils::click(control()));
            place = bar->value();
            confirm("confirmButton");

        } else {
            ASSERT_TRUE(openBuildList(3));
            place = bar->value();
            retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("4"));
            save();
            ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
        }
        ASSERT_GT(place, 0);
        ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, reloadByIdCall).size() > before && idle(); }));
        QCoreApplication::processEvents();

        // A comment cleared from the field may leave the page a little shorter: the place is kept as far
        // as the page reaches.
        EXPECT_EQ(bar->value(), std::min(place, bar->maximum()));
        EXPECT_GT(bar->maximum(), place - 40);
        // The window system hands the window its activation back (the question and the busy ring took it).
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && focus == control()) << qPrintable(focus ? focus->objectName() : "none");
        navigator().pop();
        Json &orders = sim.data().table(QStringLiteral("orders"));
        orders.erase(orders.end() - 1);
    }
}
