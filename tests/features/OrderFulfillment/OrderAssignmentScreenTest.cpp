// Assigning a fulfillment order from its view, as a worker does it against the stand-in: the button, the
// user choice at its widths, the confirmation, the request, the reload and the list's row.

#include "../Home/ShellScreenFixture.h"
#include "../ZizirOrders/SentTexts.h"
#include "ApiEnvelope.h"
#include "core/session/UserSession.h"
#include "core/utils/RunClock.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillmentOrderView.h"
#include "features/OrderFulfillment/State/WidgetPWeekSummaryList.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

const QString orderViewCall = QStringLiteral("dbo.sp_bhg_order_view_byId");
const QString orderUpdateCall = QStringLiteral("dbo.sp_bhg_order_update");
const QString assignableUsersCall = QStringLiteral("dbo.sp_mb_user_assigned_list_select");
constexpr qint64 sampleOrderId = 5003;

// The tests open the order view, bring up the user choice and act on one of its cards. Dialogs,
// cards and labels are looked up by object name at each call, since a reload or a closed dialog
// can make an older pointer stale.
class AssignmentScreen : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        signIn(SampleProfiles::fulfillment);
        app->messageBars()->setDurationOverride(1);
    }

    // Loads the order through the stand-in (with `assignedTo` forced when given) and pushes its view.
    OrderFulfillmentOrderView *open(std::optional<QString> assignedTo = std::nullopt,
                                    qint64 id = sampleOrderId)
    {
        // The forced order is empty but for its id, reference number and assignee, so what the
        // button shows depends on `assignedTo` alone.
        if (assignedTo) {
            BhgOrderModel order = BhgOrderModel::empty();
            order.id = id;
            order.referenceNumber = QStringLiteral("HMB-5003");
            order.assignedTo = *assignedTo;
            sim.setFault(orderViewCall,
                         GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({order.toJson()}))));
        }
        // The view takes its order from the provider's state, which is filled only once this load
        // is done.
        await(container.read(bhgOrderViewProvider).loadOrder(QStringLiteral(R"({"ID":%1})").arg(id)));
        navigator().push(new OrderFulfillmentOrderView(container.read(bhgOrderViewProvider).state().value()));
        return pageAs<OrderFulfillmentOrderView>();
    }
    QPushButton *assignButton() { return on<QPushButton>("assignUserButton"); }
    // Presses the assignment button and waits for the user choice.
    QDialog *choose()
    {
        QTest::mouseClick(assignButton(), Qt::LeftButton);
        QDialog *dialog = nullptr;
        // This is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        // If the wait fails the pointer may be null, so callers check it before use.
        EXPECT_TRUE(waitUntil([&] {
            dialog = app->findChild<QDialog *>(QStringLiteral("userSelectionDialog"));
            return dialog && dialog->isVisible();
        }));
        return dialog;
    }
    // The card of the user named `name` in the choice.
    QWidget *card(QDialog *dialog, const QString &name)
    {
        // The match is exact, so "Grace Okafor (me)" and "Grace Okafor" are two different cards.
        // The card is the label's direct parent, and the result is null when nobody has that name.
        for (auto *label : dialog->findChildren<QLabel *>(QStringLiteral("assignUserName")))
            if (label->text() == name)
                return label->parentWidget();
        return nullptr;
    }
    void confirm()
    {
        ASSERT_TRUE(waitUntil([&] { return alert() != nullptr && alert()->isVisible(); }));
        QTest::mouseClick(alert()->findChild<QPushButton *>(QStringLiteral("assignConfirmOk")),
                          Qt::LeftButton);
    }
    QString assigneeShown() { return on<QLabel>("assignedToName")->text(); }
    // This needs a signed-in user and must not be called once the session's user has been cleared.
    qint64 myId() { return UserSession::current().user()->ID; }
};

} // namespace

