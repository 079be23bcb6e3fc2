/*
 * Builds the table of named screens for the gallery, pairing page builders with optional steps
 * that bring a built page to the state to be pictured. Builders sign in, store preferences or load
 * sample records, and the steps then navigate, click and wait. Waiting takes two forms: runToEnd
 * drives a coroutine to its end and passes on its exception, while runUntil polls a condition and
 * gives up quietly after five seconds. State travels through ProviderContainer::current(), so
 * signing in and seeding come before the page that reads them.
 */
#include "GalleryScreens.h"

#include "GalleryCamera.h"
#include "RegistrySample.h"

#include "GatewaySim.h"
#include "core/CCNotifiers.h"
#include "core/CCommon.h"
#include "core/connectivity/ServerCheck.h"
#include "core/session/UserSession.h"
#include "core/settings/SharedPreferences.h"
#include "core/utils/DateTimeText.h"
#include "data/AppBoxes.h"
#include "features/Auth/Presentation/LoginConnectionBanner.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "features/Auth/Presentation/LoginSettings.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/EMBottomNavbar.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EMEquipments.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentAdd.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentEdit.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentView.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationManage.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/EmPMScheduleManage.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmPictureView.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionBuilderCard.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionRender.h"
#include "features/EquipmentMaintenance/Presentation/Rooms/EmRoomManage.h"
#include "features/EquipmentMaintenance/Presentation/WorkOrders/EmWorkOrderMain.h"
#include "features/EquipmentMaintenance/State/EmHolidayList.h"
#include "features/EquipmentMaintenance/State/EquipmentMain.h"
#include "features/EquipmentMaintenance/State/ScheduleWorkOrderProviders.h"
#include "features/Home/Presentation/BarCodeScanPage.h"
#include "features/Home/Presentation/ScaffoldResponsive.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "features/ManageClients/Presentation/ClientAddEdit.h"
#include "features/ManageClients/Presentation/ClientsList.h"
#include "features/ManageClients/State/ClientForm.h"
#include "features/ManageClients/State/ClientList.h"
#include "features/OrderFulfillment/Model/OrderFulfillmentPages.h"
#include "features/OrderFulfillment/Presentation/CarcassBarcodeScannerPage.h"
#include "features/OrderFulfillment/Presentation/CarcassDialogContent.h"
#include "features/OrderFulfillment/Presentation/CarcassSearchPage.h"
#include "features/OrderFulfillment/Presentation/OrderFulfillmentOrderView.h"
#include "features/OrderFulfillment/Presentation/TagScannerPage.h"
#include "features/OrderFulfillment/Presentation/DynamicCartRowItem.h"
#include "features/OrderFulfillment/Presentation/WidgetOrderCartBuild.h"
#include "lib/ui/RowEditorsView.h"
#include "features/OrderFulfillment/State/BuildListRules.h"
#include "features/OrderFulfillment/State/WidgetPWeekSummaryList.h"
#include "features/Splash/Presentation/SplashScreen.h"
#include "features/SystemSettings/Presentation/AppLogPage.h"
#include "features/SystemSettings/Presentation/SystemsConfigurationPage.h"
#include "features/SystemSettings/Presentation/SystemsSettingsPage.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "features/ZizirOrders/Presentation/NewOrder/ClientPickerSheet.h"
#include "features/ZizirOrders/Presentation/NewOrder/OrderInfoForms.h"
#include "features/ZizirOrders/Presentation/Orders/OrderListPage.h"
#include "features/ZizirOrders/Presentation/Orders/ZizirOrderView.h"
#include "features/ZizirOrders/Presentation/QuickAddClientDialog.h"
#include "features/ZizirOrders/State/BhgOrderProductsSearch.h"
#include "features/ZizirOrders/State/BhgOrderSession.h"
#include "features/ZizirOrders/State/BhgOrderView.h"
#include "features/ZizirOrders/State/BhgOrderViewProduct.h"
#include "lib/boxstore/BoxStore.h"
#include "lib/ui/PinCodeField.h"
#include "lib/zone/Zone.h"
#include "widgets/ActiveFilterChipsBar.h"
#include "widgets/BHGImageUpload.h"
#include "widgets/DraggableSheet.h"
#include "widgets/FilterSheet.h"
#include "widgets/FilterToolbar.h"
#include "widgets/PlaceholderPage.h"
#include "widgets/RegistryListFrame.h"
#include "widgets/TNImageFromUrl.h"
#include "widgets/TNPhotoGallery.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QApplication>
#include <QBuffer>
#include <QCoroTask>
#include <QCoroTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// The splash's intro played fast; the start-up result never comes, so its final frame stays on show.
const SplashTimings quickIntro{std::chrono::milliseconds(1),   std::chrono::milliseconds(100),
                               std::chrono::milliseconds(100), std::chrono::milliseconds(200),
                               std::chrono::milliseconds(500), std::chrono::milliseconds(0)};

QCoro::Task<BaseResult> startupNeverEnds()
{
    // An hour is far beyond the intro's timings, which are all within half a second, so the splash
    // gets no result while it is on show. The empty result below only gives the coroutine its
    // return value.
    co_await QCoro::sleepFor(std::chrono::hours(1));
    co_return BaseResult{};
}

// Sets the state on the banner itself, so neither picture depends on how a real connection check
// would turn out. The page has to contain a LoginConnectionBanner, as LoginPage does here.
void bannerShows(QWidget *page, LoginConnectionBanner::ConnStatus status)
{
    page->findChild<LoginConnectionBanner *>()->setStatus(status);
}

// Returns a step to be run later on the built page. The status is captured by value because the
// caller's temporary string is gone by then, and the page argument is ignored since the overlay is
// raised through CCommon.
auto overlay(const QString &status)
{
    return [status](QWidget *) { CCommon::showBusyOverlay(status); };
}

