// The location add and edit forms as a user meets them: their checks with each form's texts, a duplicate
// name, the pictures, and what they send and show after a save.

#include "PlaceScreenFixture.h"
#include "SentRecord.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationAdd.h"
#include "features/EquipmentMaintenance/Presentation/Locations/EmLocationEdit.h"

#include <QFile>
#include <QPlainTextEdit>

#include <algorithm>

using TestUtils::waitUntil;

namespace {

const QString insertProcedure = QStringLiteral("dbo.sp_em_Location_Insert");
const QString updateProcedure = QStringLiteral("dbo.sp_em_Location_Update");
const QString validation = QStringLiteral("Validation error: Please check your inputs and try again.");

// A picture as a stored record brings it: it has an id and a URL but no file data, which is why
// the update request carries an empty FileData for it.
EMImageModel loaded(qint64 id, const QString &file, qint64 sequence, const QString &url)
{
    EMImageModel image = EMImageModel::empty(QDateTime(QDate(2025, 2, 12), QTime(9, 0)));
    image.uuid = QStringLiteral("img-%1").arg(id);
    image.id = id;
    image.fileName = file;
    image.fileType = QStringLiteral("image/png");
    image.uploadedBy = QStringLiteral("Marta Kovac");
    image.sequence = sequence;
    image.imageThumbURL = url;
    return image;
}

class LocationFormScreen : public PlaceScreenFixture {
protected:
    void SetUp() override
    {
        PlaceScreenFixture::SetUp();
        signIn();
    }
    // The edit form's starting record. Its creator and its 08:30 date differ from what an update
    // sends ("system" and the current moment), so a request that passed them through would be
    // noticed.
    EmLocationModel coldStorage(bool withPictures)
    {
        EmLocationModel location = EmLocationModel::empty(QDateTime(QDate(2025, 2, 12), QTime(8, 30)));
        location.id = 2;
        location.code = QStringLiteral("LOC-02");
        location.name = QStringLiteral("Cold Storage");
        location.description = QStringLiteral("Freezer");
        location.createdBy = QStringLiteral("Marta Kovac");
        if (withPictures) {
            // Out of their order.
            location.imageList = {loaded(7, "b.png", 2, sim.imageUrl("location-plant.png")),
                                  loaded(6, "a.png", 1, sim.imageUrl("room-floor.png"))};
            // The same URL as picture 7, which the cache test relies on when it counts requests
            // for that file.
            location.imageThumbURL = sim.imageUrl("location-plant.png");
        }
        return location;
    }
    // The return page is where a successful save of this form ends up, so tests wait for the
    // equipment list afterwards.
    void openAdd()
    {
        showPage(AppPage::of<Pages::EmLocationAdd>({.returnPage = AppPage::of<Pages::EMEquipments>()}));
        ASSERT_TRUE(waitUntil([this] { return bodyAs<EmLocationAdd>() && body()->isVisible(); }));
    }
    // The view is given as the return page, yet a successful save of the edit form goes on to the
    // manage page.
    void openEdit(const EmLocationModel &location)
    {
        showPage(AppPage::of<Pages::EmLocationEdit>(
            {.returnPage = AppPage::of<Pages::EmLocationView>({.location = location}),
             .location = location}));
        ASSERT_TRUE(waitUntil([this] { return bodyAs<EmLocationEdit>() && body()->isVisible(); }));
    }
    void save() { press("savePlaceButton"); }
    void open(bool edit)
    {
        if (edit)
            openEdit(coldStorage(false));
        else
            openAdd();
    }
    // The square that the first picture's colour fills in the list, as drawn (near colours count: the
    // upload sends pictures as JPEG).
    QRect firstPictureBounds()
    {
        // Grabs what is really painted, as the picture's drawn size cannot be read from the model.
        const QImage shown = images()->viewport()->grab().toImage();
        const QRect row = images()->visualRect(images()->model()->index(0, 0));
        // Takes the sample 28 pixels from the row's left edge and halfway down, a point inside the
        // picture at either of the two expected sizes, 50 and 56.
        const QColor colour = shown.pixelColor(row.left() + 8 + 20, row.center().y());
        // The three channel differences are added up: 8 + 8 + 8 = 24 still counts as the same
        // colour, 9 + 8 + 8 = 25 does not.
        const auto near = [&](const QColor &pixel) {
            return std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                       std::abs(pixel.blue() - colour.blue()) <=
                   24;
        };
        // Starts as a null rectangle, so the first matching pixel becomes the bounds and later
        // ones widen them. The search stops 100 pixels from the row's left edge, which keeps a
        // like-coloured pixel further right from stretching the result.
        QRect bounds;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x < row.left() + 100; ++x)
                if (near(shown.pixelColor(x, y)))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
    int calls(const QString &procedure) const { return callsOf(procedure); }
};

} // namespace

