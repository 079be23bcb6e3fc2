/*
 * Fills a table that maps each page type of the app to a function building its widget. A page
 * value is a plain description of a destination, declared in namespace Pages; the widget that
 * draws it is a class of the same name in the global namespace. Registration builds no widget: the
 * stored function makes one when it is called with a page value. A page type left out still
 * compiles and shows up only at run time, as the shell's placeholder, so a new page needs its two
 * headers here and an entry below.
 */
#include "AppPages.h"

#include "core/navigation/AppPageFactories.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EMEquipments.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentAdd.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentEdit.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentView.h"
#include "features/EquipmentMaintenance/Presentation/EquipmentMaintenance.h"
#include "features/EquipmentMaintenance/Presentation/Holidays/EmHolidayAdd.h"
#include "features/EquipmentMaintenance/Presentation/Holidays/EmHolidayManage.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationAdd.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationEdit.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationManage.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationView.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleAdd.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleEdit.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleManage.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleView.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomAddnew.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomEdit.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomManage.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomView.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EMMaintenanceSchedule.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderBatch.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderCreate.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderMain.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderEdit.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderView.h"
#include "features/Home/Model/HomePages.h"
#include "features/Home/Presentation/BarCodeScanPage.h"
#include "features/Home/Presentation/HomePage.h"
#include "features/Home/Presentation/MyActivityList.h"
#include "features/Home/Presentation/UserProfilePage.h"
#include "features/ManageClients/Model/ManageClientsPages.h"
#include "features/ManageClients/Presentation/ClientAddEdit.h"
#include "features/ManageClients/Presentation/ClientsList.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/OrderFulfillment/Presentation/CarcassBarcodeScannerPage.h"
#include "features/OrderFulfillment/Presentation/CarcassSearchPage.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillment.h"
#include "features/OrderFulfillment/Presentation/TagScannerPage.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/Presentation/NewOrder/ZizirOrderAddNew.h"
#include "features/ZizirOrders/Presentation/Orders/ZizirOrderLists.h"
#include "features/ZizirOrders/Presentation/Orders/ZizirOrderMain.h"
#include "features/ZizirOrders/Presentation/Orders/ZizirOrderReturns.h"
#include "features/ZizirOrders/Presentation/Products/ZizirOrderProductSearch.h"
#include "features/ZizirOrders/Presentation/Products/ZizirOrderViewProduct.h"

