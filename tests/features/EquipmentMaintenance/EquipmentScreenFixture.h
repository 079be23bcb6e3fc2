#pragma once

// The equipment screens as a user meets them: signed in against the stand-in over HTTPS, shown in the
// shell, driven through their views, fields and buttons.

#include "../Home/ShellScreenFixture.h"
#include "ApiEnvelope.h"
#include "core/settings/SharedPreferences.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EMEquipments.h"
#include "features/EquipmentMaintenance/State/EquipmentListModel.h"
#include "features/Home/State/PagesUtility.h"
#include "widgets/PlaceholderPage.h"
#include "widgets/RegistryListFrame.h"

#include <QComboBox>
#include <QListView>
#include <QTableView>

class EquipmentScreenFixture : public ShellScreenFixture {
protected:
    static inline const QString listProcedure = QStringLiteral("dbo.sp_em_Equipment_List_Select");
    static inline const QString selectProcedure = QStringLiteral("dbo.sp_em_Equipment_Select");
    static inline const QString deleteProcedure = QStringLiteral("dbo.sp_em_Equipment_Delete");
    static inline const QString workOrdersProcedure = QStringLiteral("dbo.sp_mb_em_work_order_list_select");

    // Sets one right of the sample profile before signing in ("hasCreate", "hasEdit", "hasDelete").
    void grant(const char *profile, const char *menu, const char *right, bool granted)
    {
        for (Json &row : sim.data().table(QStringLiteral("profile_menu_access")))
            if (row["ProfileCode"] == profile && row["MenuCode"] == menu)
                row[right] = granted ? 1 : 0;
    }

    // The equipment screens are the maintenance technician's.
    void signIn(const SampleProfiles::Profile &who = SampleProfiles::technician)
    {
        ShellScreenFixture::signIn(who);
    }

    void storeViewMode(const std::optional<QString> &mode)
    {
        SharedPreferences &prefs = container.read(sharedPrefsProvider);
        ASSERT_TRUE(TestUtils::await(mode ? prefs.setString(EMEquipments::viewModeKey, *mode)
                                          : prefs.remove(EMEquipments::viewModeKey)));
    }

    EMEquipments *screen() { return bodyAs<EMEquipments>(); }
    RegistryListFrame *frame() { return screen()->frame(); }
    // The named widget on the equipment screen; fails the test when there is none.
    template <typename W = QWidget> W *in(const char *name)
    {
        W *widget = screen() ? screen()->findChild<W *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(widget) << "no " << name << " on the equipment list";
        return widget;
    }

    // Opens the list and waits for its first page.
    void openList()
    {
        const QPointer<EMEquipments> before = screen();
        showPage(AppPage::of<Pages::EMEquipments>());
        ASSERT_TRUE(TestUtils::waitUntil(
            [&] { return screen() && screen() != before.data() && screen()->isVisible(); }));
        ASSERT_TRUE(waitLoaded());
    }
    bool waitLoaded()
    {
        return TestUtils::waitUntil([this] { return screen() && !frame()->isLoading(); });
    }
    // Makes the frame `width` wide (the shell's own margins taken into account).
    void setBodyWidth(int width)
    {
        for (int i = 0; i < 3 && frame()->width() != width; ++i) {
            app->resize(app->width() + width - frame()->width(), app->height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(frame()->width(), width);
    }

    QString lastArgument(const QString &procedure) const
    {
        const QList<Json> arguments = sim.argumentsOf(procedure);
        return arguments.isEmpty() ? QStringLiteral("<none>") : JsonUtil::dump(arguments.last());
    }
    int callsOf(const QString &procedure) const { return int(sim.argumentsOf(procedure).size()); }
    void forceReply(const QString &procedure, Json reply)
    {
        sim.setFault(procedure, GatewaySim::Fault::forcedReply(std::move(reply)));
    }

    // The list beside the detail area, its first record open in the panel.
    void openFirstBesideTheList()
    {
        storeViewMode(QStringLiteral("list"));
        openList();
        setBodyWidth(1000);
        tapRow(frame()->listView(), 0);
        ASSERT_TRUE(TestUtils::waitUntil([this] { return frame()->detailPanel() != nullptr; }));
    }
    // Clicks the row of `view` that shows `row`.
    void tapRow(QAbstractItemView *view, int row, int column = 0)
    {
        const QModelIndex index = view->model()->index(row, column);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
};
