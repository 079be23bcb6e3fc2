// The upload page as an opener uses it: pushed above the root window's page with a save callback; the
// picture comes from the file dialog, the camera (cameras that play pictures) or the model.

#include "FakeCamera.h"
#include "ScreenFixture.h"
#include "StderrCapture.h"
#include "lib/ui/ImageEditor.h"
#include "widgets/BHGImageUpload.h"
#include "widgets/NativeCameraPicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QToolButton>

using TestUtils::waitUntil;

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// Opens the upload page in the app's navigator with a callback that records what is saved and
// returns the answer the test has set. With no cameras listed, a click on the upload panel leads
// to the file dialog unless the test adds one.
class ImageUpload : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // Runs after the base set-up; each test starts without a camera and adds one if it needs
        // it.
        cameras.list.clear();
        replaceSplash();
    }

    BHGImageUpload *open(const ImageUploadModel &model)
    {
        // The parameter hides the member of the same name, hence this->saved. The answer is read
        // when the page saves, so a test can change it after opening the page.
        auto *page = new BHGImageUpload(model, [this](const ImageUploadModel &saved) {
            this->saved << saved;
            return answer;
        });
        navigator().push(page);
        return page;
    }
    // A model as an opener with an existing picture would pass it. The bytes are not checked here,
    // so a test can also pass data that is no picture.
    ImageUploadModel described(const QByteArray &bytes, const QString &fileName)
    {
        ImageUploadModel model = ImageUploadModel::empty();
        model.base64String = QString::fromLatin1(bytes.toBase64());
        model.fileName = fileName;
        model.hasDescription = true;
        model.description = QStringLiteral("Front panel");
        return model;
    }
    // False both for a widget that does not exist and for one that is hidden.
    bool visible(const char *name) { return on(name) && on(name)->isVisible(); }
    // Chooses `file` in the open file dialog.
    void chooseInDialog(const QString &file) { ASSERT_TRUE(TestUtils::chooseInFilePicker(file)); }

    FakeCameraService &cameras = installFakeCameras(container);
    QList<ImageUploadModel> saved;
    // A 1 in the first field lets the page close after saving; a 0 keeps it open and its message
    // is shown.
    BaseResult answer{1, {}, {}};
    QTemporaryDir dir;
};

TEST_F(ImageUpload, EmptyModelAsksForAPictureWithoutDescription)
{
    open(ImageUploadModel::empty());
    EXPECT_TRUE(visible("uploadPanel"));
    EXPECT_FALSE(visible("picturePanel"));
    EXPECT_FALSE(visible("descriptionField"));
}

TEST_F(ImageUpload, TheCameraProbeNamesNoPlatformItDoesNotRunOn)
{
    // Capturing has to start before the page opens, because opening the page sets off the probe.
    StderrCapture console;
    open(ImageUploadModel::empty());
    ASSERT_TRUE(waitUntil([&] { return console.text().contains("No cameras found on this "); }));
    const QByteArray expected = QSysInfo::productType() == QLatin1String("windows")
                                    ? "No cameras found on this Windows device."
                                    : "No cameras found on this device.";
    EXPECT_TRUE(console.text().contains(expected)) << console.text().toStdString();
}

TEST_F(ImageUpload, ModelPictureIsShownWithNameAndDescription)
{
    auto *page = open(described(encoded(picture(40, 30), "PNG"), QStringLiteral("pump.png")));
    EXPECT_TRUE(visible("picturePanel"));
    ASSERT_TRUE(waitUntil([&] { return !page->shownPicture().isNull(); }));
    EXPECT_EQ(page->shownPicture().size(), QSize(40, 30));
    EXPECT_EQ(on<QLabel>("fileNameStrip")->text(), QStringLiteral("pump.png"));
    EXPECT_EQ(on<QLineEdit>("descriptionField")->text(), QStringLiteral("Front panel"));
    EXPECT_TRUE(visible("editImageButton"));

    // Ten characters that decode to no picture: the page still treats the model as having one and
    // offers to change it, but there is nothing to edit.
    auto *tiny = open(described("0123456789", QStringLiteral("tiny.png")));
    EXPECT_TRUE(visible("changeImageButton"));
    EXPECT_FALSE(visible("editImageButton"));
    EXPECT_TRUE(tiny->shownPicture().isNull());
}

