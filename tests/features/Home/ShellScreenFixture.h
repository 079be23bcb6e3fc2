#pragma once

// A module's screens as a user meets them: a profile signed in against the gateway stand-in over HTTPS,
// pages shown in the signed-in shell by its page switch, the shell's busy overlay held only briefly.

#include "SampleProfiles.h"
#include "ScreenFixture.h"
#include "core/navigation/Routes.h"
#include "core/theme/ThemeNotifier.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"

#include <QApplication>

class ShellScreenFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        storeServer();
        container.read(selectedAppDrawerMenuProvider).setOverlayHold(std::chrono::milliseconds(1));
    }

    // Signs `profile` in and shows the shell's home.
    void signIn(const SampleProfiles::Profile &profile = SampleProfiles::admin)
    {
        const ApiResult signedIn = TestUtils::await(LoginAuthFacade().authenticatelogin(
            QString::fromLatin1(profile.employeeId), QString::fromLatin1(profile.pin)));
        ASSERT_EQ(signedIn.BHGResposneBase.Status, 1);
        navigator().replaceNamed(Routes::home);
        ASSERT_TRUE(TestUtils::waitUntil([this] { return pageAs<WidgetTree>() != nullptr; }));
    }

    // The page the shell shows.
    QWidget *body() { return pageAs<WidgetTree>() ? pageAs<WidgetTree>()->currentPage() : nullptr; }
    template <typename W> W *bodyAs() { return qobject_cast<W *>(body()); }
    // The page value the shell shows, once its widget is made (none before the shell).
    AppPage shownPage() { return pageAs<WidgetTree>() ? pageAs<WidgetTree>()->shownPage() : AppPage(); }
    void showPage(const AppPage &page)
    {
        TestUtils::await(container.read(selectedAppDrawerMenuProvider).moveToWidget(page));
    }
};