// Runs the loop until `done` or five seconds have passed.
void runUntil(const std::function<bool()> &done)
{
    // Nothing is returned, so a caller cannot tell a condition that came true from a timeout. The
    // condition is asked before the first pass, so one that already holds returns without handling
    // a single event. Without the flag to wait for events, processEvents comes back as soon as the
    // queue is empty, which makes this a steady poll and not a sleep.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000 && !done())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A wrong PIN typed in full: the stand-in refuses it and the form shows "Incorrect PIN".
void incorrectPin(QWidget *page)
{
    // The whole PIN is set at once, in place of four key presses. The refusal arrives later
    // through the event loop, which is why the wait below is needed before the picture is taken.
    page->findChild<PinCodeField *>()->setText(QStringLiteral("9999"));
    // Events handled during the wait may delete the page. The QPointer turns null in that case,
    // and the condition then counts as met.
    const QPointer<QWidget> shown(page);
    auto told = [&shown] {
        auto *error = shown ? shown->findChild<QLabel *>(QStringLiteral("pinError")) : nullptr;
        // A page or label that is gone ends the wait at once, as no message could appear any more.
        // Otherwise the label has to exist and be visible, so a hidden label keeps the wait going.
        return !error || error->isVisible();
    };
    runUntil(told);
}

// The administrator of the sample data, signed in without the server: every module on show.
QCoro::Task<> signInAdministrator()
{
    ApiResult accepted;
    // The answer is put together by hand in the form that signIn takes: a status of 1 and, as raw
    // JSON text, an array holding one user. That user's ProfileCode is the administrator's.
    accepted.BHGResposneBase.Status = 1;
    accepted.apiResponse = QByteArrayLiteral(
        R"([{"ID":1,"EmployeeID":"7","FirstName":"Marta","LastName":"Kovac","Pin":"","ProfileCode":"SYS_M_ADMIN",)"
        R"("SessionToken":""}])");
    // Handed to signIn in place of a server request. The lambda captures nothing, and the profile
    // comes in by value, because a coroutine's parameters are copied into its frame while captures
    // stay in the closure object, which may be gone when the coroutine resumes. Keep it that way
    // if more input is needed.
    UserSession::RightsFetch rights = [](QString profile) -> QCoro::Task<QList<UserProfileAccessModel>> {
        QList<UserProfileAccessModel> rows;
        // One row for each module, with the right to view only. Together with the 4 equipment rows
        // and the 10 ordering rows below, the profile ends up with 18 rows, all of them carrying
        // the profile code that was asked for.
        const std::pair<const char *, const char *> modules[] = {{"CLM_MANAGE_CLIENTS", "CLM"},
                                                                 {"EQM_EQUIPMENT_MAINTENANCE", "EQM"},
                                                                 {"ORF_ORDER_FULLFILLMENT", "ORF"},
                                                                 {"ORM_ORDERING_MAIN", "ORM"}};
        for (const auto &[code, category] : modules) {
            UserProfileAccessModel row;
            row.profileCode = profile;
            row.menuCode = QString::fromLatin1(code);
            row.menuCategCode = QString::fromLatin1(category);
            row.hasView = 1;
            rows << row;
        }
        // Every right on the equipment register, the schedules, the work orders and their generation, so
        // their pages show their buttons.
        for (const char *code : {"EQM_EM_EQUIPMENT_MANAGE", "EQM_PM_SCHEDULE_MANAGE", "EQM_WORK_ORDER_MANAGE",
                                 "EQM_EM_WORK_ORDER_GENERATE"}) {
            UserProfileAccessModel equipment;
            equipment.profileCode = profile;
            equipment.menuCode = QString::fromLatin1(code);
            equipment.menuCategCode = QStringLiteral("EQM");
            equipment.hasView = equipment.hasCreate = equipment.hasEdit = equipment.hasDelete = 1;
            rows << equipment;
        }
        // Every store-order page and ordering right, so the Ordering pages show their tabs and bars.
        for (const char *code :
             {"ORM_ORDER_MAIN_PAGE", "ORM_ORDER_MANAGE_PAGE", "ORM_ORDER_PENDING_PAGE",
              "ORM_ORDER_SHIPPED_PAGE", "ORM_ORDER_COMPLETED_PAGE", "ORM_ORDER_RETURNED_PAGE",
              "ORM_ORDER_CANCELLED_PAGE", "ORM_ORDER_ACCESS_CUSTOMER", "ORM_ORDER_ACCESS_ZIZIR_RV",
              "ORM_ORDER_ACCESS_ZIZIR_MHB"}) {
            UserProfileAccessModel ordering;
            ordering.profileCode = profile;
            ordering.menuCode = QString::fromLatin1(code);
            ordering.menuCategCode = QStringLiteral("ORM");
            // Only viewing and creating are granted here. Editing and deleting keep the model's
            // defaults, unlike the equipment rows above, where all four rights are set.
            ordering.hasView = ordering.hasCreate = 1;
            rows << ordering;
        }
        co_return rows;
    };
    // Both arguments are moved from, so neither may be used after this line. Callers drive this
    // coroutine with runToEnd, which means the user is in place before the next statement of
    // theirs runs.
    co_await UserSession::current().signIn(std::move(accepted), std::move(rights));
}

// The shell of the administrator (each screen is drawn in a run of its own).
QWidget *signedInShell()
{
    // The sign-in is run to its end before the shell is constructed, so WidgetTree is built with
    // the administrator as the current user. In the other order its constructor would run without
    // one. The shell is returned without a parent.
    runToEnd(signInAdministrator());
    return new WidgetTree;
}

// The shell on an equipment-maintenance page with its drawer open (the sidebar from 1280).
void drawerOpen(QWidget *page)
{
    auto &shell = ProviderContainer::current().read(selectedAppDrawerMenuProvider);
    // Set ahead of the move because runToEnd waits for the whole of moveToWidget's task and has no
    // time limit of its own. The same two steps are repeated wherever a screen navigates the
    // shell.
    shell.setOverlayHold(std::chrono::milliseconds(1));
    runToEnd(shell.moveToWidget(AppPage::of<Pages::EMEquipments>()));
    // The cast is unchecked, so this step may be paired only with a builder that returns a
    // WidgetTree, such as signedInShell. The drawer is opened after the move, on the scaffold that
    // then shows the equipment page.
    static_cast<WidgetTree *>(page)->scaffold()->openDrawer();
}

// The shell showing `page` of the equipment-maintenance module, once the holiday list has answered.
auto shellOn(AppPage page)
{
    // The widget argument is unused: navigation goes through the menu provider, so the shell on
    // show has to belong to the same run. The page is captured by value, since the step is called
    // long after shellOn has returned.
    return [page](QWidget *) {
        auto &shell = ProviderContainer::current().read(selectedAppDrawerMenuProvider);
        shell.setOverlayHold(std::chrono::milliseconds(1));
        runToEnd(shell.moveToWidget(page));
        const EmHolidayList &holidays = ProviderContainer::current().read(emHolidayListProvider);
        // An error ends the wait as well as an answer does. A failed holiday request therefore
        // costs no five seconds, and the page is pictured in whatever state the failure leaves it.
        runUntil([&holidays] { return holidays.hasLoaded() || holidays.lastError(); });
    };
}

// The work-order generation once the week's schedules have answered.
void batchLoaded(QWidget *page)
{
    // shellOn only makes a step, so it is called here at once with the shell. The navigation and
    // the holiday wait are over before the schedules are watched below.
    shellOn(AppPage::of<Pages::EmWorkOrderBatch>())(page);
    // Watched while waiting: the list lives only while someone holds it.
    const Watch<PmScheduleAllList> schedules = ProviderContainer::current().watch(pmScheduleAllListProvider);
    runUntil([&schedules] { return !schedules->state().isLoading(); });
}

// The module's bottom bar alone at the foot of an empty page, its first tab active.
QWidget *emBottomBar()
{
    auto *screen = new QWidget;
    screen->setObjectName(QStringLiteral("emBottomBarSample"));
    screen->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addWidget(new EMBottomNavbar);
    return screen;
}

// The holiday form's date picker, open.
void holidayPickerOpen(QWidget *page)
{
    auto *shell = static_cast<WidgetTree *>(page);
    // Looked up on the current page, so the move to the holiday form has to be finished first, as
    // the em_holiday_add_picker entry sees to. If the field is not found, nothing is clicked and
    // the form is pictured without a picker.
    if (auto *field = shell->currentPage()->findChild<QPushButton *>(QStringLiteral("holidayDateField")))
        field->click();
}

// The equipment list of the signed-in administrator in the stored view mode, its first page loaded.
auto equipmentList(const QString &mode)
{
    // What comes back is a builder and not a page, so signing in and writing the preference happen
    // in the run that draws the screen. The order matters: user first, then the stored mode, then
    // the page, which is thus constructed with both already in place.
    return [mode]() -> QWidget * {
        runToEnd(signInAdministrator());
        // A coroutine without captures, its key and value taken as copies that live in its own
        // frame. Capturing the mode here would tie the coroutine to the life of this lambda
        // object. placeList uses the same form.
        auto write = [](QString key, QString value) -> QCoro::Task<> {
            co_await ProviderContainer::current().read(sharedPrefsProvider).setString(key, value);
        };
        runToEnd(write(EMEquipments::viewModeKey, mode));
        return new EMEquipments;
    };
}

void equipmentLoaded(QWidget *page)
{
    // Takes the page itself to be the EMEquipments, which holds for the equipmentList builders. A
    // shell that merely contains the list would not do, as the cast does not check. Compare
    // placeList, which searches a shell for its screen.
    runUntil([page] { return !static_cast<EMEquipments *>(page)->frame()->isLoading(); });
}

// The list mode with the first record chosen beside the list (at tablet and desktop widths).
void equipmentChosen(QWidget *page)
{
    equipmentLoaded(page);
    RegistryListFrame *frame = static_cast<EMEquipments *>(page)->frame();
    // At narrow widths there is no panel beside the list, so a wait for one could only run out its
    // five seconds. The step then leaves the loaded list as it is.
    if (!frame->isMasterDetail())
        return;
    // Emitting the frame's own signal for row 0 reaches the connected handlers without a synthetic
    // mouse event or any need to know where the row is drawn. The panel may be filled later, hence
    // the wait that follows.
    Q_EMIT frame->rowTapped(0, true);
    runUntil([frame] { return frame->detailPanel() != nullptr; });
}

// One piece of equipment on its own page, as a tap in the grid opens it.
QWidget *equipmentView()
{
    runToEnd(signInAdministrator());
    std::optional<EmEquipmentModel> record;
    auto read = [](std::optional<EmEquipmentModel> &out) -> QCoro::Task<> {
        // The watch is a local of the coroutine, so it is held across the await and keeps the list
        // provider in use until record 1 has been answered. The result goes out through a
        // reference, which is sound because runToEnd does not return before the coroutine has
        // finished.
        Watch<EquipmentMain> list = ProviderContainer::current().watch(equipmentMainProvider);
        out = co_await list->selectById(1);
    };
    runToEnd(read(record));
    // If no record with that id came back, the page opens on a default-constructed model in place
    // of failing. The return page is set to the equipment list, as it would be after a tap there.
    return new EmEquipmentView(Pages::EmEquipmentView{.returnPage = AppPage::of<Pages::EMEquipments>(),
                                                      .equipment = record.value_or(EmEquipmentModel())});
}

// A location as the list's tap reads it, with a picture.
EmLocationModel sampleLocation()
{
    // Starts from the model's empty value, so fields that are not named below keep their empty
    // defaults. The id and name are repeated in sampleRoom and in the work-order and schedule
    // entries further down; change them together.
    EmLocationModel location = EmLocationModel::empty();
    location.id = 1;
    location.code = QStringLiteral("LOC-01");
    location.name = QStringLiteral("Main Plant");
    location.description = QStringLiteral("Slaughter, processing and packing halls");
    location.createdBy = QStringLiteral("Marta Kovac");
    location.countRooms = 4;
    location.countEquipments = 12;
    return location;
}

// The shell on a place list (`Screen`, the location or the room list, shown as `Page`) in `mode`, its first
// page loaded.
template <typename Screen, typename Page> auto placeList(const QString &mode)
{
    // Screen must offer viewModeKey and frame(), and Page names the destination, so one template
    // serves locations, rooms and work orders. The mode is written before the move, so it is
    // already stored when the page is created. For example, placeList for EmRoomManage with
    // "table" stores "table" under that screen's key, moves the shell to the rooms and waits for
    // their first page.
    return [mode](QWidget *page) {
        auto write = [](QString key, QString value) -> QCoro::Task<> {
            co_await ProviderContainer::current().read(sharedPrefsProvider).setString(key, value);
        };
        runToEnd(write(Screen::viewModeKey, mode));
        shellOn(AppPage::of<Page>())(page);
        runUntil([page] {
            // Searched anew on each pass and not once up front, so the wait copes with a screen
            // that is not in the shell yet. A screen that is missing simply counts as not loaded.
            auto *list = static_cast<WidgetTree *>(page)->findChild<Screen *>();
            return list && !list->frame()->isLoading();
        });
    };
}

// The schedule list once its first page is loaded, in the table when `table`.
auto scheduleListLoaded(bool table)
{
    return [table](QWidget *page) {
        // The step serves two kinds of page. scheduleListAlone returns the list itself, which the
        // cast finds; in the shell the list is a descendant, which findChild finds. Both are
        // needed, because findChild looks only below a widget and never at the widget itself.
        EmPMScheduleManage *list = nullptr;
        runUntil([page, &list] {
            list = qobject_cast<EmPMScheduleManage *>(page);
            if (!list)
                list = page->findChild<EmPMScheduleManage *>();
            return list && !list->frame()->isLoading();
        });
        // The mode is switched on the loaded frame, so no preference is stored beforehand as
        // placeList does. The wait above has to come first, since it is also what finds the list.
        if (table)
            list->frame()->setViewMode(RegistryViewMode::table);
    };
}

// The schedule list on its own, so that a 1280 wide window gives it the split view (the shell's sidebar
// would leave it less), selecting `selected`.
QWidget *scheduleListAlone(std::optional<qint64> selected)
{
    // The selection goes in through the constructor. The table screen passes nullopt and so
    // selects nothing, while the split screen passes 2 to get a schedule shown beside the list.
    runToEnd(signInAdministrator());
    return new EmPMScheduleManage(selected);
}

// A room as the list's tap reads it.
EmRoomModel sampleRoom()
{
    EmRoomModel room = EmRoomModel::empty();
    room.id = 2;
    // Agrees with sampleLocation, whose id is 1 and whose name is the same, so the room view and
    // the location view tell one story.
    room.locationID = 1;
    room.locationName = QStringLiteral("Main Plant");
    room.name = QStringLiteral("Cutting Room");
    room.description = QStringLiteral("Cutting Room of Main Plant");
    room.createdBy = QStringLiteral("Marta Kovac");
    room.countEquipment = 5;
    return room;
}

// Order Fulfillment in the shell, once its calendar shows the week with its counts.
void fulfillmentShown(QWidget *shell)
{
    auto &menu = ProviderContainer::current().read(selectedAppDrawerMenuProvider);
    menu.setOverlayHold(std::chrono::milliseconds(1));
    runToEnd(menu.moveToWidget(AppPage::of<Pages::OrderFulfillment>()));
    // Fetched after the move has been run to its end, because until then the shell may still show
    // the page it started on.
    QWidget *page = static_cast<WidgetTree *>(shell)->currentPage();
    // The calendar's day area has to be visible and not merely exist. A missing page or area
    // counts as not ready yet, so the poll goes on.
    runUntil([page] {
        auto *days = page ? page->findChild<QWidget *>(QStringLiteral("calendarDays")) : nullptr;
        return days && days->isVisible();
    });
}

// Order Fulfillment in the shell, once the week's orders are listed under the calendar.
void fulfillmentListShown(QWidget *shell)
{
    fulfillmentShown(shell);
    QWidget *page = static_cast<WidgetTree *>(shell)->currentPage();
    // Rows alone do not settle it, as the week's summary may still be loading while some are
    // already listed. So the list must be visible, hold at least one row, and the summary state
    // must report no load. The tests run from left to right, so the null check guards the two
    // after it.
    runUntil([page] {
        auto *orders =
            page ? page->findChild<QAbstractItemView *>(QStringLiteral("fulfillmentOrders")) : nullptr;
        return orders && orders->isVisible() && orders->model()->rowCount() > 0 &&
               !ProviderContainer::current().read(widgetPWeekSummaryListProvider).state().isLoading;
    });
}

// The fulfillment list's "Filters & Sort" sheet, opened once the assignable users have come back.
void fulfillmentFilterSheetOpen(QWidget *shell)
{
    fulfillmentListShown(shell);
    QWidget *page = static_cast<WidgetTree *>(shell)->currentPage();
    // The sheet can be opened only from the loaded list, which is why fulfillmentListShown runs
    // first.
    page->findChild<QPushButton *>(QStringLiteral("openFiltersButton"))->click();
    runUntil([shell] {
        // The search starts at the shell's window and not at the page, so a sheet that is parented
        // above the page is found too. The dialogs further down are looked up in the same way.
        auto *sheet = shell->window()->findChild<FilterSheet *>();
        return sheet && sheet->isVisible();
    });
}

// The shell on a store-order page; a list page once its first page is in, then `then` on it.
auto ordersOn(AppPage page, std::function<void(OrderListPage *)> then = {})
{
    return [page, then](QWidget *shell) {
        auto &menu = ProviderContainer::current().read(selectedAppDrawerMenuProvider);
        menu.setOverlayHold(std::chrono::milliseconds(1));
        runToEnd(menu.moveToWidget(page));
        // For a page that is not an OrderListPage the cast gives null and the step ends with the
        // move. A list page goes on to wait for its first load and then gets the extra step, such
        // as orderChosen for order_list.
        auto *list = dynamic_cast<OrderListPage *>(static_cast<WidgetTree *>(shell)->currentPage());
        if (!list)
            return;
        runUntil([list] { return !list->frame()->isLoading(); });
        // The default argument is an empty std::function, and calling that would throw, so it is
        // tested first.
        if (then)
            then(list);
    };
}

// The first order beside the list (at tablet and desktop widths).
void orderChosen(OrderListPage *list)
{
    // Works like equipmentChosen: without room for a panel the list stays as it is; otherwise row
    // 0 is tapped by signal and the panel awaited. ordersOn calls this only after the first page
    // is in, so that row 0 has had its chance to be filled.
    RegistryListFrame *frame = list->frame();
    if (!frame->isMasterDetail())
        return;
    Q_EMIT frame->rowTapped(0, true);
    runUntil([frame] { return frame->detailPanel() != nullptr; });
}

// A sample order loaded into the order-by-id state, as a tap in a list loads it.
BhgOrderModel loadedOrder(qint64 id = 5003)
{
    // Signs in itself, so the order views can be built without a shell. The order is loaded
    // through bhgOrderViewProvider, which leaves it in that provider's state as well as in the
    // returned copy. buildListOpen depends on the first of these when it reads the product line.
    runToEnd(signInAdministrator());
    std::optional<BhgOrderModel> order;
    auto load = [id](std::optional<BhgOrderModel> &out) -> QCoro::Task<> {
        // The request is a small JSON text, so an id of 5004 becomes {"ID":5004}. The reference to
        // the result stays valid because runToEnd below does not return until the load is over.
        out = co_await ProviderContainer::current()
                  .read(bhgOrderViewProvider)
                  .loadOrder(QStringLiteral(R"({"ID":%1})").arg(id));
    };
    runToEnd(load(order));
    return order.value_or(BhgOrderModel::empty());
}

// One order in full, as a tap in the list opens it.
QWidget *orderView()
{
    return new ZizirOrderView(loadedOrder());
}

// One order in full, as a tap in the fulfillment list opens it.
QWidget *fulfillmentOrderView()
{
    return new OrderFulfillmentOrderView(loadedOrder());
}

// An order whose product takes production codes, in full.
QWidget *fulfillmentBuildView()
{
    return new OrderFulfillmentOrderView(loadedOrder(5004));
}

// The build list of the order's first product with two rows, as "Build List" opens it.
void buildListOpen(QWidget *view)
{
    ProviderContainer &run = ProviderContainer::current();
    // Reads the order that loadedOrder left in the provider, so the view must come from one of the
    // builders that call it. QList::value gives a default-constructed product when the order has
    // none, where an index would be out of range.
    const BHGZizirProductModel line = run.read(bhgOrderViewProvider).state().value().products.value(0);
    WidgetPCartBuildList &rows = run.read(widgetPCartBuildListProvider);
    // The rows are put into the provider before the dialog opens: first the opening rows derived
    // from the product line, then two new ones.
    rows.loadList(BuildListRules::openingRows(line));
    rows.addItem(BuildListRules::newRow());
    rows.addItem(BuildListRules::newRow());
    WidgetOrderCartBuild *dialog = WidgetOrderCartBuild::open(view, line);
    const auto *rowsView = dialog->findChild<RowEditorsView *>(QStringLiteral("buildRows"));
    // A visible dialog is not enough. At least one row widget has to exist and the rows view must
    // have no editors left to create, because trackingDialogOpen looks for a box inside those rows
    // right after this returns.
    runUntil([dialog, rowsView] {
        return dialog->isVisible() && dialog->findChild<DynamicCartRowItem *>() && !rowsView->editorsPending();
    });
}

// An order whose products have build rows of every kind (weights, carcasses, production codes), in full.
QWidget *fulfillmentBuiltView()
{
    return new OrderFulfillmentOrderView(loadedOrder(5014));
}

// An order whose first product is tracked as fresh/frozen, in full.
QWidget *fulfillmentFreshFrozenView()
{
    return new OrderFulfillmentOrderView(loadedOrder(5010));
}

// An order of one product from another supplier, in full.
QWidget *fulfillmentOutsideView()
{
    return new OrderFulfillmentOrderView(loadedOrder(5008));
}

// The tracking dialog `name` of the build list's first row, opened from its box.
void trackingDialogOpen(QWidget *view, const QString &name)
{
    // One name gives two object names: "carcassInfo" clicks the button "carcassInfoBox" and waits
    // for "carcassInfoDialog". findChild returns the first match, which is how one row is picked
    // when several have a box of that name. The box exists only if the order's product is tracked
    // in that way, so the step and the order have to be paired to match.
    buildListOpen(view);
    view->window()->findChild<QPushButton *>(name + QStringLiteral("Box"))->click();
    runUntil([view, name] {
        auto *dialog = view->window()->findChild<QWidget *>(name + QStringLiteral("Dialog"));
        return dialog && dialog->isVisible();
    });
}

void productionCodeOpen(QWidget *view)
{
    trackingDialogOpen(view, QStringLiteral("productionCode"));
}

// An order whose first product is a bison carcass, in full.
QWidget *fulfillmentCarcassView()
{
    return new OrderFulfillmentOrderView(loadedOrder(5023));
}

void carcassDialogOpen(QWidget *view)
{
    trackingDialogOpen(view, QStringLiteral("carcassInfo"));
}

void carcassDialogManual(QWidget *view)
{
    // The dialog is already visible when carcassDialogOpen returns, so its button for manual entry
    // can be clicked straight away.
    carcassDialogOpen(view);
    view->window()->findChild<QPushButton *>(QStringLiteral("carcassInfoManual"))->click();
}

// Filled from a side of the register, as a lookup page returns it.
void carcassDialogFilled(QWidget *view)
{
    carcassDialogOpen(view);
    ZURivuzeModel side;
    side.ID = 1005;
    // The serial is larger than 4294967295, the highest unsigned 32-bit value, so it needs a
    // 64-bit field all the way to the dialog.
    side.Serial = 5550001234;
    side.AnimalType = QStringLiteral("Bison");
    side.SideNumber = 1;
    side.SideWeight = 301.5;
    side.DateLogged = QStringLiteral("2026-12-05T06:30:00");
    // Calls the method on the dialog's content directly, so no lookup page has to be opened and
    // answered first. The content exists because carcassDialogOpen has waited for the dialog.
    view->window()->findChild<CarcassDialogContent *>()->populateFromModel(side, true);
}

// The dated-lot dialog `name` with the date type `dateType` chosen, or on the serial/lot number for none.
void lotTrackingOpen(QWidget *view, const QString &name, std::optional<int> dateType)
{
    trackingDialogOpen(view, name);
    QWidget *window = view->window();
    // With no date type the dialog is switched to serial or lot number and the date box is left
    // alone. fulfillment_non_bhg_serial takes this path, while the other two callers pass 1 and 9.
    if (!dateType) {
        window->findChild<QPushButton *>(QStringLiteral("trackingBySerialLot"))->click();
        return;
    }
    auto *types = window->findChild<QComboBox *>(QStringLiteral("trackingDateType"));
    // The date type is the data stored with an entry and not its position, so it is translated to
    // an index first. findData gives -1 for a value that no entry carries, and setCurrentIndex(-1)
    // leaves the box without a selection.
    types->setCurrentIndex(types->findData(*dateType));
}

// The carcass search after the sides of one carcass number were found: the sheet raised over the form.
void carcassSearched(QWidget *page)
{
    page->findChild<QLineEdit *>(QStringLiteral("carcassIdentifierField"))->setText(QStringLiteral("889"));
    page->findChild<QPushButton *>(QStringLiteral("carcassSearchButton"))->click();
    // Both conditions are needed: the results can be in while the sheet is still on its way up.
    // Only a size of exactly 0.45 counts, so a picture is not taken halfway. The sample data has
    // to give two sides for this number; with any other count the wait runs its full five seconds.
    runUntil([page] {
        auto *cards = page->findChild<QAbstractItemView *>(QStringLiteral("carcassResultsList"));
        return cards->model()->rowCount() == 2 &&
               page->findChild<DraggableSheet *>(QStringLiteral("carcassSearchSheet"))->size() == 0.45;
    });
}

// The serial scanner in built-in scanner mode once a serial was read: both sides of the carcass found.
void carcassSerialRead(QWidget *page)
{
    // Calls the scan handler with a symbology and a value, as if a scanner had delivered them, so
    // no device is involved. The cast requires the page built by the carcass_barcode entry. The
    // wait is that of carcassSearched, on this page's own sheet.
    static_cast<CarcassBarcodeScannerPage *>(page)->_onScanned(
        {QStringLiteral("Code 128"), QStringLiteral("1234567890")});
    runUntil([page] {
        auto *cards = page->findChild<QAbstractItemView *>(QStringLiteral("carcassResultsList"));
        return cards->model()->rowCount() == 2 &&
               page->findChild<DraggableSheet *>(QStringLiteral("carcassBarcodeSheet"))->size() == 0.45;
    });
}

// The tag page with the tag held to the camera read: both sides of the carcass found. The serial is handed
// over as recognition would hand it, which can take longer than the gallery waits on a busy machine.
void carcassTagRead(QWidget *page)
{
    auto *tags = static_cast<TagScannerPage *>(page);
    tags->lookUp(QStringLiteral("1234567890"));
    runUntil([tags] {
        // The list is tested for null before it is used, so the wait can begin before the results
        // have been put on the page. The sheet is looked at only after two rows are in.
        auto *cards = tags->findChild<QAbstractItemView *>(QStringLiteral("carcassResultsList"));
        return cards && cards->model()->rowCount() == 2 &&
               tags->findChild<DraggableSheet *>(QStringLiteral("tagScannerSheet"))->size() == 0.45;
    });
}

// The fulfillment order view with its user choice open, once the users are listed.
void assignDialogOpen(QWidget *view)
{
    // The button's click starts the work and returns, while the dialog may come up only later. It
    // is searched for from the window, as it need not be a child of the order view.
    view->findChild<QPushButton *>(QStringLiteral("assignUserButton"))->click();
    runUntil([view] {
        auto *dialog = view->window()->findChild<QDialog *>(QStringLiteral("userSelectionDialog"));
        return dialog && dialog->isVisible();
    });
}

// The configuration page with one panel selected, as a click on its entry leaves it.
auto configuration(const QString &entry)
{
    // The entry is the object name of a button on the page, for example "panelNetworking", and it
    // must match exactly. It is captured by value because the step outlives the call that made it.
    return [entry](QWidget *page) { page->findChild<QPushButton *>(entry)->click(); };
}

// A list screen with the filter toolbar, two applied filters and its sheet open, as a module's list uses it.
QWidget *filterSample()
{
    auto *screen = new QWidget;
    screen->setObjectName(QStringLiteral("filterSample"));
    screen->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    // The toolbar is given empty callbacks, so this sample shows its looks and does nothing when
    // used. The sheet above it comes from the separate step filterSheetOpen.
    auto *toolbar =
        new FilterToolbar(QStringLiteral("Search by title, equipment, assignee…"), {}, {}, {}, screen);
    // Set by hand to agree with the two chips below. Nothing here links the number to the chips,
    // so a change to one needs the same change to the other.
    toolbar->setActiveFilterCount(2);
    column->addWidget(toolbar);
    auto *chips = new ActiveFilterChipsBar(screen);
    chips->setChips({new ActiveFilterChip(QStringLiteral("High"), {}),
                     new ActiveFilterChip(QStringLiteral("Weekly"), {})});
    column->addWidget(chips);
    column->addStretch();
    return screen;
}

void filterSheetOpen(QWidget *page)
{
    // Builds new section widgets on each call. The redraw function it is offered stays unused, as
    // choosing a chip changes no state outside the chip.
    const FilterSheet::BuildSections build = [](const FilterSheet::Redraw &) {
        QList<QWidget *> sections;
        for (const auto &[title, choices] :
             {std::pair{QStringLiteral("Sort By"), QStringList{"Next due", "Title", "Priority"}},
              std::pair{QStringLiteral("Priority"), QStringList{"Low", "Medium", "High", "Critical"}}}) {
            auto *row = new QWidget;
            auto *layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            for (const QString &choice : choices) {
                auto *chip = new QPushButton(choice, row);
                chip->setCheckable(true);
                // The first choice of a section starts checked, which gives "Next due" for the
                // sort and "Low" for the priority.
                chip->setChecked(choice == choices.first());
                chip->setProperty("role", "chip");
                layout->addWidget(chip);
            }
            layout->addStretch();
            sections << new FilterSheetSection(title, row);
        }
        return sections;
    };
    // Spawned and not driven with runToEnd, which would not return until the sheet's task is over.
    // The page argument gives the sheet its parent, and the other two are left empty as the sample
    // has nothing to apply.
    Zone::spawn(FilterSheet::show(page, {}, {}, build));
}

// The upload page as an equipment form opens it: new, or with a described picture.
QWidget *imageUpload(bool withPicture)
{
    ImageUploadModel model = ImageUploadModel::empty();
    if (withPicture) {
        QImage picture(640, 400, QImage::Format_RGB32);
        picture.fill(QColor(0x5d, 0x8a, 0xa8));
        QByteArray png;
        QBuffer buffer(&png);
        // An image can be written to a device only while it is open for writing. The format is
        // named in save because a buffer has no file name from which it could be guessed.
        // equipmentEdit makes its picture in the same way.
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        model.base64String = QString::fromLatin1(png.toBase64());
        model.fileName = QStringLiteral("conveyor_motor_front.png");
        model.hasDescription = true;
        model.description = QStringLiteral("Motor housing, front side");
    }
    // The callback answers with the same result whatever it is given and stores nothing, so the
    // page can be shown without a server.
    return new BHGImageUpload(model, [](const ImageUploadModel &) { return BaseResult{1, {}, {}}; });
}

// A record's pictures as a detail panel shows them: the gallery (two sample pictures and one the server
// lacks, or none) and the single picture view with a picture, a missing one and no URL.
QWidget *networkPictures(const GatewaySim &sim, bool withPictures)
{
    const QString sample = sim.imageUrl(QStringLiteral("sample.jpg"));
    const QString missing = sim.imageUrl(QStringLiteral("missing.jpg"));
    auto *screen = new QWidget;
    screen->setObjectName(QStringLiteral("networkPictures"));
    screen->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(screen);
    // The good picture is listed twice, which gives the gallery three entries of which the last
    // fails to load. An empty list shows the gallery's state without pictures.
    const QStringList pictures = withPictures ? QStringList{sample, sample, missing} : QStringList{};
    column->addWidget(new TNPhotoGallery(pictures, screen), 0, Qt::AlignHCenter);
    auto *row = new QHBoxLayout;
    // One fixed box of 96 by 96 for each outcome: a picture that loads, one that the server does
    // not have, and an empty URL. The fixed size keeps the row the same whichever of them fails.
    for (const QString &url : {sample, missing, QString()}) {
        auto *image = new TNImageFromUrl(url, screen);
        image->setFixedSize(96, 96);
        row->addWidget(image);
    }
    column->addLayout(row);
    column->addStretch();
    return screen;
}

// Waits until every picture on the page has loaded or failed.
void picturesSettled(QWidget *page)
{
    const QPointer<QWidget> shown(page);
    auto settled = [&shown] {
        if (!shown)
            return true;
        // The pictures are collected again on each pass, so any that are added during the wait are
        // covered and deleted ones are not touched. Only the Loading state holds the wait up, so a
        // failed picture counts as settled, and a page without pictures is settled at once.
        for (auto *image : shown->findChildren<TNImageFromUrl *>()) {
            if (image->shown() == TNImageFromUrl::Shown::Loading)
                return false;
        }
        return true;
    };
    runUntil(settled);
}

// The full-screen viewer opened by a tap on the gallery's pager.
void galleryViewerOpen(QWidget *page)
{
    // Waiting first means that the tap falls on pictures that have loaded or failed and not on one
    // still being fetched.
    picturesSettled(page);
    auto *pager = page->findChild<QWidget *>(QStringLiteral("galleryPager"));
    // In a scroll area it is the viewport that receives the mouse, so the events go there and not
    // to the pager. The cast relies on the pager being a QAbstractScrollArea.
    auto *area = static_cast<QAbstractScrollArea *>(pager)->viewport();
    const QPoint centre = area->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, area->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(area, &press);
    // The release names the left button as the one that changed and passes no buttons as still
    // held, whereas the press passes it for both. sendEvent delivers at once, which is why both
    // events can live on the stack.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, area->mapToGlobal(centre), Qt::LeftButton, {},
                        {});
    QApplication::sendEvent(area, &release);
}

