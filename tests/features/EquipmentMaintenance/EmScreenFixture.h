#pragma once

// The equipment-maintenance screens as a user meets them: signed in against the gateway stand-in, shown
// in the shell by its page switch, driven through real widgets over HTTPS.

#include "../Home/SampleProfiles.h"
#include "ApiEnvelope.h"
#include "ScreenFixture.h"
#include "core/navigation/Routes.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/EquipmentMaintenance/Model/EquipmentMaintenancePages.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/Home/State/PagesUtility.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "lib/ui/BusyOverlay.h"

#include <QAbstractButton>

class EmScreenFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        storeServer();
        container.read(selectedAppDrawerMenuProvider).setOverlayHold(std::chrono::milliseconds(1));
        app->resize(1280, 900);
    }

    void signIn(const SampleProfiles::Profile &profile = SampleProfiles::admin)
    {
        const ApiResult signedIn = TestUtils::await(LoginAuthFacade().authenticatelogin(
            QString::fromLatin1(profile.employeeId), QString::fromLatin1(profile.pin)));
        ASSERT_EQ(signedIn.BHGResposneBase.Status, 1);
        navigator().replaceNamed(Routes::home);
        ASSERT_TRUE(TestUtils::waitUntil([this] { return pageAs<WidgetTree>() != nullptr; }));
    }

    QWidget *body() { return pageAs<WidgetTree>() ? pageAs<WidgetTree>()->currentPage() : nullptr; }
    template <typename W> W *bodyAs() { return qobject_cast<W *>(body()); }
    // The name of the page the shell shows ("EmHolidayManage", ...).
    QString shownPage()
    {
        const QList<AppPage> &pages = PagesUtility::pageListMainMenu();
        const int selected = container.read(selectedAppDrawerMenuProvider).state();
        return selected >= 0 && selected < pages.size() ? pages[selected].name() : QString();
    }
    // The named widget on the shell's page.
    template <typename W = QWidget> W *inBody(const char *name)
    {
        W *widget = body() ? body()->findChild<W *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(widget) << "no " << name << " on the shell's page";
        return widget;
    }
    void clickInBody(const char *name)
    {
        auto *button = inBody<QAbstractButton>(name);
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Shows `page` in the shell and waits until its widget is on show.
    template <typename W> W *open(const AppPage &page)
    {
        TestUtils::await(container.read(selectedAppDrawerMenuProvider).moveToWidget(page));
        EXPECT_TRUE(TestUtils::waitUntil([this] { return bodyAs<W>() && body()->isVisible(); }));
        return bodyAs<W>();
    }
    void waitForMoves()
    {
        ASSERT_TRUE(TestUtils::waitUntil([this] { return !app->busyOverlay()->isShowing(); }));
    }
};