TEST_F(AssignmentScreen, AssigningSendsTheRequestAndTheViewAndTheListShowTheNewAssignee)
{
    // The view opened from the first row of the list's page, as a tap on it opens it.
    auto &list = container.read(widgetPWeekSummaryListProvider);
    container.read(runClockProvider).pin(QDateTime::currentDateTime()); // the stand-in's dates are now's
    await(list.loadInitial(QString()));
    // first() on an empty list is not allowed, so the test stops here if no row came.
    ASSERT_FALSE(list.state().items.isEmpty());
    const qint64 id = list.state().items.first().id;
    open(std::nullopt, id);
    const bool wasNobody = on<QLabel>("assignedToName")->text() == QStringLiteral("Not Assigned");
    EXPECT_EQ(assignButton()->text(),
              wasNobody ? QStringLiteral("Assign User") : QStringLiteral("re-assign"));

    QPointer<QDialog> dialog = choose(); // it goes once the order is assigned
    ASSERT_TRUE(dialog);
    QWidget *hugo = card(dialog, QStringLiteral("Hugo Brandt"));
    ASSERT_TRUE(hugo);
    QTest::mouseClick(hugo->findChild<QPushButton *>(QStringLiteral("assignButton")), Qt::LeftButton);
    confirm();
    ASSERT_TRUE(waitUntil([&] { return assigneeShown() == QStringLiteral("Hugo Brandt"); }));
    // Employee 5 is Hugo Brandt. Comparing the whole list shows that a single update was sent.
    EXPECT_EQ(sentTexts(sim, orderUpdateCall),
              QStringList{QStringLiteral(R"({"UpdateType":"Assign","OrderID":%1,"EmployeeID":5})").arg(id)});
    EXPECT_EQ(assignButton()->text(), QStringLiteral("re-assign"));
    // The list was loaded just once, before the view opened, so its row must have been updated by
    // the assignment itself.
    EXPECT_EQ(list.state().items.first().assignedToName, QStringLiteral("Hugo Brandt"));
    EXPECT_TRUE(waitUntil(
        [&] { return bars.contains(QStringLiteral("Order successfully assigned to Hugo Brandt")); }));
    // The QPointer turns null when the dialog is destroyed, so this waits for its end and not
    // merely for it to be hidden.
    EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));
}

TEST_F(AssignmentScreen, TheOwnCardReadsAssignedForTheAssigneeAndOffersAssignToMeOtherwise)
{
    // The own id and another user's id both count as assigned. -3 and abc name no user and are
    // treated like an order without an assignee.
    const struct {
        QString assignedTo;
        bool assignedToMe;
        QString button;
    } cases[] = {{QString::number(myId()), true, QStringLiteral("re-assign")},
                 {QStringLiteral("5"), false, QStringLiteral("re-assign")},
                 {QStringLiteral("-3"), false, QStringLiteral("Assign User")},
                 {QStringLiteral("abc"), false, QStringLiteral("Assign User")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.assignedTo.toStdString());
        open(c.assignedTo);
        EXPECT_EQ(assignButton()->text(), c.button);
        QDialog *dialog = choose();
        ASSERT_TRUE(dialog);
        QWidget *mine = card(dialog, QStringLiteral("Grace Okafor (me)"));
        ASSERT_TRUE(mine);
        // The label and the button exclude each other: the own card has one of them, depending on
        // the assignee.
        EXPECT_EQ(mine->findChild<QLabel *>(QStringLiteral("assignedToMeLabel")) != nullptr, c.assignedToMe);
        EXPECT_EQ(mine->findChild<QPushButton *>(QStringLiteral("assignToMeButton")) != nullptr,
                  !c.assignedToMe);
        // The user may still be offered among the others.
        EXPECT_TRUE(card(dialog, QStringLiteral("Grace Okafor")));
        dialog->findChild<QPushButton *>(QStringLiteral("userSelectionClose"))->click();
        // The closed dialog can live on for a moment, and choose() in the next round would find it
        // by its name.
        ASSERT_TRUE(
            waitUntil([&] { return !app->findChild<QDialog *>(QStringLiteral("userSelectionDialog")); }));
        navigator().pop();
    }
}

