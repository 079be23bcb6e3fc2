// The equipment add and edit forms as a user meets them: signed in against the gateway stand-in, opened in
// the shell, filled through their pickers, fields, pictures and specification editors, saved over HTTPS.

#include "../Home/ShellScreenFixture.h"
#include "ApiEnvelope.h"
#include "core/imagehelper/NetworkImageCache.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EMEquipments.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentAdd.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/EmEquipmentEdit.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/SpecRowDialog.h"
#include "features/EquipmentMaintenance/Presentation/Equipment/SpecsEditor.h"
#include "features/Home/State/PagesUtility.h"
#include "lib/ui/MessageBarHost.h"
#include "lib/ui/MessageDialog.h"
#include "lib/ui/ReorderableList.h"
#include "widgets/BHGImageUpload.h"
#include "widgets/ToggleSwitch.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

using TestUtils::await;
using TestUtils::waitUntil;

namespace {

const QString insertProcedure = QStringLiteral("dbo.sp_em_Equipment_Insert");
const QString updateProcedure = QStringLiteral("dbo.sp_em_Equipment_Update");
const QString roomsProcedure = QStringLiteral("dbo.sp_mb_em_room_dropdown_select");
const QString failedText =
    QStringLiteral("An error has occured while processing the request. Please try again later.");

// Each test starts signed in to a shell in a wide window. The helpers look widgets up by object
// name through body() on every call, so replacing a page leaves no stale pointer in the fixture.
// An ASSERT inside a void helper ends only that helper, not the test that called it, so the test's
// own later expectations still run after a helper has failed.
class EquipmentFormScreen : public ShellScreenFixture {
protected:
    void SetUp() override
    {
        ShellScreenFixture::SetUp();
        // Wide enough that the tests which do not resize run in a desktop layout; the tests about
        // scrolling and narrow windows set their own size later.
        app->resize(1440, 900);
        signIn();
    }

    // Null as long as the body is not a Form, which is why the open helpers poll it until the page
    // has appeared.
    template <typename Form> Form *form() { return bodyAs<Form>(); }

