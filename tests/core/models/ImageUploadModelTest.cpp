/*
 * Checks the JSON written for an uploaded picture, both for an empty model and for one made by
 * forSave, and the input for which forSave gives no model.
 */
#include "core/models/ImageUploadModel.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageUploadModel, EmptyModelWritesNullsBesideItsOutcome)
{
    EXPECT_EQ(JsonUtil::dump(ImageUploadModel::empty().toJson()),
              QStringLiteral(R"({"bresp":{"Status":2,"Code":"","Message":""},"base64String":null,)"
                             R"("bytesImage":null,"fileName":null,"fileType":null,"hasDescription":null,)"
                             R"("description":null})"));
}

TEST(ImageUploadModel, SavedPictureCarriesBytesBase64AndJpegType)
{
    // The length is passed because the bytes include a zero, at which a plain C string would end.
    // The six bytes make eight base64 characters without padding, and the same bytes appear as the
    // numbers 137 to 255 in bytesImage.
    const QByteArray png("\x89PNG\x00\xff", 6);
    const auto model = ImageUploadModel::forSave(png, QStringLiteral("a.png"), QStringLiteral("left side"));
    ASSERT_TRUE(model);
    EXPECT_EQ(JsonUtil::dump(model->toJson()),
              QStringLiteral(R"({"bresp":{"Status":1,"Code":"","Message":""},"base64String":"iVBORwD/",)"
                             R"("bytesImage":[137,80,78,71,0,255],"fileName":"a.png","fileType":"jpeg",)"
                             R"("hasDescription":null,"description":"left side"})"));
}

TEST(ImageUploadModel, NothingToSaveWithoutNameOrBytes)
{
    // Either part missing is enough: first there are no bytes, then no file name.
    EXPECT_FALSE(ImageUploadModel::forSave({}, QStringLiteral("a.png"), {}));
    EXPECT_FALSE(ImageUploadModel::forSave("abc", {}, {}));
    EXPECT_EQ(ImageUploadModel::noImageSelected, QStringLiteral("No Image selected"));
}

} // namespace
