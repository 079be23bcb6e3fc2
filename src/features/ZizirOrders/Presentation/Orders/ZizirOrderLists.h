#pragma once

#include "OrderListPage.h"

// The four store-order lists, each an OrderListPage over its own list state with its create-order bar.

// Submitted and assigned orders, for administrators.
class ZizirOrderManage : public OrderListPageOf<BhgOrderManageList> {
public:
    explicit ZizirOrderManage(QWidget *parent = nullptr);
};

// In process.
class ZizirOrderPending : public OrderListPageOf<BhgOrderPendingList> {
public:
    explicit ZizirOrderPending(QWidget *parent = nullptr);
};

class ZizirOrderShipped : public OrderListPageOf<BhgOrderShippedList> {
public:
    explicit ZizirOrderShipped(QWidget *parent = nullptr);
};

// Completed.
class ZizirOrderProcessed : public OrderListPageOf<BhgOrderCompletedList> {
public:
    explicit ZizirOrderProcessed(QWidget *parent = nullptr);
};
