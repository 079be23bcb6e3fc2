#pragma once

#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"

#include <QScrollArea>

class QGridLayout;

// One work order read-only, in a scroll of its own: "Work Order Details", "Scheduling & Cost",
// "Resolution & Closure" (only with a root cause or corrective action) and "Maintenance Procedure" (only
// with sections). From 900 wide the details and resolution stand left of the 360-wide scheduling card,
// below that the cards stand in one column.
class WorkOrderDetailBody : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int twoColumnsFrom = 900;
    static constexpr int sideCardWidth = 360;

    explicit WorkOrderDetailBody(const EMWorkOrderModel &order, QWidget *parent = nullptr);

    bool twoColumns() const { return m_twoColumns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *_detailsCard(const EMWorkOrderModel &order);
    QWidget *_schedulingCard(const EMWorkOrderModel &order);
    QWidget *_resolutionCard(const EMWorkOrderModel &order);
    QWidget *_procedureCard(const EMWorkOrderModel &order);
    void arrange(bool twoColumns);

    QGridLayout *m_grid;
    QWidget *m_details;
    QWidget *m_scheduling;
    QWidget *m_resolution; // none without a root cause or corrective action
    QWidget *m_procedure;  // none without sections
    bool m_twoColumns = false;
};
