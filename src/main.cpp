#include "core/connectivity/TrustStore.h"
#include "core/navigation/MyApp.h"
#include "core/platform/GuardedApplication.h"
#include "lib/state/ProviderContainer.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    TrustStore::addFromEnvironment();
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    QApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));
    ProviderContainer container;
    MyApp window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
