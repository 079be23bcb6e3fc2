#pragma once

#include "core/models/ReplyNotifier.h"
#include "features/ManageClients/Model/ClientModel.h"
#include "features/ZizirOrders/Data/BhgStoresService.h"
#include "features/ZizirOrders/Data/BhgZizirFacade.h"
#include "features/ZizirOrders/Model/BhgOrderModel.h"
#include "lib/state/ProviderContainer.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

// The signed-in user's unfinished order: the new-order choices, the cart and the product search and view
// choices in one order record. Every creation restores it from the box "prefZizirOrderCache" (one entry per
// user), fitted to the user's ordering rights; the entry, not the provider, carries it between screens.
//
// Setters do nothing while no order is loaded. Reloads (the allowed ship dates asked again) are numbered:
// only the newest persists and publishes when its reply comes, and a placement or `clearSession` makes the
// ones under way stale. Setters build on the newest reload's order, so none of them is lost to another. Box
// writes are not awaited; a failed one is logged.
class BhgOrderSession : public ReplyNotifier<BhgOrderModel> {
public:
    BhgOrderSession();

    // The cache key of the signed-in user ("user_order_0" when nobody is).
    static QString cacheKey();

    // Asks the allowed ship dates for `order`, settles its ship date on them, persists and publishes it.
    // A reload that is no longer the newest gives its order without storing or publishing it.
    QCoro::Task<BhgOrderModel> updateSession(BhgOrderModel order);

    void updateOrderType(qint64 clientTypeId);
    QCoro::Task<std::optional<BhgOrderModel>> updateCustomerType(qint64 customerTypeId);
    QCoro::Task<std::optional<BhgOrderModel>> updateSelectedOaklineMarketID(qint64 zizirId);
    // Takes the store's customer, addresses and contacts; a failed lookup of a store changes nothing,
    // store 0 clears the store.
    QCoro::Task<std::optional<BhgOrderModel>> updateSelectedBHGZizirID(qint64 zizirId);
    std::optional<BhgOrderModel> updateShipMethodId(qint64 shipMethodId);
    // An ISO-8601 text; one that does not parse changes nothing.
    std::optional<BhgOrderModel> updateShipDate(const QString &isoDate);
    void applyClientToSession(const ClientModel &client,
                              std::optional<qint64> selectedAddressId = std::nullopt);
    void updateSaveClientOnOrderCreate(bool save);
    std::optional<BhgOrderModel> updateSearchKeyword(const QString &text);
    std::optional<BhgOrderModel> updateSearchSelectedInventories(const QStringList &inventories);
    void updateViewSelectedProduct(qint64 productId, qint64 customerTypeId);
    void updateProductViewSession(const BHGProductViewSession &viewSession);

    // The customer, address and contact typed in by hand; each tells whether an order was there.
    bool updateCustomerInfo(const BhgOrderCustomerInformation &customer);
    bool updateAddressInfo(const BhgOrderCustomerAddresscontactInformation &address);
    bool updateContactInfo(const BhgOrderContactPersonInformation &person);

    // Merges a line with the cart line of the same product and pack option, or appends it. The cart is
    // stored at once and again with the reload's ship dates.
    void addProducttoCart(BHGZizirProductModel line);
    // Removes one cart line equal to `line`; stored as addProducttoCart's.
    void removeProductfromCart(const BHGZizirProductModel &line);
    // Places `order` (the lines to submit); on success the cart keeps `remaining`, or, when nothing
    // remains, the cached entry is gone before this returns. The reply comes back as it is.
    QCoro::Task<ApiResult> saveOrderPartial(BhgOrderModel order, QList<BHGZizirProductModel> remaining);
    // Deletes the cached entry; the published order stays.
    QCoro::Task<> clearSession();

    // Starts the write of the cached entry.
    void _saveToCache(const BhgOrderModel &order);

    // The create-order bars of the order pages.
    enum class NewOrderBar {
        plain,          // manage and shipped: the stores' inventories
        forStore,       // in-process, completed and returns: the store by the rights, its details, the hold
        forStoreAtOnce, // cancellations: the store by the rights, nothing more
    };
    // A create-order bar's press, in one sequence: waits for the restore to end (a blank order only when it
    // ended without one), fits the order to the bar and hands it to updateSession. `forStore` waits until
    // that has published, starts the store's update on the published order when the user may order only
    // for stores, and waits the hold; the others return at once. The caller then shows the new-order page.
    QCoro::Task<> prepareNewOrder(NewOrderBar bar);
    // The new-order page's opening: once the restore has ended, an order of neither customer type takes the
    // type the page shows selected (customer) with its inventories; the cart stays. Published at once,
    // then reloaded.
    QCoro::Task<> fitToNewOrderPage();
    // How long `forStore` holds before the page changes (500 ms; tests shorten it).
    static inline std::chrono::milliseconds newOrderHold{500};
    // The bars' label: "Create New Order" without an order or for one without lines and order type, else
    // "Continue My Order".
    static QString newOrderLabel(const std::optional<BhgOrderModel> &order);
    // The cart button's count: the number of cart lines, "0" without an order.
    static QString cartCountText(const std::optional<BhgOrderModel> &order);

protected:
    QCoro::Task<BhgOrderModel> build() override;

private:
    // The order the setters work on: the newest change while its reload runs, so a second change made
    // before the first one's reply builds on it instead of on the published order; none before restore.
    std::optional<BhgOrderModel> current() const;
    void publish(const BhgOrderModel &order);
    void persistAndPublish(const BhgOrderModel &order);
    // Starts `updateSession` without awaiting it.
    void startReload(const BhgOrderModel &order);
    // Stores a changed cart and reloads it.
    void changeCart(const BhgOrderModel &order);
    // Waits for the restore to end; false when this session went meanwhile.
    QCoro::Task<bool> restored();
    // The stored order of the signed-in user, or the empty one. An entry that cannot be read is kept aside
    // under a key of its own, logged with the field that failed, and the user is told.
    QCoro::Task<BhgOrderModel> storedOrder();
    // The store's record (its customer, addresses and contacts); none when the lookup fails.
    QCoro::Task<std::optional<BhgOrderModel>> storeRecord(qint64 zizirId);
    QCoro::Task<QList<DateModel>> allowedShipDates(Json request);

    std::shared_ptr<BhgStoresService> m_stores;
    BhgZizirFacade m_zizir;
    int m_newestReload = 0;
    std::optional<BhgOrderModel> m_pending; // the newest reload's order until it is published
};

extern const Provider<BhgOrderSession> bhgOrderSessionProvider;

// The current run's order session, which the new-order screens edit.
BhgOrderSession &currentOrderSession();
