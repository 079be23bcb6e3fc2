/*
 * Keeps the user's unfinished order: restored from the box store, changed by the setters, then
 * shown and stored again. build() reads the stored entry, fits it to the user's rights and adds
 * store details and ship dates. Setters start from current() and either publish at once or go
 * through updateSession(), which first asks the server for the allowed ship dates. m_pending holds
 * the order whose reload is running and m_newestReload its number, so a reload overtaken by a
 * newer one neither stores nor shows its result.
 */
#include "BhgOrderSession.h"

#include "core/CCNotifiers.h"
#include "core/logging/AppLogger.h"
#include "core/models/ApiReturnString.h"
#include "core/session/UserSession.h"
#include "core/utils/DateTimeText.h"
#include "data/AppBoxes.h"
#include "features/ZizirOrders/Model/NewOrderRules.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/zone/Zone.h"

#include <QCoroTimer>
#include <QDate>
#include <QPointer>
#include <QUuid>

#include <coroutine>
#include <utility>

using namespace JsonUtil;

namespace {

const QString LogTag = QStringLiteral("OrderSession");
const QString NewOrderStarted =
    QStringLiteral("The unfinished order could not be restored. A new order was started.");

// Customer type 2 gets the single entry "0"; any other value, 0 included, gets "1" to "4".
QStringList inventoriesFor(qint64 customerTypeId)
{
    if (customerTypeId == 2)
        return {QStringLiteral("0")};
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}

// The order started afresh for a customer type; the search text, ship date and product view stay.
BhgOrderModel clearedFor(const BhgOrderModel &order, qint64 customerTypeId)
{
    return order.copyWith({.addressAndContactInfoList = QList<BhgOrderCustomerAddresscontactInformation>{},
                           .oaklineMarketZizirId = 0,
                           .cartAllowedShipDates = QList<DateModel>{},
                           .contactPersonsList = QList<BhgOrderContactPersonInformation>{},
                           .customerInfo = BhgOrderCustomerInformation::empty(),
                           .customerTypeId = customerTypeId,
                           .orderTypeId = 0,
                           .products = QList<BHGZizirProductModel>{},
                           .selectedClientId = 0,
                           .selectedInventories = inventoriesFor(customerTypeId),
                           .shipMethodId = 0});
}

// The stored order fitted to what the user may order.
BhgOrderModel fittedToRights(BhgOrderModel order)
{
    const auto [customers, rv, mhb] = NewOrderRules::OrderRights::current();
    // An order for a type or store outside the user's rights is dropped whole, and the branches
    // below then fit the empty order. With only the rv right, a stored order of type 2 is emptied
    // here and leaves the function with type 1 and store 1.
    if ((!customers && order.customerTypeId == 2) || (!rv && !mhb && order.customerTypeId == 1) ||
        (!rv && order.oaklineMarketZizirId == 1) || (!mhb && order.oaklineMarketZizirId == 2))
        order = BhgOrderModel::empty();

    if (!customers && rv != mhb) {
        // One store only: a store order for that store.
        const qint64 store = rv ? 1 : 2;
        if (order.customerTypeId != 1)
            order = clearedFor(order, 1);
        // The ship method is reset only together with the store, so a method chosen earlier for
        // the same store is kept.
        if (order.oaklineMarketZizirId != store)
            order = order.copyWith({.oaklineMarketZizirId = store, .shipMethodId = store});
    } else if (customers && !rv && !mhb && order.customerTypeId != 2) {
        // Nothing needs clearing here, unlike in the other branches: a stored order of type 1, or
        // one for store 1 or 2, has already been replaced by an empty one above.
        order = order.copyWith({.customerTypeId = 2, .selectedInventories = inventoriesFor(2)});
    } else if (!customers && rv && mhb && order.customerTypeId != 1) {
        // Both stores and no customers: a store order, the store still to be chosen.
        order = clearedFor(order, 1);
    }
    return order;
}

Json dateRequest(const BhgOrderModel &order)
{
    return Json{{"OrderInputDate", toStd(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))},
                {"customertypeId", order.customerTypeId},
                {"oaklinemarketstoreId", order.oaklineMarketZizirId}};
}

