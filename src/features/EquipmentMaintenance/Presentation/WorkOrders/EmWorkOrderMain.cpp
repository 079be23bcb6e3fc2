/*
 * Sets up the work-order list page by filling in a description that the general registry page runs
 * on: texts, rights, delegates, list source and record handling. The provider's state is copied
 * into a list model for display, and opening a record looks it up by id in that same state. The
 * record then goes to a side panel or to a details page that returns here.
 */
#include "EmWorkOrderMain.h"

#include "WorkOrderDelegate.h"
#include "WorkOrderDetailPanel.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/State/SelectedEquipmentMaintenancePage.h"
#include "features/EquipmentMaintenance/State/WorkOrderListModel.h"
#include "features/EquipmentMaintenance/State/WorkOrderMainList.h"

namespace {

// The work order as listed: nothing is read again.
QCoro::Task<std::optional<EMWorkOrderModel>> listedWorkOrder(qint64 id, QString *)
{
    // A linear search by id that hands back a copy of the order. An id no longer in the list gives
    // an empty optional.
    for (const EMWorkOrderModel &order :
         ProviderContainer::current().read(workOrderMainListProvider).state().items)
        if (order.id == id)
            co_return order;
    co_return std::nullopt;
}

RegistryPage::Kind workOrderKind()
{
    // The bottom bar of the pages opened from here marks the work-order tab.
    ProviderContainer::current()
        .read(selectedEquipmentMaintenancePage)
        .selectPageOf(AppPage::of<Pages::EmWorkOrderMain>());
    auto *model = new WorkOrderListModel;
    // The placeholder rows live in a model of their own, so they never mix with the real rows that
    // showState puts in the other one.
    auto *placeholders = new WorkOrderListModel;
    placeholders->setItems(WorkOrderListModel::placeholders());
    return RegistryPage::Kind{
        .objectName = QStringLiteral("emWorkOrderMain"),
        .title = QStringLiteral("Work Orders"),
        .rightsMenu = QStringLiteral("EQM_WORK_ORDER_MANAGE"),
        .needsViewRight = true,
        .toolbar = {.name = QStringLiteral("workOrder"),
                    .addText = QStringLiteral("Create Work Order"),
                    .searchHint = QStringLiteral("Search work orders...")},
        .addPage = AppPage::of<Pages::EmWorkOrderCreate>(),
        .frame = {.viewModeKey = EmWorkOrderMain::viewModeKey,
                  .listDelegate = new WorkOrderDelegate(WorkOrderDelegate::Kind::ListTile),
                  // Work orders have no grid; the frame still wants one.
                  .gridDelegate = new WorkOrderDelegate(WorkOrderDelegate::Kind::ListTile),
                  .tableDelegate = new WorkOrderDelegate(WorkOrderDelegate::Kind::TableCell),
                  .tableColumns = {{0, 3}, {0, 2}, {0, 2}, {0, 3}, {0, 2}},
                  .emptyIcon = QStringLiteral("assignment"),
                  .emptyText = QStringLiteral("No work orders found"),
                  .emptyDetailText = QStringLiteral("Select a work order to view details"),
                  .listWidth = 380,
                  .narrowListWidth = 320,
                  .modes = {RegistryViewMode::list, RegistryViewMode::table}},
        .list = RegistryPage::listOf<WorkOrderMainList>(
            workOrderMainListProvider, model, placeholders,
            [model](const WorkOrderMainList &list) { model->showState(list.state()); },
            [model](qint64 id) { return model->rowOf(id); }),
        .records = RegistryPage::recordsOf<EMWorkOrderModel>(
            {.fetch = listedWorkOrder,
             .panel = [](const EMWorkOrderModel &order, std::function<void()> onClose) -> QWidget * {
                 return new WorkOrderDetailPanel(order, std::move(onClose));
             },
             .viewPage =
                 [](const EMWorkOrderModel &order) {
                     return AppPage::of(Pages::EmWorkOrderView{AppPage::of<Pages::EmWorkOrderMain>(), order});
                 }}),
        .opening = QStringLiteral("Loading..."),
    };
}

} // namespace

// The kind is built as the argument to the base constructor, so workOrderKind, including its tab
// selection, runs before any part of this object exists and must not rely on it.
EmWorkOrderMain::EmWorkOrderMain(QWidget *parent) : RegistryPage(workOrderKind(), parent) {}

WorkOrderListModel *EmWorkOrderMain::model() const
{
    // The cast holds because workOrderKind gives the base a WorkOrderListModel; a different model
    // type there would need a change here too.
    return static_cast<WorkOrderListModel *>(listModel());
}

#include "moc_EmWorkOrderMain.cpp"
