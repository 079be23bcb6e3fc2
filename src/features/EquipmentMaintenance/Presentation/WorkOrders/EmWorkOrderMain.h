#pragma once

#include "features/EquipmentMaintenance/Model/EMWorkOrderModel.h"
#include "features/EquipmentMaintenance/Presentation/Shared/RegistryPage.h"

class WorkOrderListModel;

// The work orders matching the search text as a list or a table (mode kept under
// "em_work_order_view_mode"), page after page as either nears its end, with the chosen work order's panel
// beside the list in the wide list layout, else on EmWorkOrderView. Needs the view right.
class EmWorkOrderMain : public RegistryPage {
    Q_OBJECT
public:
    static inline const QString viewModeKey = QStringLiteral("em_work_order_view_mode");

    explicit EmWorkOrderMain(QWidget *parent = nullptr);

    WorkOrderListModel *model() const;
    std::optional<EMWorkOrderModel> selected() const { return selectedAs<EMWorkOrderModel>(); }
};