// Resumes the awaiting coroutine, from the event loop, after the state's next change. A state destroyed
// first never resumes it.
struct NextChange {
    ProviderState *state;
    // Always suspends, so the caller must check the state itself before waiting; a change that
    // came earlier is not noticed.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        // Several changes may be queued before the first one runs: only one resumes.
        auto connection = std::make_shared<QMetaObject::Connection>();
        // Shared, because the slot outlives this call and the connection it has to cut is known
        // only after connect() returns.
        auto resumed = std::make_shared<bool>(false);
        *connection = QObject::connect(
            state, &ProviderState::changed, state,
            [connection, resumed, waiting] {
                // Disconnecting stops later signals but does not take back calls already queued;
                // the flag turns those away, as resuming a coroutine twice is undefined.
                QObject::disconnect(*connection);
                if (std::exchange(*resumed, true))
                    return;
                waiting.resume();
            },
            Qt::QueuedConnection);
    }
    void await_resume() const {}
};

// Compares the calendar days and ignores the time. A missing date matches nothing, not even
// another missing date.
bool sameDay(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b)
{
    return a && b && a->date() == b->date();
}

// The order for a store: the store's id, customer, addresses and contacts from its record.
BhgOrderModel withStore(const BhgOrderModel &order, const BhgOrderModel &store, qint64 zizirId)
{
    // A store record without customer details puts a blank customer in, so that the previous one
    // does not stay with the new store.
    return order.copyWith({.addressAndContactInfoList = store.addressAndContactInfoList,
                           .oaklineMarketZizirId = zizirId,
                           .contactPersonsList = store.contactPersonsList,
                           .customerInfo = store.customerInfo.value_or(BhgOrderCustomerInformation{})});
}

// The first free key beside `key` for an entry kept aside: "user_order_7_unreadable_1", "..._2", ...
QString asideKey(const Box &box, const QString &key)
{
    for (int n = 1;; ++n) {
        const QString candidate = key + QStringLiteral("_unreadable_") + QString::number(n);
        if (!box.containsKey(candidate))
            return candidate;
    }
}

} // namespace

BhgOrderSession::BhgOrderSession() : m_stores(std::make_shared<BhgStoresService>()), m_zizir(m_stores) {}

// Worked out anew at each call, so it follows the user signed in at that moment; with no user the
// key is "user_order_0".
QString BhgOrderSession::cacheKey()
{
    const std::optional<UserInfoModel> &user = UserSession::current().user();
    return QStringLiteral("user_order_") + QString::number(user ? user->ID : 0);
}

// Restores the order step by step. The session may be gone after each wait; the order is then
// returned as far as it got, without being stored or published.
QCoro::Task<BhgOrderModel> BhgOrderSession::build()
{
    QPointer<BhgOrderSession> self(this);
    QCoro::Task<BhgOrderModel> reading = storedOrder();
    BhgOrderModel order = fittedToRights(co_await std::move(reading));
    if (!self)
        co_return order;
    if (NewOrderRules::lacksStoreDetails(order)) {
        // A store given by the rights comes with its details, as a store chosen on the page does.
        QCoro::Task<std::optional<BhgOrderModel>> lookingUp = storeRecord(order.oaklineMarketZizirId);
        const std::optional<BhgOrderModel> store = co_await std::move(lookingUp);
        if (!self)
            co_return order;
        // A failed lookup does not stop the restore; the order goes on without the store's
        // details.
        if (store)
            order = withStore(order, *store, order.oaklineMarketZizirId);
    }

    // This first answer only supplies a starting ship date. updateSession() asks again with the
    // ship method and order type added and checks the date against that second answer.
    QCoro::Task<QList<DateModel>> asking = allowedShipDates(dateRequest(order));
    const QList<DateModel> dates = co_await std::move(asking);
    order.cartAllowedShipDates = dates;
    // The stored ship date is not kept: the first allowed date replaces it, or the present moment
    // if the server gives none.
    order.shipDate = dates.isEmpty() ? std::optional(QDateTime::currentDateTime()) : dates.front().FullDate;
    if (!self)
        co_return order;
    co_return co_await updateSession(std::move(order));
}

