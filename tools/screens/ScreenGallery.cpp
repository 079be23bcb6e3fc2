#include "ScreenGallery.h"

#include "app/MyApp.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/RouteStack.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <cstdio>

namespace {

// Lets layouts settle, timers of the first frame fire and animations that start with a page advance.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

const std::vector<QSize> &ScreenGallery::sizes()
{
    static const std::vector<QSize> all{{390, 844}, {768, 1024}, {1024, 768}, {1440, 900}};
    return all;
}

int ScreenGallery::render(const std::vector<Screen> &screens)
{
    int written = 0;
    for (const Screen &screen : screens)
        for (const QSize &size : sizes())
            for (bool dark : {false, true})
                written += renderOne(screen, size, dark) ? 1 : 0;
    return written;
}

bool ScreenGallery::renderOne(const Screen &screen, QSize size, bool dark)
{
    const QString file =
        m_outputDir.filePath(QStringLiteral("%1_%2x%3_%4.png")
                                 .arg(screen.name)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
    ProviderContainer container;
    if (!QCoro::waitFor(container.read(themeProvider).setDarkMode(dark))) {
        std::fprintf(stderr, "screens: cannot store the theme for %s\n", qPrintable(file));
        return false;
    }
    MyApp window;
    window.resize(size);
    if (screen.build)
        window.navigator()->push(screen.build());
    window.show();
    settle(400);
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "screens: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}
