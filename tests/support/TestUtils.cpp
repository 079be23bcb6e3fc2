#include "TestUtils.h"

#include "core/logging/AppLogNotifier.h"
#include "core/settings/SharedPreferences.h"
#include "lib/ui/MessageDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QThread>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace TestUtils {

namespace {

// Lays out what changed: a change that shows a widget deep in a page reaches the page's top one level per
// turn of the event loop, and a user acts only on what is laid out and drawn.
void settleLayouts()
{
    for (int level = 0; level < 32; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

bool waitUntil(const std::function<bool()> &pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
    settleLayouts();
    return true;
}

void await(QCoro::Task<> task, int timeoutMs)
{
    auto wrap = [](QCoro::Task<> t) -> QCoro::Task<bool> {
        co_await t;
        co_return true;
    };
    await<bool>(wrap(std::move(task)), timeoutMs);
}

AppLogNotifier &runLog()
{
    return ProviderContainer::current().read(appLogProvider);
}

QString homeDir()
{
    return qEnvironmentVariable("HOME");
}

std::unique_ptr<SharedPreferences> unwritablePreferences()
{
    const QString blocker = homeDir() + QStringLiteral("/not-a-folder");
    QFile file(blocker);
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create " + blocker.toStdString());
    return std::make_unique<SharedPreferences>(blocker + QStringLiteral("/prefs.ini"));
}

MessageDialog *visibleDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<MessageDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

MessageDialog *waitForDialog()
{
    waitUntil([] { return visibleDialog() != nullptr; });
    return visibleDialog();
}

void turnWheel(QWidget *over, int notches)
{
    QWidget *window = over->window();
    const QPoint at = over->mapTo(window, over->rect().center());
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    QWheelEvent wheel(target->mapFrom(window, at), window->mapToGlobal(at), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only an event from the window system travels on to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
}

bool chooseInFilePicker(const QString &file)
{
    QFileDialog *dialog = nullptr;
    waitUntil([&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("galleryImagePicker") && window->isVisible())
                dialog = qobject_cast<QFileDialog *>(window);
        }
        return dialog != nullptr;
    });
    if (!dialog)
        return false;
    dialog->selectFile(file);
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
}

QString detailText(const QWidget *parent, const QString &label)
{
    for (const QLabel *value : parent->findChildren<QLabel *>(QStringLiteral("detailValue")))
        if (value->accessibleName() == label)
            return value->text();
    return QStringLiteral("<none>");
}

} // namespace TestUtils