TEST_F(LocationFormScreen, EachFormChecksItsFieldsWithItsOwnTexts)
{
    // An empty error means the text is accepted. Three spaces are accepted in both forms: the
    // length is counted without trimming, so "   " has the required 3 characters while "ab" has 2.
    struct Case {
        bool edit;
        const char *field;
        QString text;
        QString error;
    } cases[] = {
        {false, "nameField", "", "Please enter a Location name"},
        {false, "nameField", "ab", "Location name must be at least 3 characters long"},
        {false, "nameField", "   ", ""},
        {false, "codeField", "", "Please enter a code"},
        {false, "codeField", "ab", "Location code must be at least 3 characters long"},
        {false, "codeField", "   ", ""},
        {true, "nameField", "", "Please enter a location name"},
        {true, "nameField", "ab", "Name must be at least 3 characters"},
        {true, "nameField", "   ", ""},
        {true, "codeField", "", "Please enter a code"},
        {true, "codeField", "ab", "Code must be at least 3 characters"},
        {true, "codeField", "   ", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3'").arg(c.edit).arg(c.field, c.text).toStdString());
        // Otherwise the validation bar of an earlier case would satisfy the wait below.
        clearBars();
        if (c.edit)
            openEdit(coldStorage(false));
        else
            openAdd();
        typeInto(c.field, c.text);
        // Checked as the user types (an untouched empty field only on save).
        if (c.edit || !c.text.isEmpty()) {
            EXPECT_EQ(errorOf(c.field), c.error);
        }
        // Accepted texts are not saved: from the edit form, whose other fields are already filled,
        // such a save could go out and spoil the count of zero requests.
        if (c.error.isEmpty())
            continue;
        save();
        EXPECT_EQ(errorOf(c.field), c.error);
        ASSERT_TRUE(waitUntil([this] { return bars.contains(validation); }));
        // The counts run on over all cases, so zero here also covers the saves of the cases
        // before.
        EXPECT_EQ(calls(insertProcedure) + calls(updateProcedure), 0);
    }
}

TEST_F(LocationFormScreen, ARefusedDuplicateNameStaysRefusedUntilItChanges)
{
    // The bar has the same text for both forms; the text beneath the field is each form's own.
    struct Case {
        bool edit;
        QString duplicate;
    } cases[] = {{false, "Location Name already Exists"}, {true, "This location name already exists"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edit);
        if (c.edit)
            openEdit(coldStorage(false));
        else
            openAdd();
        typeInto("nameField", "Main Plant");
        typeInto("codeField", "LOC-77");
        clearBars();
        save();
        ASSERT_TRUE(waitUntil([this] { return bars.contains("Location Name already Exists"); }));
        EXPECT_EQ(errorOf("nameField"), c.duplicate);
        // Taken after the refusal, as the baseline for the second save, which must add no request.
        const int sent = calls(insertProcedure) + calls(updateProcedure);
        // One changed letter lifts the error; typing the refused name again brings it back at
        // once, without asking the server, so the form has to remember which name was refused.
        typeInto("nameField", "Main Plana");
        EXPECT_EQ(errorOf("nameField"), "");
        typeInto("nameField", "Main Plant");
        EXPECT_EQ(errorOf("nameField"), c.duplicate);
        save();
        EXPECT_EQ(calls(insertProcedure) + calls(updateProcedure), sent);
    }
}

TEST_F(LocationFormScreen, TheAddRequestIsTheWholeRecordAndTheFormShowsWhereItCameFrom)
{
    openAdd();
    typeInto("nameField", "Annex");
    // Spaces pass the length check and are sent as typed, as the expected Code of three spaces
    // shows.
    typeInto("codeField", "   ");
    typeInto("descriptionField", "Yard");
    save();
    ASSERT_TRUE(waitUntil([this] { return calls(insertProcedure) == 1; }));
    // Values that differ from run to run are replaced by marks such as <now> before comparing; the
    // rest must match to the letter, including the defaults of fields the form does not offer.
    EXPECT_EQ(
        withoutMoments(sim.argumentsOf(insertProcedure).first()),
        R"({"ID":0,"Code":"   ","Name":"Annex","Description":"Yard","CreatedDate":"<now>",)"
        R"("CreatedBy":"system","CountRooms":0,"CountEquipments":0,"ImageList":[],"ImageThumbURL":null,)"
        R"("bresp":{"Status":2,"Code":"","Message":""}})");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EMEquipments>(); }));
    EXPECT_TRUE(bars.contains("Location created successfully."));
    // The busy text is looked up in the recorded overlays, since the overlay itself may be gone by
    // the time the page has changed.
    EXPECT_TRUE(overlays.contains("Saving..."));
}