// The client form editing a company with two addresses and a contact, as the list opens it.
// The procedure of the stand-in's first schedule: every section type, an unknown one and a picture.
QList<EmPMSectionModel> sampleProcedure(GatewaySim &sim)
{
    // The first schedule row holds its sections as JSON text inside the row, so the field is
    // turned into a string, parsed again and only then made into models. Row 0 is also the one
    // that pm_schedule_details and pm_schedule_edit show.
    const Json &schedule = sim.data().table(QStringLiteral("em_pm_schedules")).at(0);
    return EmPMSectionModel::fromJsonList(JsonUtil::parse(JsonUtil::toQ(schedule.at("sections_json"))));
}

// A page that scrolls, holding `content` as a form holds its cards.
QWidget *scrollingPage(QWidget *content)
{
    // With a resizable widget the content follows the width of the viewport and only its height
    // scrolls. The horizontal bar is off, so content whose minimum width is greater than the
    // viewport would be cut at the side. setWidget hands the content over to the scroll area,
    // which deletes it with itself.
    auto *page = new QScrollArea;
    page->setWidgetResizable(true);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page->setWidget(content);
    return page;
}

QWidget *sectionBuilder(GatewaySim &sim)
{
    // The callback that receives changed sections does nothing, so edits made on this page are not
    // kept outside the card.
    return scrollingPage(
        new PmSectionBuilderCard(sampleProcedure(sim), [](const QList<EmPMSectionModel> &) {}));
}

