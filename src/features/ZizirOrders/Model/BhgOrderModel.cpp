/*
 * Reads, writes and copies a whole order, including its customer, addresses, products, log entries
 * and view session. fromJson passes each nested part to that part's own fromJson, and toJson
 * mirrors it key by key. Two parts have a special form: the customer may arrive as an object or as
 * text, and the view session travels as a string of JSON. empty() starts a new order, and
 * copyWith() derives a changed one without touching the original.
 */
#include "BhgOrderModel.h"

#include "core/utils/RecordCopy.h"

using namespace JsonUtil;

BhgOrderModel BhgOrderModel::fromJson(const Json &json)
{
    requireObject(json, QStringLiteral("BhgOrderModel"));
    BhgOrderModel o;
    o.id = readInt(json, "id", 0);
    o.orderTypeId = readInt(json, "orderTypeId", 0);
    o.customerTypeId = readInt(json, "customerTypeId", 0);
    o.oaklineMarketZizirId = readInt(json, "oaklineMarketZizirId", 0);
    o.customerId = readInt(json, "customerId", 0);
    o.shipMethodId = readInt(json, "shipMethodId", 0);
    o.shipDate = readOptionalDateTime(json, "shipDate");
    // Accepts the customer as an object or as text holding one, but toJson writes an object, so
    // the text form does not survive a round trip. readInside runs the nested read under the key's
    // name. If there is no value, customerInfo stays unset.
    if (const std::optional<Json> info = readObjectOrText(json, "customerInfo"))
        o.customerInfo =
            readInside("customerInfo", [&] { return BhgOrderCustomerInformation::fromJson(*info); });
    o.addressAndContactInfoList = readRecords<BhgOrderCustomerAddresscontactInformation>(
        json, "addressAndContactInfoList", &BhgOrderCustomerAddresscontactInformation::fromJson);
    o.contactPersonsList = readRecords<BhgOrderContactPersonInformation>(
        json, "contactPersonsList", &BhgOrderContactPersonInformation::fromJson);
    // Kept as plain text, unlike shipDate, so its format is not checked here.
    o.deliveryDate = readText(json, "deliveryDate", QString());
    o.cartAllowedShipDates = readRecords<DateModel>(json, "cartAllowedShipDates", &DateModel::fromJson);
    o.products = readRecords<BHGZizirProductModel>(json, "products", &BHGZizirProductModel::fromJson);
    o.searchKey = readText(json, "searchKey", QString());
    o.selectedCustomerTypeID = readInt(json, "selectedCustomerTypeID", 0);
    o.selectedInventories = readTextList(json, "selectedInventories");
    // The session is JSON inside a JSON string, so it is fetched as text first and parsed second.
    // A nested object here would not match what toJson writes.
    if (const std::optional<QString> session = readOptionalText(json, "orderViewSession"))
        o.orderViewSession =
            readInside("orderViewSession", [&] { return BHGProductViewSession::fromJson(*session); });
    o.orderSessionList =
        readRecords<BHGOrderSessionModel>(json, "orderSessionList", &BHGOrderSessionModel::fromJson);
    o.selectedOrderProductID = readInt(json, "selectedOrderProductID", 0);
    o.createdDate = readLenientDate(json, "createdDate");
    o.createdBy = readText(json, "createdBy", QString());
    o.createdByID = readText(json, "createdByID", QString());
    o.createdChannel = readText(json, "createdChannel", QString());
    o.orderStatus = readInt(json, "orderStatus", 0);
    o.fulfillmentStatus = readInt(json, "fulfillmentStatus", 0);
    o.itemCount = readInt(json, "itemCount", 0);
    o.codeSequence = readText(json, "codeSequence", QString());
    o.referenceNumber = readText(json, "referenceNumber", QString());
    o.totalRecordCount = readInt(json, "totalRecordCount", 0);
    o.assignedDate = readLenientDate(json, "assignedDate");
    o.assignedTo = readText(json, "assignedTo", QString());
    o.assignedToName = readText(json, "assignedToName", QString());
    // readTruncated has no fallback in this call, so it runs only when a value is found. Leaving
    // the optional unset keeps "no client chosen" apart from a client id of 0.
    if (findValue(json, "selectedClientId"))
        o.selectedClientId = readTruncated(json, "selectedClientId");
    // Takes the number 1 as well as true.
    o.saveClientOnOrderCreate = readTrueOrOne(json, "saveClientOnOrderCreate");
    // Any number is accepted and cut to a whole one, so 2.7 becomes 2; a missing key gives 0.
    o.priority = readTruncated(json, "priority", 0);
    o.bresp = readOutcome(json, "bresp");
    return o;
}

QList<BhgOrderModel> BhgOrderModel::fromJsonList(const Json &array)
{
    return readEach<BhgOrderModel>(requireArray(array, QStringLiteral("orders")), {},
                                   &BhgOrderModel::fromJson);
}

