#include "BarcodeModuleLoader.h"

#include "core/platform/LoadableModule.h"

#include <QDebug>

BarcodeModule *barcodeModule()
{
    static BarcodeModule *const module = [] {
        QString problem;
        auto *found =
            qobject_cast<BarcodeModule *>(LoadableModule::load(QStringLiteral("barcode"), &problem));
        // The first caller may be a worker: the message handler is safe there, the run log is not.
        if (!found)
            qWarning().noquote() << "The barcode module cannot be loaded:" << problem;
        return found;
    }();
    return module;
}
