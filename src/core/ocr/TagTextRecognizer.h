#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <stdexcept>

// Reads printed lines off a picture with Tesseract's English data, on a worker thread (the worker touches
// no object). The data comes from TESSDATA_PREFIX, else the library's own default place.
namespace TagTextRecognizer {

struct Line {
    QString text;
    QRectF box; // in the picture's pixels
};

// The recogniser could not start (no English data) or read the picture.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs on the calling thread: the lines in reading order. Throws Error.
QList<Line> recognize(const QImage &picture);

} // namespace TagTextRecognizer
