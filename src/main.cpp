#include "core/connectivity/TrustStore.h"
#include "core/navigation/MyApp.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TrustStore::addFromEnvironment();
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    QApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));
    MyApp window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