QWidget *sectionRender(GatewaySim &sim)
{
    auto *procedure = new QWidget;
    procedure->setObjectName(QStringLiteral("procedure"));
    auto *column = new QVBoxLayout(procedure);
    column->setSpacing(12);
    for (const EmPMSectionModel &section : sampleProcedure(sim))
        column->addWidget(new PmSectionRender(section, procedure));
    // Takes up the height that is left over, so a short procedure stays at the top and its
    // sections are not pulled apart.
    column->addStretch();
    return scrollingPage(procedure);
}

// Waits until the page's pictures are decoded.
void sectionPicturesShown(QWidget *page)
{
    const QPointer<QWidget> shown(page);
    // What holds the wait up is a visible picture that has neither an image nor the broken mark.
    // Hidden pictures are passed over, since waiting for one that is not shown could use up the
    // five seconds for nothing.
    runUntil([&shown] {
        if (!shown)
            return true;
        for (auto *picture : shown->findChildren<PmPictureView *>())
            if (picture->isVisible() && picture->picture().isNull() && !picture->isBroken())
                return false;
        return true;
    });
}

QWidget *clientForm()
{
    // Fills what differs between the two addresses from its arguments and gives both the same
    // province, country and postal code. The first call also marks its address as the default one;
    // the second does not.
    const auto address = [](qint64 label, bool isDefault, const char *line1, const char *city) {
        return ClientAddressModel::empty(label, isDefault)
            .copyWith(
                {.address1 = line1, .city = city, .state = "MB", .country = "Canada", .zipCode = "R7A 1A1"});
    };
    ClientModel client = ClientModel::empty().copyWith(
        {.clientTypeId = 1,
         .companyName = "Alder Creek Butchery",
         .addresses = QList{address(1, true, "108 Main Street", "Brandon"),
                            address(2, false, "4 Pier Road", "Kenora")},
         .contacts = QList{ClientContactModel::empty(true).copyWith(
             {.firstName = "Owen", .lastName = "Pike", .mobileNumber = "204-555-1001"})}});
    client.id = 101;
    // The client is given twice: loaded into the form provider, which holds what is being edited,
    // and passed to the page as the existing record. The load comes first so that the page is
    // built on a form that is already filled. The id is set before both, so they agree on which
    // client this is.
    ProviderContainer::current().read(clientFormProvider).load(client);
    return new ClientAddEdit(Pages::ClientAddEdit{.existing = client});
}

