#pragma once

// Tesseract is a module of its own (libtarnel_ocr.so), loaded on first use: it and the thirty-odd libraries
// it brings (curl, archive, the image codecs) cost milliseconds and megabytes at every start, while few
// runs read a tag. This header is all the client and the module share; it holds no code of either.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QtPlugin>

struct TagTextLine {
    QString text;
    QRectF box; // in the picture's pixels
};

// The lines in reading order, or why there are none.
struct TagTextReading {
    QList<TagTextLine> lines;
    QString error;
};

class TagTextModule {
public:
    virtual ~TagTextModule() = default;
    // Runs on the calling thread and touches no object.
    virtual TagTextReading recognize(const QImage &picture) = 0;
};

#define TagTextModule_iid "tarnel.TagTextModule/1"
Q_DECLARE_INTERFACE(TagTextModule, TagTextModule_iid)
