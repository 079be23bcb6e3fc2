/*
 * Reads, writes and creates the sections of a maintenance procedure. The content is handled as
 * opaque text when reading and writing; only `ofType` looks at the type, to give a new section
 * content in the form that type uses.
 */
#include "EmPMSectionModel.h"

#include "PmSectionContent.h"

#include "core/utils/RecordCopy.h"

EmPMSectionModel EmPMSectionModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EmPMSectionModel"));
    EmPMSectionModel section;
    section.type = readText(json, "type", QStringLiteral("text"));
    // The number is taken as sent, and 0 marks a section without one, since places count from 1.
    // Nothing here sorts a list by it.
    section.sequence = readInt(json, "sequence", 0);
    section.content = readText(json, "content", QString());
    section.imageData = readOptionalText(json, "image_data");
    section.imageDescription = readOptionalText(json, "image_description");
    return section;
}

QList<EmPMSectionModel> EmPMSectionModel::fromJsonList(const Json &array)
{
    JsonUtil::requireArray(array, QStringLiteral("EmPMSectionModel list"));
    return JsonUtil::readEach<EmPMSectionModel>(array, "", &EmPMSectionModel::fromJson);
}

Json EmPMSectionModel::toJson() const
{
    using namespace JsonUtil;
    Json json = Json::object();
    json["type"] = toStd(type);
    json["sequence"] = sequence;
    json["content"] = toStd(content);
    json["image_data"] = writeText(imageData);
    json["image_description"] = writeText(imageDescription);
    return json;
}

EmPMSectionModel EmPMSectionModel::ofType(const QString &type, qint64 sequence)
{
    EmPMSectionModel section;
    section.type = type;
    section.sequence = sequence;
    // PmSectionContent writes the starting content, so the format is defined in one place. Types
    // not listed, such as "text", "divider" and "image", start with empty content.
    if (type == QLatin1String("checklist"))
        section.content = PmSectionContent::writeChecklist({});
    else if (type == QLatin1String("callout"))
        section.content = PmSectionContent::write(PmSectionContent::Callout{});
    else if (type == QLatin1String("measurement"))
        section.content = PmSectionContent::write(PmSectionContent::Measurement{});
    else if (type == QLatin1String("number_input"))
        section.content = PmSectionContent::write(PmSectionContent::NumberField{});
    return section;
}

EmPMSectionModel EmPMSectionModel::copyWith(const Changes &changes) const
{
    // The type comes along with the copy and can't be changed, which matters because the content's
    // format depends on it. An unset image field in the changes means keep, so a picture can be
    // replaced here but not unset.
    EmPMSectionModel copy = *this;
    replaceIfGiven(copy.content, changes.content);
    replaceIfGiven(copy.imageData, changes.imageData);
    replaceIfGiven(copy.imageDescription, changes.imageDescription);
    replaceIfGiven(copy.sequence, changes.sequence);
    return copy;
}
