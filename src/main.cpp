#include "core/connectivity/TrustStore.h"
#include "widgets/PlaceholderPage.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TrustStore::addFromEnvironment();
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel"));
    QApplication::setApplicationVersion(QStringLiteral(TARNEL_VERSION));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarnel"));
    window.setCentralWidget(new PlaceholderPage(QStringLiteral("Tarnel"), &window));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
