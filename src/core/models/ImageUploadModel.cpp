/*
 * Makes the picture record that the upload page saves and writes it as JSON. Each field is
 * optional, and orNull turns an unset one into null, which keeps it apart from an empty text or
 * false.
 */
#include "ImageUploadModel.h"

namespace {

// The converter runs only when there is a value, so it never has to deal with an absent one.
template <typename T, typename Fn> Json orNull(const std::optional<T> &value, Fn &&convert)
{
    return value ? Json(convert(*value)) : Json(nullptr);
}

std::string text(const QString &value)
{
    return JsonUtil::toStd(value);
}

} // namespace

ImageUploadModel ImageUploadModel::empty()
{
    ImageUploadModel model;
    model.bresp = BaseResult::empty();
    return model;
}

std::optional<ImageUploadModel> ImageUploadModel::forSave(const QByteArray &picture, const QString &fileName,
                                                          const QString &description)
{
    if (fileName.isEmpty() || picture.isEmpty())
        return std::nullopt;
    ImageUploadModel model;
    model.bresp = BaseResult{1, {}, {}};
    // Base64 is plain ASCII, so Latin-1 loses nothing. The text takes 4 characters for every 3
    // bytes and is held beside the raw bytes.
    model.base64String = QString::fromLatin1(picture.toBase64());
    model.bytesImage = picture;
    model.fileName = fileName;
    model.fileType = QStringLiteral("jpeg");
    model.description = description;
    return model;
}

Json ImageUploadModel::toJson() const
{
    Json json = Json::object();
    json["bresp"] = orNull(bresp, [](const BaseResult &r) { return r.toJson(); });
    json["base64String"] = orNull(base64String, text);
    json["bytesImage"] = orNull(bytesImage, [](const QByteArray &bytes) {
        Json list = Json::array();
        // Where char is signed, the byte 0xFF would come out as -1; going through unsigned char
        // gives 255.
        for (const char byte : bytes)
            list.push_back(int(static_cast<unsigned char>(byte)));
        return list;
    });
    json["fileName"] = orNull(fileName, text);
    json["fileType"] = orNull(fileType, text);
    json["hasDescription"] = orNull(hasDescription, [](bool on) { return on; });
    json["description"] = orNull(description, text);
    return json;
}