// The administrator's shell with an unfinished customer order: a client, an address, a contact and a cart
// of which one line ships in part and one waits for its ship date.
QWidget *newOrderShell()
{
    // The shell signs the administrator in, so it comes first and the order is written to the
    // cache with that user in place. The step newOrderShown opens the page only afterwards, when
    // the order is already stored.
    QWidget *shell = signedInShell();
    // The last two numbers decide how a line is shown. The ribeye asks for 3 with 10 in stock and
    // is covered. The patties ask for 6 with 2 in stock, which leaves 4 short, so that line ships
    // in part. The pork belly asks for 4 with none in stock and waits for its date.
    const auto cartLine = [](qint64 id, const char *name, const char *type, qint64 sequence, qint64 kind,
                             double stock, double quantity) {
        BHGZizirProductModel line = BHGZizirProductModel::empty();
        line.id = id;
        line.name = QString::fromLatin1(name);
        line.inventoryTypeName = QString::fromLatin1(type);
        line.inventoryTypeSeq = sequence;
        line.productBHGUnitID = 2;
        line.productBHGUnitName = QStringLiteral("PIECES");
        line.isProcessedProduct = kind;
        line.stockQty = stock;
        line.enteredQuantity = quantity;
        line.orderUUID = QStringLiteral("sample-%1").arg(id);
        return line;
    };
    BHGZizirProductModel dated = cartLine(106, "Pork Belly", "Fresh Meat", 1, 1, 0, 4);
    // Counted from today, so the date still lies ahead whenever the gallery is run. It also means
    // that the date in the picture moves from day to day.
    dated.nearestAvailableShipDate =
        DateTimeText::toIso(QDateTime(QDate::currentDate().addDays(60), QTime(0, 0)));
    BhgOrderModel order = BhgOrderModel::empty().copyWith(
        {.addressAndContactInfoList = QList{BhgOrderCustomerAddresscontactInformation{
             1, "108 Main Street", "", "Brandon", "MB", "Canada", "R7A 1A1", "204-555-1001",
             "owen@alder.example"}},
         .contactPersonsList =
             QList{BhgOrderContactPersonInformation{"Owen", "Pike", "204-555-1001", "owen@alder.example"}},
         .customerInfo = BhgOrderCustomerInformation{1, "Alder Creek Butchery", "", ""},
         .customerTypeId = 2,
         .orderTypeId = 1,
         .products = QList{cartLine(101, "Beef Ribeye", "Fresh Meat", 1, 2, 10, 3),
                           cartLine(310, "Frozen Patties", "Freezer", 3, 2, 2, 6), dated},
         .shipMethodId = 3});
    // The order goes into the cache as JSON text under the session's own key, and so reaches the
    // page by way of the session and not through a direct call. The write is run to its end before
    // the shell is returned.
    runToEnd(BoxStore::current()
                 .box(AppBoxes::zizirOrderCache)
                 .put(BhgOrderSession::cacheKey(), JsonUtil::dump(order.toJson())));
    return shell;
}