TEST_F(ImageUpload, GalleryPngIsSavedUneditedAsJpegType)
{
    const QByteArray png = encoded(picture(64, 48), "PNG");
    const QString file = dir.filePath(QStringLiteral("valve.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(png);
    out.close();

    auto *page = open(ImageUploadModel::empty());
    // With no camera there is nothing to choose between, so the click leads straight to the file
    // dialog and no source sheet appears.
    QTest::mouseClick(on("uploadPanel"), Qt::LeftButton);
    chooseInDialog(file);
    ASSERT_TRUE(waitUntil([&] { return page->fileName() == QLatin1String("valve.png"); }));
    EXPECT_FALSE(page->findChild<QWidget *>(QStringLiteral("sourceSheet")));
    click("uploadSave");

    ASSERT_EQ(saved.size(), 1);
    const ImageUploadModel &model = saved.first();
    // The type is jpeg although the bytes stay PNG and the name keeps its .png ending.
    EXPECT_EQ(model.fileType, QStringLiteral("jpeg"));
    EXPECT_EQ(model.bytesImage, png);
    EXPECT_EQ(model.base64String, QString::fromLatin1(png.toBase64()));
    EXPECT_EQ(model.fileName, QStringLiteral("valve.png"));
    // The model was recorded before the callback returned, so this result was already in it and is
    // not the answer.
    EXPECT_EQ(model.bresp, (BaseResult{1, {}, {}}));
    EXPECT_EQ(model.description, QString());
    EXPECT_FALSE(model.hasDescription);
    ASSERT_TRUE(waitUntil([&] { return !qobject_cast<BHGImageUpload *>(this->page()); }));
}

TEST_F(ImageUpload, FailedSaveKeepsThePageAndShowsTheMessage)
{
    answer = {0, QStringLiteral("EM-500"), QStringLiteral("Picture too large")};
    auto *page = open(described(encoded(picture(8, 8), "PNG"), QStringLiteral("a.png")));
    click("uploadSave");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().description, QStringLiteral("Front panel"));
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("Picture too large")); }));
    EXPECT_EQ(this->page(), page);
}

// A file name without picture bytes (an opener's model without Base64 text) cannot be saved either.
TEST_F(ImageUpload, NoPictureBytesIsNoImageSelected)
{
    // The name alone does not count as a picture: the page refuses before it reaches the callback,
    // so nothing is recorded.
    ImageUploadModel named = ImageUploadModel::empty();
    named.fileName = QStringLiteral("lost.jpg");
    auto *page = open(named);
    click("uploadSave");
    ASSERT_TRUE(waitUntil([&] { return bars.contains(QStringLiteral("No Image selected")); }));
    EXPECT_EQ(this->page(), page);
    EXPECT_TRUE(saved.isEmpty());
}

TEST_F(ImageUpload, DescriptionStopsAt150Characters)
{
    open(described(encoded(picture(8, 8), "PNG"), QStringLiteral("a.png")));
    auto *field = on<QLineEdit>("descriptionField");
    // The model's own description would take up 11 of the 150 characters.
    field->clear();
    type("descriptionField", QString(151, QLatin1Char('x')));
    EXPECT_EQ(field->text().size(), 150);
    EXPECT_EQ(on<QLabel>("descriptionCounter")->text(), QStringLiteral("150/150"));
}

TEST_F(ImageUpload, CameraPhotoBecomesThePicture)
{
    // A listed camera makes the page ask for the source first instead of opening the file dialog.
    cameras.list = {{"cam0", QStringLiteral("Webcam")}};
    auto *page = open(ImageUploadModel::empty());
    QTest::mouseClick(on("uploadPanel"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return visible("sourceCamera"); }));
    click("sourceCamera");
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<NativeCameraPicker *>(this->page()); }));
    EXPECT_TRUE(cameras.highResolutions.last());
    cameras.last()->feed(picture(320, 240));
    click("cameraShutter");
    // Waits for the picture as well as the page, because finalImage is dereferenced below and is
    // empty until the photo arrives.
    ASSERT_TRUE(waitUntil([&] { return this->page() == page && page->finalImage(); }));
    EXPECT_TRUE(page->fileName().endsWith(QLatin1String(".jpg")));
    EXPECT_EQ(QImage::fromData(*page->finalImage()).size(), QSize(320, 240));
    // last() turning null shows that the camera is let go once the picker is left.
    EXPECT_TRUE(waitUntil([&] { return !cameras.last(); }));
}

TEST_F(ImageUpload, CameraPickerErrorsCanBeLeft)
{
    // The upload page stays underneath, so leaving the picker must bring back this very page. Two
    // failures are tried: no camera at all, left by the close button, and a camera that reports an
    // error, left by Esc.
    auto *upload = open(ImageUploadModel::empty());
    auto *picker = new NativeCameraPicker;
    navigator().push(picker);
    EXPECT_EQ(picker->errorText(), QStringLiteral("No camera found on this device."));
    click("cameraPickerClose");
    ASSERT_TRUE(waitUntil([&] { return page() == upload; }));

    cameras.list = {{"cam0", QStringLiteral("Webcam")}};
    cameras.failure = CameraError{CameraError::Kind::Other, QStringLiteral("busy")};
    picker = new NativeCameraPicker;
    navigator().push(picker);
    EXPECT_EQ(picker->errorText(), QStringLiteral("Camera error: busy"));
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return page() == upload; }));
}

