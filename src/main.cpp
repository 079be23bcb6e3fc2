#include "AppStartup.h"
#include "core/platform/GuardedApplication.h"
#include "core/utils/Zone.h"
#include "lib/state/ProviderContainer.h"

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