TEST_F(LocationFormScreen, PicturesOfTheAddFormGoAtOnceAndAreSentInTheOrderShown)
{
    openAdd();
    for (const QString name : {"a.png", "b.png", "c.png"})
        addPicture(name);
    // Three pictures are the limit: the add button goes with the third and returns once one is
    // removed.
    EXPECT_FALSE(addImageShown());
    EXPECT_EQ(imageCount(), "3 images");
    // Moves the third row to the top, turning a, b, c into c, a, b. The default mark belongs to
    // the first place and not to a picture, so it is now c.png's.
    dragToTop(2);
    EXPECT_EQ(imageNames(), (QStringList{"c.png", "a.png", "b.png"}));
    EXPECT_EQ(subtitleOf(0), "Default image");
    EXPECT_EQ(subtitleOf(1), "");
    // Row 2 is b.png after the drag. The add form removes it without a question, unlike the edit
    // form.
    pressRemove(2);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(imageNames(), (QStringList{"c.png", "a.png"}));
    EXPECT_TRUE(addImageShown());

    typeInto("nameField", "Annex");
    typeInto("codeField", "ANX");
    save();
    ASSERT_TRUE(waitUntil([this] { return calls(insertProcedure) == 1; }));
    // The order travels as the order of the list: c.png comes before a.png while both carry
    // Sequence 3. The file names keep their .png although the type sent is jpeg, as the upload
    // encodes pictures anew.
    EXPECT_EQ(withoutMoments(sim.argumentsOf(insertProcedure).first()),
              R"({"ID":0,"Code":"ANX","Name":"Annex","Description":"","CreatedDate":"<now>",)"
              R"("CreatedBy":"system","CountRooms":0,"CountEquipments":0,"ImageList":[)"
              R"({"UUID":"<uuid>","ID":0,"FileName":"c.png","FileType":"jpeg","FileData":"<base64>",)"
              R"("Description":"","DateCreated":"<today>","UploadedBy":"","Sequence":3,"ImageThumbURL":""},)"
              R"({"UUID":"<uuid>","ID":0,"FileName":"a.png","FileType":"jpeg","FileData":"<base64>",)"
              R"("Description":"","DateCreated":"<today>","UploadedBy":"","Sequence":3,"ImageThumbURL":""}],)"
              R"("ImageThumbURL":null,"bresp":{"Status":2,"Code":"","Message":""}})");
    // The next add form starts without pictures.
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EMEquipments>(); }));
    // Opened again after the save to show that the picture list does not outlive the form it
    // belonged to.
    openAdd();
    EXPECT_EQ(imageNames(), QStringList());
    EXPECT_EQ(imageCount(), "0 images");
}

