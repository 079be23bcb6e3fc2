// The screen gallery. Add each new screen with one line in `screens` below.
#include "ScreenGallery.h"

#include "widgets/PlaceholderPage.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel-screens"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens");
    QDir().mkpath(out);

    const std::vector<ScreenGallery::Screen> screens{
        {QStringLiteral("root"), nullptr},
    };

    const int written = ScreenGallery(QDir(out)).render(screens);
    std::printf("screens: %d files in %s\n", written, qPrintable(QDir(out).absolutePath()));
    return written == int(screens.size() * ScreenGallery::sizes().size() * 2) ? 0 : 1;
}