    // Returns once the form is the shell's body and its location list has loaded, so a test may
    // use the pickers straight away. It cannot be used where the location list is made to fail,
    // because pickersReady() would never hold.
    void openAdd()
    {
        showPage(AppPage::of<Pages::EmEquipmentAdd>());
        // The form is tested first because pickersReady() goes through body(), which has to exist
        // by then.
        ASSERT_TRUE(waitUntil([this] { return form<EmEquipmentAdd>() && pickersReady(); }));
    }
    void openEdit(const AppPage &page)
    {
        showPage(page);
        ASSERT_TRUE(waitUntil([this] { return form<EmEquipmentEdit>() && pickersReady(); }));
    }
    QComboBox *picker(const char *name) { return body()->findChild<QComboBox *>(QLatin1String(name)); }
    // A drop-down is hidden while its list loads, so visibility tells that the answer has come.
    // The location picker must also hold more than its first entry, "Select a Location". The room
    // picker's count is left out on purpose: a location without rooms is ready too.
    bool pickersReady()
    {
        QComboBox *location = picker("locationPicker");
        QComboBox *room = picker("roomPicker");
        return location && room && location->isVisibleTo(body()) && room->isVisibleTo(body()) &&
               location->count() > 1;
    }
    // Chooses the entry of `text` as the user does; the pickers are ready afterwards.
    void pick(const char *name, const QString &text)
    {
        QComboBox *combo = picker(name);
        ASSERT_TRUE(combo);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so it is emitted by hand for code that listens to it.
        Q_EMIT combo->activated(index);
    }
    // A missing picker reads as an empty string, so a comparison fails with a message instead of
    // crashing the test.
    QString shownIn(const char *name) { return picker(name) ? picker(name)->currentText() : QString(); }
    // The rooms a room picker or the list's room filter offers: all entries but the first and "Add New".
    int roomsOffered(const char *name)
    {
        QComboBox *combo = picker(name);
        // A hidden or missing picker gives -1 and not 0, so that a list still loading is not taken
        // for a loaded list without rooms.
        if (!combo || !combo->isVisibleTo(body()))
            return -1;
        int rooms = 0;
        for (int i = 0; i < combo->count(); ++i) {
            const QString value = combo->itemData(i).toString();
            // Entries are told apart by their data, not their text. A list holding the "0" entry,
            // four rooms and "AddNew" counts 4, and it still counts 4 if it has no "AddNew" entry.
            rooms += value != QStringLiteral("0") && value != QStringLiteral("AddNew") ? 1 : 0;
        }
        return rooms;
    }
    // The label is found by the field's object name with "_error" appended. An empty result means
    // that no error is visible, and it is also what a misspelt name gives, so a test for "" should
    // use a name that another check has seen with an error.
    QString errorOf(const QString &name)
    {
        auto *label = body()->findChild<QLabel *>(name + QStringLiteral("_error"));
        return label && label->isVisibleTo(body()) ? label->text() : QString();
    }
    void typeInto(const QString &name, const QString &text)
    {
        auto *edit = body()->findChild<QLineEdit *>(name);
        ASSERT_TRUE(edit) << name.toStdString();
        // Real key events are sent instead of calling setText, because setText does not emit
        // textEdited. Selecting everything first makes the typed text replace the old one, and
        // Backspace is needed for an empty text since keyClicks would then send nothing.
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // Only clicks. A refused save can be checked right afterwards through errorOf(), but a sent
    // one has to be waited for through calls() or the page that follows.
    void save()
    {
        QTest::mouseClick(body()->findChild<QPushButton *>("saveEquipmentButton"), Qt::LeftButton);
    }
    // Counts the requests recorded since the last clearRequests(). Tests that loop over cases
    // clear them first so that they can wait for exactly one.
    int calls(const QString &procedure) const { return int(sim.argumentsOf(procedure).size()); }
    QString lastRooms() const
    {
        // The last request as compact JSON, for example {"ID":"1"} with the ID as a string.
        // Comparing it tells whether the form has already asked for the newly chosen location's
        // rooms, and it is empty before the first request.
        const QList<Json> sent = sim.argumentsOf(roomsProcedure);
        return sent.isEmpty() ? QString() : JsonUtil::dump(sent.last());
    }
    // Whether the rooms of `location` were asked for (the form's first request may arrive after it).
    bool roomsAskedFor(const char *location) const
    {
        return sim.argumentsOf(roomsProcedure).contains(Json{{"ID", location}});
    }
    // Fills what the add form needs to be sent.
    void fillRequired()
    {
        pick("locationPicker", QStringLiteral("Main Plant"));
        // Choosing a location reloads the rooms, so the room can be picked only after that. A
        // visible picker alone is not enough, as it could still be the one from before the choice;
        // the last request must be for location 1 as well.
        ASSERT_TRUE(waitUntil([this] { return pickersReady() && lastRooms() == R"({"ID":"1"})"; }));
        pick("roomPicker", QStringLiteral("Cutting Room"));
        typeInto(QStringLiteral("Equipment Name"), QStringLiteral("Band Saw 9"));
    }

    // --- pictures ---
    ReorderableList *images() { return body()->findChild<ReorderableList *>("imageList"); }
    // A hidden list counts as empty, so the result is what the user sees and not what the model
    // may still hold.
    QStringList imageNames() { return images()->isVisibleTo(body()) ? images()->texts() : QStringList(); }
    QString subtitleOf(int row)
    {
        return images()->model()->index(row, 0).data(ReorderableListModel::SubtitleRole).toString();
    }
    // The button is hidden once the form holds three pictures and comes back when one is removed.
    bool addImageShown()
    {
        auto *button = body()->findChild<QPushButton *>("addImageButton");
        return button && button->isVisibleTo(body());
    }
    // Adds a picture through the upload page, chosen from a file named `name`.
    void addPicture(const QString &name)
    {
        QImage image(32, 24, QImage::Format_RGB32);
        // The hue comes from a hash of the file name, reduced to 0 to 359, so differently named
        // pictures usually differ in colour too.
        image.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 200));
        const QString file = dir.filePath(name);
        // The format is given explicitly, so the file holds PNG data whatever extension the name
        // has.
        ASSERT_TRUE(image.save(file, "PNG"));
        QTest::mouseClick(body()->findChild<QPushButton *>("addImageButton"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return pageAs<BHGImageUpload>() != nullptr; }));
        auto *upload = pageAs<BHGImageUpload>();
        QTest::mouseClick(on("uploadPanel"), Qt::LeftButton);
        ASSERT_TRUE(TestUtils::chooseInFilePicker(file));
        // The upload page takes the file over after the picker has closed. Saving before it shows
        // the name would save without a picture.
        ASSERT_TRUE(waitUntil([&] { return upload->fileName() == name; }));
        click("uploadSave");
        // Waits for the form to be back as well as for the upload page to go, because the next
        // helper reads from body() at once.
        ASSERT_TRUE(waitUntil([this] { return pageAs<BHGImageUpload>() == nullptr && body(); }));
    }
    void pressIn(ReorderableList *list, const QRect &rect)
    {
        // The buttons of a row are known by rectangles in the list's viewport and not as widgets,
        // so the click is sent to the viewport at the middle of the rectangle.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Waits for the question both to appear and to vanish. Without the second wait the following
    // checks could run before the answer has taken effect, or the next call could find the old
    // dialog.
    void answerConfirm(bool confirm)
    {
        ASSERT_TRUE(waitUntil([this] { return alert() != nullptr; }));
        QTest::mouseClick(
            alert()->findChild<QPushButton *>(confirm ? "confirmButton" : "confirmCancelButton"),
            Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return alert() == nullptr; }));
    }
    // Drags row `from` by its handle to the top.
    void dragToTop(ReorderableList *list, int from)
    {
        // The press has to land on the handle. The pointer then moves straight up to 2 px below
        // the viewport's top edge, which puts the row in front of the first one: row 2 of a, c, d
        // gives d, a, c.
        const QPoint start = list->handleRect(from).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(list->viewport(), QPoint(start.x(), 2));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(start.x(), 2));
    }

    // --- specification editors ---
    SpecsEditor *editor(const char *name) { return body()->findChild<SpecsEditor *>(QLatin1String(name)); }
    // Null when no dialog is open; openDialog() and closeDialog() wait on that.
    SpecRowDialog *dialog() { return body()->findChild<SpecRowDialog *>(); }
    void openDialog(const char *addButton)
    {
        QTest::mouseClick(body()->findChild<QPushButton *>(QLatin1String(addButton)), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return dialog() && dialog()->isVisible(); }));
    }
    void typeInDialog(const QString &label, const QString &text)
    {
        auto *edit = dialog()->findChild<QLineEdit *>(label);
        ASSERT_TRUE(edit) << label.toStdString();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    QString dialogError(const QString &label)
    {
        auto *error = dialog()->findChild<QLabel *>(label + QStringLiteral("_error"));
        return error && error->isVisibleTo(dialog()) ? error->text() : QString();
    }
    // Works for both buttons, but only when the dialog really closes. A save with an invalid field
    // keeps it open and would run into the timeout here, so the field checks click the save button
    // directly.
    void closeDialog(const char *button)
    {
        QTest::mouseClick(dialog()->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return !dialog(); }));
    }

    // Slicer 1 of the sample data, as the detail panel holds it, its pictures in "Sequence" 2, 1, 3.
    EmEquipmentModel slicer()
    {
        // A fixed moment instead of the current time, so that the edit test can expect the exact
        // text 2025-01-02T03:04:05.000 in the request.
        EmEquipmentModel record = EmEquipmentModel::empty(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
        record.id = 3;
        record.locationID = 1;
        record.locationName = "Main Plant";
        record.roomID = 3;
        record.roomName = "Grinding Room";
        record.name = "Slicer 1";
        record.brand = "Hobart";
        record.manufacturer = "Hobart Corp";
        record.createdBy = "admin";
        // The array order differs from the sequence numbers, so a form that showed the pictures as
        // they come would list the packer first instead of the slicer.
        const struct {
            const char *uuid;
            const char *file;
            qint64 sequence;
        } pictures[] = {{"img-0116", "equipment-packer.png", 2},
                        {"img-0115", "equipment-slicer.png", 1},
                        {"img-0117", "equipment-fan.png", 3}};
        for (const auto &p : pictures) {
            EMImageModel image = EMImageModel::empty(QDateTime(QDate(2025, 1, 2), QTime()));
            image.uuid = p.uuid;
            // Gives the ids 102, 101 and 103, distinct and tied to the sequence.
            image.id = 100 + p.sequence;
            image.fileName = p.file;
            image.sequence = p.sequence;
            image.imageThumbURL = sim.imageUrl(p.file);
            record.imageList << image;
        }
        record.imageThumbURL = sim.imageUrl("equipment-slicer.png");
        return record;
    }

    // Holds the files written by addPicture() and deletes them with the fixture, so no test sees
    // another one's pictures.
    QTemporaryDir dir;
};