TEST_F(LocationFormScreen, AFileThatIsNotAPictureIsRefusedAndNothingOfItIsSent)
{
    QTemporaryDir dir;
    // The name claims a JPEG while the content is plain text, so the refusal has to come from the
    // content.
    const QString file = dir.filePath(QStringLiteral("notes.jpg"));
    const QByteArray notes = "Shift notes: check the chiller door.\n";
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(notes);
    text.close();
    // The page's own loads may come at any time; what counts is that nothing of the file goes out.
    const auto sentNotes = [&] {
        // Looks for the start of the notes both as plain bytes and as Base64, the form in which
        // pictures travel. The first 20 Base64 characters stand for the first 15 bytes, so neither
        // the end of the text nor its padding matters.
        return std::any_of(sim.requests().cbegin(), sim.requests().cend(), [&](const HttpRequest &request) {
            return request.body.contains(notes.left(20)) || request.body.contains(notes.toBase64().left(20));
        });
    };

    openAdd();
    press("addImageButton");
    ASSERT_TRUE(waitUntil([this] { return pageAs<BHGImageUpload>() != nullptr; }));
    auto *upload = pageAs<BHGImageUpload>();
    QTest::mouseClick(on("uploadPanel"), Qt::LeftButton);
    ASSERT_TRUE(TestUtils::chooseInFilePicker(file));
    ASSERT_TRUE(waitUntil([this] { return bars.contains(ImageUploadModel::notAPicture); }));
    // The upload page stays open after the refusal and holds no picture, so its Save below has
    // nothing to hand over.
    EXPECT_FALSE(upload->finalImage());
    EXPECT_TRUE(on("uploadPanel")->isVisible());
    // Cleared so that the next bar can be tied to pressing Save without a picture.
    clearBars();
    click("uploadSave");
    ASSERT_TRUE(waitUntil([this] { return bars.contains(ImageUploadModel::noImageSelected); }));
    click("uploadClose");
    ASSERT_TRUE(waitUntil([this] { return pageAs<BHGImageUpload>() == nullptr && body(); }));
    EXPECT_EQ(imageCount(), "0 images");

    typeInto("nameField", "Annex");
    typeInto("codeField", "ANX");
    save();
    ASSERT_TRUE(waitUntil([this] { return calls(insertProcedure) == 1; }));
    // The location can still be saved after the refused file, with an empty picture list.
    EXPECT_EQ(
        withoutMoments(sim.argumentsOf(insertProcedure).first()),
        R"({"ID":0,"Code":"ANX","Name":"Annex","Description":"","CreatedDate":"<now>",)"
        R"("CreatedBy":"system","CountRooms":0,"CountEquipments":0,"ImageList":[],"ImageThumbURL":null,)"
        R"("bresp":{"Status":2,"Code":"","Message":""}})");
    // Checked after the save, so the search covers the insert request as well.
    EXPECT_FALSE(sentNotes());
}

