/*
 * Hands a frame to the barcode module with the size limit, or gives an empty list without the
 * module.
 */
#include "BarcodeFrameDecoder.h"

#include "BarcodeModuleLoader.h"

QList<BarcodeFrameDecoder::Detection> BarcodeFrameDecoder::decode(const QImage &frame)
{
    BarcodeModule *module = barcodeModule();
    return module ? module->decode(frame, maxSide) : QList<Detection>();
}