// The new-order page once its order and the holidays are in.
void newOrderShown(QWidget *page)
{
    shellOn(AppPage::of<Pages::ZizirOrderAddNew>())(page);
    runUntil([] {
        const BhgOrderSession &session = ProviderContainer::current().read(bhgOrderSessionProvider);
        // Both are asked because a state can hold a value while a newer one is being loaded. Only
        // a value with no load under way counts as ready.
        return session.state().hasValue() && !session.state().isLoading();
    });
}

// The new-order page with one of its sheets open above it.
auto newOrderWith(QCoro::Task<> (*open)(QWidget *))
{
    // Takes a plain function, so the sheets' static show functions fit as they are. The sheet's
    // parent is the current page and not the shell, so it is fetched after newOrderShown has made
    // the move. The task is spawned, as it may last until the sheet is closed.
    return [open](QWidget *page) {
        newOrderShown(page);
        Zone::spawn(open(static_cast<WidgetTree *>(page)->currentPage()));
    };
}

// The client list of the administrator with its first page of the stand-in's clients.
QWidget *clientList()
{
    runToEnd(signInAdministrator());
    return new ClientsList;
}

// Waits until the list's own first page is on show.
void clientListLoaded(QWidget *)
{
    // The provider's own load and the page's both run; the page's comes second.
    runUntil([] {
        const ClientPaginatedState &state = ProviderContainer::current().read(clientListProvider).state();
        return !state.isLoading && !state.items.isEmpty();
    });
}

// Waits until the equipment form's pickers have their entries.
void pickersSettled(QWidget *page)
{
    const QPointer<QWidget> shown(page);
    auto settled = [&shown] {
        if (!shown)
            return true;
        // The progress bars are taken as the sign of a picker that is still loading. isVisibleTo
        // asks whether a bar would show if the page were shown, so the test also works while the
        // page itself is not on screen. A page without such bars is settled at once.
        for (auto *bar : shown->findChildren<QProgressBar *>()) {
            if (bar->isVisibleTo(shown))
                return false;
        }
        return true;
    };
    runUntil(settled);
}

// A grinder as the equipment panel opens it: a picture, one electrical and one mechanical row.
QWidget *equipmentEdit()
{
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(0x8a, 0x5d, 0x48));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    EmEquipmentModel record = EmEquipmentModel::empty();
    record.id = 1;
    record.locationID = 1;
    record.roomID = 1;
    record.name = QStringLiteral("Meat Grinder 1");
    record.description = QStringLiteral("Floor grinder, 5 HP");
    record.brand = QStringLiteral("Biro");
    record.serial = QStringLiteral("BG-5520");
    record.model = QStringLiteral("AFMG-52");
    EMImageModel image = EMImageModel::empty();
    image.uuid = QStringLiteral("img-0112");
    image.fileName = QStringLiteral("grinder_front.png");
    image.fileData = QString::fromLatin1(png.toBase64());
    image.sequence = 1;
    // Starts as a copy of the first image, so every field not set below is shared with it. It gets
    // its own uuid and sequence so that the form has two separate entries to show.
    EMImageModel broken = image;
    broken.uuid = QStringLiteral("img-0113");
    broken.fileName = QStringLiteral("grinder_side.jpg");
    broken.fileData = QStringLiteral("bm90IGEgcGljdHVyZQ==");
    broken.sequence = 2;
    record.imageList = {image, broken};
    // The equipmentId of both specification rows matches the record's id of 1. The power values
    // agree with each other and with the description: 5 HP times 0.746 is 3.73 kW, given here as
    // 3.7.
    record.electricalSpecification = {EmElectricalSpecsModel{.id = 4,
                                                             .equipmentId = 1,
                                                             .voltageVac = 575,
                                                             .phase = 3,
                                                             .frequencyHz = 60,
                                                             .fullLoadAmps = 6.1,
                                                             .startupLoadAmps = 36,
                                                             .powerKw = 3.7,
                                                             .powerHp = 5,
                                                             .plugType = QStringLiteral("L15-20"),
                                                             .vfdInstalled = true}};
    record.mechanicalSpecification = {EmMechanicalSpecsModel{.id = 2,
                                                             .equipmentId = 1,
                                                             .rpm = 1750,
                                                             .maxPsi = 0,
                                                             .cfmRequired = 0,
                                                             .staticWeight = 410,
                                                             .dynamicLoad = 520,
                                                             .capacityThroughput = 2400,
                                                             .unitOfMeasure = QStringLiteral("lbs/hr")}};
    return new EmEquipmentEdit(Pages::EmEquipmentEdit{.record = record});
}

// The row dialog of the editor named `button`'s editor, opened on the settled form.
std::function<void(QWidget *)> specDialogOpen(const char *button)
{
    // Only the pointer is captured, so the name must be a string that outlives the step, as the
    // literals in the table do. The form is left to settle first, and if there is no such button
    // the form is pictured without the dialog.
    return [button](QWidget *page) {
        pickersSettled(page);
        if (auto *add = page->findChild<QPushButton *>(QLatin1String(button)))
            add->click();
    };
}

// The product search on its first page of the stand-in's catalogue.
void productSearchShown(QWidget *page)
{
    shellOn(AppPage::of(Pages::ZizirOrderProductSearch{}))(page);
    runUntil([] {
        ProviderContainer &run = ProviderContainer::current();
        // The provider's existence is asked first, so its state is read only once something has
        // set it up. Until then the search counts as not ready.
        return run.exists(bhgOrderProductsSearchProvider) &&
               !run.read(bhgOrderProductsSearchProvider).state().isLoading;
    });
}

// The product view of a stock product with three pack options, opened from the search.
auto productViewShown(GatewaySim &sim)
{
    return [&sim](QWidget *page) {
        productSearchShown(page);
        ProviderContainer &run = ProviderContainer::current();
        // The selected product is written into the order session, so the session needs a value
        // before that. The search page shown above is on view in the meantime.
        runUntil([&run] { return run.read(bhgOrderSessionProvider).state().valueOrNone().has_value(); });
        run.read(bhgOrderSessionProvider).updateViewSelectedProduct(112, 0);
        BHGZizirProductModel product = BHGZizirProductModel::empty();
        // Rows are matched by id, and a row without one counts as 0 and is passed over. If no row
        // has the id 112, the page opens on the empty product.
        for (const Json &row : sim.data().table(QStringLiteral("products")))
            if (row.value("id", 0) == 112)
                product = BHGZizirProductModel::fromJson(row);
        shellOn(AppPage::of(Pages::ZizirOrderViewProduct{product}))(page);
        // The second move leads to the product page, which has a provider of its own. As in the
        // search, that provider must exist and have finished loading before the picture is taken.
        runUntil([&run] {
            return run.exists(bhgOrderViewProductProvider) &&
                   !run.read(bhgOrderViewProductProvider).state().isLoading();
        });
    };
}

} // namespace

void runToEnd(QCoro::Task<> task)
{
    // These two live in this stack frame and are handed to the coroutine by reference. That holds
    // only because the function does not return before the coroutine has set the flag.
    bool done = false;
    std::exception_ptr error;
    // The wrapper catches whatever the task throws and stores it, so that the flag is set after a
    // failure too and the loop below ends. Its task comes in by value and is kept in the wrapper's
    // own frame while it is awaited.
    auto runner = [](QCoro::Task<> t, bool &finished, std::exception_ptr &failure) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
    };
    auto running = runner(std::move(task), done, error);
    // Unlike runUntil this loop has no time limit, so a task that never finishes keeps it here for
    // good. Other events are handled meanwhile, so timers, replies and widgets carry on. QCoro
    // starts a coroutine at once, so a task that never suspends is already done here and the loop
    // is skipped.
    while (!done)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The failure is raised again on the caller's stack, so a sign-in or load that fails stops the
    // builder or step that asked for it.
    if (error)
        std::rethrow_exception(error);
}

