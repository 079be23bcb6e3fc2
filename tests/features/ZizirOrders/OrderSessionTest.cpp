// The user's unfinished order against the stand-in: restore by ordering rights, ship-date reloads, the
// setters, the cart and placing an order in whole or in part.

#include "ApiEnvelope.h"
#include "ClientFixture.h"
#include "SentTexts.h"
#include "TestUtils.h"
#include "core/logging/AppLogNotifier.h"
#include "data/AppBoxes.h"
#include "data/StoredUserMenuAccessAdapter.h"
#include "features/ZizirOrders/Model/NewOrderRules.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"
#include "lib/boxstore/BoxFiles.h"

#include <QDir>
#include <QFile>
#include <QUuid>

using TestUtils::await;
using TestUtils::waitUntil;
using namespace JsonUtil;

namespace {

// The procedure names serve two ways: as the key under which a test forces a reply or a delay in
// the simulated gateway, and as the key for reading back the request texts the session sent.
const QString DatesProcedure = QStringLiteral("dbo.sp_bhg_order_getAllowedShipDate");
const QString StoreProcedure = QStringLiteral("dbo.sp_mb_bhg_stores_selectbyID");
const QString SaveProcedure = QStringLiteral("dbo.sp_bhg_orders_New_Save");
const QString Profile = QStringLiteral("ORDER_TEST");
// The inventories expected on a store order, and on one reset to customer type 0. A customer order
// (type 2) is expected to carry the single inventory "0" instead.
const QStringList StoreInventories{"1", "2", "3", "4"};

// Fields are QVariant rather than bool because the restore has to accept a right stored either
// way: Rights{1, false, false} must count as the customer right just as true does.
struct Rights {
    QVariant customer = false;
    QVariant rv = false;
    QVariant mhb = false;
};

// One row of the allowed ship dates reply. The date goes in twice, as separate numbers and as the
// full ISO text with milliseconds, and both come from the same QDateTime so they cannot disagree.
Json dateRow(const QDateTime &day)
{
    return Json{{"Year", day.date().year()},
                {"Month", day.date().month()},
                {"Day", day.date().day()},
                {"FullDate", toStd(day.toString(Qt::ISODateWithMs))},
                {"Title", ""},
                {"Description", ""}};
}

// Builds a cart line from the empty model, so fields not set here keep their empty values. The
// stock of 10 lies above the largest quantity the tests reach, 5. Without a uuid the line's
// orderUUID stays empty, which is how the cart tests ask the session to give it one.
BHGZizirProductModel product(qint64 id, qint64 option, double quantity, const QString &uuid = {})
{
    BHGZizirProductModel line = BHGZizirProductModel::empty();
    line.id = id;
    line.selectedScanOptionID = option;
    line.enteredQuantity = quantity;
    line.stockQty = 10;
    line.orderUUID = uuid;
    return line;
}

// The usual order in a test is sign in, store an entry, open(), act, settle(), close(). Signing in
// comes first because the cache key follows the signed-in user: an entry stored before it would
// land under another key. State is read through the watch, the stored text straight from the box,
// so the two can be compared.
class OrderSession : public ClientFixture {
protected:
    // Also called by hand at the top of the table loops, so that orders and access rows of one
    // case do not reach the next. It empties the two boxes but does not sign the user out.
    void SetUp() override
    {
        storeServer();
        for (const QString &name : {AppBoxes::zizirOrderCache, AppBoxes::userAccessCache}) {
            Box &box = boxes.box(name);
            await(box.deleteAll(box.keys()));
        }
    }
    void TearDown() override { session().setUser(std::nullopt); }

    Box &orderBox() { return boxes.box(AppBoxes::zizirOrderCache); }

    // Sets the user, then writes one access row for each of the three ordering menus, with the
    // given right in the field after the constant true. The rows carry the same profile code as
    // the user. Must run before open(), since the restore decides by these rows.
    void signIn(qint64 id, const Rights &rights)
    {
        UserInfoModel user;
        user.ID = id;
        user.ProfileCode = Profile;
        session().setUser(user);
        QVariantList rows;
        // The first pair names its type, and the two braced entries after it are converted to that
        // type.
        for (const auto &[menu, create] : {std::pair{"ORM_ORDER_ACCESS_CUSTOMER", rights.customer},
                                           {"ORM_ORDER_ACCESS_ZIZIR_RV", rights.rv},
                                           {"ORM_ORDER_ACCESS_ZIZIR_MHB", rights.mhb}})
            rows << QVariant::fromValue(StoredUserMenuAccess{Profile, QString::fromLatin1(menu),
                                                             QStringLiteral("ORM"), true, create, false,
                                                             false, false, false, false});
        await(boxes.box(AppBoxes::userAccessCache).addAll(rows));
    }
    // Uses user 1201, whereas most direct signIn calls use 4100, so the two never share a cache
    // key.
    void signInWithEveryRight() { signIn(1201, {true, true, true}); }

    // Writes raw JSON text past the model, which lets a test store an order with few fields or
    // with a right the user lacks. Has to happen before open(), since the entry is read by the
    // restore.
    void storeOrder(const QString &key, const Json &order) { await(orderBox().put(key, dump(order))); }
    // The order in the entry of the signed-in user, none when there is no entry.
    std::optional<BhgOrderModel> stored()
    {
        const std::optional<QString> text = entry();
        return text ? std::optional(BhgOrderModel::fromJson(parse(*text))) : std::nullopt;
    }

    // The entry's text, none when there is no entry.
    std::optional<QString> entry()
    {
        // A missing key shows as an invalid QVariant, which is kept apart from an entry holding an
        // empty text.
        const QVariant value = orderBox().get(BhgOrderSession::cacheKey());
        return value.isValid() ? std::optional(value.toString()) : std::nullopt;
    }
    // Returns an optional so it compares directly with entry(): a missing entry is then simply
    // unequal, with nothing to dereference.
    static std::optional<QString> textOf(const BhgOrderModel &order) { return dump(order.toJson()); }

