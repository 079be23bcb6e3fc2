#include "BarcodeModuleLoader.h"

#include "core/platform/LoadableModule.h"

#include <QDebug>

BarcodeModule *barcodeModule()
{
    // The first caller may be a worker: the message handler is safe there, the run log is not.
    return LoadableModule::loadOnce<BarcodeModule>(QStringLiteral("barcode"), [](const QString &problem) {
               qWarning().noquote() << "The barcode module cannot be loaded:" << problem;
           }).module;
}