TEST_F(LocationFormScreen, TheEditFormSortsItsPicturesAndSendsThemWithTheirOwnValues)
{
    NetworkImageCache &cache = container.read(networkImageCacheProvider);
    const EmLocationModel location = coldStorage(true);
    const QString thumbnail = *location.imageThumbURL;
    // Puts the thumbnail in the cache first; once it is Ready, a further fetch can be answered
    // without a request.
    cache.fetch(thumbnail);
    ASSERT_TRUE(waitUntil([&] { return cache.fetch(thumbnail).status == NetworkImageCache::Status::Ready; }));
    const auto fetches = [&] {
        int count = 0;
        for (const HttpRequest &request : sim.requests())
            count += request.path.endsWith("/location-plant.png") ? 1 : 0;
        return count;
    };
    // The baseline for the last check, taken once the first load is complete so that this load is
    // not counted as a new one.
    const int fetchedBefore = fetches();

    openEdit(location);
    // The record lists b.png (Sequence 2) before a.png (Sequence 1); the form puts them in order
    // of Sequence.
    EXPECT_EQ(imageNames(), (QStringList{"a.png", "b.png"}));
    EXPECT_TRUE(shows("reorderHint"));
    EXPECT_EQ(find<QLabel>("imageCountLabel")->text(), "2 images");
    typeInto("descriptionField", "Freezers");
    save();
    ASSERT_TRUE(waitUntil([this] { return calls(updateProcedure) == 1; }));
    // Each arg() call fills the lowest number left, so the id goes into both places marked %1,
    // giving "img-6" and 6 for the first picture.
    const QString picture =
        R"({"UUID":"img-%1","ID":%1,"FileName":"%2","FileType":"image/png","FileData":"","Description":"",)"
        R"("DateCreated":"2025-02-12","UploadedBy":"Marta Kovac","Sequence":%3,"ImageThumbURL":"%4"})";
    // Both pictures are put in by one arg() call with two values, so a percent sign within the
    // first one's text is not taken for a place to fill. Loaded pictures keep their own id, type,
    // date and uploader, while the record's date, creator and thumbnail are not those it was
    // opened with.
    EXPECT_EQ(
        withoutMoments(sim.argumentsOf(updateProcedure).first()),
        QStringLiteral(R"({"ID":2,"Code":"LOC-02","Name":"Cold Storage","Description":"Freezers",)"
                       R"("CreatedDate":"<now>","CreatedBy":"system","CountRooms":0,"CountEquipments":0,)"
                       R"("ImageList":[%1,%2],"ImageThumbURL":null,)"
                       R"("bresp":{"Status":2,"Code":"","Message":""}})")
            .arg(QString(picture).arg(6).arg("a.png").arg(1).arg(sim.imageUrl("room-floor.png")),
                 QString(picture).arg(7).arg("b.png").arg(2).arg(sim.imageUrl("location-plant.png"))));
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmLocationManage>(); }));
    EXPECT_TRUE(bars.contains("Location updated successfully."));
    // Asks for the thumbnail again after the save. A new request for the file shows that the old
    // picture is no longer simply served from the cache.
    cache.fetch(thumbnail);
    ASSERT_TRUE(waitUntil([&] { return fetches() > fetchedBefore; }));
}