// Adds one entry for each page type, with the type given to add<> repeated as the lambda's
// parameter; change the two together. The lambdas capture nothing, so entries share no state and
// each call returns a new widget. No parent is passed to any constructor, so whoever calls the
// factory receives a widget that it has to place or delete.
void registerAppPages(AppPageFactories &factories)
{
    using namespace Pages;
    // The leading :: is needed. With the using directive above, a bare HomePage would match both
    // the page type and the widget class, and the compiler would reject it as ambiguous. The
    // parameter is unnamed because this widget takes nothing from its page.
    factories.add<Pages::HomePage>([](const Pages::HomePage &) { return new ::HomePage; });
    factories.add<Pages::UserProfilePage>(
        [](const Pages::UserProfilePage &) { return new ::UserProfilePage; });
    factories.add<Pages::MyActivityList>([](const Pages::MyActivityList &) { return new ::MyActivityList; });

    factories.add<Pages::BarCodeScanPage>(
        [](const Pages::BarCodeScanPage &) { return new ::BarCodeScanPage; });
    // Unlike the scan page above, this widget is given its page value, so what the navigating code
    // put into it reaches the constructor. The page comes by const reference and nothing here
    // keeps it alive after the call.
    factories.add<Pages::TagScannerPage>(
        [](const Pages::TagScannerPage &page) { return new ::TagScannerPage(page); });
    factories.add<Pages::CarcassBarcodeScannerPage>(
        [](const Pages::CarcassBarcodeScannerPage &page) { return new ::CarcassBarcodeScannerPage(page); });
    factories.add<Pages::CarcassSearchPage>(
        [](const Pages::CarcassSearchPage &page) { return new ::CarcassSearchPage(page); });
    // Built without its page value, between entries that pass theirs. If this page type gains a
    // field, the lambda has to name its parameter and hand it on; until then the value would be
    // dropped without a compile error.
    factories.add<Pages::OrderFulfillment>(
        [](const Pages::OrderFulfillment &) { return new ::OrderFulfillment; });
    factories.add<Pages::ClientsList>([](const Pages::ClientsList &) { return new ::ClientsList; });
    factories.add<Pages::ClientAddEdit>(
        [](const Pages::ClientAddEdit &page) { return new ::ClientAddEdit(page); });

    // The equipment maintenance pages start here. Those built from a page value pass it whole,
    // apart from the schedule list further down, which passes a single field.
    factories.add<Pages::EquipmentMaintenance>(
        [](const Pages::EquipmentMaintenance &) { return new ::EquipmentMaintenance; });
    factories.add<Pages::EmWorkOrderMain>(
        [](const Pages::EmWorkOrderMain &) { return new ::EmWorkOrderMain; });
    // Spelled with a capital EM, as is EMMaintenanceSchedule below, while the neighbouring pages
    // use Em. C++ names are case-sensitive, so copy the spelling of the page type and the widget
    // exactly.
    factories.add<Pages::EMEquipments>([](const Pages::EMEquipments &) { return new ::EMEquipments; });
    factories.add<Pages::EmEquipmentView>(
        [](const Pages::EmEquipmentView &page) { return new ::EmEquipmentView(page); });
    factories.add<Pages::EmWorkOrderCreate>(
        [](const Pages::EmWorkOrderCreate &page) { return new ::EmWorkOrderCreate(page); });
    factories.add<Pages::EmPMScheduleAdd>(
        [](const Pages::EmPMScheduleAdd &page) { return new ::EmPMScheduleAdd(page); });
    factories.add<Pages::EmWorkOrderView>(
        [](const Pages::EmWorkOrderView &page) { return new ::EmWorkOrderView(page); });
    factories.add<Pages::EmWorkOrderEdit>(
        [](const Pages::EmWorkOrderEdit &page) { return new ::EmWorkOrderEdit(page); });
    factories.add<Pages::EmPMScheduleView>(
        [](const Pages::EmPMScheduleView &page) { return new ::EmPMScheduleView(page); });
    factories.add<Pages::EmPMScheduleEdit>(
        [](const Pages::EmPMScheduleEdit &page) { return new ::EmPMScheduleEdit(page); });
    factories.add<Pages::EMMaintenanceSchedule>(
        [](const Pages::EMMaintenanceSchedule &) { return new ::EMMaintenanceSchedule; });
    // The add pages of this group receive their page value just as the edit pages do, so the
    // caller can hand data to a form for a new record too.
    factories.add<Pages::EmEquipmentAdd>(
        [](const Pages::EmEquipmentAdd &page) { return new ::EmEquipmentAdd(page); });
    factories.add<Pages::EmEquipmentEdit>(
        [](const Pages::EmEquipmentEdit &page) { return new ::EmEquipmentEdit(page); });
    factories.add<Pages::EmLocationManage>(
        [](const Pages::EmLocationManage &) { return new ::EmLocationManage; });
    factories.add<Pages::EmLocationView>(
        [](const Pages::EmLocationView &page) { return new ::EmLocationView(page); });
    factories.add<Pages::EmLocationAdd>(
        [](const Pages::EmLocationAdd &page) { return new ::EmLocationAdd(page); });
    factories.add<Pages::EmLocationEdit>(
        [](const Pages::EmLocationEdit &page) { return new ::EmLocationEdit(page); });
    factories.add<Pages::EmRoomManage>([](const Pages::EmRoomManage &) { return new ::EmRoomManage; });
    factories.add<Pages::EmRoomView>([](const Pages::EmRoomView &page) { return new ::EmRoomView(page); });
    factories.add<Pages::EmRoomEdit>([](const Pages::EmRoomEdit &page) { return new ::EmRoomEdit(page); });
    factories.add<Pages::EmRoomAddnew>(
        [](const Pages::EmRoomAddnew &page) { return new ::EmRoomAddnew(page); });
    factories.add<Pages::EmHolidayManage>(
        [](const Pages::EmHolidayManage &) { return new ::EmHolidayManage; });
    factories.add<Pages::EmHolidayAdd>(
        [](const Pages::EmHolidayAdd &page) { return new ::EmHolidayAdd(page); });
    // The one entry that unpacks its page: the widget's constructor takes the selected id, not the
    // page type. A field added to this page type later would not reach the widget unless this call
    // is changed as well.
    factories.add<Pages::EmPMScheduleManage>(
        [](const Pages::EmPMScheduleManage &page) { return new ::EmPMScheduleManage(page.selectedId); });
    factories.add<Pages::EmWorkOrderBatch>(
        [](const Pages::EmWorkOrderBatch &) { return new ::EmWorkOrderBatch; });

    // The order pages start here. The widgets from this entry through the add-new page are built
    // without arguments, so any of them opens the same way whatever its page value holds.
    factories.add<Pages::ZizirOrderMain>([](const Pages::ZizirOrderMain &) { return new ::ZizirOrderMain; });
    // No included header carries this widget's name, nor those of the pending, shipped, processed
    // and cancellations pages; their classes come in through the other order headers. Removing an
    // include that looks unrelated can therefore break these entries.
    factories.add<Pages::ZizirOrderManage>(
        [](const Pages::ZizirOrderManage &) { return new ::ZizirOrderManage; });
    factories.add<Pages::ZizirOrderPending>(
        [](const Pages::ZizirOrderPending &) { return new ::ZizirOrderPending; });
    factories.add<Pages::ZizirOrderShipped>(
        [](const Pages::ZizirOrderShipped &) { return new ::ZizirOrderShipped; });
    factories.add<Pages::ZizirOrderProcessed>(
        [](const Pages::ZizirOrderProcessed &) { return new ::ZizirOrderProcessed; });
    factories.add<Pages::ZizirOrderReturns>(
        [](const Pages::ZizirOrderReturns &) { return new ::ZizirOrderReturns; });
    factories.add<Pages::ZizirOrderCancellations>(
        [](const Pages::ZizirOrderCancellations &) { return new ::ZizirOrderCancellations; });
    factories.add<Pages::ZizirOrderAddNew>(
        [](const Pages::ZizirOrderAddNew &) { return new ::ZizirOrderAddNew; });
    // This entry and the next pass the page on, unlike the order pages above, so what the opener
    // sets in it is available while the widget is being constructed.
    factories.add<Pages::ZizirOrderProductSearch>(
        [](const Pages::ZizirOrderProductSearch &page) { return new ::ZizirOrderProductSearch(page); });
    factories.add<Pages::ZizirOrderViewProduct>(
        [](const Pages::ZizirOrderViewProduct &page) { return new ::ZizirOrderViewProduct(page); });
}
