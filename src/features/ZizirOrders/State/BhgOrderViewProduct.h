#pragma once

#include "core/models/ReplyNotifier.h"
#include "features/ZizirOrders/Data/BhgZizirFacade.h"
#include "features/ZizirOrders/Model/BHGOrderItemDetailModel.h"
#include "lib/state/ProviderContainer.h"

#include <QPointer>

// The detail of the product chosen in the order in progress, for the product view. The order is read once,
// when the state is made, so opening another product needs a new state (the view is its only watcher).
// With pack options, the first one becomes the order's product-view choice with the quantity 1.
class BhgOrderViewProduct : public ReplyNotifier<BHGOrderItemDetailModel> {
public:
    static inline const QString NoSession = QStringLiteral("No active session found");
    static inline const QString NotFound = QStringLiteral("The product details could not be loaded.");

    explicit BhgOrderViewProduct(ProviderContainer &run);

protected:
    QCoro::Task<BHGOrderItemDetailModel> build() override;

private:
    QPointer<ProviderContainer> m_run;
    BhgZizirFacade m_zizir;
};

extern const Provider<BhgOrderViewProduct> bhgOrderViewProductProvider;