TEST_F(LocationFormScreen, TheEditFormAsksBeforeRemovingAndLeavingUnsavedKeepsTheLocation)
{
    const EmLocationModel location = coldStorage(true);
    // The page object is kept in the test so that its location can be compared after the form has
    // been left.
    const AppPage page = AppPage::of<Pages::EmLocationEdit>(
        {.returnPage = AppPage::of<Pages::EmLocationManage>(), .location = location});
    showPage(page);
    ASSERT_TRUE(waitUntil([this] { return bodyAs<EmLocationEdit>() != nullptr; }));
    pressRemove(0);
    ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
    EXPECT_TRUE(alertText().contains("Remove this image from the list?"));
    // Answering no must leave both the pictures and their order as they were.
    answerConfirm(false);
    EXPECT_EQ(imageNames(), (QStringList{"a.png", "b.png"}));
    pressRemove(0);
    answerConfirm(true);
    EXPECT_EQ(imageNames(), QStringList{"b.png"});
    // With a.png gone, b.png moves up to the first place and takes over the default mark.
    EXPECT_EQ(subtitleOf(0), "Default image");
    press("placeFormBackButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EmLocationManage>(); }));
    // Removing a picture changes the form's own list and not the record in the page, so leaving
    // without a save loses nothing.
    EXPECT_EQ(page.as<Pages::EmLocationEdit>()->location, location);
    EXPECT_EQ(calls(updateProcedure), 0);
}

TEST_F(LocationFormScreen, TheEditFormNumbersPicturesWithoutAFileName)
{
    EmLocationModel location = coldStorage(true);
    // This is the picture with Sequence 2, first in the record but second once sorted. It shows as
    // "Image 2", so the number does not follow its place in the record.
    location.imageList[0].fileName.clear();
    openEdit(location);
    EXPECT_EQ(imageNames(), (QStringList{"a.png", "Image 2"}));
}

TEST_F(LocationFormScreen, ALocationWithoutPicturesShowsNoneAndAnOddStatusTheGeneralError)
{
    openEdit(coldStorage(false));
    EXPECT_EQ(imageNames(), QStringList());
    EXPECT_EQ(imageCount(), "0 images");
    EXPECT_FALSE(shows("reorderHint"));
    // A reply whose status the form has no text of its own for: the user gets the general error,
    // the reply's "Odd" is not shown, and the form stays open.
    forceReply(updateProcedure, ApiEnvelope::refusal(2, "Odd"));
    save();
    ASSERT_TRUE(waitUntil([this] { return bars.contains("An error occurred. Please try again later."); }));
    EXPECT_FALSE(bars.contains("Odd"));
    EXPECT_NE(bodyAs<EmLocationEdit>(), nullptr);
}

TEST_F(LocationFormScreen, TheEditFormDescribesInLinesAndShowsLargerPictures)
{
    // The add form's description is a single line, so Enter leaves no trace in the text; the edit
    // form's is an area where Enter starts a new line.
    struct Case {
        bool edit;
        bool lines;
        QString sent; // what "Freezers", Enter, "Aisle 4" becomes
        int pictureSide;
    } cases[] = {{false, false, "FreezersAisle 4", 50}, {true, true, "Freezers\nAisle 4", 56}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edit);
        open(c.edit);
        QWidget *field = find("descriptionField");
        ASSERT_TRUE(field);
        auto *area = qobject_cast<QPlainTextEdit *>(field);
        EXPECT_EQ(area != nullptr, c.lines);
        EXPECT_EQ(qobject_cast<QLineEdit *>(field) != nullptr, !c.lines);
        if (area) {
            EXPECT_GE(area->height(), 3 * area->fontMetrics().lineSpacing());
            EXPECT_EQ(area->placeholderText(), "Enter a description (optional)");
        }
        field->setFocus();
        // Selects what is there, so the typing replaces the edit form's "Freezer" instead of
        // adding to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "Freezers");
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, "Aisle 4");
        // Tab still moves on.
        QTest::keyClick(field, Qt::Key_Tab);
        // A plain text area takes Tab as a character unless told otherwise, which would trap
        // keyboard users in the field.
        EXPECT_FALSE(field->hasFocus());

        addPicture(c.edit ? "edit.png" : "add.png");
        // The picture replaces the list's icon once decoded.
        ASSERT_TRUE(waitUntil([&] { return firstPictureBounds().height() >= 40; }));
        EXPECT_EQ(firstPictureBounds().size(), QSize(c.pictureSide, c.pictureSide));

        // The edit case needs a name of its own, because the add case before it has saved "Annex"
        // and a name in use is refused.
        typeInto("nameField", c.edit ? "Annex East" : "Annex");
        typeInto("codeField", "ANX");
        const QString procedure = c.edit ? updateProcedure : insertProcedure;
        const int before = calls(procedure);
        save();
        ASSERT_TRUE(waitUntil([&] { return calls(procedure) == before + 1; }));
        EXPECT_EQ(JsonUtil::toQ(sim.argumentsOf(procedure).last()["Description"].get<std::string>()), c.sent);
        // Waits until the form has gone, so the next case cannot mistake it for the one it opens.
        ASSERT_TRUE(waitUntil([this] { return !bodyAs<EmLocationAdd>() && !bodyAs<EmLocationEdit>(); }));
    }
}

// A duplicate name's refusal is told in a bar the user sees whole, below the app bar and above the Save
// row, at every width.
TEST_F(LocationFormScreen, ARefusedDuplicateIsToldInABarSeenWholeAboveSaveAtEveryWidth)
{
    // Keeps the bar up for a minute, so it cannot run out while its place is being measured.
    app->messageBars()->setDurationOverride(60000);
    atEachLook([&](int) {
        openAdd();
        typeInto("nameField", "Main Plant");
        typeInto("codeField", "LOC-77");
        // Removes bars left from the previous width; the one measured must come from this save.
        clearBars();
        save();
        expectBarSeen(QStringLiteral("Location Name already Exists"), {QStringLiteral("savePlaceButton")});
    });
}