    // Watches the session and waits until its restore ends.
    BhgOrderSession &open()
    {
        // The returned reference is good while this watch is held. The wait ends when loading
        // ends, with a value or with an error, so tests that could meet an error check hasValue()
        // afterwards.
        watch = container.watch(bhgOrderSessionProvider);
        EXPECT_TRUE(waitUntil([&] { return !watch->state().isLoading(); }));
        return *watch;
    }
    // Stops watching, as a closed client does, and waits until the session is gone.
    void close()
    {
        // Waiting for the session to go matters: a following open() would otherwise get the living
        // session back and no new restore would run.
        watch.reset();
        ASSERT_TRUE(waitUntil([&] { return !container.exists(bhgOrderSessionProvider); }));
    }
    // Needs a state with a value, so call it after open() or a finished wait. Tests that compare
    // before and after a change copy the result first.
    const BhgOrderModel &order() { return watch->state().value(); }
    // Waits until the published order meets `pred` and the entry holds it.
    void settle(const std::function<bool(const BhgOrderModel &)> &pred)
    {
        // Both halves are asked in one poll because publishing and storing need not be seen at the
        // same moment; checking the entry once could read the text of the previous order. A failed
        // ASSERT here marks the test failed but returns from this helper alone, not from the test.
        ASSERT_TRUE(waitUntil([&] { return pred(order()) && entry() == textOf(order()); }));
    }

    void forceDates(const Json &rows)
    {
        sim.setFault(DatesProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::rows(rows)));
    }

    // Keeps the session alive between calls. Tests that need the loading state assign it directly
    // instead of going through open(), which would wait the loading out.
    Watch<BhgOrderSession> watch;
};

// The name, rights and stored order are the input; the fields from customerType on are what the
// restored order must show.
struct RestoreCase {
    const char *name;
    std::optional<Rights> rights; // none: nobody signed in
    Json storedOrder;             // null: no entry
    qint64 customerType;
    qint64 store;
    qint64 shipMethod;
    QStringList inventories;
    QString searchKey;
};

} // namespace

// Type 2 is a customer order and type 1 a store order. An order the rights do not cover is
// dropped, which shows in the search key "gone" disappearing; a covered one keeps its fields. A
// single store right fills in its store and ship method: RV gives 1 and 1, MHB 2 and 2. With both
// store rights but no customer right the type becomes 1 and the store stays 0, as the rights leave
// a choice.
TEST_F(OrderSession, RestoreFitsTheStoredOrderToTheOrderingRights)
{
    const Json blank = nullptr;
    const Json line = product(101, 0, 2).toJson();
    const RestoreCase cases[] = {
        {"nobody signed in", std::nullopt, Json{{"searchKey", "ribs"}}, 0, 0, 0, {}, "ribs"},
        {"customer right only", Rights{1, false, false}, blank, 2, 0, 0, {"0"}, ""},
        {"customer order without the customer right", Rights{false, true, 1},
         Json{{"customerTypeId", 2}, {"searchKey", "gone"}}, 1, 0, 0, StoreInventories, ""},
        {"store-2 order without the MHB right",
         Rights{true, true, false},
         Json{{"customerTypeId", 1}, {"oaklineMarketZizirId", 2}, {"searchKey", "gone"}},
         0,
         0,
         0,
         {},
         ""},
        {"RV only, store order naming no store",
         Rights{false, 1, false},
         Json{{"customerTypeId", 1},
              {"selectedInventories", Json::array({"2"})},
              {"searchKey", "kept"},
              {"products", Json::array({line})}},
         1,
         1,
         1,
         {"2"},
         "kept"},
        {"RV only, blank order", Rights{false, true, false}, blank, 1, 1, 1, StoreInventories, ""},
        {"MHB only, customer order", Rights{false, false, true},
         Json{{"customerTypeId", 2}, {"searchKey", "gone"}}, 1, 2, 2, StoreInventories, ""},
        {"every right, store order kept",
         Rights{true, true, true},
         Json{{"customerTypeId", 1}, {"oaklineMarketZizirId", 2}, {"shipMethodId", 3}},
         1,
         2,
         3,
         {},
         ""},
    };
    for (const RestoreCase &c : cases) {
        // Clears the rows and the entry of the case before. Without it the rights of several cases
        // would pile up for the same user 4100.
        SetUp();
        // SetUp leaves the user signed in, and the first case needs nobody signed in.
        session().setUser(std::nullopt);
        if (c.rights)
            signIn(4100, *c.rights);
        // The key is asked for after the sign-in because it depends on the user. With nobody
        // signed in there is still a key, and the first case expects its "ribs" back from it.
        if (!c.storedOrder.is_null())
            storeOrder(BhgOrderSession::cacheKey(), c.storedOrder);
        open();
        ASSERT_TRUE(watch->state().hasValue()) << c.name << watch->state().errorText().toStdString();
        EXPECT_EQ(order().customerTypeId, c.customerType) << c.name;
        EXPECT_EQ(order().oaklineMarketZizirId, c.store) << c.name;
        EXPECT_EQ(order().shipMethodId, c.shipMethod) << c.name;
        EXPECT_EQ(order().selectedInventories, c.inventories) << c.name;
        EXPECT_EQ(order().searchKey, c.searchKey) << c.name;
        ASSERT_FALSE(order().cartAllowedShipDates.isEmpty()) << c.name;
        // None of the stored orders names a ship date, so the restore has no day to match and
        // takes the first allowed one.
        EXPECT_EQ(order().shipDate, order().cartAllowedShipDates.front().FullDate) << c.name;
        // The predicate accepts any order, so this waits purely until the fitted order has been
        // written back to the entry.
        settle([](const BhgOrderModel &) { return true; });
        // The fitted order must replace the entry under its own key; an order dropped for lack of
        // rights leaves no second entry behind.
        EXPECT_EQ(orderBox().keys(), QList<BoxKey>{BhgOrderSession::cacheKey()}) << c.name;
        watch.reset();
    }
    // Holds because the last case signed in as user 4100; it pins the form of the key, which other
    // tests write out by hand for user 77.
    EXPECT_EQ(BhgOrderSession::cacheKey(), QStringLiteral("user_order_4100"));
}

