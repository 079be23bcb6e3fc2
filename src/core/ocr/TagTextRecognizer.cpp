#include "TagTextRecognizer.h"

#include "core/platform/LoadableModule.h"

QList<TagTextRecognizer::Line> TagTextRecognizer::recognize(const QImage &picture)
{
    if (picture.isNull())
        throw Error("no picture");
    static QString problem;
    static TagTextModule *const module =
        qobject_cast<TagTextModule *>(LoadableModule::load(QStringLiteral("ocr"), &problem));
    if (!module)
        throw Error("the text recognition module cannot be loaded: " + problem.toStdString());
    TagTextReading reading = module->recognize(picture);
    if (!reading.error.isEmpty())
        throw Error(reading.error.toStdString());
    return std::move(reading.lines);
}
