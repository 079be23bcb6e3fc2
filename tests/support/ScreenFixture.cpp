/*
 * Builds the root window for a test, records the bars and busy texts it shows, and finds, clicks
 * and types into widgets by object name. The sign-in delay is a static shared by the whole
 * process: the constructor saves it, SetUp shortens it and the destructor puts it back. SetUp has
 * to run before any helper, since they all go through `app`.
 */
#include "ScreenFixture.h"

#include "features/Auth/Presentation/LoginPageForm.h"
#include "lib/ui/BusyOverlay.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

ScreenFixture::ScreenFixture() : m_foundSubmitDelay(LoginPageForm::wideSubmitDelay) {}

ScreenFixture::~ScreenFixture()
{
    // The window goes first, so what is still top-level afterwards is what it left behind.
    app.reset();
    // A top-level widget may own another (a dialog with a parent), so each is checked before deleting.
    QList<QPointer<QWidget>> leftOver;
    for (QWidget *w : QApplication::topLevelWidgets())
        leftOver << w;
    for (const QPointer<QWidget> &w : leftOver)
        delete w.data();
    LoginPageForm::wideSubmitDelay = m_foundSubmitDelay;
}

void ScreenFixture::SetUp()
{
    LoginPageForm::wideSubmitDelay = std::chrono::milliseconds(1);
    app = std::make_unique<MyApp>();
    app->messageBars()->setDurationOverride(60000);
    // `app` is the context object, so the connection ends with the window.
    QObject::connect(app->messageBars(), &MessageBarHost::barShown, app.get(),
                     [this](const QString &text) { bars << text; });
    QObject::connect(app->busyOverlay(), &BusyOverlay::showingChanged, app.get(), [this](bool showing) {
        if (showing)
            overlays << app->busyOverlay()->status();
    });
    app->resize(1024, 768);
    app->show();
}

void ScreenFixture::click(const char *name)
{
    // The button the user sees, once it shows (a page keeps building, a layout not on show has its own).
    TestUtils::waitUntil([&] { return shownOn<QAbstractButton>(name) != nullptr; });
    auto *button = shownOn<QAbstractButton>(name);
    // Nothing visible turned up in time: on() also finds a hidden button, and fails the test by
    // name when there is none.
    if (!button)
        button = on<QAbstractButton>(name);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled()) << name;
    TestUtils::click(button);
}

void ScreenFixture::type(const char *name, const QString &text)
{
    auto *field = on<QWidget>(name);
    ASSERT_TRUE(field);
    field->setFocus();
    QTest::keyClicks(field, text);
}

MessageDialog *ScreenFixture::alert()
{
    if (MessageDialog *dialog = TestUtils::visibleDialog())
        return dialog;
    // Falls back to a dialog inside the root window, which need not be visible.
    return app->findChild<MessageDialog *>();
}

QString ScreenFixture::alertText()
{
    MessageDialog *dialog = alert();
    if (!dialog)
        return {};
    auto *title = dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"));
    auto *message = dialog->findChild<QLabel *>(QStringLiteral("dialogMessage"));
    // A dialog without either label gives ": ", while no dialog gives an empty text.
    return (title ? title->text() : QString()) + QStringLiteral(": ") +
           (message ? message->text() : QString());
}
