#pragma once

#include "core/ocr/TagTextModule.h"

#include <QObject>

// The text module's entry: Tesseract with its English data.
class TesseractModule : public QObject, public TagTextModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TagTextModule_iid)
    Q_INTERFACES(TagTextModule)
public:
    TagTextReading recognize(const QImage &picture) override;
};