// With every right the stored customer order is covered, so its line comes back with the same
// orderUUID "u-1" and not a new one. The entry of user 77 lies in the same box and must come
// through the restore unchanged.
TEST_F(OrderSession, RestoreKeepsTheCartOfARightfulOrderAndLeavesOtherUsersEntries)
{
    signInWithEveryRight();
    storeOrder(QStringLiteral("user_order_77"), Json{{"searchKey", "someone else"}});
    storeOrder(BhgOrderSession::cacheKey(),
               Json{{"customerTypeId", 2}, {"products", Json::array({product(101, 0, 2, "u-1").toJson()})}});
    open();
    ASSERT_EQ(order().products.size(), 1);
    EXPECT_EQ(order().products.front().orderUUID, QStringLiteral("u-1"));
    EXPECT_EQ(parse(orderBox().get(QStringLiteral("user_order_77")).toString())["searchKey"], "someone else");
}

// An entry that cannot be read is copied under its key plus "_unreadable_" and the first free
// number, and a new order starts. Number 1 is taken beforehand, so the copy must go to number 2. A
// whole number such as 3 for a quantity is no error: it reads as 3.0.
TEST_F(OrderSession, AnUnreadableEntryIsKeptAsideAndTheUserToldOnce)
{
    const QString told =
        QStringLiteral("error: The unfinished order could not be restored. A new order was started.");
    // The field is the path the log message must contain, down to the list index, as in
    // "products[0].enteredQuantity". For text that is not JSON at all there is no field, and the
    // message names the text itself.
    const struct {
        const char *name;
        QString entry;
        QString field; // "": the entry reads
    } cases[] = {
        {"an integer quantity",
         dump(
             Json{{"customerTypeId", 2}, {"products", Json::array({{{"id", 101}, {"enteredQuantity", 3}}})}}),
         ""},
        {"a text for the customer type", dump(Json{{"customerTypeId", "two"}}), "customerTypeId"},
        {"a text for a quantity", dump(Json{{"products", Json::array({{{"enteredQuantity", "3"}}})}}),
         "products[0].enteredQuantity"},
        {"not JSON", QStringLiteral(R"({"customerTypeId":)"), "the JSON text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Messages and log entries outlive a case, so both are cleared here. Otherwise the exact
        // comparison of the shown messages would count those of earlier cases.
        feedback.shown.clear();
        TestUtils::runLog().clearAll();
        signInWithEveryRight();
        const QString key = BhgOrderSession::cacheKey();
        // An entry kept aside before is never written over.
        const QString earlier = key + QStringLiteral("_unreadable_1");
        await(orderBox().put(earlier, QStringLiteral("kept before")));
        await(orderBox().put(key, c.entry));
        open();
        ASSERT_TRUE(watch->state().hasValue());
        if (c.field.isEmpty()) {
            ASSERT_EQ(order().products.size(), 1);
            EXPECT_EQ(order().products.front().enteredQuantity, 3.0);
            EXPECT_TRUE(feedback.shown.isEmpty());
            // Two keys are the copy planted beforehand and the entry itself: a readable entry
            // makes no further copy.
            EXPECT_EQ(orderBox().keys().size(), 2);
            close();
            continue;
        }
        EXPECT_TRUE(order().products.isEmpty());
        EXPECT_EQ(orderBox().get(earlier).toString(), QStringLiteral("kept before"));
        // The copy must hold the stored text exactly, not a repaired or re-written form of it.
        EXPECT_EQ(orderBox().get(key + QStringLiteral("_unreadable_2")).toString(), c.entry);
        EXPECT_EQ(feedback.shown, QStringList{told});
        const auto &log = TestUtils::runLog().state();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const AppLogEntry &e) {
            return e.tag == QStringLiteral("OrderSession") && e.message.contains(c.field);
        }));
        settle([](const BhgOrderModel &) { return true; });

        // The next restore finds the new order: nothing more is told or kept aside.
        close();
        open();
        EXPECT_EQ(feedback.shown, QStringList{told});
        // Three keys: the planted copy, the copy made by the first restore, and the new order. A
        // fourth would mean the second restore had set something aside again.
        EXPECT_EQ(orderBox().keys().size(), 3);
        close();
    }
}

