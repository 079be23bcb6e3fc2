#pragma once

class GatewaySim;

// The ordering procedures: order lists, order by id and its activity log, product search and item details,
// the stores, allowed ship dates, placing an order, comments and build rows (tables "orders",
// "order_activity_logs", "products", "item_details", "stores"; holidays from "holidays").
void registerOrderHandlers(GatewaySim &sim);
