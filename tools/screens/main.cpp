// The screen gallery. Each screen is one line in galleryScreens() (GalleryScreens.cpp); a state function
// after the page puts it into the state to picture.
//
// It runs the gateway stand-in in-process with its sample data and stores its address as the server
// address, so screens that load data show the stand-in's.
#include "GalleryScreens.h"
#include "ScreenGallery.h"

#include "GatewaySim.h"
#include "app/GuardedApplication.h"
#include "core/connectivity/TrustStore.h"
#include "core/logging/AppLogger.h"
#include "core/settings/GeneralSettingsModel.h"
#include "data/AppBoxes.h"
#include "handlers/SampleHandlers.h"
#include "lib/boxstore/BoxStore.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// Opens the boxes in the scratch support folder and stores the stand-in as the server.
QCoro::Task<> storeServer(BoxStore &store, const GatewaySim &sim)
{
    AppBoxes::registerAdapters(store);
    co_await AppBoxes::openAll(store);
    Box &settings = store.box(AppBoxes::generalSettings);
    co_await settings.put(GeneralSettingsKeys::endpointIpAddress,
                          QStringLiteral("127.0.0.1:%1").arg(sim.port()));
    co_await settings.put(GeneralSettingsKeys::endpointPath, sim.apiPath());
}

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv); // with the client's rules for every widget
    QApplication::setOrganizationName(QStringLiteral("Tarnel"));
    QApplication::setApplicationName(QStringLiteral("tarnel-screens"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens");
    QDir().mkpath(out);

    try {
        const SimCertificates certificates = SimCertificates::create();
        GatewaySim sim(certificates);
        sim.data().load(QStringLiteral(GATEWAY_SIM_DATA_DIR));
        registerSampleHandlers(sim);
        if (!sim.listen())
            throw std::runtime_error("the gateway stand-in cannot listen: " +
                                     sim.errorString().toStdString());
        TrustStore::addTrustedCertificates({certificates.ca});

        BoxStore store(AppLogger::applicationSupportDirectory());
        runToEnd(storeServer(store, sim));

        const std::vector<ScreenGallery::Screen> screens = galleryScreens(sim);

        const int written = ScreenGallery(QDir(out)).render(screens);
        std::printf("screens: %d files in %s\n", written, qPrintable(QDir(out).absolutePath()));
        return written == int(screens.size() * ScreenGallery::sizes().size() * 2) ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "screens: %s\n", e.what());
        return 1;
    }
}