// A damaged frame in the cart's box, or a sound one whose value this build cannot read (as after a
// downgrade): the opening cuts the file there and keeps the cut bytes (or the whole file) aside; when the
// cut took the user's latest change, the restore brings the older state (or a new order) and tells the
// user once.
TEST_F(OrderSession, AChangeLostToADamagedFrameIsKeptAsideAndTheUserToldOnce)
{
    const QString changesLost =
        QStringLiteral("error: The latest changes to the unfinished order could not be restored.");
    const QString orderLost =
        QStringLiteral("error: The unfinished order could not be restored. A new order was started.");
    // productsAfter follows from which write is lost. The earlier entry holds u-1 and the later
    // change holds u-1 and u-2, so losing the change leaves 1 product, and losing the sole entry
    // leaves 0. When the damage hits another user's change, the user's own entry stands and
    // nothing is told.
    const struct {
        const char *name;
        bool earlierEntry;       // the user's entry as it was before the damaged change
        bool anotherUsersChange; // else the user's own latest change is damaged
        bool unreadable;         // a sound frame of an unknown value type, else a flipped byte
        qsizetype productsAfter;
        QString told;
    } cases[] = {
        {"the user's last change", true, false, false, 1, changesLost},
        {"the user's only entry", false, false, false, 0, orderLost},
        {"another user's change after the user's", true, true, false, 1, QString()},
        {"the user's last change, unreadable", true, false, true, 1, changesLost},
        {"the user's only entry, unreadable", false, false, true, 0, orderLost},
        {"another user's change after the user's, unreadable", true, true, true, 1, QString()},
    };
    const QString dir = boxes.homeDir();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Files set aside by the previous case would break the count of exactly one below.
        for (const QString &aside :
             QDir(dir).entryList({QStringLiteral("*.cut-*"), QStringLiteral("*.damaged-*")}, QDir::Files))
            QFile::remove(dir + QLatin1Char('/') + aside);
        feedback.shown.clear();
        TestUtils::runLog().clearAll();
        signInWithEveryRight();
        const QString key = BhgOrderSession::cacheKey();
        const Json first = product(101, 0, 2, "u-1").toJson();
        storeOrder(QStringLiteral("user_order_77"), Json{{"searchKey", "someone"}});
        if (c.earlierEntry)
            storeOrder(key, Json{{"customerTypeId", 2}, {"products", Json::array({first})}});
        // This write must stay the last one before the box is closed, because the damage goes into
        // the file's last frame. Whose change is lost is decided here.
        if (c.anotherUsersChange)
            storeOrder(QStringLiteral("user_order_77"), Json{{"searchKey", "someone, later"}});
        else
            storeOrder(key, Json{{"customerTypeId", 2},
                                 {"products", Json::array({first, product(102, 0, 1, "u-2").toJson()})}});

        // The last frame, the one holding the latest change: one flipped byte, or its value's type byte
        // made one this build does not know, under a checksum that holds.
        await(boxes.closeBox(AppBoxes::zizirOrderCache));
        // The data file is named after the box name in lower case, hence toLower(). The result
        // carries the file's bytes and the offset at which the last frame begins.
        const auto damaged = TestUtils::damageLastBoxFrame(
            BoxFiles::dataPath(dir, AppBoxes::zizirOrderCache.toLower()),
            c.unreadable ? TestUtils::FrameDamage::UnknownValueType : TestUtils::FrameDamage::FlippedByte);
        ASSERT_TRUE(damaged);
        const auto &[bytes, last] = *damaged;
        // Opening the box runs the recovery, before any session exists. The session therefore
        // meets a box that already works and has to learn of the loss from what the recovery left.
        Box *box = await(boxes.openBox(AppBoxes::zizirOrderCache));
        EXPECT_TRUE(box->recoveryNote().contains(QLatin1String("copied to"))) << qPrintable(box->recoveryNote());
        const QStringList asides =
            QDir(dir).entryList({QLatin1String(c.unreadable ? "*.damaged-*" : "*.cut-*")}, QDir::Files);
        ASSERT_EQ(asides.size(), 1);
        QFile aside(dir + QLatin1Char('/') + asides.first());
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        // A flipped byte sets aside the cut tail alone, from the last frame's offset on. An
        // unknown value type sets aside the whole file.
        EXPECT_EQ(aside.readAll(), c.unreadable ? bytes : bytes.mid(last));

        open();
        ASSERT_TRUE(watch->state().hasValue());
        ASSERT_EQ(order().products.size(), c.productsAfter);
        if (c.productsAfter) {
            EXPECT_EQ(order().products.front().orderUUID, QStringLiteral("u-1"));
        }
        EXPECT_EQ(feedback.shown, c.told.isEmpty() ? QStringList{} : QStringList{c.told});
        const auto &log = TestUtils::runLog().state();
        // The log entry and the message to the user go together: both appear when the user's own
        // change was lost, and neither when another user's was.
        EXPECT_EQ(std::any_of(log.begin(), log.end(),
                              [](const AppLogEntry &e) {
                                  return e.tag == QStringLiteral("OrderSession") &&
                                         e.message.contains(QLatin1String("unreadable box file"));
                              }),
                  !c.told.isEmpty());
        settle([](const BhgOrderModel &) { return true; });

        // The next restore tells nothing more.
        close();
        open();
        EXPECT_EQ(feedback.shown, c.told.isEmpty() ? QStringList{} : QStringList{c.told});
        close();
    }
}

// A cart change must reach the entry without waiting for the ship dates. The delay of 300 ms holds
// the reply back while the client closes, so an entry written after the reply alone would miss the
// change.
TEST_F(OrderSession, ACartChangeIsStoredBeforeTheShipDatesCome)
{
    signInWithEveryRight();
    open().addProducttoCart(product(101, 0, 2));
    // Lets the first add finish before the delay is set, so the box holds one product when the
    // client is opened again.
    settle([](const BhgOrderModel &o) { return o.products.size() == 1; });
    // The client closes right after each change, before the reload's reply.
    sim.setFault(DatesProcedure, GatewaySim::Fault::delay(300));
    open().addProducttoCart(product(102, 0, 1));
    close();
    // The session is gone by now, so there is no published order to compare with and settle()
    // cannot be used; the box is polled alone.
    ASSERT_TRUE(waitUntil([&] { return stored() && stored()->products.size() == 2; }));
    // The object expression is evaluated before the argument (C++17), so open() has finished its
    // restore when order() is read. The line removed is product 101, which leaves 102 for the
    // check at the end.
    open().removeProductfromCart(order().products.front());
    close();
    ASSERT_TRUE(waitUntil([&] { return stored() && stored()->products.size() == 1; }));
    sim.clearFault(DatesProcedure);
    open();
    ASSERT_EQ(order().products.size(), 1);
    EXPECT_EQ(order().products.front().id, 102);
}

// With the RV right alone the restore picks store 1 itself, so it also has to fetch the customer,
// address and contact that a choice by hand would bring. An order without them counts as lacking
// store details.
TEST_F(OrderSession, AStoreGivenByTheRightsComesWithItsDetails)
{
    signIn(4100, {false, true, false});
    open();
    EXPECT_EQ(order().oaklineMarketZizirId, 1);
    EXPECT_EQ(order().shipMethodId, 1);
    ASSERT_TRUE(order().customerInfo);
    EXPECT_EQ(order().customerInfo->companyName, QStringLiteral("Oakline Market RV"));
    EXPECT_EQ(order().addressAndContactInfoList.size(), 1);
    EXPECT_EQ(order().contactPersonsList.size(), 1);
    EXPECT_FALSE(NewOrderRules::lacksStoreDetails(order()));
    // The details must be in the entry before the close below, or the next restore would have to
    // ask for them again.
    settle([](const BhgOrderModel &o) { return !NewOrderRules::lacksStoreDetails(o); });
    EXPECT_EQ(sentTexts(sim, StoreProcedure), QStringList{R"({"ID":1})"});

    // Stored with the order, the details are not asked for again.
    close();
    open();
    EXPECT_EQ(sentTexts(sim, StoreProcedure).size(), 1);
    EXPECT_EQ(order().customerInfo->companyName, QStringLiteral("Oakline Market RV"));

    // A refused lookup leaves the store without them, which the submission refuses.
    close();
    // Deleting the entry makes the next restore start from a blank order, so the store is looked
    // up once more and this time meets the refusal.
    await(orderBox().deleteKey(BhgOrderSession::cacheKey()));
    sim.setFault(StoreProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("No."))));
    open();
    EXPECT_EQ(order().oaklineMarketZizirId, 1);
    EXPECT_TRUE(NewOrderRules::lacksStoreDetails(order()));
}

