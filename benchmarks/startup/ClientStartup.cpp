// The client's own start-up (boxes, log, preferences, device facts, themed root window) up to its first
// painted window.
#include "FirstPaintProbe.h"

#include "app/AppStartup.h"
#include "app/GuardedApplication.h"
#include "app/MyApp.h"
#include "lib/state/ProviderContainer.h"
#include "lib/zone/Zone.h"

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
