/*
 * Has the barcode module draw the data in the theme's symbol ink, looked up at each call.
 */
#include "BarcodeGenerator.h"

#include "BarcodeModuleLoader.h"
#include "core/theme/AppThemeBuilder.h"

QString BarcodeGenerator::buildBarcode(const QString &symbology, const QString &data)
{
    BarcodeModule *module = barcodeModule();
    return module ? module->buildBarcode(symbology, data, AppThemeBuilder::symbolInk()) : QString();
}