TEST_F(OrderSession, TheNewOrderPageMakesAnOrderOfNeitherTypeACustomerOrderAndKeepsTheCart)
{
    signInWithEveryRight();
    storeOrder(BhgOrderSession::cacheKey(),
               Json{{"customerTypeId", 0}, {"products", Json::array({product(101, 0, 2).toJson()})}});
    // Opened while the restore runs, the page's fitting waits for it.
    BhgOrderSession &s = *(watch = container.watch(bhgOrderSessionProvider));
    // Makes sure the fitting is called during the restore; if loading had already ended, the
    // waiting would not be tried at all.
    ASSERT_TRUE(s.state().isLoading());
    await(s.fitToNewOrderPage());
    EXPECT_EQ(order().customerTypeId, 2);
    EXPECT_EQ(order().selectedInventories, QStringList{"0"});
    // The cart stays here although the type goes from 0 to 2, unlike a change through
    // updateCustomerType, which empties it.
    EXPECT_EQ(order().products.size(), 1);
    settle([](const BhgOrderModel &o) { return o.customerTypeId == 2 && o.products.size() == 1; });

    // An order of either type stays as it is.
    await(s.updateCustomerType(1));
    const BhgOrderModel store = order();
    await(s.fitToNewOrderPage());
    EXPECT_EQ(order(), store);
}

// Days are matched by date, not time: 14 March 15:00 stays as it is when the list holds 14 March
// 00:00, even with 16 March listed first. If no listed day matches, the first one is taken. An
// empty list or a refusal leaves the given date alone.
TEST_F(OrderSession, UpdateSessionSettlesTheShipDateOnTheAllowedDays)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    const QDateTime afternoon(QDate(2026, 3, 14), QTime(15, 0));
    const QDateTime midnight(QDate(2026, 3, 14), QTime(0, 0));
    const QDateTime later(QDate(2026, 3, 16), QTime(0, 0));
    struct Case {
        const char *name;
        Json reply;
        QDateTime expected;
    };
    const Case cases[] = {
        {"same day allowed", ApiEnvelope::rows(Json::array({dateRow(later), dateRow(midnight)})), afternoon},
        {"no day matches", ApiEnvelope::rows(Json::array({dateRow(later), dateRow(later.addDays(1))})),
         later},
        {"no dates", ApiEnvelope::rows(Json::array()), afternoon},
        {"refused", ApiEnvelope::refusal(0, QStringLiteral("No dates.")), afternoon},
    };
    for (const Case &c : cases) {
        sim.setFault(DatesProcedure, GatewaySim::Fault::forcedReply(c.reply));
        // The afternoon is set anew for each case, since the "no day matches" case leaves 16 March
        // in the published order.
        BhgOrderModel given = order().copyWith({.oaklineMarketZizirId = 2,
                                                .customerTypeId = 1,
                                                .orderTypeId = 1,
                                                .shipDate = afternoon,
                                                .shipMethodId = 3});
        const BhgOrderModel result = await(s.updateSession(given));
        EXPECT_EQ(result.shipDate, c.expected) << c.name;
        // No settle() is needed: once updateSession has returned, its result is both published and
        // stored.
        EXPECT_EQ(order(), result) << c.name;
        EXPECT_EQ(entry(), textOf(result)) << c.name;
        const Json request = parse(sentTexts(sim, DatesProcedure).last());
        QStringList keys;
        for (const auto &[key, value] : request.items())
            keys << QString::fromStdString(key);
        // Compares the names in order, so an added, missing or moved key in the request fails
        // here.
        EXPECT_EQ(keys, (QStringList{"OrderInputDate", "customertypeId", "oaklinemarketstoreId",
                                     "shipMethodId", "orderTypeId"}))
            << c.name;
        // The request carries today's date, not the ship date of the order.
        EXPECT_EQ(request["OrderInputDate"], toStd(QDate::currentDate().toString(Qt::ISODate))) << c.name;
        EXPECT_EQ(request["oaklinemarketstoreId"], 2) << c.name;
        EXPECT_EQ(request["shipMethodId"], 3) << c.name;
        EXPECT_EQ(request["orderTypeId"], 1) << c.name;
    }
}

// Changing the type drops what belonged to the former kind of order, namely the cart, the customer
// details and the chosen client, while the search key stays. Type 2 gives inventory "0"; types 1
// and 0 give the four store inventories.
TEST_F(OrderSession, CustomerTypeEmptiesTheCartAndPicksTheInventories)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    ClientModel ada = ClientModel::empty().copyWith({.firstName = QStringLiteral("Ada")});
    ada.id = 5;
    struct Case {
        qint64 type;
        QStringList inventories;
    };
    for (const Case &c : {Case{2, {"0"}}, Case{1, StoreInventories}, Case{0, StoreInventories}}) {
        // Fills the cart, the search key and the client again for each case, as the change of type
        // in the case before emptied the cart and client.
        s.addProducttoCart(product(101, 0, 2));
        settle([](const BhgOrderModel &o) { return o.products.size() == 1; });
        s.updateSearchKeyword(QStringLiteral("ribeye"));
        s.applyClientToSession(ada);
        const std::optional<BhgOrderModel> result = await(s.updateCustomerType(c.type));
        ASSERT_TRUE(result) << c.type;
        EXPECT_EQ(result->customerTypeId, c.type);
        EXPECT_TRUE(result->products.isEmpty()) << c.type;
        EXPECT_EQ(result->selectedInventories, c.inventories) << c.type;
        EXPECT_EQ(result->searchKey, QStringLiteral("ribeye")) << c.type;
        EXPECT_EQ(result->customerInfo, BhgOrderCustomerInformation::empty()) << c.type;
        EXPECT_EQ(result->selectedClientId, 0) << c.type;
        EXPECT_EQ(entry(), textOf(*result)) << c.type;
    }
}

