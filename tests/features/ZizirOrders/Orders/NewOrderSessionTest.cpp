// The create-order bars' sequence in the unfinished order, against the stand-in: the order each kind of
// bar prepares, the store's details applied to the published order, and a press while the order restores.

#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "TestUtils.h"
#include "data/AppBoxes.h"
#include "data/StoredUserMenuAccessAdapter.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"

#include <QDeadlineTimer>
#include <QPointer>

using TestUtils::await;
using TestUtils::waitUntil;
using namespace JsonUtil;
using Bar = BhgOrderSession::NewOrderBar;

namespace {

// The restore of a saved order waits for this procedure, so delaying it keeps a session loading
// for as long as a test needs.
const QString DatesProcedure = QStringLiteral("dbo.sp_bhg_order_getAllowedShipDate");
const QString StoreProcedure = QStringLiteral("dbo.sp_mb_bhg_stores_selectbyID");
const QString Profile = QStringLiteral("NEW_ORDER_TEST");
const QStringList StoreOrderInventories{"1", "2", "3", "4"};

// Which of the three order menus carry the create right; each is denied unless set.
struct Rights {
    bool customer = false;
    bool rv = false;
    bool mhb = false;
};

class NewOrderSession : public ClientFixture {
protected:
    void SetUp() override
    {
        // The hold is static and shared by every session in the process, so it is cut to one
        // millisecond here and put back in TearDown.
        BhgOrderSession::newOrderHold = std::chrono::milliseconds(1);
        storeServer();
        // Entries left by an earlier case would otherwise be restored as this one's order or
        // rights.
        for (const QString &name : {AppBoxes::zizirOrderCache, AppBoxes::userAccessCache}) {
            Box &box = boxes.box(name);
            await(box.deleteAll(box.keys()));
        }
    }
    void TearDown() override
    {
        // Leaves no signed-in user behind.
        session().setUser(std::nullopt);
        BhgOrderSession::newOrderHold = std::chrono::milliseconds(500);
    }

    // Signs in a user and stores the rights under the same profile code, which ties the two
    // together. A menu gets a row even when its create flag is false. Tests call this before
    // open(), so the session starts with the rights in place.
    void signIn(const Rights &rights)
    {
        UserInfoModel user;
        user.ID = 6204;
        user.ProfileCode = Profile;
        session().setUser(user);
        QVariantList rows;
        for (const auto &[menu, create] : {std::pair{"ORM_ORDER_ACCESS_CUSTOMER", rights.customer},
                                           {"ORM_ORDER_ACCESS_ZIZIR_RV", rights.rv},
                                           {"ORM_ORDER_ACCESS_ZIZIR_MHB", rights.mhb}})
            rows << QVariant::fromValue(StoredUserMenuAccess{Profile, QString::fromLatin1(menu),
                                                             QStringLiteral("ORM"), true, create, false,
                                                             false, false, false, false});
        await(boxes.box(AppBoxes::userAccessCache).addAll(rows));
    }
    // Takes raw JSON, so a test can store just the fields it cares about and leave the rest to the
    // model's reading.
    void storeOrder(const Json &order)
    {
        await(boxes.box(AppBoxes::zizirOrderCache).put(BhgOrderSession::cacheKey(), dump(order)));
    }
    // Reads the entry again on every call, which lets waitUntil poll for a save. No entry gives
    // nullopt.
    std::optional<BhgOrderModel> stored()
    {
        const QVariant value = boxes.box(AppBoxes::zizirOrderCache).get(BhgOrderSession::cacheKey());
        return value.isValid() ? std::optional(BhgOrderModel::fromJson(parse(value.toString())))
                               : std::nullopt;
    }
    // Starts the session and with it the restore. The reference is good only while the watch
    // member holds the session.
    BhgOrderSession &open()
    {
        watch = container.watch(bhgOrderSessionProvider);
        return *watch;
    }
    const BhgOrderModel &order() { return watch->state().value(); }
    int callsOf(const QString &procedure) const { return int(sim.argumentsOf(procedure).size()); }

