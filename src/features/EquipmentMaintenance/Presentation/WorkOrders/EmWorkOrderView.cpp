/*
 * Builds the page for one work order from the values carried in the page object. The constructor
 * fills an OwnedRecordBar with texts, the rights menu, the creator's id and callbacks, then stacks
 * that bar, a WorkOrderDetailBody that takes the remaining height, and the bottom navbar. Nothing
 * is loaded here: the order shown is the one handed in, and the provider container is read only
 * when the remove callback runs.
 */
#include "EmWorkOrderView.h"

#include "WorkOrderDetailBody.h"
#include "core/CCommon.h"
#include "core/navigation/Shell.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Shared/OwnedRecordBar.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"
#include "widgets/AppBarSubPage.h"

#include <QVBoxLayout>

EmWorkOrderView::EmWorkOrderView(Pages::EmWorkOrderView page, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emWorkOrderView"));
    CCommon::autoHideLoadingModal(this);

    const EMWorkOrderModel &order = page.workOrder;
    // Without a return page of its own, the page goes back to the work order list.
    const AppPage returnPage = page.returnPage.value_or(AppPage::of<Pages::EmWorkOrderMain>());
    OwnedRecordBar bar;
    bar.caption = QStringLiteral("Equipment Maintenance");
    bar.title = order.workOrderNumber.isEmpty() ? QStringLiteral("Work Order") : order.workOrderNumber;
    bar.rightsMenu = QStringLiteral("EQM_WORK_ORDER_MANAGE");
    bar.ownerId = order.createdById;
    bar.namePrefix = QStringLiteral("workOrder");
    bar.back = [returnPage] { AppShell::show(returnPage); };
    // The callbacks run after the constructor has returned, so they capture copies; `order` refers
    // into the `page` parameter and would dangle by then.
    bar.edit = [page] {
        AppShell::show(AppPage::of(Pages::EmWorkOrderEdit{page.returnPage, page.workOrder}));
    };
    bar.deleteTitle = QStringLiteral("Delete Work Order");
    bar.deleteQuestion = QStringLiteral("Are you sure you want to delete \"%1\"? This cannot be undone.")
                             .arg(order.workOrderNumber);
    bar.deletedMessage = QStringLiteral("Work order deleted.");
    bar.remove = [id = order.id] {
        return ProviderContainer::current().read(workOrderDeleteProvider).remove(id);
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ownedRecordBar(this, std::move(bar)));
    column->addWidget(new WorkOrderDetailBody(order, this), 1);
    column->addWidget(new EMBottomNavbar({}, this));
}

#include "moc_EmWorkOrderView.cpp"