// Choosing a store sends one lookup and sets the ship method back to 0, since the method depends
// on the store. Store 0 clears the store, method and addresses without a lookup. Both setters used
// here write the same field, oaklineMarketZizirId.
TEST_F(OrderSession, AStoreTakesItsCustomerAndStoreZeroClearsItWithoutAsking)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    const std::optional<BhgOrderModel> store2 = await(s.updateSelectedOaklineMarketID(2));
    ASSERT_TRUE(store2);
    EXPECT_EQ(sentTexts(sim, StoreProcedure), QStringList{R"({"ID":2})"});
    EXPECT_EQ(store2->oaklineMarketZizirId, 2);
    EXPECT_EQ(store2->shipMethodId, 0);
    EXPECT_EQ(store2->customerInfo->companyName, QStringLiteral("Oakline Market MHB"));
    ASSERT_EQ(store2->addressAndContactInfoList.size(), 1);
    EXPECT_EQ(store2->addressAndContactInfoList.front().city, QStringLiteral("Mill Harbor"));
    ASSERT_EQ(store2->contactPersonsList.size(), 1);
    EXPECT_EQ(entry(), textOf(*store2));

    // Gives the order a ship method other than 0, so that the 0 expected after clearing the store
    // shows a reset.
    s.updateShipMethodId(2);
    settle([](const BhgOrderModel &o) { return o.shipMethodId == 2; });
    // The refused dates explain the empty cartAllowedShipDates expected below: the list of the
    // former store is not carried over.
    sim.setFault(DatesProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("No."))));
    const std::optional<BhgOrderModel> cleared = await(s.updateSelectedBHGZizirID(0));
    ASSERT_TRUE(cleared);
    EXPECT_EQ(sentTexts(sim, StoreProcedure).size(), 1);
    EXPECT_EQ(cleared->oaklineMarketZizirId, 0);
    EXPECT_EQ(cleared->shipMethodId, 0);
    EXPECT_TRUE(cleared->addressAndContactInfoList.isEmpty());
    EXPECT_TRUE(cleared->cartAllowedShipDates.isEmpty());
    // Clearing the store empties the address list alone; customer and contact persons remain as
    // store 2 brought them.
    EXPECT_EQ(cleared->customerInfo, store2->customerInfo);
    EXPECT_EQ(cleared->contactPersonsList, store2->contactPersonsList);
    EXPECT_EQ(order(), *cleared);
}

// Each failure gives no order back and leaves the published one as it was. A refusal or an empty
// reply is an ordinary answer and is not logged; a reply that cannot be read is.
TEST_F(OrderSession, AFailedStoreLookupChangesNothing)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    struct Case {
        const char *name;
        Json reply;
        bool logged;
    };
    const Case cases[] = {
        {"refused", ApiEnvelope::refusal(0, QStringLiteral("No store.")), false},
        {"no rows", ApiEnvelope::rows(Json::array()), false},
        {"unreadable order", ApiEnvelope::rows(Json::array({Json{{"jsonReturnString", "not json"}}})), true},
        {"not rows", ApiEnvelope::make(1, "OK", "", "garbage"), true},
    };
    for (const Case &c : cases) {
        sim.setFault(StoreProcedure, GatewaySim::Fault::forcedReply(c.reply));
        const BhgOrderModel before = order();
        // The log keeps entries from before, so the count is taken ahead of the call and compared
        // with the count after it.
        const qsizetype logged = TestUtils::runLog().state().size();
        EXPECT_FALSE(await(s.updateSelectedBHGZizirID(1))) << c.name;
        EXPECT_EQ(order(), before) << c.name;
        EXPECT_EQ(TestUtils::runLog().state().size() > logged, c.logged) << c.name;
    }
}

// The chosen address wins, then the default one if no id is given. An id the client does not have,
// such as 99, gives the first address and not the default. A client without addresses or contacts
// leaves what was typed.
TEST_F(OrderSession, ASavedClientFillsTheCustomerAddressAndContact)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    const BhgOrderCustomerAddresscontactInformation typedAddress{
        1, "1 Typed St", "", "Tacoma", "WA", "USA", "98402", "555", "t@example.com"};
    const BhgOrderContactPersonInformation typedContact{"Tia", "Typed", "555", "t@example.com"};
    ASSERT_TRUE(s.updateAddressInfo(typedAddress));
    ASSERT_TRUE(s.updateContactInfo(typedContact));

    const auto address = [](const char *city, bool isDefault) {
        return ClientAddressModel::empty(2, isDefault)
            .copyWith({.address1 = QStringLiteral("Main"), .city = QString::fromLatin1(city)});
    };
    ClientModel company = ClientModel::empty().copyWith(
        {.clientTypeId = 1,
         .companyName = QStringLiteral("Harbor Grill"),
         .addresses = QList{address("First", false), address("Default", true)},
         .contacts = QList{ClientContactModel{0, 0, "Al", "First", "1", "a@x", false},
                           ClientContactModel{0, 0, "Bo", "Default", "2", "b@x", true}}});
    // Ids are set after copyWith; the addresses need distinct ones, 11 and 12, to be chosen by id.
    company.id = 40;
    company.addresses[0].id = 11;
    company.addresses[1].id = 12;
    ClientModel person = ClientModel::empty().copyWith({.firstName = QStringLiteral("Pat")});
    person.id = 41;

    // The client is held by reference, so the two models have to be declared before the table and
    // live as long as it.
    struct Case {
        const char *name;
        const ClientModel &client;
        std::optional<qint64> addressId;
        QString city;    // "" keeps the typed address
        QString contact; // "" keeps the typed contact
        qint64 isCompany;
    };
    const Case cases[] = {
        {"default address first", company, std::nullopt, "Default", "Bo", 1},
        {"chosen address", company, 11, "First", "Bo", 1},
        {"unknown address: the first", company, 99, "First", "Bo", 1},
        {"no addresses, no contacts", person, std::nullopt, "", "", 0},
    };
    for (const Case &c : cases) {
        // Puts the typed values back, since an earlier case replaced them; the last case then
        // shows them being kept.
        s.updateAddressInfo(typedAddress);
        s.updateContactInfo(typedContact);
        // Switched on first so that the false expected below shows that applying a saved client
        // turns it off.
        s.updateSaveClientOnOrderCreate(true);
        s.applyClientToSession(c.client, c.addressId);
        const BhgOrderModel &o = order();
        EXPECT_EQ(o.selectedClientId, c.client.id) << c.name;
        EXPECT_FALSE(o.saveClientOnOrderCreate) << c.name;
        EXPECT_EQ(o.customerInfo->isCompany, c.isCompany) << c.name;
        EXPECT_EQ(o.customerInfo->companyName, c.client.companyName) << c.name;
        EXPECT_EQ(o.customerInfo->firstName, c.client.firstName) << c.name;
        ASSERT_EQ(o.addressAndContactInfoList.size(), 1) << c.name;
        const auto &a = o.addressAndContactInfoList.front();
        EXPECT_EQ(a.city, c.city.isEmpty() ? typedAddress.city : c.city) << c.name;
        if (!c.city.isEmpty()) {
            EXPECT_EQ(a.addressTypeID, 2) << c.name;
            // The address gets its phone number from the contact used with it: "2" is the number
            // of Bo, the default contact.
            EXPECT_EQ(a.mobileNumber, QStringLiteral("2")) << c.name;
        }
        ASSERT_EQ(o.contactPersonsList.size(), 1) << c.name;
        EXPECT_EQ(o.contactPersonsList.front().firstName,
                  c.contact.isEmpty() ? typedContact.firstName : c.contact)
            << c.name;
        settle([&](const BhgOrderModel &o) { return o.selectedClientId == c.client.id; });
    }

    // A customer typed in by hand, or a new client type, is no longer the chosen client.
    s.updateCustomerInfo({0, "", "Hand", "Typed"});
    EXPECT_EQ(order().selectedClientId, 0);
    EXPECT_EQ(stored()->selectedClientId, 0);
    s.applyClientToSession(company);
    // A new order type drops the client together with the address list, while a customer typed by
    // hand above drops the link to the client.
    s.updateOrderType(2);
    settle([](const BhgOrderModel &o) { return o.orderTypeId == 2; });
    EXPECT_EQ(order().selectedClientId, 0);
    EXPECT_TRUE(order().addressAndContactInfoList.isEmpty());
}

