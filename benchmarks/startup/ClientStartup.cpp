// The client's own start-up up to its first painted window.
#include "FirstPaintProbe.h"

#include "core/navigation/MyApp.h"
#include "lib/state/ProviderContainer.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ProviderContainer container;
    MyApp window;
    window.resize(1024, 768);
    new FirstPaintProbe(&window);
    window.show();
    return app.exec();
}
