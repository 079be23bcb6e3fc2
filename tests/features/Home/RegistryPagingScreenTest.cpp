// Every record of every paged register and order list can be reached in every view: the view shown first
// and the view the user switches to ask for the next page until they are filled or the list ends.

#include "ShellScreenFixture.h"
#include "core/navigation/ShellPages.h"
#include "core/settings/SharedPreferences.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/ZizirOrders/Model/ZizirOrdersPages.h"
#include "widgets/RegistryListFrame.h"
#include "widgets/ViewToggleBar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QListView>
#include <QTableView>

#include <set>

namespace {

struct Registry {
    const char *name;
    AppPage page;
    QString viewModeKey; // empty: the page starts in its first mode
    QList<RegistryViewMode> modes;
    int pageSize;
    std::function<int(GatewaySimServer &)> records;
};

int rowsOf(GatewaySimServer &sim, const char *table)
{
    return int(sim.data().table(QLatin1String(table)).size());
}

int ordersWithStatus(GatewaySimServer &sim, std::set<int> statuses)
{
    int count = 0;
    for (const Json &order : sim.data().table(QStringLiteral("orders")))
        count += statuses.contains(order.value("orderStatus", 0)) ? 1 : 0;
    return count;
}

const QList<RegistryViewMode> allThree{RegistryViewMode::grid, RegistryViewMode::list,
                                       RegistryViewMode::table};
const QList<RegistryViewMode> listAndTable{RegistryViewMode::list, RegistryViewMode::table};

QList<Registry> registries()
{
    const auto rows = [](const char *table) {
        return [table](GatewaySimServer &sim) { return rowsOf(sim, table); };
    };
    const auto ordersToShip = [](GatewaySimServer &sim) { return ordersWithStatus(sim, {1, 2}); };
    return {
        {"equipment", AppPage::of<Pages::EMEquipments>(), QStringLiteral("em_equipment_view_mode"), allThree,
         20, rows("em_equipment")},
        {"rooms", AppPage::of<Pages::EmRoomManage>(), QStringLiteral("em_room_view_mode"), allThree, 20,
         rows("em_rooms")},
        {"work orders", AppPage::of<Pages::EmWorkOrderMain>(), QStringLiteral("em_work_order_view_mode"),
         listAndTable, 20, rows("em_work_orders")},
        {"schedules",
         AppPage::of<Pages::EmPMScheduleManage>(),
         {},
         listAndTable,
         20,
         rows("em_pm_schedules")},
        {"orders to manage", AppPage::of<Pages::ZizirOrderManage>(), {}, listAndTable, 10, ordersToShip},
        {"orders in process", AppPage::of<Pages::ZizirOrderPending>(), {}, listAndTable, 10, ordersToShip},
    };
}

class RegistryPagingScreen : public ShellScreenFixture {
protected:
    static constexpr int wide = 1920; // beside the drawer, wide enough for every view
    static constexpr int tall = 4200;       // room for every sample record in any view
    static constexpr int shortHeight = 700; // the first page fills any view

    RegistryListFrame *frame() { return body() ? body()->findChild<RegistryListFrame *>() : nullptr; }
    QAbstractItemView *shownView()
    {
        switch (frame()->shownMode()) {
        case RegistryViewMode::grid:
            return frame()->gridView();
        case RegistryViewMode::table:
            return frame()->tableView();
        case RegistryViewMode::list:
            break;
        }
        return frame()->listView();
    }

    // Opens the page afresh (its list loaded anew) in the window's size, starting in `mode` where the page
    // keeps its mode, and waits for its first page.
    void open(const Registry &registry, std::optional<RegistryViewMode> mode)
    {
        if (!registry.viewModeKey.isEmpty()) {
            ASSERT_TRUE(TestUtils::await(
                container.read(sharedPrefsProvider)
                    .setString(registry.viewModeKey,
                               registryViewModeName(mode.value_or(registry.modes.first())))));
        }
        showPage(AppPage::of<Pages::HomePage>());
        showPage(registry.page);
        ASSERT_TRUE(TestUtils::waitUntil(
            [this] { return frame() && frame()->isVisible() && !frame()->isLoading(); }));
    }

    // Switches the list to `mode` with the page's toggle, as the user does.
    void switchTo(RegistryViewMode mode)
    {
        const QString name = registryViewModeName(mode);
        // The app bar's toggle, or the strip above the list.
        QAbstractButton *toggle = body()->findChild<QAbstractButton *>(QStringLiteral("view_") + name);
        for (ViewToggleBar *strip : body()->findChildren<ViewToggleBar *>())
            for (QAbstractButton *button : strip->findChildren<QAbstractButton *>())
                if (strip->isVisible() && button->objectName().endsWith(name, Qt::CaseInsensitive))
                    toggle = button;
        ASSERT_TRUE(toggle) << "no toggle for " << name.toStdString();
        TestUtils::click(toggle);
        ASSERT_TRUE(TestUtils::waitUntil([&] { return frame()->shownMode() == mode; }));
    }

    // Waits until the view on show has every record (the sample counts are no page's size plus one, so a
    // page's progress row is never taken for the last record).
    bool reachesAll(int records)
    {
        return TestUtils::waitUntil([&] { return shownView()->model()->rowCount() == records; });
    }
};

TEST_F(RegistryPagingScreen, EveryViewReachesEveryRecordShownFirstOrSwitchedTo)
{
    signIn(SampleProfiles::admin);
    for (const Registry &registry : registries()) {
        const int records = registry.records(sim);
        ASSERT_GT(records, registry.pageSize) << registry.name << ": more records than a page";
        for (RegistryViewMode mode : registry.modes) {
            const std::string view = registryViewModeName(mode).toStdString();
            // Shown first, in a window tall enough for every record.
            if (!registry.viewModeKey.isEmpty() || mode == registry.modes.first()) {
                SCOPED_TRACE(std::string(registry.name) + ", " + view + " shown first");
                app->resize(wide, tall);
                open(registry, mode);
                ASSERT_EQ(frame()->shownMode(), mode);
                EXPECT_TRUE(reachesAll(records)) << shownView()->model()->rowCount() << " of " << records;
            }
            // Switched to from another view that the first page filled, then the window made tall.
            SCOPED_TRACE(std::string(registry.name) + ", switched to " + view);
            app->resize(wide, shortHeight);
            const RegistryViewMode other =
                mode == registry.modes.first() ? registry.modes.last() : registry.modes.first();
            open(registry, other);
            if (frame()->shownMode() != other)
                switchTo(other);
            ASSERT_LT(shownView()->model()->rowCount(), records) << "the first page fills the window";
            switchTo(mode);
            app->resize(wide, tall);
            EXPECT_TRUE(reachesAll(records)) << shownView()->model()->rowCount() << " of " << records;
        }
    }
}

} // namespace