// The delayed dates keep the restore running while the setters are called. With no order to change
// they report false or nothing, ask no store and write no entry, which would otherwise overwrite
// the stored order before it had been read.
TEST_F(OrderSession, SettersWithoutAnOrderChangeNothing)
{
    signInWithEveryRight();
    sim.setFault(DatesProcedure, GatewaySim::Fault::delay(300));
    BhgOrderSession &s = *(watch = container.watch(bhgOrderSessionProvider));
    ASSERT_FALSE(s.state().hasValue());
    EXPECT_FALSE(s.updateCustomerInfo({}));
    EXPECT_FALSE(s.updateAddressInfo({}));
    EXPECT_FALSE(s.updateContactInfo({}));
    EXPECT_FALSE(s.updateShipMethodId(3));
    EXPECT_FALSE(s.updateSearchKeyword(QStringLiteral("x")));
    s.addProducttoCart(product(1, 0, 1));
    EXPECT_FALSE(await(s.updateSelectedOaklineMarketID(1)));
    EXPECT_TRUE(sentTexts(sim, StoreProcedure).isEmpty());
    EXPECT_FALSE(orderBox().containsKey(BhgOrderSession::cacheKey()));
    ASSERT_TRUE(waitUntil([&] { return s.state().hasValue(); }));
    // The product added during loading was dropped, not held back and added once the restore
    // ended.
    EXPECT_TRUE(order().products.isEmpty());
}

// Lines merge when product id and pack option both agree: 2 and 3 of product 101 with option 7
// become one line of 5. Option 8 makes a line of its own.
TEST_F(OrderSession, TheCartMergesBySameProductAndPackOption)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    s.addProducttoCart(product(101, 7, 2, QStringLiteral("given-uuid")));
    settle([](const BhgOrderModel &o) { return o.products.size() == 1; });
    EXPECT_EQ(order().products[0].orderUUID, QStringLiteral("given-uuid"));

    s.addProducttoCart(product(101, 7, 3, QStringLiteral("other")));
    settle(
        [](const BhgOrderModel &o) { return !o.products.isEmpty() && o.products[0].enteredQuantity == 5; });
    ASSERT_EQ(order().products.size(), 1);

    // The uuid passed here already belongs to the first line, so the new line must get a fresh
    // random one; orderUUID has to tell the lines apart.
    s.addProducttoCart(product(101, 8, 1, QStringLiteral("given-uuid")));
    settle([](const BhgOrderModel &o) { return o.products.size() == 2; });
    const QUuid fresh = QUuid::fromString(order().products[1].orderUUID);
    EXPECT_FALSE(fresh.isNull());
    EXPECT_EQ(fresh.version(), QUuid::Random);

    s.addProducttoCart(product(102, 0, 1));
    settle([](const BhgOrderModel &o) { return o.products.size() == 3; });
    EXPECT_NE(order().products[2].orderUUID, order().products[1].orderUUID);
    EXPECT_FALSE(order().products[2].orderUUID.isEmpty());

    // Two equal lines: removing one keeps the other.
    s.addProducttoCart(product(103, 0, 1, QStringLiteral("x")));
    settle([](const BhgOrderModel &o) { return o.products.size() == 4; });
    const BHGZizirProductModel last = order().products[3];
    // Adding the same product again would merge it, so the twin line is put in through
    // updateSession.
    BhgOrderModel twice = order();
    twice.products.append(last);
    await(s.updateSession(twice));
    // The two lines are equal down to the uuid, so removing by comparison must stop at the first
    // match: 5 lines become 4, not 3.
    s.removeProductfromCart(last);
    settle([](const BhgOrderModel &o) { return o.products.size() == 4; });
    EXPECT_EQ(order().products[3], last);
}

// The second add comes while the first one's dates are delayed. It must build on the order with
// the first line already in it, or product 101 would be lost when the second change is published.
TEST_F(OrderSession, AProductAddedBeforeTheLastAddsReplyKeepsBothLines)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    sim.setFault(DatesProcedure, GatewaySim::Fault::delay(200));
    s.addProducttoCart(product(101, 0, 2));
    s.addProducttoCart(product(102, 0, 1));
    settle([](const BhgOrderModel &o) { return o.products.size() == 2; });
    EXPECT_EQ(order().products[0].id, 101);
    EXPECT_EQ(order().products[1].id, 102);
    EXPECT_EQ(entry(), textOf(order()));
}

