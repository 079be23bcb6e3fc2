#pragma once

#include "BhgOrderModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// What the new-order page offers and checks, decided from the unfinished order and the profile's create
// rights; the page only shows these.
namespace NewOrderRules {

// The create rights of "ORM_ORDER_ACCESS_CUSTOMER", "..._ZIZIR_RV" and "..._ZIZIR_MHB".
struct OrderRights {
    bool customer = false;
    bool rv = false;
    bool mhb = false;

    // The signed-in profile's.
    static OrderRights current();
};

using Choice = std::pair<qint64, QString>;

// How the customer type is chosen: fixed to customers, fixed to the stores, or a choice of both.
enum class CustomerTypeMode { CustomerOnly, StoreOnly, Choice };
CustomerTypeMode customerTypeMode(const OrderRights &rights);

// 1 store, 2 customer: the order's type, a customer order when none matches or no order is loaded.
qint64 pageCustomerType(const std::optional<BhgOrderModel> &order);

QList<Choice> shipViaChoices(const BhgOrderModel &order, const OrderRights &rights);
QList<Choice> zizirChoices(const OrderRights &rights);
QList<Choice> clientTypeChoices();

// The first address of a store order in one line; "" for anything else.
QString storeAddressLine(const BhgOrderModel &order);
// The "Zizir Information" box: the store's name, "N/A" while the order has none.
QString storeNameText(const BhgOrderModel &order);
// Whether a store order names a store but lacks the store's name or delivery address (its lookup failed
// or never ran).
bool lacksStoreDetails(const BhgOrderModel &order);

bool isCustomerInfoComplete(const BhgOrderModel &order);
// The filled texts of the three customer boxes; none when the box shows its add control.
std::optional<QString> customerText(const BhgOrderModel &order);
std::optional<QString> addressText(const BhgOrderModel &order);
std::optional<QString> contactText(const BhgOrderModel &order);

// The message of each field check; none when the field passes.
std::optional<QString> shipViaError(const BhgOrderModel &order);
std::optional<QString> zizirError(const BhgOrderModel &order);
std::optional<QString> clientTypeError(const BhgOrderModel &order);
std::optional<QString> customerError(const BhgOrderModel &order);
std::optional<QString> addressError(const BhgOrderModel &order);
std::optional<QString> contactError(const BhgOrderModel &order);

// The messages of the fields the page shows for the order, in page order; empty when the form is valid.
QStringList formErrors(const BhgOrderModel &order);

// Whether some customer name, address or contact has been entered.
bool _hasCustomerData(const BhgOrderModel &order);
bool showsSaveClientSwitch(const BhgOrderModel &order);
// Whether a saved client is chosen for the order.
bool hasSelectedClient(const BhgOrderModel &order);

// The order checks of "Submit Order" before the form's own, every failing one's message in order.
QStringList submissionErrors(const BhgOrderModel &order);
QString submitQuestion(bool linesRemain);
QString placedMessage(int remainingLines);

// "0 items", "1 item", "2 items".
QString itemCountText(int count);

// A ship day must be a weekday, not a holiday, and one of the allowed days.
bool isPickableShipDay(const QDate &day, const QList<DateModel> &allowed, const QList<QDate> &holidays);

} // namespace NewOrderRules