Json BhgOrderModel::toJson() const
{
    Json json = Json::object();
    json["id"] = id;
    json["orderTypeId"] = orderTypeId;
    json["customerTypeId"] = customerTypeId;
    json["oaklineMarketZizirId"] = oaklineMarketZizirId;
    json["customerId"] = customerId;
    json["shipMethodId"] = shipMethodId;
    json["shipDate"] = writeDateTime(shipDate);
    json["customerInfo"] = customerInfo ? customerInfo->toJson() : Json(nullptr);
    json["addressAndContactInfoList"] = writeRecords(addressAndContactInfoList);
    json["contactPersonsList"] = writeRecords(contactPersonsList);
    json["deliveryDate"] = toStd(deliveryDate);
    json["cartAllowedShipDates"] = writeRecords(cartAllowedShipDates);
    json["products"] = writeRecords(products);
    json["searchKey"] = toStd(searchKey);
    json["selectedCustomerTypeID"] = selectedCustomerTypeID;
    // Starting from an explicit array makes an empty selection come out as []. A default Json
    // would stay null if the loop added nothing.
    Json inventories = Json::array();
    for (const QString &inventory : selectedInventories)
        inventories.push_back(toStd(inventory));
    json["selectedInventories"] = std::move(inventories);
    // Uses the session's toJson, which returns text, and not toMap, so the value is a string that
    // fromJson can pass to BHGProductViewSession::fromJson.
    json["orderViewSession"] = orderViewSession ? Json(toStd(orderViewSession->toJson())) : Json(nullptr);
    json["orderSessionList"] = writeRecords(orderSessionList);
    json["selectedOrderProductID"] = selectedOrderProductID;
    json["createdDate"] = writeDateTime(createdDate);
    json["createdBy"] = writeText(createdBy);
    json["createdByID"] = writeText(createdByID);
    json["createdChannel"] = writeText(createdChannel);
    json["orderStatus"] = orderStatus;
    json["fulfillmentStatus"] = fulfillmentStatus;
    json["itemCount"] = itemCount;
    json["codeSequence"] = toStd(codeSequence);
    json["referenceNumber"] = toStd(referenceNumber);
    json["totalRecordCount"] = totalRecordCount;
    json["assignedDate"] = writeDateTime(assignedDate);
    json["assignedTo"] = toStd(assignedTo);
    json["assignedToName"] = toStd(assignedToName);
    // Both branches are wrapped in Json because the conditional operator needs one common type for
    // the number and the null.
    json["selectedClientId"] = selectedClientId ? Json(*selectedClientId) : Json(nullptr);
    json["saveClientOnOrderCreate"] = saveClientOnOrderCreate;
    json["priority"] = priority;
    json["bresp"] = bresp.toJson();
    return json;
}

BhgOrderModel BhgOrderModel::empty()
{
    BhgOrderModel order;
    // The clock is read once so that both dates are exactly equal; two calls could differ by
    // milliseconds.
    const QDateTime now = QDateTime::currentDateTime();
    order.shipDate = now;
    order.createdDate = now;
    // Sets a blank customer instead of leaving it unset, so toJson writes an object here and not
    // null.
    order.customerInfo = BhgOrderCustomerInformation::empty();
    return order;
}

// Only the fields listed below can be changed. Others, such as id, referenceNumber, priority and
// the creation data, are carried over from this order, so a new changeable field needs both a
// member in Changes and a line here.
BhgOrderModel BhgOrderModel::copyWith(const Changes &c) const
{
    BhgOrderModel copy = *this;
    replaceIfGiven(copy.addressAndContactInfoList, c.addressAndContactInfoList);
    replaceIfGiven(copy.bresp, c.bresp);
    replaceIfGiven(copy.oaklineMarketZizirId, c.oaklineMarketZizirId);
    replaceIfGiven(copy.cartAllowedShipDates, c.cartAllowedShipDates);
    replaceIfGiven(copy.contactPersonsList, c.contactPersonsList);
    replaceIfGiven(copy.customerInfo, c.customerInfo);
    // Independent of selectedCustomerTypeID further down: giving one does not update the other, so
    // a caller that wants them to agree passes both.
    replaceIfGiven(copy.customerTypeId, c.customerTypeId);
    replaceIfGiven(copy.orderStatus, c.orderStatus);
    replaceIfGiven(copy.orderTypeId, c.orderTypeId);
    replaceIfGiven(copy.orderViewSession, c.orderViewSession);
    // Replaces the whole list and does not merge, so the caller passes the unchanged lines as
    // well. itemCount is not recalculated: an order with itemCount 2 that is given three products
    // still says 2.
    replaceIfGiven(copy.products, c.products);
    replaceIfGiven(copy.saveClientOnOrderCreate, c.saveClientOnOrderCreate);
    replaceIfGiven(copy.searchKey, c.searchKey);
    replaceIfGiven(copy.selectedClientId, c.selectedClientId);
    replaceIfGiven(copy.selectedCustomerTypeID, c.selectedCustomerTypeID);
    replaceIfGiven(copy.selectedInventories, c.selectedInventories);
    replaceIfGiven(copy.selectedOrderProductID, c.selectedOrderProductID);
    replaceIfGiven(copy.shipDate, c.shipDate);
    replaceIfGiven(copy.shipMethodId, c.shipMethodId);
    return copy;
}
