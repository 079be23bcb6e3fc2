/*
 * Passes a picture to the text module and turns each way of failing into an Error, so a caller
 * that gets a list knows the reading worked.
 */
#include "TagTextRecognizer.h"

#include "core/platform/LoadableModule.h"

QList<TagTextRecognizer::Line> TagTextRecognizer::recognize(const QImage &picture)
{
    // Tested before loadOnce(), so a null picture doesn't load the module.
    if (picture.isNull())
        throw Error("no picture");
    const auto &ocr = LoadableModule::loadOnce<TagTextModule>(QStringLiteral("ocr"));
    if (!ocr.module)
        throw Error("the text recognition module cannot be loaded: " + ocr.problem.toStdString());
    TagTextReading reading = ocr.module->recognize(picture);
    if (!reading.error.isEmpty())
        throw Error(reading.error.toStdString());
    return std::move(reading.lines);
}