TEST_F(AssignmentScreen, TheScreenWidthDecidesTheDialogWidthAndWhereTheButtonsStand)
{
    // The rows sit on both sides of two limits: 800 against 799 for the wide dialog, and 401
    // against 400 for the button's place.
    const struct {
        int screen;
        int dialog;
        bool underName;
    } cases[] = {{800, 740, false}, {799, 360, false}, {401, 360, false}, {400, 360, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        app->resize(c.screen, app->height());
        open();
        QDialog *dialog = choose();
        ASSERT_TRUE(dialog);
        // The dialog keeps 32 pixels of the screen free. At 800 that is min(740, 768) = 740 and at
        // 400 it is min(360, 368) = 360, so the table's width holds in each row.
        EXPECT_EQ(dialog->width(), qMin(c.dialog, c.screen - 32));
        QWidget *mine = card(dialog, QStringLiteral("Grace Okafor (me)"));
        auto *button = mine->findChild<QPushButton *>(QStringLiteral("assignToMeButton"));
        auto *name = mine->findChild<QLabel *>(QStringLiteral("assignUserName"));
        // Both tops are measured within the card, and a larger y means that the button stands
        // under the name rather than beside it.
        EXPECT_EQ(button->mapTo(mine, QPoint()).y() > name->mapTo(mine, QPoint()).y(), c.underName);
        dialog->reject();
        ASSERT_TRUE(
            waitUntil([&] { return !app->findChild<QDialog *>(QStringLiteral("userSelectionDialog")); }));
        navigator().pop();
    }
}

TEST_F(AssignmentScreen, ARefusalKeepsTheDialogWithItsMessageAndAFailedReloadStillReportsSuccess)
{
    open();
    // Only the update is refused here, so the order and the user list still load as usual.
    sim.setFault(orderUpdateCall,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Order locked"))));
    QDialog *dialog = choose();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("assignToMeButton")), Qt::LeftButton);
    confirm();
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Order locked")); }));
    // The dialog has to stay open, as the second attempt below is made in the same one.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(assigneeShown(), QStringLiteral("Not Assigned"));

    sim.clearFault(orderUpdateCall);
    // This is forced only now because open() loads the order with the same call. From here the
    // assignment succeeds and the reload after it fails.
    sim.setFault(orderViewCall,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("down"))));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("assignToMeButton")), Qt::LeftButton);
    confirm();
    EXPECT_TRUE(waitUntil(
        [&] { return bars.contains(QStringLiteral("Order successfully assigned to Grace Okafor")); }));
    // The refused attempt was recorded too, so the last request is the one that belongs to the
    // success.
    EXPECT_EQ(sentTexts(sim, orderUpdateCall).last(),
              QStringLiteral(R"({"UpdateType":"Assign","OrderID":5003,"EmployeeID":%1})").arg(myId()));
}

TEST_F(AssignmentScreen, AFailedUserListLeavesTheOwnCardAndNobodySignedInIsNotOfferedAssignToMe)
{
    open();
    // The users are asked for when the choice opens, so forcing the refusal after the view is up
    // still reaches that request.
    sim.setFault(assignableUsersCall,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("no"))));
    QDialog *dialog = choose();
    ASSERT_TRUE(dialog);
    // The one name left is the own card, which does not depend on the list.
    EXPECT_EQ(dialog->findChildren<QLabel *>(QStringLiteral("assignUserName")).size(), 1);
    dialog->reject();
    ASSERT_TRUE(waitUntil([&] { return !app->findChild<QDialog *>(QStringLiteral("userSelectionDialog")); }));

    // The user is removed while the view stays open, so the next choice is built without anyone
    // signed in.
    UserSession::current().setUser(std::nullopt);
    dialog = choose();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QPushButton *>(QStringLiteral("assignToMeButton")), nullptr);
}

// The assignment is told in a bar the worker sees whole, between the order view's app bar and its bottom
// bar, at every width.
TEST_F(AssignmentScreen, TheAssignmentIsToldInABarSeenWholeAtEveryWidth)
{
    // The bar must still be up when its position is checked, so the short duration from SetUp is
    // replaced.
    app->messageBars()->setDurationOverride(60000);
    atEachLook([&](int) {
        open();
        // The dialog goes away after the assignment, and the QPointer does not dangle when that
        // happens.
        QPointer<QDialog> dialog = choose();
        ASSERT_TRUE(dialog);
        QWidget *hugo = card(dialog, QStringLiteral("Hugo Brandt"));
        ASSERT_TRUE(hugo);
        TestUtils::click(hugo->findChild<QPushButton *>(QStringLiteral("assignButton")));
        confirm();
        expectBarSeen(QStringLiteral("Order successfully assigned to Hugo Brandt"));
        // Each look opens its own view, so this one is removed before the next width.
        navigator().pop();
    });
}