QCoro::Task<BhgOrderModel> BhgOrderSession::storedOrder()
{
    Box &box = BoxStore::current().box(AppBoxes::zizirOrderCache);
    const QString key = cacheKey();
    const QVariant stored = box.get(key);
    // The box cut this entry's latest change off with a damaged end of its file, or one this build cannot
    // read (written by another version): an older state (or none) comes back, and the user hears of it
    // once.
    const bool cut = box.takeCutChange(key);
    if (cut)
        AppLogger::error(LogTag, QStringLiteral("The latest change of the stored order was lost to a damaged "
                                                "or unreadable box file; what was cut is kept beside it."));
    // No entry is the normal case of no unfinished order, so the user gets a message only when a
    // change was cut off.
    if (!stored.isValid()) {
        if (cut)
            CCNotifiers().showErrorMessage(NewOrderStarted);
        co_return BhgOrderModel::empty();
    }
    // Carries the error out of the handler, because C++ does not allow co_await inside a catch
    // block.
    std::optional<JsonReadError> unreadable;
    try {
        BhgOrderModel order = BhgOrderModel::fromJson(parse(stored.toString()));
        if (cut)
            CCNotifiers().showErrorMessage(
                QStringLiteral("The latest changes to the unfinished order could not be restored."));
        co_return order;
    } catch (const JsonReadError &e) {
        unreadable = e;
    }
    // Kept aside before anything can write over it; a failed write fails the restore instead.
    const QString aside = asideKey(box, key);
    QCoro::Task<> keeping = box.put(aside, stored);
    co_await std::move(keeping);
    // Deleted only after the copy is written: an end between the two steps leaves the entry twice
    // rather than not at all.
    QCoro::Task<> removing = box.deleteKey(key);
    co_await std::move(removing);
    const QString field = unreadable->key().isEmpty() ? QStringLiteral("the JSON text") : unreadable->key();
    AppLogger::error(LogTag,
                     QStringLiteral("The stored order cannot be read at %1; it is kept as \"%2\" and a new "
                                    "order was started.")
                         .arg(field, aside),
                     unreadable->problem());
    CCNotifiers().showErrorMessage(NewOrderStarted);
    co_return BhgOrderModel::empty();
}

