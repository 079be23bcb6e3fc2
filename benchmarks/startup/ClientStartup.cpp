// The client's own start-up (boxes, log, preferences, device facts, themed root window) up to its first
// painted window.
#include "FirstPaintProbe.h"

#include "AppStartup.h"
#include "core/navigation/MyApp.h"
#include "core/platform/GuardedApplication.h"
#include "core/utils/Zone.h"
#include "lib/state/ProviderContainer.h"

namespace {

QCoro::Task<> startAndProbe(AppStartup &startup)
{
    co_await startup.run();
    // Painting happens on a later turn of the loop, so the probe is in place for the first one.
    new FirstPaintProbe(startup.window());
}

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    ProviderContainer container;
    AppStartup startup(container);
    Zone::spawn(startAndProbe(startup));
    return QApplication::exec();
}
