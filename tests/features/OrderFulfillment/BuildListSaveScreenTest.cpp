// A build-list save the server does not take, as the assignee meets it with the stand-in refusing, dropping
// or holding the update and the reload behind it: the card and the dialog opened again show the rows the
// server has, and the dialog is free as soon as the update has ended.

#include "BuildListScreenFixture.h"
#include "core/connectivity/StoredProcedureCall.h"
#include "lib/ui/MessageBarHost.h"

#include <QTableView>

using TestUtils::waitUntil;

namespace {

enum class SaveFailure { Refused, ConnectionLost, TimedOut };

class BuildListSave : public BuildListScreen {
protected:
    void TearDown() override
    {
        StoredProcedureCall::setDeadline(GatewayTransport::defaultDeadline);
        BuildListScreen::TearDown();
    }
    bool idle() { return !container.read(bhgOrderViewProvider).state().isLoading(); }
    // The first cell of the card's first build row ("Unit"), as drawn.
    QString cardQuantity()
    {
        auto *table = named<QTableView>(cards().value(0), "buildTable");
        return table ? table->model()->index(0, 0).data().toString().trimmed() : QStringLiteral("<none>");
    }
    // An order of ten kilograms with one saved row of 2, on show.
    void openSavedRow()
    {
        BHGZizirProductModel built = line("L-1", kilogramUnit, 10);
        built.productOrderBuild = QList<BHGBuildProductOrder>{row("r1", 2)};
        ASSERT_TRUE(open(order({built}, me())));
        ASSERT_EQ(cardQuantity(), QStringLiteral("2"));
    }
    // Opens the build list, types 4 over the row's 2 and saves.
    void saveFour()
    {
        ASSERT_TRUE(openBuildList());
        retype(named<QLineEdit>(editors()[0], "rowQuantity"), QStringLiteral("4"));
        save();
    }
};

} // namespace

TEST_F(BuildListSave, AFailedUpdateLeavesTheServersRowsOnTheCardAndInTheDialogOpenedAgain)
{
    app->messageBars()->setDurationOverride(1);
    const struct {
        SaveFailure failure;
        const char *name;
    } cases[] = {{SaveFailure::Refused, "refused"},
                 {SaveFailure::ConnectionLost, "connection lost"},
                 {SaveFailure::TimedOut, "timed out"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        openSavedRow();
        // The server is down, or holds every call past the deadline: the reload fails as the update did.
        GatewaySim::Fault fault = GatewaySim::Fault::dropped();
        if (c.failure == SaveFailure::Refused)
            fault = GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Server busy")));
        if (c.failure == SaveFailure::TimedOut) {
            StoredProcedureCall::setDeadline(std::chrono::milliseconds(150));
            fault = GatewaySim::Fault::delay(1000);
        }
        sim.setFault(buildUpdateCall, fault);
        sim.setFault(reloadByIdCall, fault);
        saveFour();
        ASSERT_TRUE(dialog() && dialog()->isSaving());
        // The update has answered and the reload it started has ended, on the client's side: past a short
        // deadline the reload may end before it reaches the server.
        ASSERT_TRUE(waitUntil([&] { return dialog() && !dialog()->isSaving() && idle(); }));
        StoredProcedureCall::setDeadline(GatewayTransport::defaultDeadline);
        QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));

        EXPECT_EQ(cardQuantity(), QStringLiteral("2"));
        EXPECT_EQ(heldRows(0).value(0).perUnitQty, 2);
        sim.clearFaults();
        ASSERT_TRUE(openBuildList());
        EXPECT_EQ(named<QLineEdit>(editors()[0], "rowQuantity")->text(), QStringLiteral("2.0"));
        QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
        navigator().pop();
        Json &orders = sim.data().table(QStringLiteral("orders"));
        orders.erase(orders.end() - 1);
    }
}

TEST_F(BuildListSave, TheDialogIsFreeOnceTheUpdateEndsAndTheReloadHoldsNothing)
{
    app->messageBars()->setDurationOverride(1);
    openSavedRow();
    // Refused at once, the reload held: the dialog takes edits again while the order reloads.
    sim.setFault(buildUpdateCall, GatewaySim::Fault::forcedReply(
                                      ApiEnvelope::refusal(0, QStringLiteral("Build list is locked."))));
    sim.setFault(reloadByIdCall, GatewaySim::Fault::delay(1500));
    saveFour();
    ASSERT_TRUE(waitUntil([this] { return bars.contains(QStringLiteral("Build list is locked.")); }));
    EXPECT_FALSE(dialog()->isSaving());
    EXPECT_TRUE(named<QPushButton>(dialog(), "buildCancel")->isEnabled());
    EXPECT_TRUE(named<QLineEdit>(editors()[0], "rowQuantity")->isEnabled());
    EXPECT_FALSE(idle());
    ASSERT_TRUE(waitUntil([this] { return idle(); }));

    // Taken, the dialog closes while the reload is still on its way; the card shows the saved row.
    sim.clearFault(buildUpdateCall);
    ASSERT_TRUE(named<QPushButton>(dialog(), "saveBuildList")->isEnabled());
    save();
    ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
    EXPECT_FALSE(idle());
    EXPECT_EQ(cardQuantity(), QStringLiteral("4"));
    ASSERT_TRUE(waitUntil([this] { return idle(); }));
    EXPECT_EQ(cardQuantity(), QStringLiteral("4"));
}

// A save the server refuses or holds past the deadline is told in a bar the assignee sees whole, between
// the app bar and the order view's bottom bar, at every width.
TEST_F(BuildListSave, AFailedSaveIsToldInABarSeenWholeAtEveryWidth)
{
    app->messageBars()->setDurationOverride(60000);
    const struct {
        SaveFailure failure;
        const char *name;
        QString bar;
    } cases[] = {
        {SaveFailure::Refused, "refused", QStringLiteral("Server busy")},
        {SaveFailure::TimedOut, "timed out", QStringLiteral("Request timed out. Please try again.")}};
    atEachLook([&](int width) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << width);
            app->resize(width, 800);
            app->messageBars()->dismiss(true);
            openSavedRow();
            GatewaySim::Fault fault = GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, c.bar));
            if (c.failure == SaveFailure::TimedOut) {
                StoredProcedureCall::setDeadline(std::chrono::milliseconds(150));
                fault = GatewaySim::Fault::delay(1000);
            }
            sim.setFault(buildUpdateCall, fault);
            saveFour();
            expectBarSeen(c.bar);
            ASSERT_TRUE(waitUntil([&] { return dialog() && !dialog()->isSaving() && idle(); }));
            StoredProcedureCall::setDeadline(GatewayTransport::defaultDeadline);
            sim.clearFaults();
            QTest::mouseClick(named<QPushButton>(dialog(), "buildCancel"), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([this] { return dialog() == nullptr; }));
            navigator().pop();
            Json &orders = sim.data().table(QStringLiteral("orders"));
            orders.erase(orders.end() - 1);
        }
    });
}
