#include "ScreenGallery.h"

#include "app/MyApp.h"
#include "core/CCommon.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/BhgLogoLottie.h"
#include "widgets/RouteStack.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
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

// Waits until every logo of the window has played to its end (the picture shows the whole logo), then
// lets what started with the last frame settle.
void settleAnimations(QWidget &window)
{
    QElapsedTimer timer;
    timer.start();
    auto playing = [&window] {
        const auto logos = window.findChildren<BhgLogoLottie *>();
        return std::any_of(logos.begin(), logos.end(),
                           [](BhgLogoLottie *logo) { return logo->isVisible() && !logo->isFinished(); });
    };
    while (playing() && timer.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    settle(200);
}

// The window with the dialogs it has open drawn over it.
QImage picture(QWidget &window)
{
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(top);
        if (!dialog || !dialog->isVisible() || dialog->parentWidget() == nullptr ||
            dialog->parentWidget()->window() != &window)
            continue;
        QRect place(QPoint(), dialog->size());
        place.moveCenter(window.rect().center());
        painter.fillRect(window.rect(), QColor(0, 0, 0, 0x8A));
        painter.drawPixmap(place.topLeft(), dialog->grab());
    }
    return image;
}

} // namespace

const std::vector<QSize> &ScreenGallery::sizes()
{
    // A small phone, a large phone, a tablet and a desktop: the widths every page is checked to fit.
    static const std::vector<QSize> all{{360, 800}, {420, 800}, {768, 1024}, {1280, 800}};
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
    QWidget *page = screen.build ? screen.build() : nullptr;
    if (page)
        window.navigator()->push(page);
    window.show();
    settle(400);
    settleAnimations(window);
    if (screen.state) {
        screen.state(window.navigator()->currentPage());
        settle(600);
    }
    const bool saved = picture(window).save(file);
    // Dialogs and overlays the state opened go with this window.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
            dialog->close();
    CCommon::dismissBusyOverlay();
    if (!saved) {
        std::fprintf(stderr, "screens: cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}