    // As a member of the derived fixture it is released before the container in the base class is
    // destroyed.
    Watch<BhgOrderSession> watch;
};

} // namespace

TEST_F(NewOrderSession, EachBarFitsTheOrderToTheRights)
{
    // The last three fields are the expected outcome. With no stored choice, a user with only the
    // MHB right gets customer type 1 and store 2, one with only RV gets store 1. A stored customer
    // order keeps type 2 and store 0; the store bars give it inventory "0", the plain bar the four
    // store inventories.
    struct Case {
        const char *name;
        Rights rights;
        Json storedOrder;
        Bar bar;
        qint64 customerType;
        qint64 store;
        QStringList inventories;
    } cases[] = {
        {"MHB only, store bar",
         {false, false, true},
         Json::object(),
         Bar::forStore,
         1,
         2,
         StoreOrderInventories},
        {"RV only, at once",
         {false, true, false},
         Json::object(),
         Bar::forStoreAtOnce,
         1,
         1,
         StoreOrderInventories},
        {"customer order kept", {true, true, true}, Json{{"customerTypeId", 2}}, Bar::forStore, 2, 0, {"0"}},
        {"customer order, at once",
         {true, true, true},
         Json{{"customerTypeId", 2}},
         Bar::forStoreAtOnce,
         2,
         0,
         {"0"}},
        {"plain bar: store inventories",
         {true, true, true},
         Json{{"customerTypeId", 2}},
         Bar::plain,
         2,
         0,
         StoreOrderInventories},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, so it is called again to give each case a clean
        // server and empty boxes.
        SetUp();
        signIn(c.rights);
        Json saved = c.storedOrder;
        // Something for the bar to clear: an empty search text in the stored entry then shows that
        // the prepared order has been saved.
        saved["searchKey"] = "ribs";
        storeOrder(saved);
        BhgOrderSession &orders = open();
        ASSERT_TRUE(waitUntil([&] { return !watch->state().isLoading(); }));
        await(orders.prepareNewOrder(c.bar));
        // The save may land after prepareNewOrder has returned, so the entry is polled.
        ASSERT_TRUE(waitUntil([&] { return stored() && stored()->searchKey.isEmpty(); }));
        EXPECT_EQ(order().customerTypeId, c.customerType);
        EXPECT_EQ(order().oaklineMarketZizirId, c.store);
        EXPECT_EQ(order().selectedInventories, c.inventories);
        EXPECT_EQ(order().searchKey, QString());
        // Lets the session go, so the next case opens a new one that restores its own order.
        watch.reset();
    }
}