std::vector<ScreenGallery::Screen> galleryScreens(GatewaySim &sim)
{
    return {
        {QStringLiteral("root"), nullptr},
        {QStringLiteral("splash"), [] { return new SplashScreen(startupNeverEnds(), quickIntro); }},
        {QStringLiteral("server_setup"), [] { return new LoginSettings; }},
        {QStringLiteral("sign_in"), [] { return new LoginPage; }},
        {QStringLiteral("sign_in_checking"), [] { return new LoginPage; },
         [](QWidget *page) { bannerShows(page, LoginConnectionBanner::ConnStatus::checking); }},
        {QStringLiteral("sign_in_unreachable"), [] { return new LoginPage; },
         [](QWidget *page) { bannerShows(page, LoginConnectionBanner::ConnStatus::error); }},
        {QStringLiteral("sign_in_loading"), [] { return new LoginPage; }, overlay(QStringLiteral("loading"))},
        {QStringLiteral("pin"), [] { return new LoginPin(QStringLiteral("1201")); }},
        {QStringLiteral("pin_verifying"), [] { return new LoginPin(QStringLiteral("1201")); },
         overlay(QStringLiteral("Verifying..."))},
        {QStringLiteral("pin_incorrect"), [] { return new LoginPin(QStringLiteral("1201")); }, incorrectPin},
        {QStringLiteral("server_setup_connecting"), [] { return new LoginSettings; },
         overlay(QStringLiteral("Connecting..."))},
        {QStringLiteral("system_settings"), [] { return new SystemsSettingsPage; }},
        {QStringLiteral("home"), signedInShell},
        {QStringLiteral("home_drawer"), signedInShell, drawerOpen},
        {QStringLiteral("em_home"), signedInShell, shellOn(AppPage::of<Pages::EquipmentMaintenance>())},
        {QStringLiteral("em_bottom_bar"), &emBottomBar},
        {QStringLiteral("em_holidays"), signedInShell, shellOn(AppPage::of<Pages::EmHolidayManage>())},
        {QStringLiteral("em_holiday_add"), signedInShell, shellOn(AppPage::of<Pages::EmHolidayAdd>())},
        {QStringLiteral("em_work_order_batch"), signedInShell, &batchLoaded},
        {QStringLiteral("em_holiday_add_picker"), signedInShell,
         [](QWidget *page) {
             // The move has to come first, as the date field is looked up on the page that the
             // shell shows by then.
             shellOn(AppPage::of<Pages::EmHolidayAdd>())(page);
             holidayPickerOpen(page);
         }},
        {QStringLiteral("configuration"), [] { return new SystemsConfigurationPage; }},
        {QStringLiteral("configuration_networking"), [] { return new SystemsConfigurationPage; },
         configuration(QStringLiteral("panelNetworking"))},
        {QStringLiteral("configuration_notifications"), [] { return new SystemsConfigurationPage; },
         configuration(QStringLiteral("panelNotifications"))},
        {QStringLiteral("configuration_appearance"), [] { return new SystemsConfigurationPage; },
         configuration(QStringLiteral("panelAppearance"))},
        {QStringLiteral("configuration_google_services"), [] { return new SystemsConfigurationPage; },
         configuration(QStringLiteral("panelGoogleServices"))},
        {QStringLiteral("app_log"), [] { return new AppLogPage; }},
        {QStringLiteral("filter_sheet"), &filterSample, &filterSheetOpen},
        {QStringLiteral("scan_page"), [] { return new BarCodeScanPage; }},
        {QStringLiteral("image_upload"), [] { return imageUpload(false); }},
        {QStringLiteral("image_upload_picture"), [] { return imageUpload(true); }},
        {QStringLiteral("registry_grid"), [] { return RegistrySample::page(RegistryViewMode::grid); }},
        {QStringLiteral("registry_list"), [] { return RegistrySample::page(RegistryViewMode::list); },
         RegistrySample::selectSecond},
        {QStringLiteral("registry_table"), [] { return RegistrySample::page(RegistryViewMode::table); }},
        {QStringLiteral("registry_loading"), [] { return RegistrySample::page(RegistryViewMode::list); },
         RegistrySample::loading},
        {QStringLiteral("registry_empty"), [] { return RegistrySample::page(RegistryViewMode::grid); },
         RegistrySample::empty},
        {QStringLiteral("registry_fab_open"), [] { return RegistrySample::page(RegistryViewMode::grid); },
         RegistrySample::fabOpen},
        {QStringLiteral("equipment_grid"), equipmentList(QStringLiteral("grid")), equipmentLoaded},
        {QStringLiteral("equipment_list"), equipmentList(QStringLiteral("list")), equipmentChosen},
        {QStringLiteral("equipment_table"), equipmentList(QStringLiteral("table")), equipmentLoaded},
        {QStringLiteral("equipment_view"), &equipmentView},
        {QStringLiteral("network_pictures"), [&sim] { return networkPictures(sim, true); }, picturesSettled},
        {QStringLiteral("network_pictures_none"), [&sim] { return networkPictures(sim, false); },
         picturesSettled},
        {QStringLiteral("photo_viewer"), [&sim] { return networkPictures(sim, true); }, galleryViewerOpen},
        {QStringLiteral("order_menu"), signedInShell, ordersOn(AppPage::of<Pages::ZizirOrderMain>())},
        {QStringLiteral("fulfillment_calendar"), signedInShell, &fulfillmentShown},
        {QStringLiteral("fulfillment_list"), signedInShell, &fulfillmentListShown},
        {QStringLiteral("fulfillment_filter_sheet"), signedInShell, &fulfillmentFilterSheetOpen},
        {QStringLiteral("fulfillment_order_view"), &fulfillmentOrderView},
        {QStringLiteral("fulfillment_assign_dialog"), &fulfillmentOrderView, &assignDialogOpen},
        {QStringLiteral("fulfillment_order_built"), &fulfillmentBuiltView},
        {QStringLiteral("fulfillment_build_list"), &fulfillmentBuildView, &buildListOpen},
        {QStringLiteral("fulfillment_production_code"), &fulfillmentBuildView, &productionCodeOpen},
        {QStringLiteral("fulfillment_carcass_none"), &fulfillmentCarcassView, &carcassDialogOpen},
        {QStringLiteral("fulfillment_carcass_manual"), &fulfillmentCarcassView, &carcassDialogManual},
        {QStringLiteral("fulfillment_carcass_filled"), &fulfillmentCarcassView, &carcassDialogFilled},
        {QStringLiteral("fulfillment_fresh_frozen"), &fulfillmentFreshFrozenView,
         [](QWidget *view) { trackingDialogOpen(view, QStringLiteral("freshFrozen")); }},
        {QStringLiteral("fulfillment_fresh_frozen_date"), &fulfillmentFreshFrozenView,
         [](QWidget *view) { lotTrackingOpen(view, QStringLiteral("freshFrozen"), 1); }},
        {QStringLiteral("fulfillment_non_bhg_others"), &fulfillmentOutsideView,
         [](QWidget *view) { lotTrackingOpen(view, QStringLiteral("nonBHG"), 9); }},
        {QStringLiteral("fulfillment_non_bhg_serial"), &fulfillmentOutsideView,
         [](QWidget *view) { lotTrackingOpen(view, QStringLiteral("nonBHG"), std::nullopt); }},
        {QStringLiteral("carcass_search"),
         [] {
             return new CarcassSearchPage({QStringLiteral("Pork"), false});
         },
         &carcassSearched},
        {QStringLiteral("carcass_barcode"),
         [] {
             return new CarcassBarcodeScannerPage({true, QStringLiteral("Beef")});
         },
         &carcassSerialRead},
        {QStringLiteral("carcass_tag"),
         [] {
             // Done in the builder and not in the step, because a step runs only after the page
             // has been constructed.
             installGalleryCamera(ProviderContainer::current());
             return new TagScannerPage({QStringLiteral("Beef")});
         },
         &carcassTagRead},
        {QStringLiteral("order_list"), signedInShell,
         ordersOn(AppPage::of<Pages::ZizirOrderPending>(), orderChosen)},
        {QStringLiteral("order_table"), signedInShell,
         ordersOn(AppPage::of<Pages::ZizirOrderShipped>(),
                  [](OrderListPage *list) {
                      // ordersOn calls this once the first page has loaded. The table is chosen
                      // through its button, the way a user would do it, with no stored mode
                      // involved.
                      list->findChild<QToolButton *>(QStringLiteral("orderViewTable"))->click();
                  })},
        {QStringLiteral("order_returns"), signedInShell, ordersOn(AppPage::of<Pages::ZizirOrderReturns>())},
        {QStringLiteral("order_view"), &orderView},
        {QStringLiteral("client_list"), &clientList, &clientListLoaded},
        {QStringLiteral("client_form"), &clientForm},
        {QStringLiteral("product_search"), signedInShell, &productSearchShown},
        {QStringLiteral("product_view"), signedInShell, productViewShown(sim)},
        {QStringLiteral("equipment_add"), [] { return new EmEquipmentAdd(Pages::EmEquipmentAdd{}); },
         pickersSettled},
        {QStringLiteral("equipment_edit"), &equipmentEdit, pickersSettled},
        {QStringLiteral("electrical_spec_dialog"), [] { return new EmEquipmentAdd(Pages::EmEquipmentAdd{}); },
         specDialogOpen("electricalSpecAddButton")},
        {QStringLiteral("mechanical_spec_dialog"), [] { return new EmEquipmentAdd(Pages::EmEquipmentAdd{}); },
         specDialogOpen("mechanicalSpecAddButton")},
        {QStringLiteral("new_order"), &newOrderShell, &newOrderShown},
        {QStringLiteral("new_order_cart"), &newOrderShell,
         [](QWidget *page) {
             newOrderShown(page);
             auto *shell = static_cast<WidgetTree *>(page);
             if (auto *scroll =
                     shell->currentPage()->findChild<QScrollArea *>(QStringLiteral("addOrderScroll"))) {
                 // Scrolled to the cart once the page is laid out.
                 QScrollBar *bar = scroll->verticalScrollBar();
                 // A scroll bar's maximum stays 0 until the content is laid out and found taller
                 // than the view, and a value set before that would be cut back to 0. If the whole
                 // form fits, the wait runs out and the position stays at the top.
                 runUntil([bar] { return bar->maximum() > 0; });
                 bar->setValue(bar->maximum());
             }
         }},
        {QStringLiteral("new_order_client_picker"), &newOrderShell, newOrderWith(&ClientPickerSheet::show)},
        {QStringLiteral("new_order_customer_sheet"), &newOrderShell,
         newOrderWith(&OrderInfoForms::showCustomerInfo)},
        {QStringLiteral("new_order_address_sheet"), &newOrderShell,
         newOrderWith(&OrderInfoForms::showAddressInfo)},
        {QStringLiteral("new_order_contact_sheet"), &newOrderShell,
         newOrderWith(&OrderInfoForms::showContactInfo)},
        {QStringLiteral("new_order_date_picker"), &newOrderShell,
         [](QWidget *page) {
             // The same order as for the cart: the page has to be in the shell before its ship
             // date field can be found and clicked.
             newOrderShown(page);
             auto *shell = static_cast<WidgetTree *>(page);
             if (auto *field =
                     shell->currentPage()->findChild<QPushButton *>(QStringLiteral("shipDateField")))
                 field->click();
         }},
        {QStringLiteral("client_quick_add"),
         [] { return new PlaceholderPage(QStringLiteral("Create Order")); },
         [](QWidget *page) { Zone::spawn(QuickAddClientDialog::show(page, 0)); }},
        {QStringLiteral("alert"), [] { return new SystemsSettingsPage; },
         [](QWidget *page) {
             CCNotifiers(page).alert(QStringLiteral("Error"), ServerCheckResult::failedText);
         }},
        {QStringLiteral("em_locations_grid"), signedInShell,
         placeList<EmLocationManage, Pages::EmLocationManage>(QStringLiteral("grid"))},
        {QStringLiteral("em_locations_list"), signedInShell,
         placeList<EmLocationManage, Pages::EmLocationManage>(QStringLiteral("list"))},
        {QStringLiteral("em_locations_table"), signedInShell,
         placeList<EmLocationManage, Pages::EmLocationManage>(QStringLiteral("table"))},
        {QStringLiteral("em_location_view"), signedInShell,
         shellOn(AppPage::of<Pages::EmLocationView>({.location = sampleLocation()}))},
        {QStringLiteral("em_location_add"), signedInShell, shellOn(AppPage::of<Pages::EmLocationAdd>())},
        {QStringLiteral("em_location_edit"), signedInShell,
         shellOn(AppPage::of<Pages::EmLocationEdit>({.location = sampleLocation()}))},
        {QStringLiteral("em_rooms_grid"), signedInShell,
         placeList<EmRoomManage, Pages::EmRoomManage>(QStringLiteral("grid"))},
        {QStringLiteral("em_rooms_list"), signedInShell,
         placeList<EmRoomManage, Pages::EmRoomManage>(QStringLiteral("list"))},
        {QStringLiteral("em_rooms_table"), signedInShell,
         placeList<EmRoomManage, Pages::EmRoomManage>(QStringLiteral("table"))},
        {QStringLiteral("em_room_view"), signedInShell,
         shellOn(AppPage::of<Pages::EmRoomView>({.room = sampleRoom()}))},
        {QStringLiteral("em_room_add"), signedInShell, shellOn(AppPage::of<Pages::EmRoomAddnew>())},
        {QStringLiteral("em_room_edit"), signedInShell,
         shellOn(AppPage::of<Pages::EmRoomEdit>({.room = sampleRoom()}))},
        {QStringLiteral("pm_sections_builder"), [&sim] { return sectionBuilder(sim); }, sectionPicturesShown},
        {QStringLiteral("pm_sections_render"), [&sim] { return sectionRender(sim); }, sectionPicturesShown},
        {QStringLiteral("pm_schedule_list"), signedInShell,
         [](QWidget *page) {
             shellOn(AppPage::of<Pages::EmPMScheduleManage>())(page);
             // Two waits follow each other: shellOn ends with the holidays, and this one with the
             // list's own first page. The list is found below the shell here, and passing false
             // leaves its view mode as it is.
             scheduleListLoaded(false)(page);
         }},
        {QStringLiteral("pm_schedule_table"), [] { return scheduleListAlone(std::nullopt); },
         scheduleListLoaded(true)},
        {QStringLiteral("pm_schedule_split"), [] { return scheduleListAlone(2); }, scheduleListLoaded(false)},
        {QStringLiteral("pm_schedule_details"), signedInShell,
         shellOn(AppPage::of<Pages::EmPMScheduleView>(
             {.schedule =
                  EmPMScheduleModel::fromJson(sim.data().table(QStringLiteral("em_pm_schedules")).at(0))}))},
        {QStringLiteral("em_work_orders_list"), signedInShell,
         placeList<EmWorkOrderMain, Pages::EmWorkOrderMain>(QStringLiteral("list"))},
        {QStringLiteral("em_work_orders_table"), signedInShell,
         placeList<EmWorkOrderMain, Pages::EmWorkOrderMain>(QStringLiteral("table"))},
        // The list with its first work order in the panel beside it (from 700 wide).
        {QStringLiteral("em_work_orders_split"), signedInShell,
         [](QWidget *page) {
             placeList<EmWorkOrderMain, Pages::EmWorkOrderMain>(QStringLiteral("list"))(page);
             // Held in a QPointer because the tap and the events after it may remove the list from
             // the shell. A list that is gone ends the wait at once, and so does a panel that has
             // been filled.
             const QPointer<EmWorkOrderMain> list = page->findChild<EmWorkOrderMain *>();
             if (!list)
                 return;
             Q_EMIT list->frame()->rowTapped(0, true);
             runUntil([list] { return !list || list->frame()->detailPanel(); });
         }},
        // A completed work order with its resolution.
        {QStringLiteral("em_work_order_details"), signedInShell,
         shellOn(AppPage::of<Pages::EmWorkOrderView>(
             {.workOrder =
                  EMWorkOrderModel::fromJson(sim.data().table(QStringLiteral("em_work_orders")).at(15))}))},
        {QStringLiteral("em_maintenance_schedule"), signedInShell,
         shellOn(AppPage::of<Pages::EMMaintenanceSchedule>())},
        // Saved empty: the three field messages.
        {QStringLiteral("em_maintenance_schedule_errors"), signedInShell,
         [](QWidget *page) {
             // The form is left untouched after the move, so the click on save meets empty fields.
             // Without the button, the plain form is pictured.
             shellOn(AppPage::of<Pages::EMMaintenanceSchedule>())(page);
             if (auto *save = page->findChild<QPushButton *>(QStringLiteral("saveWorkOrderButton")))
                 save->click();
         }},
        // Opened from a room panel: location and room locked, the room's equipment to choose from.
        {QStringLiteral("em_work_order_create"), signedInShell,
         shellOn(
             AppPage::of<Pages::EmWorkOrderCreate>({.place = {.locationId = 1,
                                                              .locationName = QStringLiteral("Main Plant"),
                                                              .roomId = 4,
                                                              .roomName = QStringLiteral("Packing Hall")}}))},
        // A preventive work order with its procedure, being closed.
        {QStringLiteral("em_work_order_edit"), signedInShell,
         shellOn(AppPage::of<Pages::EmWorkOrderEdit>(
             {.workOrder =
                  EMWorkOrderModel::fromJson(sim.data().table(QStringLiteral("em_work_orders")).at(15))}))},
        {QStringLiteral("pm_schedule_add"), signedInShell,
         shellOn(AppPage::of<Pages::EmPMScheduleAdd>(
             {.place = {.locationId = 1,
                        .locationName = QStringLiteral("Main Plant"),
                        .roomId = 3,
                        .roomName = QStringLiteral("Grinding Room"),
                        .equipmentId = 4,
                        .equipmentName = QStringLiteral("Walk-in Chiller Unit 1")}}))},
        {QStringLiteral("pm_schedule_edit"), signedInShell,
         shellOn(AppPage::of<Pages::EmPMScheduleEdit>(
             {.schedule =
                  EmPMScheduleModel::fromJson(sim.data().table(QStringLiteral("em_pm_schedules")).at(0))}))},
        {QStringLiteral("confirm"), [] { return new SystemsSettingsPage; },
         [](QWidget *page) {
             // The action for "Yes" is empty, so confirming in this sample signs nobody out.
             CCommon::confirm(
                 page, QStringLiteral("Do you really want to sign-out?"), QString(), [] {},
                 QStringLiteral("Yes"));
         }},
    };
}
