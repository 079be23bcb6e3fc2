/*
 * Declares the service that BhgZizirFacade creates for itself when it is given none; the calls
 * share no data, so they can be made in any order.
 */
#pragma once

#include "IBhgStoresService.h"

// The store-order procedures over the gateway. Keeps no state.
class BhgStoresService : public IBhgStoresService {
public:
    QCoro::Task<ApiResult> loadOrdersList(QString json) override;
    QCoro::Task<ApiResult> bhgProductsListSelect(QString json) override;
    QCoro::Task<ApiResult> bhgOrderSelectByID(QString json) override;
    QCoro::Task<ApiResult> loadAllowedOrderShipDates(QString json) override;
    QCoro::Task<ApiResult> bhgNewOrderSave(QString json) override;
    QCoro::Task<ApiResult> getZizirInfoByID(QString json) override;
    QCoro::Task<ApiResult> getZizirItemDetailSelect(QString json) override;
};