QCoro::Task<std::optional<BhgOrderModel>> BhgOrderSession::storeRecord(qint64 zizirId)
{
    BhgZizirFacade zizir = m_zizir; // its service outlives this session while it waits
    QCoro::Task<ApiResult> lookingUp = zizir.getBHGZizirByID(zizirId);
    const ApiResult reply = co_await std::move(lookingUp);
    // A refusal, an empty reply and an unreadable record all give nullopt, so the caller cannot
    // tell them apart; only the unreadable one is logged.
    if (reply.BHGResposneBase.Status != 1)
        co_return std::nullopt;
    try {
        // The reply is parsed twice: it is an array whose first row holds the store record as JSON
        // text in jsonReturnString.
        const Json rows = requireArray(parse(reply.apiResponse));
        if (!rows.empty())
            co_return BhgOrderModel::fromJson(
                parse(ApiReturnString::fromJson(rows.front()).jsonReturnString));
    } catch (const std::exception &e) {
        AppLogger::error(LogTag, QStringLiteral("The store %1 cannot be read.").arg(zizirId),
                         QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<QList<DateModel>> BhgOrderSession::allowedShipDates(Json request)
{
    const std::shared_ptr<BhgStoresService> stores = m_stores; // outlives this session while it waits
    const ApiResult reply = co_await stores->loadAllowedOrderShipDates(dump(request));
    // Refusals and unreadable replies look like an empty list. updateSession() then leaves the
    // ship date as it is, and build() starts with the present moment.
    if (reply.BHGResposneBase.Status != 1)
        co_return QList<DateModel>{};
    try {
        co_return DateModel::fromJsonList(parse(reply.apiResponse));
    } catch (const std::exception &e) {
        AppLogger::error(LogTag, QStringLiteral("The allowed ship dates cannot be read."),
                         QString::fromUtf8(e.what()));
        co_return QList<DateModel>{};
    }
}

// The order the next change must build on: the one being reloaded if there is one, else the one
// shown. While the first build() is still running the state has no value, so this gives none even
// if m_pending is set, and the setters do nothing.
std::optional<BhgOrderModel> BhgOrderSession::current() const
{
    std::optional<BhgOrderModel> shown = state().valueOrNone();
    return shown && m_pending ? m_pending : shown;
}

QCoro::Task<BhgOrderModel> BhgOrderSession::updateSession(BhgOrderModel order)
{
    QPointer<BhgOrderSession> self(this);
    // Each call takes a higher number and the highest wins. If change A takes 5 and change B takes
    // 6 before A's dates arrive, A finds 6 afterwards and only returns its order to its caller,
    // while B stores and shows its own.
    const int reload = ++m_newestReload;
    // Set before the wait, so that a second change made meanwhile starts from this one instead of
    // from the older order still shown.
    m_pending = order;
    Json request = dateRequest(order);
    request["shipMethodId"] = order.shipMethodId;
    request["orderTypeId"] = order.orderTypeId;
    QCoro::Task<QList<DateModel>> asking = allowedShipDates(std::move(request));
    const QList<DateModel> dates = co_await std::move(asking);
    // The search and product-view setters change the newest order while its reload runs; it keeps them.
    if (self && reload == m_newestReload && m_pending)
        order = *m_pending;
    order.cartAllowedShipDates = dates;
    // The ship date stays if its day is among the allowed ones and otherwise becomes the first of
    // them. With the 10th, 12th and 15th allowed, the 12th stays and the 11th becomes the 10th. An
    // empty list changes nothing.
    if (!dates.isEmpty()) {
        const bool allowed = std::any_of(dates.begin(), dates.end(), [&](const DateModel &date) {
            return sameDay(order.shipDate, date.FullDate);
        });
        if (!allowed)
            order.shipDate = dates.front().FullDate;
    }
    if (self && reload == m_newestReload) {
        // Cleared before publishing: publish() would otherwise fill it again, and current() would
        // go on answering from a reload that has ended.
        m_pending.reset();
        persistAndPublish(order);
    }
    co_return order;
}

// For callers that do not wait. updateSession() runs up to its first wait before this returns, so
// current() already gives the new order to the next setter.
void BhgOrderSession::startReload(const BhgOrderModel &order)
{
    // The task is passed as a parameter, not captured: the lambda object is gone after this
    // statement, while parameters live on in the coroutine's frame.
    Zone::spawn([](QCoro::Task<BhgOrderModel> reloading) -> QCoro::Task<> {
        co_await std::move(reloading);
    }(updateSession(order)));
}

// Shows the order without storing it. While a reload runs, m_pending takes the change as well, so
// that updateSession() ends with it and not with the order it was started with.
void BhgOrderSession::publish(const BhgOrderModel &order)
{
    if (m_pending)
        m_pending = order;
    setState(AsyncValue<BhgOrderModel>::data(order));
}

void BhgOrderSession::persistAndPublish(const BhgOrderModel &order)
{
    _saveToCache(order);
    publish(order);
}

void BhgOrderSession::_saveToCache(const BhgOrderModel &order)
{
    // A session let go (the page left, or a reload) may still get a reply; the entry is its successor's.
    if (isDisposed())
        return;
    // Key and text are made before the write starts, so it needs nothing from the session and may
    // finish after it. A failed write is only logged, and the order shown stays as it is.
    Zone::spawn([](QString key, QString text) -> QCoro::Task<> {
        try {
            co_await BoxStore::current().box(AppBoxes::zizirOrderCache).put(key, text);
        } catch (const std::exception &e) {
            AppLogger::error(LogTag, QStringLiteral("The unfinished order could not be stored."),
                             QString::fromUtf8(e.what()));
        }
    }(cacheKey(), dump(order.toJson())));
}

// Cart, customer type and store stay; the client with its address and contacts, and the ship
// method, go with the former order type.
void BhgOrderSession::updateOrderType(qint64 clientTypeId)
{
    const std::optional<BhgOrderModel> order = current();
    if (!order)
        return;
    startReload(
        order->copyWith({.addressAndContactInfoList = QList<BhgOrderCustomerAddresscontactInformation>{},
                         .contactPersonsList = QList<BhgOrderContactPersonInformation>{},
                         .customerInfo = BhgOrderCustomerInformation::empty(),
                         .orderTypeId = clientTypeId,
                         .selectedClientId = 0,
                         .shipMethodId = 0}));
}

QCoro::Task<std::optional<BhgOrderModel>> BhgOrderSession::updateCustomerType(qint64 customerTypeId)
{
    const std::optional<BhgOrderModel> order = current();
    if (!order)
        co_return std::nullopt;
    // The caller gets the order that this change led to, even if a newer change has overtaken it
    // and the state shows something else.
    co_return co_await updateSession(clearedFor(*order, customerTypeId));
}

QCoro::Task<std::optional<BhgOrderModel>> BhgOrderSession::updateSelectedOaklineMarketID(qint64 zizirId)
{
    if (!current())
        co_return std::nullopt;
    co_return co_await updateSelectedBHGZizirID(zizirId);
}

QCoro::Task<std::optional<BhgOrderModel>> BhgOrderSession::updateSelectedBHGZizirID(qint64 zizirId)
{
    QPointer<BhgOrderSession> self(this);
    if (!current())
        co_return std::nullopt;
    // The facade refuses store 0 without asking the server; store 0 clears the store below.
    QCoro::Task<std::optional<BhgOrderModel>> lookingUp = storeRecord(zizirId);
    const std::optional<BhgOrderModel> store = co_await std::move(lookingUp);
    if (!self || !current())
        co_return std::nullopt;
    // Read again after the lookup, so that changes made while it ran are kept.
    const BhgOrderModel order = *current();
    BhgOrderModel changed;
    if (store) {
        changed = withStore(order, *store, zizirId).copyWith({.shipMethodId = 0});
    } else if (zizirId == 0) {
        changed =
            order.copyWith({.addressAndContactInfoList = QList<BhgOrderCustomerAddresscontactInformation>{},
                            .oaklineMarketZizirId = 0,
                            .cartAllowedShipDates = QList<DateModel>{},
                            .shipMethodId = 0});
    } else {
        // A store that could not be looked up leaves the order as it was.
        co_return std::nullopt;
    }
    co_return co_await updateSession(std::move(changed));
}

// The returned order has the new method but still the old list of ship dates; the dates for it
// come with the reload.
std::optional<BhgOrderModel> BhgOrderSession::updateShipMethodId(qint64 shipMethodId)
{
    std::optional<BhgOrderModel> order = current();
    if (!order)
        return order;
    order = order->copyWith({.shipMethodId = shipMethodId});
    startReload(*order);
    return order;
}

// An unreadable date returns the order unchanged. The date returned is not final either: if the
// server does not allow its day, the reload replaces it with the first allowed one.
std::optional<BhgOrderModel> BhgOrderSession::updateShipDate(const QString &isoDate)
{
    std::optional<BhgOrderModel> order = current();
    const std::optional<QDateTime> date = DateTimeText::parseIso(isoDate);
    if (!order || !date)
        return order;
    order = order->copyWith({.shipDate = *date});
    startReload(*order);
    return order;
}

void BhgOrderSession::applyClientToSession(const ClientModel &client, std::optional<qint64> selectedAddressId)
{
    const std::optional<BhgOrderModel> order = current();
    if (!order)
        return;
    const QList<ClientAddressModel> &addresses = client.addresses;
    const QList<ClientContactModel> &contacts = client.contacts;
    // Looks for the requested address, or for the default one if none was requested. If that finds
    // nothing, the first address is used; the contact is chosen in the same way, by default and
    // then by position.
    auto address = std::find_if(addresses.begin(), addresses.end(), [&](const ClientAddressModel &a) {
        return selectedAddressId ? a.id == *selectedAddressId : a.isDefault;
    });
    if (address == addresses.end())
        address = addresses.begin();
    auto contact = std::find_if(contacts.begin(), contacts.end(),
                                [](const ClientContactModel &c) { return c.isDefault; });
    if (contact == contacts.end())
        contact = contacts.begin();

    BhgOrderModel::Changes changes{
        .customerInfo = BhgOrderCustomerInformation{client.clientTypeId == 1 ? 1 : 0, client.companyName,
                                                    client.firstName, client.lastName},
        .saveClientOnOrderCreate = false,
        .selectedClientId = client.id};
    if (address != addresses.end()) {
        const bool hasContact = contact != contacts.end();
        // The address entry also carries the chosen contact's phone number and email; without a
        // contact both are empty.
        changes.addressAndContactInfoList = QList{BhgOrderCustomerAddresscontactInformation{
            address->addressLabelTypeId, address->address1, address->address2, address->city, address->state,
            address->country, address->zipCode, hasContact ? contact->mobileNumber : QString(),
            hasContact ? contact->emailAddress : QString()}};
    }
    if (contact != contacts.end())
        changes.contactPersonsList = QList{BhgOrderContactPersonInformation{
            contact->firstName, contact->lastName, contact->mobileNumber, contact->emailAddress}};
    // No reload is needed, as the client is not part of the ship date request.
    persistAndPublish(order->copyWith(changes));
}

void BhgOrderSession::updateSaveClientOnOrderCreate(bool save)
{
    if (const std::optional<BhgOrderModel> order = current())
        persistAndPublish(order->copyWith({.saveClientOnOrderCreate = save}));
}

// Published at once and without a write of its own, so that a product search started right after
// finds the new text in the state.
std::optional<BhgOrderModel> BhgOrderSession::updateSearchKeyword(const QString &text)
{
    std::optional<BhgOrderModel> order = current();
    if (order) {
        order = order->copyWith({.searchKey = text});
        publish(*order);
    }
    return order;
}

std::optional<BhgOrderModel> BhgOrderSession::updateSearchSelectedInventories(const QStringList &inventories)
{
    std::optional<BhgOrderModel> order = current();
    if (order) {
        order = order->copyWith({.selectedInventories = inventories});
        publish(*order);
    }
    return order;
}

void BhgOrderSession::updateViewSelectedProduct(qint64 productId, qint64 customerTypeId)
{
    const std::optional<BhgOrderModel> order = current();
    if (!order)
        return;
    const BhgOrderModel changed = order->copyWith({.orderViewSession = BHGProductViewSession::empty(),
                                                   .selectedCustomerTypeID = customerTypeId,
                                                   .selectedOrderProductID = productId});
    // Published first so that the chosen product is shown without waiting for the server; the
    // reload then brings the dates and stores the order.
    publish(changed);
    startReload(changed);
}

void BhgOrderSession::updateProductViewSession(const BHGProductViewSession &viewSession)
{
    if (const std::optional<BhgOrderModel> order = current())
        publish(order->copyWith({.orderViewSession = viewSession}));
}

// The new details no longer stand for a picked client, so selectedClientId goes back to 0. False
// means that there was no order to change.
bool BhgOrderSession::updateCustomerInfo(const BhgOrderCustomerInformation &customer)
{
    const std::optional<BhgOrderModel> order = current();
    if (order)
        persistAndPublish(order->copyWith({.customerInfo = customer, .selectedClientId = 0}));
    return order.has_value();
}

// The given address becomes the list's only entry, whatever it held before.
bool BhgOrderSession::updateAddressInfo(const BhgOrderCustomerAddresscontactInformation &address)
{
    const std::optional<BhgOrderModel> order = current();
    if (order)
        persistAndPublish(order->copyWith({.addressAndContactInfoList = QList{address}}));
    return order.has_value();
}

bool BhgOrderSession::updateContactInfo(const BhgOrderContactPersonInformation &person)
{
    const std::optional<BhgOrderModel> order = current();
    if (order)
        persistAndPublish(order->copyWith({.contactPersonsList = QList{person}}));
    return order.has_value();
}

void BhgOrderSession::addProducttoCart(BHGZizirProductModel line)
{
    const std::optional<BhgOrderModel> order = current();
    if (!order)
        return;
    QList<BHGZizirProductModel> cart = order->products;
    bool merged = false;
    for (BHGZizirProductModel &product : cart) {
        // The same product with the same scan option adds to the quantity instead of making a
        // second line: 3 in the cart and 2 added give one line of 5. A different scan option gets
        // its own line.
        if (product.id == line.id && product.selectedScanOptionID == line.selectedScanOptionID) {
            product.enteredQuantity += line.enteredQuantity;
            merged = true;
        }
    }
    if (!merged) {
        // Only the first line of an empty cart keeps an id it came with; a line added later gets a
        // new one even if it brought its own.
        if (!cart.isEmpty() || line.orderUUID.isEmpty())
            line.orderUUID = QUuid::createUuid().toString(QUuid::WithoutBraces);
        cart.append(std::move(line));
    }
    changeCart(order->copyWith({.products = cart}));
}

void BhgOrderSession::removeProductfromCart(const BHGZizirProductModel &line)
{
    const std::optional<BhgOrderModel> order = current();
    if (!order || order->products.isEmpty())
        return;
    QList<BHGZizirProductModel> cart = order->products;
    // Takes out the first line equal to the given one. If none is equal the cart stays as it is,
    // though it is still stored and reloaded.
    cart.removeOne(line);
    changeCart(order->copyWith({.products = cart}));
}

void BhgOrderSession::changeCart(const BhgOrderModel &order)
{
    // Stored at once: the cart must not wait for the ship dates, which a closed client never gets.
    _saveToCache(order);
    // The state shows the new cart only when the reload ends; until then current() gives it from
    // m_pending.
    startReload(order);
}

QCoro::Task<ApiResult> BhgOrderSession::saveOrderPartial(BhgOrderModel order,
                                                         QList<BHGZizirProductModel> remaining)
{
    QPointer<BhgOrderSession> self(this);
    const std::shared_ptr<BhgStoresService> stores = m_stores;
    const ApiResult reply = co_await stores->bhgNewOrderSave(dump(order.toJson()));
    // After a refusal the cart is left untouched, so the order can be sent again. If the session
    // is gone, only the reply is passed on.
    if (reply.BHGResposneBase.Status != 1 || !self)
        co_return reply;
    // A reload under way must not write the placed lines back.
    ++m_newestReload;
    m_pending.reset();
    if (remaining.isEmpty()) {
        co_await clearSession();
    } else if (const std::optional<BhgOrderModel> current = this->current()) {
        // The remaining lines go into the order now shown, not into the one that was sent.
        persistAndPublish(current->copyWith({.products = remaining}));
    }
    co_return reply;
}

// Removes the stored entry and makes a running reload come to nothing. The state is not changed
// here, so the old order stays visible until something else replaces it.
QCoro::Task<> BhgOrderSession::clearSession()
{
    // Done before the deletion, so that a reload ending during that wait cannot store the order
    // again.
    ++m_newestReload;
    m_pending.reset();
    if (isDisposed())
        co_return;
    try {
        co_await BoxStore::current().box(AppBoxes::zizirOrderCache).deleteKey(cacheKey());
    } catch (const std::exception &e) {
        // Logged and not passed on, so saveOrderPartial() still returns the server's reply for an
        // order already placed.
        AppLogger::error(LogTag, QStringLiteral("The unfinished order could not be removed."),
                         QString::fromUtf8(e.what()));
    }
}

const Provider<BhgOrderSession> bhgOrderSessionProvider{
    "bhgOrderSession", [](ProviderContainer &) { return std::make_unique<BhgOrderSession>(); }};

BhgOrderSession &currentOrderSession()
{
    return ProviderContainer::current().read(bhgOrderSessionProvider);
}

QCoro::Task<bool> BhgOrderSession::restored()
{
    QPointer<BhgOrderSession> self(this);
    // Checked again after each change, since a change need not end the loading. A true result says
    // only that loading is over; callers still have to check current() for an order.
    while (state().isLoading()) {
        co_await NextChange{this};
        if (!self)
            co_return false;
    }
    co_return true;
}

QCoro::Task<> BhgOrderSession::fitToNewOrderPage()
{
    QCoro::Task<bool> restoring = restored();
    // False means that the session was destroyed during the wait, so no member may be touched.
    if (!co_await std::move(restoring))
        co_return;
    const std::optional<BhgOrderModel> order = current();
    const qint64 shown = NewOrderRules::pageCustomerType(order);
    if (!order || order->customerTypeId == shown)
        co_return;
    // Only the type and its inventories change; the cart, client and store stay, unlike in
    // updateCustomerType().
    const BhgOrderModel changed =
        order->copyWith({.customerTypeId = shown, .selectedInventories = inventoriesFor(shown)});
    publish(changed);
    startReload(changed);
}

QCoro::Task<> BhgOrderSession::prepareNewOrder(NewOrderBar bar)
{
    QPointer<BhgOrderSession> self(this);
    // A press during the restore would otherwise overwrite the saved cart with a blank order.
    QCoro::Task<bool> restoring = restored();
    if (!co_await std::move(restoring))
        co_return;
    // An unfinished order goes on with its cart, and only its search text is emptied; a blank
    // order is used when there is none.
    BhgOrderModel order = current().value_or(BhgOrderModel::empty()).copyWith({.searchKey = QString()});
    const auto [customers, rv, mhb] = NewOrderRules::OrderRights::current();
    if (bar == NewOrderBar::plain) {
        // The plain bar sets the inventories of type 1 whatever the order's own type is.
        order = order.copyWith({.selectedInventories = inventoriesFor(1)});
    } else {
        // A user with the right to exactly one store and none to customers gets that store and
        // type 1 set. With other rights the order keeps both.
        if (!customers && rv && !mhb)
            order = order.copyWith({.oaklineMarketZizirId = 1, .customerTypeId = 1});
        else if (!customers && !rv && mhb)
            order = order.copyWith({.oaklineMarketZizirId = 2, .customerTypeId = 1});
        order = order.copyWith({.selectedInventories = inventoriesFor(order.customerTypeId)});
    }
    // Other bars do not wait for the server. The store bar needs the published order below, to
    // look up the details of the store it names.
    if (bar != NewOrderBar::forStore) {
        startReload(order);
        co_return;
    }
    QCoro::Task<BhgOrderModel> publishing = updateSession(order);
    const BhgOrderModel published = co_await std::move(publishing);
    if (!self)
        co_return;
    if (!customers && (rv || mhb)) {
        Zone::spawn([](QCoro::Task<std::optional<BhgOrderModel>> updating) -> QCoro::Task<> {
            co_await std::move(updating);
        }(updateSelectedBHGZizirID(published.oaklineMarketZizirId)));
    }
    // Holds the caller for a fixed time while the store lookup may still be running. Nothing of
    // the session is used after this wait, so it needs no further check of self.
    co_await QCoro::sleepFor(newOrderHold);
}

QString BhgOrderSession::newOrderLabel(const std::optional<BhgOrderModel> &order)
{
    // An order counts as begun once it has a cart line or an order type, so an empty cart with a
    // chosen type is already continued.
    if (!order || (order->products.isEmpty() && order->orderTypeId == 0))
        return QStringLiteral("Create New Order");
    return QStringLiteral("Continue My Order");
}

// Counts cart lines, not pieces: one line with a quantity of 5 gives "1", and no order gives "0".
QString BhgOrderSession::cartCountText(const std::optional<BhgOrderModel> &order)
{
    return QString::number(order ? order->products.size() : 0);
}