// The sent record with its moment-dependent values replaced by their kind, after checking their form.
QString withoutMoments(Json sent)
{
    // The parameter is a copy, so replacing values here leaves the recorded request untouched. The
    // fraction of a second is optional in the pattern.
    const QRegularExpression isoDate(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d+)?$"));
    const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    EXPECT_TRUE(isoDate.match(QString::fromStdString(sent["CreatedDate"].get<std::string>())).hasMatch());
    sent["CreatedDate"] = "<now>";
    for (Json &image : sent["ImageList"]) {
        // The picture's UUID must be of the random kind. Malformed text parses to a null UUID,
        // whose version is unknown, so it fails this check as well.
        EXPECT_EQ(QUuid::fromString(QString::fromStdString(image["UUID"].get<std::string>())).version(),
                  QUuid::Random);
        EXPECT_TRUE(day.match(QString::fromStdString(image["DateCreated"].get<std::string>())).hasMatch());
        EXPECT_FALSE(image["FileData"].get<std::string>().empty());
        image["UUID"] = "<uuid>";
        image["DateCreated"] = "<today>";
        image["FileData"] = "<base64>";
    }
    return JsonUtil::dump(sent);
}

} // namespace

// A first save on an untouched form reports the three required fields together, and afterwards the
// messages follow the user's changes without another save. Nothing may reach the gateway in the
// whole test.
TEST_F(EquipmentFormScreen, SavingAtOnceShowsEveryCheckAndNameCountsAsTyped)
{
    openAdd();
    save();
    EXPECT_EQ(errorOf("locationPicker"), "Please choose a location");
    EXPECT_EQ(errorOf("roomPicker"), "Please choose a room");
    EXPECT_EQ(errorOf("Equipment Name"), "Please enter a name");

    // Three characters are too few and four are enough. Four spaces pass as well, since the length
    // is taken from the text as typed, without trimming.
    const struct {
        QString name;
        QString error;
    } names[] = {{"Saw", "name must be at least 4 characters long"}, {"Saws", ""}, {"    ", ""}};
    for (const auto &c : names) {
        typeInto("Equipment Name", c.name);
        EXPECT_EQ(errorOf("Equipment Name"), c.error) << c.name.toStdString();
    }
    pick("locationPicker", "Main Plant");
    ASSERT_TRUE(waitUntil([this] { return lastRooms() == R"({"ID":"1"})" && pickersReady(); }));
    EXPECT_EQ(errorOf("locationPicker"), "");
    // Going back to the first entry counts as having no location: the rooms are asked for with ID
    // "0" and the next save is refused again.
    pick("locationPicker", "Select a Location");
    ASSERT_TRUE(waitUntil([this] { return lastRooms() == R"({"ID":"0"})" && pickersReady(); }));
    save();
    EXPECT_EQ(errorOf("locationPicker"), "Please choose a location");
    EXPECT_EQ(calls(insertProcedure), 0);
    // The checks run before the progress overlay is raised, so a refused save does not flash it.
    EXPECT_FALSE(overlays.contains("Processing..."));
}

// On a narrow window the form scrolls: a refused save brings the topmost failed field, the location
// drop-down, into view with the cursor in it.
TEST_F(EquipmentFormScreen, ARefusedSaveBringsTheFailedDropDownIntoView)
{
    openAdd();
    // The name is made valid so that the pickers are what fails, with the location as the topmost
    // field.
    typeInto("Equipment Name", QStringLiteral("Coil chiller"));
    app->resize(420, 560);
    auto *scroll = body()->findChild<QScrollArea *>("equipmentFormScroll");
    ASSERT_TRUE(waitUntil([scroll] { return scroll->verticalScrollBar()->maximum() > 0; }));
    // Scrolls to the very end so the location picker leaves the view. The assertion on inView()
    // below makes sure of that; otherwise the test could pass without any scrolling by the form.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QComboBox *location = picker("locationPicker");
    const auto inView = [scroll, location] {
        // In viewport coordinates the picker is in view only if it fits whole: its top at 0 or
        // lower down, and its bottom no further than the viewport's height.
        const QPoint top = location->mapTo(scroll->viewport(), QPoint(0, 0));
        return top.y() >= 0 && top.y() + location->height() <= scroll->viewport()->height();
    };
    ASSERT_FALSE(inView());
    save();
    EXPECT_EQ(errorOf("locationPicker"), "Please choose a location");
    EXPECT_TRUE(inView());
    // Asks the window for its focus widget instead of calling hasFocus(), which would also require
    // the test's window to be the active one.
    EXPECT_EQ(location->window()->focusWidget(), location);
    EXPECT_EQ(calls(insertProcedure), 0);
}

