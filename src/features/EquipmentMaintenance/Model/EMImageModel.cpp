/*
 * Converts one picture record between the server's JSON and the struct. Reading fills a local
 * object that is returned only at the end, so a key that throws leaves the caller with no
 * half-filled picture. Writing keeps every field but shortens the creation time to its day, so a
 * picture that is written and read back loses its time of day.
 */
#include "EMImageModel.h"

EMImageModel EMImageModel::fromJson(const Json &json)
{
    using namespace JsonUtil;
    requireObject(json, QStringLiteral("EMImageModel"));
    EMImageModel image;
    image.uuid = readText(json, "UUID");
    image.id = readInt(json, "ID");
    image.fileName = readText(json, "FileName");
    image.fileType = readText(json, "FileType");
    image.fileData = readText(json, "FileData");
    image.description = readText(json, "Description");
    image.dateCreated = readDateTime(json, "DateCreated");
    image.uploadedBy = readText(json, "UploadedBy");
    image.sequence = readInt(json, "Sequence");
    image.imageThumbURL = readOptionalText(json, "ImageThumbURL");
    return image;
}

Json EMImageModel::toJson() const
{
    using JsonUtil::toStd;
    Json json = Json::object();
    json["UUID"] = toStd(uuid);
    json["ID"] = id;
    json["FileName"] = toStd(fileName);
    json["FileType"] = toStd(fileType);
    json["FileData"] = toStd(fileData);
    json["Description"] = toStd(description);
    // The held fields' own day: the UTC day of a UTC value, the local day otherwise.
    json["DateCreated"] = toStd(dateCreated.date().toString(QStringLiteral("yyyy-MM-dd")));
    json["UploadedBy"] = toStd(uploadedBy);
    json["Sequence"] = sequence;
    json["ImageThumbURL"] = toStd(imageThumbURL.value_or(QString()));
    return json;
}

// The thumbnail is set to an empty text rather than left unset: toJson writes both alike, but
// operator== tells them apart.
EMImageModel EMImageModel::empty(const QDateTime &now)
{
    EMImageModel image;
    image.dateCreated = now;
    image.sequence = 3;
    image.imageThumbURL = QString();
    return image;
}
