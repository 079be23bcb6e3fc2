// A server that reads a request on a kept-alive connection and closes it without a reply: the user's action
// reaches the server once, the screen says it failed, and what the user entered is still there.

#include "../features/EquipmentMaintenance/EmScreenFixture.h"
#include "core/connectivity/GatewayNetwork.h"
#include "features/Auth/Presentation/LoginConnectionBanner.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EMEquipments.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderEdit.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "features/EquipmentMaintenance/State/RegistryPickers.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/PinCodeField.h"
#include "widgets/RegistryListFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using TestUtils::waitUntil;

namespace {

// The text expected for the search and the save. A sign-in shows a PIN error instead.
const QString lostConnection = QStringLiteral("An error occurred while processing the request.");

enum class Action { Read, Save, RightsFetch };

struct DroppedCall {
    const char *name;
    Action action;
    QString target; // the procedure or route whose request is dropped
    friend void PrintTo(const DroppedCall &c, std::ostream *os) { *os << c.name; }
};

class CallsSentOnce : public EmScreenFixture, public ::testing::WithParamInterface<DroppedCall> {
protected:
    void SetUp() override
    {
        // The action's call goes out on a kept-alive connection however long the preparation took.
        container.overrideProvider(gatewayNetworkProvider, [](ProviderContainer &) {
            return std::make_unique<GatewayNetwork>(std::chrono::hours(1));
        });
        // Comes after the override, so whatever the base set-up builds already gets the long-lived
        // network. The message bars are reached through `app` only once it is done.
        EmScreenFixture::SetUp();
        app->messageBars()->setDurationOverride(1);
    }