TEST_F(NewOrderSession, TheStoreUpdateStartsOnThePublishedOrder)
{
    signIn({false, false, true});
    storeOrder(Json{{"searchKey", "ribs"}, {"customerTypeId", 1}, {"oaklineMarketZizirId", 2}});
    // The restore's own lookup of the store fails, so the details come with the bar's update.
    sim.setFault(StoreProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Busy.")));
    BhgOrderSession &orders = open();
    ASSERT_TRUE(waitUntil([&] { return !watch->state().isLoading(); }));
    // Confirms that the restore brought no details, without which the check after the bar would
    // prove nothing.
    ASSERT_TRUE(order().addressAndContactInfoList.isEmpty());
    sim.clearFault(StoreProcedure);
    // Taken after the restore's failed lookup, so exactly one more call must come from the bar.
    const int lookups = callsOf(StoreProcedure);
    await(orders.prepareNewOrder(Bar::forStore));
    // The details arrive after the bar's task has ended, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return !order().addressAndContactInfoList.isEmpty(); }));
    EXPECT_EQ(callsOf(StoreProcedure), lookups + 1);
    EXPECT_EQ(sim.argumentsOf(StoreProcedure).last().value("ID", 0), 2);
    // The store's details land on the prepared order: the search text stays cleared.
    EXPECT_EQ(order().addressAndContactInfoList.front().address1, QStringLiteral("480 Harbor Road"));
    EXPECT_EQ(order().searchKey, QString());
    ASSERT_TRUE(waitUntil([&] { return stored() && !stored()->addressAndContactInfoList.isEmpty(); }));
    EXPECT_EQ(stored()->searchKey, QString());
}

TEST_F(NewOrderSession, APressWhileTheOrderRestoresKeepsTheSavedCart)
{
    signIn({true, true, true});
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.id = 108;
    line.enteredQuantity = 2;
    storeOrder(
        Json{{"customerTypeId", 1}, {"oaklineMarketZizirId", 1}, {"products", Json::array({line.toJson()})}});
    sim.setFault(DatesProcedure, GatewaySim::Fault::delay(200));
    BhgOrderSession &orders = open();
    // The press below has to fall inside the restore for this test to mean anything.
    ASSERT_TRUE(watch->state().isLoading());
    await(orders.prepareNewOrder(Bar::plain));
    sim.clearFaults();
    // The saved entry had no search text to begin with, so it is the four inventories that tell
    // the bar's save from the original entry.
    ASSERT_TRUE(waitUntil([&] {
        return stored() && stored()->searchKey.isEmpty() &&
               stored()->selectedInventories == StoreOrderInventories;
    }));
    ASSERT_EQ(order().products.size(), 1);
    EXPECT_EQ(order().products.front().id, 108);
    // The cart line must survive in storage too, not only in the published order.
    EXPECT_EQ(stored()->products.size(), 1);
}

TEST_F(NewOrderSession, ASessionLetGoStoresNothingOverTheNewerEntry)
{
    signIn({true, false, false});
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.id = 108;
    line.enteredQuantity = 2;
    storeOrder(Json{{"customerTypeId", 2}, {"products", Json::array({line.toJson()})}});
    sim.setFault(DatesProcedure, GatewaySim::Fault::delay(100));
    // A guarded pointer turns null when the session is deleted, so the loop below can test it
    // without keeping the session alive.
    QPointer<BhgOrderSession> first = &open();
    ASSERT_TRUE(watch->state().isLoading());
    // Meanwhile a newer order is stored, and the page leaves: the container lets the session go.
    storeOrder(Json{{"customerTypeId", 2}, {"products", Json::array()}});
    watch = {};
    bool published = false;
    // Listens to the signal directly, since a new watch would hold the session again.
    QObject::connect(first, &ProviderState::changed, [&] { published = true; });
    // Plain event processing keeps the let-go object alive (it is deleted on a later turn) while its
    // replies land, as a turn of the client's loop may.
    for (QDeadlineTimer deadline(10000); first && !published && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Shows that the late reply did land; otherwise an untouched entry would be no evidence.
    ASSERT_TRUE(published);
    EXPECT_FALSE(container.exists(bhgOrderSessionProvider));
    ASSERT_TRUE(stored());
    // The older order had one line, so an empty list means that the newer entry was not
    // overwritten.
    EXPECT_TRUE(stored()->products.isEmpty());
}

TEST_F(NewOrderSession, LabelAndCartCountFollowTheOrder)
{
    BhgOrderModel empty = BhgOrderModel::empty();
    BhgOrderModel typed = empty;
    // An order type alone is enough to change the label, though the cart still counts 0.
    typed.orderTypeId = 1;
    BhgOrderModel withLine = empty;
    // The count is of lines, not quantities: two blank products give "2".
    withLine.products << BHGZizirProductModel::empty() << BHGZizirProductModel::empty();
    const struct {
        std::optional<BhgOrderModel> order;
        QString label;
        QString count;
    } cases[] = {
        {std::nullopt, QStringLiteral("Create New Order"), QStringLiteral("0")},
        {empty, QStringLiteral("Create New Order"), QStringLiteral("0")},
        {typed, QStringLiteral("Continue My Order"), QStringLiteral("0")},
        {withLine, QStringLiteral("Continue My Order"), QStringLiteral("2")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BhgOrderSession::newOrderLabel(c.order), c.label);
        EXPECT_EQ(BhgOrderSession::cartCountText(c.order), c.count);
    }
}
