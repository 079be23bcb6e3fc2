// The client's own start-up (boxes, log, preferences, device facts, themed root window) up to its first
// painted window.
#include "FirstPaintProbe.h"

#include "app/AppStartup.h"
#include "app/GuardedApplication.h"
#include "app/MyApp.h"
#include "lib/state/ProviderContainer.h"
#include "lib/zone/Zone.h"

namespace {

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    ProviderContainer container;
    AppStartup startup(container);
    // Start-up shows the root window before it has read everything; its first paint is what counts.
    FirstPaintProbe probe(nullptr);
    Zone::spawn(startup.run());
    return QApplication::exec();
}