TEST_F(ImageUpload, EditedPictureReplacesTheBytesAndKeepsTheName)
{
    // The sides are unequal so that a quarter turn shows: 60 x 20 becomes 20 x 60.
    auto *page = open(described(encoded(picture(60, 20), "PNG"), QStringLiteral("belt.png")));
    click("editImageButton");
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ImageEditor *>(this->page()); }));
    click("editorRotateRight");
    click("editorDone");
    // The edit arrives as JPEG data.
    ASSERT_TRUE(
        waitUntil([&] { return this->page() == page && page->finalImage()->startsWith("\xff\xd8"); }));
    EXPECT_EQ(QImage::fromData(*page->finalImage()).size(), QSize(20, 60));
    EXPECT_EQ(page->fileName(), QStringLiteral("belt.png"));

    click("editImageButton");
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ImageEditor *>(this->page()); }));
    // Taken while the second editor is open, to show that Cancel leaves even the bytes as they
    // were.
    const QByteArray before = *page->finalImage();
    click("editorCancel");
    ASSERT_TRUE(waitUntil([&] { return this->page() == page; }));
    EXPECT_EQ(*page->finalImage(), before);
}

TEST(ImageEditorCrop, DraggedFrameBecomesThePicture)
{
    ImageEditor editor(encoded(picture(200, 100), "PNG"));
    editor.resize(640, 520);
    editor.show();
    auto *canvas = editor.findChild<QLabel *>(QStringLiteral("imageEditorCanvas"));
    const QPoint centre = canvas->rect().center();
    // The picture is drawn scaled to fit the canvas; the frame covers 100 x 40 of the canvas.
    const qreal scale = std::min(canvas->width() / 200.0, canvas->height() / 100.0);
    // Drawn around the centre so that the frame lies inside the picture. The crop is in picture
    // pixels: at a scale of 2.5, the 100 x 40 frame would cut out 40 x 16.
    QTest::mousePress(canvas, Qt::LeftButton, {}, centre - QPoint(50, 20));
    QTest::mouseMove(canvas, centre + QPoint(50, 20));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre + QPoint(50, 20));
    QTest::mouseClick(editor.findChild<QAbstractButton *>(QStringLiteral("editorCrop")), Qt::LeftButton);
    EXPECT_NEAR(editor.picture().width(), 100 / scale, 2);
    EXPECT_NEAR(editor.picture().height(), 40 / scale, 2);

    // Created before the click, since a spy records only what is emitted after it is attached. The
    // signal's first argument is the encoded picture.
    QSignalSpy completed(&editor, &ImageEditor::completed);
    QTest::mouseClick(editor.findChild<QAbstractButton *>(QStringLiteral("editorDone")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return completed.size() == 1; }));
    EXPECT_EQ(QImage::fromData(completed.first().first().toByteArray()).size(), editor.picture().size());
}

// Every tool of the editor is told apart by its icon, not only by its caption.
TEST(ImageEditorTools, EachToolHasItsOwnIcon)
{
    ImageEditor editor(encoded(picture(200, 100), "PNG"));
    QList<QImage> icons;
    for (QToolButton *tool : editor.findChildren<QToolButton *>()) {
        const QImage icon = tool->icon().pixmap(28).toImage();
        EXPECT_FALSE(icons.contains(icon)) << tool->objectName().toStdString();
        icons << icon;
    }
    // Without this the loop would pass with no tools found.
    EXPECT_GE(icons.size(), 7);
}

TEST(ImageEditorRender, ScalesDownOnlyLargePictures)
{
    // The longer side is limited to 2000 and the other follows in proportion: 3000 x 1500 shrinks
    // to two thirds, 1000 x 4000 to half. A side of exactly 2000 is left alone, and 800 x 600 is
    // not enlarged.
    const std::pair<QSize, QSize> cases[] = {{{3000, 1500}, {2000, 1000}},
                                             {{1000, 4000}, {500, 2000}},
                                             {{800, 600}, {800, 600}},
                                             {{2000, 2000}, {2000, 2000}}};
    for (const auto &[size, expected] : cases) {
        const QByteArray jpeg = ImageEditor::render(picture(size.width(), size.height()));
        EXPECT_EQ(QImage::fromData(jpeg, "JPEG").size(), expected);
    }
}

TEST_F(ImageUpload, TheCardIsAsTallAsThePanelOnShow)
{
    // Without a picture the card holds the upload panel and the bar; the taller picture panel must not
    // leave an empty band under "Click to upload".
    open(ImageUploadModel::empty());
    QWidget *panel = on("uploadPanel");
    QWidget *bar = on("uploadBar");
    ASSERT_TRUE(panel && bar);
    ASSERT_TRUE(waitUntil([panel] { return panel->isVisible(); }));
    // Top edge of the bar minus bottom edge of the panel, both mapped to the page, as the two need
    // not share a parent.
    const int gap = bar->mapTo(page(), QPoint()).y() - panel->mapTo(page(), QPoint(0, panel->height())).y();
    EXPECT_LE(gap, 16) << "the card's spacing only";
}

} // namespace
