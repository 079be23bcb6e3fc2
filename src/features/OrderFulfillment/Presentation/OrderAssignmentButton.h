#pragma once

#include "features/Auth/Model/MobileUserModel.h"
#include "features/ZizirOrders/State/BhgOrderView.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>

class QPushButton;

// The assignment control of the fulfillment order view's "Assigned To" row: "Assign User" while nobody has
// the order (an assignee number below 1 or not a number), "re-assign" otherwise. Either lists the users the
// server offers and opens the choice of one; an assignment taken by the server reloads the order and is
// reported to `onAssigned` with the chosen user.
class OrderAssignmentButton : public QWidget {
    Q_OBJECT
public:
    using Assigned = std::function<void(const MobileUserModel &user)>;

    OrderAssignmentButton(const BhgOrderModel &order, Assigned onAssigned, QWidget *parent = nullptr);

private:
    void showState();
    QCoro::Task<> openDialog();
    QCoro::Task<> assign(QPointer<QDialog> dialog, MobileUserModel user);
    QDialog *userSelectionDialog(const QList<MobileUserModel> &users, qint64 assignee);

    qint64 m_orderId;
    Assigned m_onAssigned;
    Watch<BhgOrderView> m_view;
    QPushButton *m_button;
};
