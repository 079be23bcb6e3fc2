/*
 * Reads the lines of English text in a picture, each with its box in picture pixels. Every call
 * starts its own Tesseract engine, gives it a grey copy and walks the result line by line. A
 * failed start or recognition returns a message and no lines.
 */
#include "TesseractModule.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>

TagTextReading TesseractModule::recognize(const QImage &picture)
{
    tesseract::TessBaseAPI api;
    // No path: TESSDATA_PREFIX when set, else where the library was built to look.
    if (api.Init(nullptr, "eng") != 0)
        return {{}, QStringLiteral("English text data not found")};
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    api.SetPageSegMode(tesseract::PSM_AUTO);
    // One byte per pixel; the row length is passed separately because QImage pads rows to 4 bytes,
    // so a width of 101 takes 104.
    api.SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    // Belongs after SetImage, since it applies to the image already set.
    api.SetSourceResolution(300);
    if (api.Recognize(nullptr) != 0)
        return {{}, QStringLiteral("recognition failed")};
    TagTextReading reading;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it)
        return reading;
    do {
        // Tesseract allocates the text with new[], hence the array form of the pointer.
        const std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
        int left = 0, top = 0, right = 0, bottom = 0;
        // Here continue jumps to the loop's condition, so Next still moves on to the following
        // line.
        if (!text || !it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
            continue;
        const QString line = QString::fromUtf8(text.get()).trimmed();
        if (!line.isEmpty())
            reading.lines.append({line, QRectF(left, top, right - left, bottom - top)});
    } while (it->Next(tesseract::RIL_TEXTLINE));
    api.End();
    return reading;
}

#include "moc_TesseractModule.cpp"