TEST_F(EquipmentFormScreen, AnotherLocationClearsTheRoomAndALoadingRoomListRefusesTheSave)
{
    // The location is added before the form opens, since the form loads its list then. No rooms
    // are added for it, so its room list offers nothing to choose.
    sim.data().table("em_locations").push_back(Json{{"ID", 7}, {"Name", "Smokehouse"}, {"Code", "LOC-07"}});
    openAdd();
    fillRequired();
    pick("locationPicker", "Smokehouse");
    ASSERT_TRUE(waitUntil([this] { return lastRooms() == R"({"ID":"7"})" && pickersReady(); }));
    EXPECT_EQ(shownIn("roomPicker"), "Select a Room");
    // The message appears because the change of location took the chosen room away, before another
    // save is tried.
    EXPECT_EQ(errorOf("roomPicker"), "Please choose a room");
    save();
    EXPECT_EQ(calls(insertProcedure), 0);

    pick("locationPicker", "Main Plant");
    ASSERT_TRUE(waitUntil([this] { return lastRooms() == R"({"ID":"1"})" && pickersReady(); }));
    pick("roomPicker", "Cutting Room");
    // The delay keeps the new room list loading long enough to save in the middle of it. The room
    // picker is hidden at that time, so the refusal is expected in a message bar and not only
    // beside the field.
    sim.setFault(roomsProcedure, GatewaySim::Fault::delay(300));
    pick("locationPicker", "Cold Storage");
    ASSERT_TRUE(waitUntil([this] { return !picker("roomPicker")->isVisibleTo(body()); }));
    save();
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Please choose a room"); }));
    EXPECT_EQ(calls(insertProcedure), 0);
}

// The request is compared as one text, so a key that is added, missing, renamed or moved fails the
// test. The names of location and room are expected empty although their IDs are set.
TEST_F(EquipmentFormScreen, TheAddRequestIsTheWholeRecord)
{
    const struct {
        const char *what;
        bool withPicture;
        QString expected;
    } cases[] = {
        {"nothing but the fields", false,
         R"({"ID":0,"LocationID":1,"LocationName":"","RoomID":2,"RoomName":"","Name":"Band Saw 9",)"
         R"("Description":"Bone saw","Brand":"Biro","Manufacturer":"","Serial":"S-1","Model":"1433",)"
         R"("CreatedDate":"<now>","CreatedBy":"","ImageList":[],"ElectricalSpecification":[],)"
         R"("MechanicalSpecification":[],"ImageThumbURL":"","bresp":{"Status":2,"Code":"","Message":""}})"},
        {"a picture", true,
         R"({"ID":0,"LocationID":1,"LocationName":"","RoomID":2,"RoomName":"","Name":"Band Saw 9",)"
         R"("Description":"Bone saw","Brand":"Biro","Manufacturer":"","Serial":"S-1","Model":"1433",)"
         R"("CreatedDate":"<now>","CreatedBy":"","ImageList":[{"UUID":"<uuid>","ID":0,"FileName":"saw.png",)"
         R"("FileType":"jpeg","FileData":"<base64>","Description":"","DateCreated":"<today>","UploadedBy":"",)"
         R"("Sequence":3,"ImageThumbURL":""}],"ElectricalSpecification":[],"MechanicalSpecification":[],)"
         R"("ImageThumbURL":"","bresp":{"Status":2,"Code":"","Message":""}})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are emptied for each case; otherwise the first case's request and overlay
        // would satisfy the checks of the second.
        sim.clearRequests();
        overlays.clear();
        openAdd();
        fillRequired();
        typeInto("Description", "Bone saw");
        typeInto("Make/Brand", "Biro");
        typeInto("Serial", "S-1");
        typeInto("Model", "1433");
        if (c.withPicture)
            addPicture("saw.png");
        save();
        ASSERT_TRUE(waitUntil([this] { return calls(insertProcedure) == 1; }));
        EXPECT_EQ(withoutMoments(sim.argumentsOf(insertProcedure).first()), c.expected);
        // The list page appears only after a successful save, so waiting for it also lets the form
        // finish before the next case opens a new one.
        ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EMEquipments>(); }));
        EXPECT_TRUE(overlays.contains("Processing..."));
    }
    // The stand-in serves the new picture under the record's thumbnail.
    const Json &saved = sim.data().table("em_equipment").back();
    const QString file = QString::fromStdString(saved["ImageList"][0]["FileName"].get<std::string>());
    NetworkImageCache &cache = container.read(networkImageCacheProvider);
    // The same call starts the download and reports its state, so it is repeated until the state
    // is no longer Loading. A failed download ends the wait as well, and the check for Ready then
    // reports it.
    cache.fetch(sim.imageUrl(file));
    ASSERT_TRUE(waitUntil(
        [&] { return cache.fetch(sim.imageUrl(file)).status != NetworkImageCache::Status::Loading; }));
    EXPECT_EQ(cache.fetch(sim.imageUrl(file)).status, NetworkImageCache::Status::Ready);
}