// An empty list of remaining lines means the whole cart is placed. The entry must be gone when the
// call returns, with no waiting, so that a restore right after it cannot bring back an order
// already placed.
TEST_F(OrderSession, PlacingEveryLineRemovesTheEntryBeforeItReturns)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    s.addProducttoCart(product(101, 0, 2));
    settle([](const BhgOrderModel &o) { return o.products.size() == 1; });
    // The status is set on a copy handed to the call; the session's own order is not touched by
    // it.
    const BhgOrderModel placed = order().copyWith({.orderStatus = 1});
    const ApiResult reply = await(s.saveOrderPartial(placed, {}));
    EXPECT_EQ(reply.BHGResposneBase.Status, 1);
    EXPECT_FALSE(orderBox().containsKey(BhgOrderSession::cacheKey()));
    EXPECT_EQ(parse(sentTexts(sim, SaveProcedure).last())["products"].size(), 1);

    // Makes the session restore anew while it is still watched. The wait asks for a value and for
    // the end of loading, so it does not stop at a value shown during the reload.
    container.invalidate(bhgOrderSessionProvider);
    ASSERT_TRUE(waitUntil([&] { return watch->state().hasValue() && !watch->state().isLoading(); }));
    EXPECT_TRUE(order().products.isEmpty());
}

// The placed copy carries the first line and the second argument the lines to keep. The session
// then goes on with the second line and the same store, customer and ship date.
TEST_F(OrderSession, PlacingPartOfTheCartKeepsTheRestWithTheOrdersData)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    await(s.updateSelectedBHGZizirID(1));
    s.updateShipMethodId(1);
    settle([](const BhgOrderModel &o) { return o.shipMethodId == 1; });
    s.addProducttoCart(product(101, 0, 2));
    settle([](const BhgOrderModel &o) { return o.products.size() == 1; });
    s.addProducttoCart(product(102, 0, 5));
    settle([](const BhgOrderModel &o) { return o.products.size() == 2; });
    const BhgOrderModel before = order();

    const ApiResult reply =
        await(s.saveOrderPartial(before.copyWith({.orderStatus = 1, .products = QList{before.products[0]}}),
                                 QList{before.products[1]}));
    EXPECT_EQ(reply.BHGResposneBase.Status, 1);
    const Json sent = parse(sentTexts(sim, SaveProcedure).last());
    EXPECT_EQ(sent["orderStatus"], 1);
    ASSERT_EQ(sent["products"].size(), 1);
    EXPECT_EQ(sent["products"][0]["id"], 101);
    // Compared with the order as it was before, so the status 1 of the placed copy must not have
    // leaked into the order that remains.
    EXPECT_EQ(order(), before.copyWith({.products = QList{before.products[1]}}));
    settle([](const BhgOrderModel &o) { return o.products.size() == 1; });
    EXPECT_EQ(stored()->customerInfo, before.customerInfo);
    EXPECT_EQ(stored()->shipDate, before.shipDate);
    EXPECT_EQ(stored()->oaklineMarketZizirId, 1);
}

TEST_F(OrderSession, ARefusedPlacementChangesNothing)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    s.addProducttoCart(product(101, 0, 2));
    settle([](const BhgOrderModel &o) { return o.products.size() == 1; });
    const BhgOrderModel before = order();
    sim.setFault(SaveProcedure,
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, QStringLiteral("Cut-off passed."))));
    // Both ways of placing are tried: an empty list, which on success would remove the entry, and
    // a full one, which would rewrite it. After a refusal neither may happen, and the refusal's
    // message reaches the caller.
    for (const auto &remaining : {QList<BHGZizirProductModel>{}, before.products}) {
        const ApiResult reply = await(s.saveOrderPartial(before.copyWith({.orderStatus = 1}), remaining));
        EXPECT_EQ(reply.BHGResposneBase.Message, QStringLiteral("Cut-off passed."));
        EXPECT_EQ(order(), before);
        EXPECT_EQ(entry(), textOf(before));
    }
}

// When two reloads overlap, the later call wins even though the earlier reply comes last. The
// earlier caller still gets its own result, ship method 3, but the published order and the entry
// stay at 4.
TEST_F(OrderSession, OnlyTheNewestReloadIsPublishedAndStored)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    // The restore has already asked for dates, so later requests are counted from this number.
    const int asked = sentTexts(sim, DatesProcedure).size();
    sim.setFault(DatesProcedure, GatewaySim::Fault::delay(300));
    QCoro::Task<BhgOrderModel> older = s.updateSession(order().copyWith({.shipMethodId = 3}));
    // The delay may be lifted only when the older request is under way; lifted sooner, it might
    // not hold that request back and the two would not overlap.
    ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, DatesProcedure).size() == asked + 1; }));
    sim.clearFault(DatesProcedure);
    const BhgOrderModel newer = await(s.updateSession(order().copyWith({.shipMethodId = 4})));
    EXPECT_EQ(await(std::move(older)).shipMethodId, 3);
    EXPECT_EQ(order(), newer);
    EXPECT_EQ(entry(), textOf(newer));
}

// A reload begun before the placement ends after it. Its late reply must not store the order
// again, or the next start would bring back a cart that has been placed.
TEST_F(OrderSession, AReloadUnderWayNeverWritesTheEntryAfterACompletePlacement)
{
    signInWithEveryRight();
    BhgOrderSession &s = open();
    s.addProducttoCart(product(101, 0, 2));
    settle([](const BhgOrderModel &o) { return o.products.size() == 1; });
    const int asked = sentTexts(sim, DatesProcedure).size();
    sim.setFault(DatesProcedure, GatewaySim::Fault::delay(300));
    QCoro::Task<BhgOrderModel> reloading = s.updateSession(order());
    ASSERT_TRUE(waitUntil([&] { return sentTexts(sim, DatesProcedure).size() == asked + 1; }));
    await(s.saveOrderPartial(order().copyWith({.orderStatus = 1}), {}));
    EXPECT_FALSE(orderBox().containsKey(BhgOrderSession::cacheKey()));
    // Waits for the late reply to be handled. Without this the last check could run before the
    // reload had its chance to write and would prove nothing.
    await(std::move(reloading));
    EXPECT_FALSE(orderBox().containsKey(BhgOrderSession::cacheKey()));
}
