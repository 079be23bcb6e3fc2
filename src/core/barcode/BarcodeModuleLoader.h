#pragma once

#include "BarcodeModule.h"

// The barcode module, loaded by the first caller on whichever thread and kept; null when it cannot be loaded.
BarcodeModule *barcodeModule();
