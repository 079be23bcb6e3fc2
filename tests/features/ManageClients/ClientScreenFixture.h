#pragma once

#include "../Home/SampleProfiles.h"
#include "ScreenFixture.h"
#include "core/navigation/Routes.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Home/Presentation/WidgetTree.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"

// The client screens' start: the administrator signed in against the stand-in, the shell shown at desktop
// width, the shell's busy overlay held only briefly.
class ClientScreenFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        storeServer();
        container.read(selectedAppDrawerMenuProvider).setOverlayHold(std::chrono::milliseconds(1));
        app->resize(1440, 900);
        const ApiResult signedIn = TestUtils::await(
            LoginAuthFacade().authenticatelogin(QString::fromLatin1(SampleProfiles::admin.employeeId),
                                                QString::fromLatin1(SampleProfiles::admin.pin)));
        ASSERT_EQ(signedIn.BHGResposneBase.Status, 1);
        navigator().replaceNamed(Routes::home);
        ASSERT_TRUE(TestUtils::waitUntil([this] { return pageAs<WidgetTree>() != nullptr; }));
    }
};