// Follows one list of pictures through its changes: a, b, c becomes a, c after the removal, a, c,
// d after the addition and d, a, c after the drag. That last order must survive the refused save
// and be the order sent.
TEST_F(EquipmentFormScreen, PicturesAreAddedRemovedMovedAndKeptThroughARefusedSave)
{
    openAdd();
    fillRequired();
    for (const QString name : {"a.png", "b.png", "c.png"})
        addPicture(name);
    EXPECT_FALSE(addImageShown());
    EXPECT_EQ(body()->findChild<QLabel *>("imageCountLabel")->text(), "3 images");

    pressIn(images(), images()->removeButtonRect(1));
    answerConfirm(false);
    EXPECT_EQ(imageNames(), (QStringList{"a.png", "b.png", "c.png"}));
    pressIn(images(), images()->removeButtonRect(1));
    answerConfirm(true);
    EXPECT_EQ(imageNames(), (QStringList{"a.png", "c.png"}));
    EXPECT_TRUE(addImageShown());
    addPicture("d.png");

    dragToTop(images(), 2);
    EXPECT_EQ(imageNames(), (QStringList{"d.png", "a.png", "c.png"}));
    // The mark belongs to the position and not to the picture: whatever stands first is the
    // default image.
    EXPECT_EQ(subtitleOf(0), "Default image");
    EXPECT_EQ(subtitleOf(1), "");

    sim.setFault(insertProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Duplicate")));
    save();
    ASSERT_TRUE(waitUntil([this] { return bars.contains(failedText); }));
    // The form shows its own general text; the message in the gateway's refusal does not reach the
    // user.
    EXPECT_FALSE(bars.contains("Duplicate"));
    EXPECT_EQ(imageNames(), (QStringList{"d.png", "a.png", "c.png"}));
    const Json sent = sim.argumentsOf(insertProcedure).first();
    ASSERT_EQ(sent["ImageList"].size(), 3u);
    EXPECT_EQ(sent["ImageList"][0]["FileName"], "d.png");
    // The order is carried by the position in ImageList, not by this number: the three new
    // pictures have the same Sequence, also after the drag.
    for (const Json &image : sent["ImageList"])
        EXPECT_EQ(image["Sequence"], 3);

    // The form goes once its back click is over; the next one starts without its pictures.
    const QPointer<EmEquipmentAdd> left = form<EmEquipmentAdd>();
    click("equipmentFormBackButton");
    ASSERT_TRUE(waitUntil([&] { return shownPage().is<Pages::EMEquipments>() && !left; }));
    openAdd();
    EXPECT_EQ(imageNames(), QStringList());
    EXPECT_EQ(body()->findChild<QLabel *>("imageCountLabel")->text(), "0 images");
}

// A failed save's bar stands above the form's Save button, and a list's error bar above the module's bottom
// bar, at every width: neither hides what the user needs next.
TEST_F(EquipmentFormScreen, MessageBarsStandAboveTheSaveButtonAndTheBottomBar)
{
    const auto covered = [this](const char *name) {
        auto *control = body()->findChild<QWidget *>(QLatin1String(name));
        MessageBar *bar = app->messageBars()->current();
        // The result is false when the control or the bar is missing, which would satisfy
        // EXPECT_FALSE at the callers. This expectation makes such a case fail.
        EXPECT_TRUE(control && control->isVisible() && bar) << name;
        return control && bar &&
               bar->geometry().intersects(QRect(control->mapTo(app.get(), QPoint()), control->size()));
    };
    // Both faults are set once, before the loop, and serve both widths.
    sim.setFault(insertProcedure, GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "Duplicate")));
    sim.setFault(QStringLiteral("dbo.sp_em_Equipment_List_Select"),
                 GatewaySim::Fault::forcedReply(ApiEnvelope::refusal(0, "List failed")));
    for (const int width : {1440, 420}) {
        SCOPED_TRACE(width);
        app->resize(width, 800);
        openAdd();
        fillRequired();
        // Clears any bar left by an earlier page, such as the list's error from the previous
        // width. The next bar to appear is then the one raised by this save.
        app->messageBars()->dismiss(true);
        save();
        ASSERT_TRUE(waitUntil([this] { return app->messageBars()->current() != nullptr; }));
        EXPECT_FALSE(covered("saveEquipmentButton"));

        // The bar of the failed save has to go first, or the wait below would be content with it
        // instead of the list's error.
        app->messageBars()->dismiss(true);
        showPage(AppPage::of<Pages::EMEquipments>());
        ASSERT_TRUE(
            waitUntil([this] { return form<EMEquipments>() && app->messageBars()->current() != nullptr; }));
        EXPECT_FALSE(covered("emBottomNavbar"));
    }
}

TEST_F(EquipmentFormScreen, EditShowsTheRecordAndSendsItsChanges)
{
    const EmEquipmentModel record = slicer();
    NetworkImageCache &cache = container.read(networkImageCacheProvider);
    const QString thumbnail = *record.imageThumbURL;
    // Puts the thumbnail in the cache before the form opens. The end of the test can then tell
    // whether a successful update makes the cache fetch it anew.
    cache.fetch(thumbnail);
    ASSERT_TRUE(waitUntil([&] { return cache.fetch(thumbnail).status == NetworkImageCache::Status::Ready; }));
    const auto fetchesOfThumbnail = [&] {
        int count = 0;
        for (const HttpRequest &request : sim.requests())
            count += request.path.endsWith("/equipment-slicer.png") ? 1 : 0;
        return count;
    };
    const int fetchedBefore = fetchesOfThumbnail();

    openEdit(AppPage::of<Pages::EmEquipmentEdit>({.record = record}));
    ASSERT_TRUE(roomsAskedFor("1"));
    EXPECT_EQ(shownIn("locationPicker"), "Main Plant");
    EXPECT_EQ(shownIn("roomPicker"), "Grinding Room");
    // Shown by sequence 1, 2, 3, although the record holds them as 2, 1, 3.
    EXPECT_EQ(imageNames(),
              (QStringList{"equipment-slicer.png", "equipment-packer.png", "equipment-fan.png"}));
    // Loaded pictures come without their bytes: each card shows the broken-image picture.
    const QImage broken = QImage(QStringLiteral(":/assets/images/brokenimage.jpg"))
                              .scaled(100, 100, Qt::KeepAspectRatioByExpanding);
    ASSERT_TRUE(waitUntil([&] {
        for (int row = 0; row < 3; ++row) {
            if (images()->model()->index(row, 0).data(ReorderableListModel::ExtraRole).value<QImage>() !=
                broken)
                return false;
        }
        return true;
    }));
    typeInto("Make/Brand", "Bizerba");
    save();
    ASSERT_TRUE(waitUntil([this] { return calls(updateProcedure) == 1; }));
    const Json sent = sim.argumentsOf(updateProcedure).first();
    // Only the brand was typed. The other values have to come back as they were in the record,
    // including the creator and the creation time.
    EXPECT_EQ(sent["ID"], 3);
    EXPECT_EQ(sent["Brand"], "Bizerba");
    EXPECT_EQ(sent["Name"], "Slicer 1");
    EXPECT_EQ(sent["RoomID"], 3);
    EXPECT_EQ(sent["LocationName"], "Main Plant");
    EXPECT_EQ(sent["Manufacturer"], "Hobart Corp");
    EXPECT_EQ(sent["CreatedBy"], "admin");
    EXPECT_EQ(sent["CreatedDate"], "2025-01-02T03:04:05.000");
    std::vector<qint64> sequences;
    for (const Json &image : sent["ImageList"])
        sequences.push_back(image["Sequence"].get<qint64>());
    EXPECT_EQ(sequences, (std::vector<qint64>{1, 2, 3}));
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EMEquipments>(); }));

    // If the update had left the cached picture in place, this would be answered from the cache
    // and the number of downloads would not rise.
    cache.fetch(thumbnail);
    ASSERT_TRUE(waitUntil([&] { return fetchesOfThumbnail() > fetchedBefore; }));
}

