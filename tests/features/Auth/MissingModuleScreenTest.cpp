// A client whose crypto module cannot be loaded (a broken installation): the sign-in says so in words that
// name the problem, never "Incorrect PIN", and sends nothing. A program of its own: a module, once
// loaded, stays for the run, so no other case may have encrypted first.

#include "ScreenFixture.h"
#include "core/platform/LoadableModule.h"
#include "core/session/UserSession.h"
#include "features/Auth/Data/LoginAuthFacade.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageDialog.h"
#include "lib/ui/PinCodeField.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using TestUtils::waitUntil;

namespace {

class MissingModule : public ScreenFixture {
protected:
    void SetUp() override
    {
        // No folder holds a module: every one is missing, as in an installation that lost them.
        ASSERT_TRUE(noModules.isValid());
        LoadableModule::setFolders({noModules.path()});
        ScreenFixture::SetUp();
    }

    QTemporaryDir noModules;
};

TEST_F(MissingModule, SignInSaysTheClientCannotEncryptAndNeverIncorrectPin)
{
    storeServer();
    navigator().replaceNamed(QStringLiteral("/login"));
    type("employeeIdField", QStringLiteral("1201"));
    QTest::keyClick(on("employeeIdField"), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return pageAs<LoginPin>() != nullptr; }));
    ASSERT_TRUE(waitUntil([this] { return on("pinField")->hasFocus(); }));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2468"));

    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    EXPECT_EQ(alertText(), LoginAuthFacade::cannotEncryptTitle + QStringLiteral(": ") +
                               LoginAuthFacade::cannotEncryptMessage);
    EXPECT_TRUE(alertText().contains(QLatin1String("crypto module")));
    EXPECT_TRUE(alertText().contains(QLatin1String("Reinstall")));
    // Nothing says the PIN was wrong, nothing reached the server, nobody is signed in.
    auto *pinError = on<QLabel>("pinError");
    EXPECT_FALSE(pinError->isVisible() && !pinError->text().isEmpty()) << qPrintable(pinError->text());
    EXPECT_EQ(requestsTo(LoginRoute), 0);
    EXPECT_FALSE(UserSession::current().user());
    EXPECT_TRUE(pageAs<LoginPin>());
    EXPECT_FALSE(app->busyOverlay()->isShowing());
}

} // namespace
