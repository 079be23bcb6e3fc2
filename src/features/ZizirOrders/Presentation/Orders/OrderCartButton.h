#pragma once

#include "features/ZizirOrders/Presentation/Shared/CartIconAction.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"

// The store-order pages' cart button: the number of lines in the unfinished order's cart, following every
// change of it; a press shows the new-order page.
class OrderCartButton : public CartIconAction {
    Q_OBJECT
public:
    explicit OrderCartButton(QWidget *parent = nullptr);

private:
    Watch<BhgOrderSession> m_session;
};