TEST_F(EquipmentFormScreen, EditWithoutALocationIsRefusedAndLeavingUnsavedKeepsTheOpenersRecord)
{
    EmEquipmentModel record = slicer();
    // ID 0 stands for no location: the picker shows "unassigned" even though the record still
    // carries the name "Main Plant", and the save is refused.
    record.locationID = 0;
    record.electricalSpecification = {EmElectricalSpecsModel{.id = 8, .equipmentId = 3, .voltageVac = 230},
                                      EmElectricalSpecsModel{.id = 9, .equipmentId = 3, .voltageVac = 480}};
    const AppPage page = AppPage::of<Pages::EmEquipmentEdit>({.record = record});
    openEdit(page);
    EXPECT_EQ(shownIn("locationPicker"), "unassigned");
    save();
    EXPECT_EQ(errorOf("locationPicker"), "Please choose a location");
    EXPECT_EQ(calls(updateProcedure), 0);

    SpecsEditor *electrical = editor("electricalSpecsEdit");
    EXPECT_EQ(electrical->cardTexts().size(), 2);
    // The add button is hidden as soon as the editor has a row; two loaded rows are still both
    // shown.
    EXPECT_FALSE(body()->findChild<QPushButton *>("electricalSpecAddButton")->isVisibleTo(body()));
    auto *rows = electrical->findChild<ReorderableList *>("electricalSpecList");
    pressIn(rows, rows->removeButtonRect(0));
    answerConfirm(true);
    pressIn(images(), images()->removeButtonRect(0));
    answerConfirm(true);
    EXPECT_EQ(electrical->cardTexts().size(), 1);
    click("equipmentFormBackButton");
    ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EMEquipments>(); }));
    // The form works on its own copy. The removed row and picture are gone from the form, while
    // the record in the page that opened it still equals the original.
    EXPECT_EQ(page.as<Pages::EmEquipmentEdit>()->record, record);
    EXPECT_EQ(calls(updateProcedure), 0);
}

TEST_F(EquipmentFormScreen, RowDialogChecksEachField)
{
    // 230.5 is no integer, and the twenty nines exceed the 64-bit range of about 9.2e18. An
    // emptied number is refused, and 1e400 is beyond a double, which ends near 1.8e308. The phase
    // 2 is accepted, as the label's "(1 or 3)" is not enforced.
    const struct {
        QString field;
        QString text;
        QString error;
    } cases[] = {
        {"Voltage (VAC)", "230.5", "Enter a valid integer"},
        {"Voltage (VAC)", "99999999999999999999", "Enter a valid integer"},
        {"Phase (1 or 3)", "2", ""},
        {"Power (kW)", "", "Enter a valid number"},
        {"Power (HP)", "1e400", "Enter a valid number"},
    };
    openAdd();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.toStdString() + " " + c.text.toStdString());
        openDialog("electricalSpecAddButton");
        typeInDialog(c.field, c.text);
        QTest::mouseClick(dialog()->findChild<QPushButton *>("specDialogSave"), Qt::LeftButton);
        EXPECT_EQ(dialogError(c.field), c.error);
        if (c.error.isEmpty()) {
            ASSERT_TRUE(waitUntil([this] { return !dialog(); }));
            // An accepted row hides the add button, which the next case needs, so the row is
            // removed again. With that, both branches end with no cards.
            pressIn(editor("electricalSpecsEdit")->findChild<ReorderableList *>(),
                    editor("electricalSpecsEdit")->findChild<ReorderableList *>()->removeButtonRect(0));
            answerConfirm(true);
        } else {
            closeDialog("specDialogCancel");
        }
        EXPECT_EQ(editor("electricalSpecsEdit")->cardTexts().size(), 0);
    }
}

