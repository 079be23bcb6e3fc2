#pragma once

#include "TagTextModule.h"

#include <QImage>
#include <QList>

#include <stdexcept>

// Reads printed lines off a picture with Tesseract's English data, on a worker thread (the worker touches
// no object). The data comes from TESSDATA_PREFIX, else the library's own default place. Tesseract is in
// the text module, loaded on the first reading.
namespace TagTextRecognizer {

using Line = TagTextLine;

// The recogniser could not start (no module, no English data) or read the picture.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs on the calling thread: the lines in reading order. Throws Error.
QList<Line> recognize(const QImage &picture);

} // namespace TagTextRecognizer