    // A target with a leading slash is a route and is counted by its requests; anything else is a
    // procedure, counted by the argument lists the simulator recorded for it.
    int requestsOfTarget() const
    {
        const QString &target = GetParam().target;
        return target.startsWith(QLatin1Char('/')) ? requestsTo(target) : int(sim.argumentsOf(target).size());
    }
    // Everything before the user's action, each call answered, so the action's call goes out on a
    // connection that has carried one before.
    void prepare()
    {
        // An ASSERT in here returns from prepare() only, which is why the test asks
        // HasFatalFailure() before going on.
        switch (GetParam().action) {
        case Action::Read: {
            signIn(SampleProfiles::technician);
            auto *list = open<EMEquipments>(AppPage::of<Pages::EMEquipments>());
            ASSERT_TRUE(list);
            // The list and both filters' entries have come; nothing is in flight.
            ASSERT_TRUE(waitUntil([this, list] {
                const auto &locations = container.read(equipmentLocationDrpDwnListProvider).state();
                const auto &rooms = container.read(equipmentRoomDrpDwnListProvider).state();
                return !list->frame()->isLoading() && locations.hasValue() && !locations.isLoading() &&
                       rooms.hasValue() && !rooms.isLoading();
            }));
            break;
        }
        case Action::Save: {
            signIn();
            const Json stored = sim.data().table(QStringLiteral("em_work_orders")).at(0);
            open<EmWorkOrderEdit>(AppPage::of(Pages::EmWorkOrderEdit{AppPage::of<Pages::EmHolidayManage>(),
                                                                     EMWorkOrderModel::fromJson(stored)}));
            // Four entries in the equipment dropdown mean its own request has been answered.
            ASSERT_TRUE(waitUntil([this] {
                auto *equipment = body()->findChild<QComboBox *>(QStringLiteral("contextEquipment_dropdown"));
                return equipment && equipment->count() == 4;
            }));
            waitForMoves();
            auto *field = inBody<QLineEdit>("assignedToField");
            ASSERT_TRUE(field);
            field->setFocus();
            // Selecting the old name first makes the typing replace it. The edit is not saved yet,
            // so the field holds input that a failed save could lose.
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("Lena Hart"));
            break;
        }
        case Action::RightsFetch:
            navigator().replaceNamed(Routes::login);
            // An `ok` status means the login page's connection check has finished before the ID is
            // entered.
            ASSERT_TRUE(waitUntil([this] {
                auto *login = pageAs<LoginPage>();
                return login && login->connStatus() == LoginConnectionBanner::ConnStatus::ok;
            }));
            type("employeeIdField", QStringLiteral("1201"));
            QTest::keyClick(on("employeeIdField"), Qt::Key_Return);
            ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPin>() != nullptr; }));
            break;
        }
    }
    // The user's action; returns once the screen has shown its outcome, whichever it is.
    void act(int before)
    {
        switch (GetParam().action) {
        case Action::Read: {
            auto *search = inBody<QLineEdit>("equipmentSearch");
            search->setFocus();
            QTest::keyClicks(search, QStringLiteral("G"));
            // Both conditions are needed: isLoading is false before the search has started as well
            // as after it has ended, so the request count tells the two apart.
            ASSERT_TRUE(waitUntil([this, before] {
                return requestsOfTarget() > before &&
                       !container.read(equipmentMainProvider).state().isLoading;
            })) << requestsOfTarget() - before
                << " requests, " << sim.handshakes() << " handshakes";
            break;
        }
        case Action::Save:
            clickInBody("saveWorkOrderButton");
            // Leaving the page counts as an outcome too, so a save that unexpectedly succeeds ends
            // the wait and fails in the later checks with a clear reason.
            ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty() || shownPage() != "EmWorkOrderEdit"; }));
            break;
        case Action::RightsFetch:
            QTest::keyClicks(on("pinField"), QStringLiteral("2468"));
            // Either an error under the field or the PIN page being left ends the wait.
            ASSERT_TRUE(waitUntil([this] { return pinError() != QString() || !pageAs<LoginPin>(); }));
            break;
        }
    }
    // A label that is missing or hidden gives an empty string, so a leftover text that is not on
    // screen does not count as an error.
    QString pinError()
    {
        auto *label = page()->findChild<QLabel *>(QStringLiteral("pinError"));
        return label && label->isVisible() ? label->text() : QString();
    }
    // The failure on screen and the user's input where it was.
    void expectFailureShownAndInputKept()
    {
        switch (GetParam().action) {
        case Action::Read:
            // A state without an error becomes "none", which fails the comparison readably instead
            // of throwing.
            EXPECT_EQ(container.read(equipmentMainProvider).state().error.value_or("none").toStdString(),
                      lostConnection.toStdString());
            // For a search, act() returns once the state has settled, and the bar may come later.
            // A save needs no such wait, since act() has already waited for the bar or for the
            // page to change.
            ASSERT_TRUE(waitUntil([this] { return !bars.isEmpty(); }));
            EXPECT_EQ(bars, QStringList{lostConnection});
            EXPECT_EQ(inBody<QLineEdit>("equipmentSearch")->text(), QStringLiteral("G"));
            break;
        case Action::Save:
            // Comparing the whole list also rules out a second bar for the same failure.
            EXPECT_EQ(bars, QStringList{lostConnection});
            EXPECT_EQ(shownPage(), "EmWorkOrderEdit");
            EXPECT_EQ(inBody<QLineEdit>("assignedToField")->text(), QStringLiteral("Lena Hart"));
            break;
        case Action::RightsFetch:
            ASSERT_TRUE(pageAs<LoginPin>());
            // On this page the lost rights request shows up as the PIN error. The digits stay in
            // the field and no user is signed in.
            EXPECT_EQ(pinError(), QStringLiteral("Incorrect PIN"));
            EXPECT_EQ(on<PinCodeField>("pinField")->text(), QStringLiteral("2468"));
            EXPECT_FALSE(UserSession::current().user().has_value());
            break;
        }
    }
};

TEST_P(CallsSentOnce, ADroppedReusedConnectionFailsTheCallWithoutSendingItAgain)
{
    prepare();
    ASSERT_FALSE(HasFatalFailure());
    // Taken after prepare(), which may itself have sent requests to the same target.
    const int before = requestsOfTarget();
    // Set only now, so the calls made while preparing are answered and the fault meets the user's
    // action.
    sim.setFault(GetParam().target, GatewaySim::Fault::droppedWhenReused());
    act(before);
    ASSERT_FALSE(HasFatalFailure());
    // With 2 requests before, 3 are expected: a repeated send would give 4, and a call that failed
    // before reaching the server would leave 2.
    EXPECT_EQ(requestsOfTarget(), before + 1) << "the request arrives exactly once";
    expectFailureShownAndInputKept();
}

// Two procedures and one route, so both ways of counting in requestsOfTarget() are used.
INSTANTIATE_TEST_SUITE_P(Calls, CallsSentOnce,
                         ::testing::Values(DroppedCall{"EquipmentSearch", Action::Read,
                                                       QStringLiteral("dbo.sp_em_Equipment_List_Select")},
                                           DroppedCall{"WorkOrderSave", Action::Save,
                                                       QStringLiteral("dbo.sp_mb_em_work_order_update")},
                                           DroppedCall{"SignInRights", Action::RightsFetch,
                                                       ClientFixture::RightsRoute}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