// Runs the same steps on both forms. What differs is the procedure called and the equipment id
// written into the rows: 0 for a record not yet saved, 3 for the edited one.
TEST_F(EquipmentFormScreen, EditorsShowTheirRowsAndTheFormSendsThem)
{
    const struct {
        const char *what;
        bool edit;
        qint64 equipmentId;
    } cases[] = {{"add form", false, 0}, {"edit form", true, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sim.clearRequests();
        if (c.edit) {
            openEdit(AppPage::of<Pages::EmEquipmentEdit>({.record = slicer()}));
        } else {
            openAdd();
            fillRequired();
        }
        SpecsEditor *electrical = editor("electricalSpecsEdit");
        openDialog("electricalSpecAddButton");
        EXPECT_TRUE(qobject_cast<ToggleSwitch *>(dialog()->findChild<QAbstractButton *>("VFD Installed")))
            << "\"VFD Installed\" is drawn as a switch";
        // Saved without typing anything, so the card and the request below show the default
        // values, zeros and "No".
        closeDialog("specDialogSave");
        const QStringList card = electrical->cardTexts().value(0);
        EXPECT_TRUE(card.contains(QStringLiteral("Phase: 0\u03A6"))) << card.join(" | ").toStdString();
        EXPECT_TRUE(card.contains("VFD Installed: No"));
        EXPECT_FALSE(body()->findChild<QPushButton *>("electricalSpecAddButton")->isVisibleTo(body()));

        auto *rows = electrical->findChild<ReorderableList *>();
        pressIn(rows, rows->editButtonRect(0));
        ASSERT_TRUE(waitUntil([this] { return dialog() && dialog()->isVisible(); }));
        // The changed voltage is cancelled, so the card must keep 0.
        typeInDialog("Voltage (VAC)", "999");
        closeDialog("specDialogCancel");
        EXPECT_TRUE(electrical->cardTexts().value(0).contains("Voltage: 0 VAC"));
        // From the keyboard, Return on the current card opens it as its edit button does.
        rows->setFocus(Qt::TabFocusReason);
        QTest::keyClick(rows, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([this] { return dialog() && dialog()->isVisible(); }));
        closeDialog("specDialogCancel");
        pressIn(rows, rows->removeButtonRect(0));
        answerConfirm(false);
        EXPECT_EQ(electrical->cardTexts().size(), 1);

        openDialog("mechanicalSpecAddButton");
        typeInDialog("Production Capacity", "12.5");
        // Amount and unit are separate fields in the dialog but share one line on the card.
        typeInDialog("Capacity Unit", "lbs/hr");
        closeDialog("specDialogSave");
        EXPECT_TRUE(
            editor("mechanicalSpecsEdit")->cardTexts().value(0).contains("Production Capacity: 12.5 lbs/hr"));

        save();
        const QString procedure = c.edit ? updateProcedure : insertProcedure;
        ASSERT_TRUE(waitUntil([&] { return calls(procedure) == 1; }));
        const Json sent = sim.argumentsOf(procedure).first();
        // The whole row is compared: voltage, phase and frequency are sent as integers (0), the
        // currents and powers as decimals (0.0).
        EXPECT_EQ(
            JsonUtil::dump(sent["ElectricalSpecification"]),
            QStringLiteral(R"([{"id":0,"equipment_id":%1,"voltage_vac":0,"phase":0,"frequency_hz":0,)"
                           R"("full_load_amps":0.0,"startup_load_amps":0.0,"power_kw":0.0,"power_hp":0.0,)"
                           R"("plug_type":"","vfd_installed":false}])")
                .arg(c.equipmentId));
        EXPECT_EQ(sent["MechanicalSpecification"][0]["equipment_id"], c.equipmentId);
        EXPECT_EQ(sent["MechanicalSpecification"][0]["unit_of_measure"], "lbs/hr");
        ASSERT_TRUE(waitUntil([this] { return shownPage().is<Pages::EMEquipments>(); }));
    }
}

TEST_F(EquipmentFormScreen, AFailedLocationListShowsItsErrorAndRefusesTheSave)
{
    // Rows that are not records: the list cannot be read (a refusal would be an empty list).
    sim.setFault(QStringLiteral("dbo.sp_mb_em_location_dropdown_select"),
                 GatewaySim::Fault::forcedReply(ApiEnvelope::rows(Json::array({1, 2}))));
    // The page is shown directly because openAdd() waits for a filled location picker, which never
    // comes here.
    showPage(AppPage::of<Pages::EmEquipmentAdd>());
    QLabel *failed = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // There may be no body yet while the page is being built, so it is tested on each round of
        // the wait.
        failed = body() ? body()->findChild<QLabel *>("locationPicker_failed") : nullptr;
        return failed && failed->isVisibleTo(body());
    }));
    EXPECT_TRUE(failed->text().startsWith("Error: ")) << failed->text().toStdString();
    EXPECT_FALSE(picker("locationPicker")->isVisibleTo(body()));
    typeInto("Equipment Name", "Band Saw 9");
    save();
    // The picker is hidden behind the error, so the reason for the refusal has to appear in a
    // message bar.
    ASSERT_TRUE(waitUntil([this] { return bars.contains("Please choose a location"); }));
    EXPECT_EQ(calls(insertProcedure), 0);
}

