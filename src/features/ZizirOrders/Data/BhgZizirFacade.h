#pragma once

#include "IBhgStoresService.h"
#include "features/ZizirOrders/Model/BHGOrderItemDetailModel.h"

#include <memory>

// The store lookups of the order session and the product view, with their checks and error results.
class BhgZizirFacade {
public:
    explicit BhgZizirFacade(std::shared_ptr<IBhgStoresService> service = nullptr);

    // Store id 0 is refused ("VAL-001") without a call; never throws.
    QCoro::Task<ApiResult> getBHGZizirByID(qint64 zizirId);
    // The first detail row; product id 0, or any reply that gives no readable row, is the empty detail
    // with the asked ID. Never throws.
    QCoro::Task<BHGOrderItemDetailModel> getBHGOrderItemDetail(qint64 productId, qint64 customerTypeId);

private:
    std::shared_ptr<IBhgStoresService> m_service;
};
