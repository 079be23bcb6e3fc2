#pragma once

#include "BHGOrderSessionModel.h"
#include "BHGProductViewSession.h"
#include "BHGZizirProductModel.h"
#include "BhgOrderCustomerInformation.h"
#include "core/models/BaseViewModel.h"
#include "core/models/DateModel.h"
#include "core/utils/Json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An order: as the order procedures return it, as the user's order in progress (the cart, kept in the
// box store as this JSON) and as it is sent when placed.
struct BhgOrderModel : BaseViewModel {
    qint64 id = 0;
    qint64 orderTypeId = 0;          // a ClientType id: 1 company, 2 personal
    qint64 customerTypeId = 0;       // a BhgCustomerType id
    qint64 oaklineMarketZizirId = 0; // the store ordering: 1 RV, 2 MHB, 0 none
    qint64 customerId = 0;
    qint64 shipMethodId = 0; // a BhgOrderShipMethodType id
    std::optional<QDateTime> shipDate;
    std::optional<BhgOrderCustomerInformation> customerInfo;
    QList<BhgOrderCustomerAddresscontactInformation> addressAndContactInfoList;
    QList<BhgOrderContactPersonInformation> contactPersonsList;
    QString deliveryDate;
    QList<DateModel> cartAllowedShipDates;
    QList<BHGZizirProductModel> products;
    QString searchKey;
    qint64 selectedCustomerTypeID = 0;
    QStringList selectedInventories; // inventory type ids as texts
    std::optional<BHGProductViewSession> orderViewSession;
    QList<BHGOrderSessionModel> orderSessionList;
    qint64 selectedOrderProductID = 0;
    std::optional<QDateTime> createdDate;
    std::optional<QString> createdBy;
    std::optional<QString> createdByID;
    std::optional<QString> createdChannel;
    qint64 orderStatus = 0;       // a BhgOrderStatusType id
    qint64 fulfillmentStatus = 0; // a BhgOrderFullFillmentStatusType id
    qint64 itemCount = 0;
    QString codeSequence;
    QString referenceNumber;
    qint64 totalRecordCount = 0; // of the whole query, on every row of a page
    std::optional<QDateTime> assignedDate;
    QString assignedTo; // the assignee's user ID in decimal
    QString assignedToName;
    std::optional<qint64> selectedClientId;
    bool saveClientOnOrderCreate = false;
    qint64 priority = 0; // a BhgOrderPriorityType id

    // Missing or null keys give the defaults ("" for the optional texts). Integers must be JSON integers
    // except "selectedClientId" and "priority" (any number, truncated); "shipDate" must be a date-time text
    // while "createdDate" and "assignedDate" give none when unreadable; the lists and "customerInfo" may come
    // as JSON text; "orderViewSession" must be JSON text. Throws JsonUtil::JsonReadError naming the key.
    static BhgOrderModel fromJson(const Json &json);
    static QList<BhgOrderModel> fromJsonList(const Json &array);
    // The 36 keys; "orderViewSession" as JSON text, nones as null.
    Json toJson() const;
    // The blank order: shipped and created now, blank customer information.
    static BhgOrderModel empty();

    // An absent value keeps the field, so none of them can be cleared this way.
    struct Changes {
        std::optional<QList<BhgOrderCustomerAddresscontactInformation>> addressAndContactInfoList{};
        std::optional<BaseResult> bresp{};
        std::optional<qint64> oaklineMarketZizirId{};
        std::optional<QList<DateModel>> cartAllowedShipDates{};
        std::optional<QList<BhgOrderContactPersonInformation>> contactPersonsList{};
        std::optional<BhgOrderCustomerInformation> customerInfo{};
        std::optional<qint64> customerTypeId{};
        std::optional<qint64> orderStatus{};
        std::optional<qint64> orderTypeId{};
        std::optional<BHGProductViewSession> orderViewSession{};
        std::optional<QList<BHGZizirProductModel>> products{};
        std::optional<bool> saveClientOnOrderCreate{};
        std::optional<QString> searchKey{};
        std::optional<qint64> selectedClientId{};
        std::optional<qint64> selectedCustomerTypeID{};
        std::optional<QStringList> selectedInventories{};
        std::optional<qint64> selectedOrderProductID{};
        std::optional<QDateTime> shipDate{};
        std::optional<qint64> shipMethodId{};
    };
    BhgOrderModel copyWith(const Changes &changes) const;

    bool operator==(const BhgOrderModel &) const = default;
};