// Choosing a location narrows the form's rooms to that location. Here Cold Storage has 4 rooms of
// 22, and the narrowed list must not remain in the list page's filter or in the next add form.
TEST_F(EquipmentFormScreen, AfterASaveInOneLocationTheListAndTheNextFormOfferEveryRoom)
{
    EmEquipmentModel inColdStorage = slicer();
    inColdStorage.locationID = 2;
    inColdStorage.locationName = "Cold Storage";
    inColdStorage.roomID = 6;
    inColdStorage.roomName = "Chiller A";
    const struct {
        const char *what;
        // An ASSERT failing inside one of these functions leaves only that function; the loop
        // below then fails when it waits for the list page.
        std::function<void()> saveInColdStorage;
    } cases[] = {
        {"added",
         [this] {
             openAdd();
             pick("locationPicker", "Cold Storage");
             ASSERT_TRUE(waitUntil([this] { return roomsOffered("roomPicker") == 4; }));
             pick("roomPicker", "Chiller A");
             typeInto("Equipment Name", "Chiller Fan 1");
             save();
         }},
        {"edited",
         [&] {
             openEdit(AppPage::of<Pages::EmEquipmentEdit>({.record = inColdStorage}));
             ASSERT_TRUE(waitUntil([this] { return roomsOffered("roomPicker") == 4; }));
             save();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.saveInColdStorage();
        // The filter counts -1 while its rooms load and would stay at 4 if the form's narrowing
        // had remained, so waiting for 22 covers both.
        ASSERT_TRUE(waitUntil([this] { return bodyAs<EMEquipments>() && roomsOffered("roomFilter") == 22; }));
        QTest::mouseClick(body()->findChild<QPushButton *>("addEquipmentButton"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil(
            [this] { return form<EmEquipmentAdd>() && pickersReady() && roomsOffered("roomPicker") == 22; }));
    }
}

// The specifications stand beside the details from a form 900 wide, also when a short form shows its scroll
// bar (which narrows what it scrolls).
TEST_F(EquipmentFormScreen, TheSpecificationsStandBesideTheDetailsFromAForm900Wide)
{
    // The form stands alone, outside the shell, so resizing it sets exactly the width its layout
    // decides on.
    EmEquipmentAdd add(Pages::EmEquipmentAdd{});
    add.show();
    auto *name = add.findChild<QWidget *>(QStringLiteral("Equipment Name"));
    auto *specs = add.findChild<ElectricalSpecsEdit *>();
    auto *scroll = add.findChild<QScrollArea *>(QStringLiteral("equipmentFormScroll"));
    ASSERT_TRUE(name && specs && scroll);
    const auto at = [&add](QWidget *w) { return w->mapTo(&add, QPoint()); };
    // Both sides of the limit are tried with and without a scroll bar. At 900 with a scroll bar
    // the scrolled area is narrower than 900, yet the columns must stay side by side: the form's
    // width decides. The order makes the layout switch back and forth.
    const struct {
        int width;
        bool scrolls;
        bool beside;
    } cases[] = {{899, false, false}, {900, true, true},  {899, true, false},
                 {1440, true, true},  {900, false, true}, {360, true, false}};
    for (const auto &c : cases) {
        // At 400 high the content overflows and brings the scroll bar; at 3000 it fits whole.
        add.resize(c.width, c.scrolls ? 400 : 3000);
        EXPECT_TRUE(waitUntil([&] {
            if (c.scrolls && !scroll->verticalScrollBar()->isVisible())
                return false;
            // Beside means that the specifications start right of the name field's right edge and
            // above its top. Stacked means that they start left of that edge and below the field.
            if (c.beside)
                return at(specs).x() > at(name).x() + name->width() && at(specs).y() < at(name).y();
            return at(specs).x() < at(name).x() + name->width() && at(specs).y() > at(name).y();
        })) << c.width
            << (c.scrolls ? " scrolling" : " whole");
    }
}

// A specification label longer than its 140 px column wraps within it, whole, instead of being cut: the
// column shows as many lines of text as the card's labels take wrapped at that width.
TEST(SpecCardLabels, ALabelLongerThanItsColumnWrapsWhole)
{
    ElectricalSpecsEdit electrical(0, {EmElectricalSpecsModel{}}, {});
    MechanicalSpecsEdit mechanical(0, {EmMechanicalSpecsModel{}}, {});
    // Counted over both editors, since one of them may have only labels that fit on one line.
    int wrappedLabels = 0;
    for (SpecsEditor *editor : {static_cast<SpecsEditor *>(&electrical), static_cast<SpecsEditor *>(&mechanical)}) {
        editor->resize(328, 2000);
        editor->show();
        auto *list = editor->findChild<ReorderableList *>();
        ASSERT_TRUE(list);
        ASSERT_TRUE(waitUntil([list] { return list->isVisible() && list->height() > 0; }));
        // Must be the font the cards draw their labels in, bold at 13 px, or the expected number
        // of lines would not match the picture.
        QFont bold = list->font();
        bold.setPixelSize(13);
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        int expected = 0;
        for (const QString &line : editor->cardTexts().value(0)) {
            // The label is the text before the first ": ", so "Phase: 0" gives "Phase". A line
            // without that separator is taken whole.
            const QString label = line.left(line.indexOf(QStringLiteral(": ")));
            // The wrapped height divided by the height of one line gives the number of lines: with
            // lines of 16 px, a height of 32 counts as 2. The 1000 px of height only leave room
            // for the wrapping.
            const int lines =
                metrics.boundingRect(QRect(0, 0, 140, 1000), Qt::TextWordWrap, label).height() / metrics.height();
            expected += lines;
            wrappedLabels += lines > 1 ? 1 : 0;
        }
        const QImage drawn = list->viewport()->grab().toImage();
        // A pixel is text if its grey value differs by more than 60 from the one at x = 4 in the
        // same row, which serves as the background. Faint edges of smoothed letters therefore do
        // not count.
        const auto ink = [&drawn](int x, int y) {
            return std::abs(qGray(drawn.pixel(x, y)) - qGray(drawn.pixel(4, y))) > 60;
        };
        int bands = 0;
        bool inBand = false;
        // Inside the first card, clear of its outline (4 px in, then 12 px of padding).
        for (int y = 10; y < list->rowHeight() - 10; ++y) {
            bool any = false;
            for (int x = 12; x < 12 + 140 && !any; ++x)
                any = ink(x, y);
            // A line of text is a run of neighbouring pixel rows with ink, counted where the run
            // starts. Rows with ink, ink, none, ink make 2 bands, so the count relies on a blank
            // row between two lines of text.
            bands += any && !inBand ? 1 : 0;
            inBand = any;
        }
        EXPECT_EQ(bands, expected) << "lines of label text in the column";
    }
    // Keeps the test meaningful: if every label fitted on one line, the comparison above would
    // pass without any wrapping having been drawn.
    EXPECT_GT(wrappedLabels, 0) << "no label longer than its column";
}
