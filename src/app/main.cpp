#include "app/AppStartup.h"
#include "app/GuardedApplication.h"
#include "lib/state/ProviderContainer.h"
#include "lib/zone/Zone.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    QApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));

    ProviderContainer container;
    // Destroyed before the container: the window, then the box store, which releases its locks.
    AppStartup startup(container);
    Zone::spawn(startup.launch());
    return QApplication::exec();
}
