/*
 * Gives the integer codes of an order their C++ values, names and, for some kinds, display labels.
 * Each class joins a plain enum to a constexpr table of entries, and most add a lookup that turns
 * a received id into a value, with a fixed fallback for ids the table lacks. The ids come from the
 * tables, not from the position of the enumerators, and the same word can have different ids in
 * different classes. Convert through the class that belongs to the field.
 */
#pragma once

#include "core/utils/IdEnum.h"

// The kinds and states an order carries as integers; each id is what the server stores and sends.

enum class BhgOrderStatusTypeValue {
    draft,
    submitted,
    assigned,
    reassigned,
    processing,
    shipped,
    completed,
    returned,
    cancelled
};

class BhgOrderStatusType : public IdEnum<BhgOrderStatusType, BhgOrderStatusTypeValue> {
public:
    using IdEnum::IdEnum;
    using enum BhgOrderStatusTypeValue;

    static constexpr const char *typeName = "BhgOrderStatusType";
    // Each row holds the value, its id, its name and its label. The array size must be raised
    // together with a new row: too many rows do not compile, but too few leave zero-filled rows at
    // the end, which would carry id 0 a second time.
    static constexpr std::array<IdEnumEntry<Value>, 9> entries{{
        {draft, 0, "draft", "Draft"},
        {submitted, 1, "submitted", "Order Placed"},
        {assigned, 2, "assigned", "Assigned"},
        {reassigned, 3, "reassigned", "Re-Assigned"},
        {processing, 4, "processing", "Processing"},
        {shipped, 5, "shipped", "Order Shipped"},
        {completed, 6, "completed", "Completed"},
        {returned, 7, "returned", "Returned"},
        {cancelled, 8, "cancelled", "Cancelled"},
    }};

    // An id outside 0 to 8, such as 12, gives draft, so a status added on the server shows as a
    // draft until it gets a row here.
    static BhgOrderStatusType fromId(qint64 id) { return firstWithId(id, draft); }
};

enum class BhgOrderPriorityTypeValue { none, normal, rush, urgent };

class BhgOrderPriorityType : public IdEnum<BhgOrderPriorityType, BhgOrderPriorityTypeValue> {
public:
    using IdEnum::IdEnum;
    using enum BhgOrderPriorityTypeValue;

    static constexpr const char *typeName = "BhgOrderPriorityType";
    static constexpr std::array<IdEnumEntry<Value>, 4> entries{{
        {none, 0, "none", "None"},
        {normal, 1, "normal", "Normal"},
        {rush, 2, "rush", "Rush"},
        {urgent, 3, "urgent", "Urgent"},
    }};

    // An unknown id gives none, the same result as id 0.
    static BhgOrderPriorityType fromId(qint64 id) { return firstWithId(id, none); }
};

// The plant's progress on an order.
enum class BhgOrderFullFillmentStatusTypeValue {
    initial,
    assigned,
    started,
    ordercompleted,
    forshipping,
    completed,
    cancelled
};

// These ids are not those of BhgOrderStatusType: completed is 5 here and 6 there, cancelled 6
// against 8, assigned 1 against 2. BhgOrderModel keeps the two in separate fields, orderStatus and
// fulfillmentStatus, and mixing them gives a valid but wrong state.
class BhgOrderFullFillmentStatusType
    : public IdEnum<BhgOrderFullFillmentStatusType, BhgOrderFullFillmentStatusTypeValue> {
public:
    using IdEnum::IdEnum;
    using enum BhgOrderFullFillmentStatusTypeValue;

    static constexpr const char *typeName = "BhgOrderFullFillmentStatusType";
    // The rows follow the enumerators, with ordercompleted (3) and forshipping (4) before the
    // final completed (5). They give no label, unlike the order status rows.
    static constexpr std::array<IdEnumEntry<Value>, 7> entries{{
        {initial, 0, "initial"},
        {assigned, 1, "assigned"},
        {started, 2, "started"},
        {ordercompleted, 3, "ordercompleted"},
        {forshipping, 4, "forshipping"},
        {completed, 5, "completed"},
        {cancelled, 6, "cancelled"},
    }};

    static BhgOrderFullFillmentStatusType fromID(qint64 id) { return firstWithId(id, initial); }
};

// The kind of an activity-log entry; the kinds start at 1.
enum class BhgOrderFullFillmentSessionTypeValue { orderCreated, statusChange, comments };

class BhgOrderFullFillmentSessionType
    : public IdEnum<BhgOrderFullFillmentSessionType, BhgOrderFullFillmentSessionTypeValue> {
public:
    using IdEnum::IdEnum;
    using enum BhgOrderFullFillmentSessionTypeValue;

    static constexpr const char *typeName = "BhgOrderFullFillmentSessionType";
    // The ids start at 1 while the enumerators count from 0: orderCreated is 0 as an enumerator
    // but 1 as an id. A plain cast between the two would therefore be off by one.
    static constexpr std::array<IdEnumEntry<Value>, 3> entries{{
        {orderCreated, 1, "orderCreated"},
        {statusChange, 2, "statusChange"},
        {comments, 3, "comments"},
    }};

    // A log entry read without "sessionTypeID" has 0, which matches no row, so it counts as a
    // statusChange.
    static BhgOrderFullFillmentSessionType fromID(qint64 id) { return firstWithId(id, statusChange); }
};

// Ids 1 and 2 are the trucks of the stores with the same ids.
enum class BhgOrderShipMethodTypeValue {
    notassigned,
    oaklineMarketRVTruck,
    oaklineMarketMHBTruck,
    kestrelway,
    quillon,
    pickup
};

class BhgOrderShipMethodType : public IdEnum<BhgOrderShipMethodType, BhgOrderShipMethodTypeValue> {
public:
    using IdEnum::IdEnum;
    using enum BhgOrderShipMethodTypeValue;

    static constexpr const char *typeName = "BhgOrderShipMethodType";
    static constexpr std::array<IdEnumEntry<Value>, 6> entries{{
        {notassigned, 0, "notassigned", "Not Assigned"},
        {oaklineMarketRVTruck, 1, "oaklineMarketRVTruck", "OM RV Truck"},
        {oaklineMarketMHBTruck, 2, "oaklineMarketMHBTruck", "OM MHB Truck"},
        {kestrelway, 3, "kestrelway", "Kestrelway"},
        {quillon, 4, "quillon", "Quillon"},
        {pickup, 5, "pickup", "Pick-up"},
    }};

    // An order without "shipMethodId" is read as 0 and is therefore notassigned, as is one with an
    // unknown id.
    static BhgOrderShipMethodType fromID(qint64 id) { return firstWithId(id, notassigned); }
};

// Whom an order is built for: one of the company's stores or an outside customer.
enum class BhgCustomerTypeValue { zizir, customer };

// Ids start at 1 here too, and this class adds no lookup with a fallback. The 0 that BhgOrderModel
// uses for a missing "customerTypeId" matches neither row, so code converting it has to handle
// that case.
class BhgCustomerType : public IdEnum<BhgCustomerType, BhgCustomerTypeValue> {
public:
    using IdEnum::IdEnum;
    using enum BhgCustomerTypeValue;

    static constexpr const char *typeName = "BhgCustomerType";
    static constexpr std::array<IdEnumEntry<Value>, 2> entries{{
        {zizir, 1, "zizir"},
        {customer, 2, "customer"},
    }};
};

// How an order list page shows its orders.
enum class OrderViewMode { list, table };
