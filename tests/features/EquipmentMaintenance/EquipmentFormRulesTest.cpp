// The equipment form's checks, its record, the picture rules and the specification rows, without a window.

#include "features/EquipmentMaintenance/Model/EquipmentFormRules.h"
#include "features/EquipmentMaintenance/Model/RecordImages.h"
#include "features/EquipmentMaintenance/Model/SpecRowFields.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QUuid>

using namespace EquipmentFormRules;

namespace {

// The creation date is fixed, so nothing here depends on the clock. The sequence defaults to 3;
// tests that look at ordering pass their own values.
EMImageModel picture(const QString &uuid, qint64 sequence = 3)
{
    EMImageModel image = EMImageModel::empty(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    image.uuid = uuid;
    image.fileName = uuid + QStringLiteral(".jpg");
    image.sequence = sequence;
    return image;
}

// Reduces a list to its uuids in list order, so a single comparison checks both which pictures are
// present and where they stand.
QStringList uuids(const QList<EMImageModel> &images)
{
    QStringList out;
    for (const EMImageModel &image : images)
        out << image.uuid;
    return out;
}

} // namespace

// The length is taken from the raw text, blanks included. Only a zero-length name gets the "Please
// enter" message: three blanks are merely too short, and four blanks pass just as "Saws" does.
TEST(EquipmentFormRules, NameIsCountedAsTyped)
{
    const struct {
        QString name;
        std::optional<QString> error;
    } cases[] = {
        {"", QStringLiteral("Please enter a name")},
        {"Saw", QStringLiteral("name must be at least 4 characters long")},
        {"   ", QStringLiteral("name must be at least 4 characters long")},
        {"Saws", std::nullopt},
        {"    ", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nameError(c.name), c.error) << c.name.toStdString();
}

// The id arrives as text and must be a whole number above zero from end to end, so "7a" is refused
// rather than read as 7, and twenty nines fail because they exceed the 64-bit range. With ready
// false, even a good id such as "7" is refused.
TEST(EquipmentFormRules, PickerPassesOnlyWithItsEntriesAndAWholeIdAboveZero)
{
    const struct {
        Picker picker;
        QString chosen;
        bool ready;
        bool passes;
    } cases[] = {
        {Picker::Location, "7", true, true},   {Picker::Location, "0", true, false},
        {Picker::Location, "", true, false},   {Picker::Location, "-3", true, false},
        {Picker::Location, "7a", true, false}, {Picker::Location, "99999999999999999999", true, false},
        {Picker::Location, "7", false, false}, {Picker::Room, "12", true, true},
        {Picker::Room, "0", true, false},      {Picker::Room, "12", false, false},
    };
    for (const auto &c : cases) {
        const std::optional<QString> error = pickerError(c.picker, c.chosen, c.ready);
        EXPECT_EQ(!error, c.passes) << c.chosen.toStdString() << " ready " << c.ready;
        if (error) {
            // The message depends only on which picker it is; an empty choice, a bad number and
            // entries that are not ready all read the same.
            EXPECT_EQ(*error, c.picker == Picker::Location ? QStringLiteral("Please choose a location")
                                                           : QStringLiteral("Please choose a room"));
        }
    }
}

// pickLocation returns whether the location changed. Picking "2" again returns false and leaves
// room "6" alone, while "7" returns true and puts the room back to "0". An empty pick is stored as
// "0" for both ids, a value pickerError refuses.
TEST(EquipmentFormRules, AnotherLocationClearsTheRoom)
{
    PickerChoice choice;
    EXPECT_TRUE(choice.pickLocation("2"));
    choice.pickRoom("6");
    EXPECT_FALSE(choice.pickLocation("2"));
    EXPECT_EQ(choice.roomId, "6");
    EXPECT_TRUE(choice.pickLocation("7"));
    EXPECT_EQ(choice.roomId, "0");
    choice.pickRoom("");
    EXPECT_EQ(choice.roomId, "0");
    EXPECT_TRUE(choice.pickLocation(""));
    EXPECT_EQ(choice.locationId, "0");
}

// recordToSend lays the form's values over the loaded record. The id, manufacturer and thumbnail
// URL come through from the base, and so does locationName, even though locationID takes the
// form's new value.
TEST(EquipmentFormRules, RecordKeepsWhatTheFormDoesNotHold)
{
    EmEquipmentModel base = EmEquipmentModel::empty();
    base.id = 9;
    base.locationName = "Main Plant";
    base.manufacturer = "Hobart";
    base.imageThumbURL = "https://host/images/a.jpg";
    // The choice holds location then room as text; "7" and "12" reach the record as the integers 7
    // and 12. The blank name must also go out untrimmed, matching how nameError counts it.
    FormValues values{.name = "    ", .brand = "Biro", .choice = {"7", "12"}, .images = {picture("b")}};
    const EmEquipmentModel sent = recordToSend(base, values);
    EXPECT_EQ(sent.id, 9);
    EXPECT_EQ(sent.name, "    ");
    EXPECT_EQ(sent.brand, "Biro");
    EXPECT_EQ(sent.locationID, 7);
    EXPECT_EQ(sent.roomID, 12);
    EXPECT_EQ(sent.locationName, "Main Plant");
    EXPECT_EQ(sent.manufacturer, "Hobart");
    EXPECT_EQ(sent.imageThumbURL, base.imageThumbURL);
    EXPECT_EQ(uuids(sent.imageList), QStringList{"b"});
}

// The target is a gap counted while the moved row is still in the list, so a downward move ends
// one place lower than the number given. From 0 to 3, "a" lands at index 2; from 0 to 2 it lands
// at index 1. A source outside the list, such as 5, changes nothing.
TEST(RecordImages, MoveLowersTheDropBelowTheRowAndRenumbersNothing)
{
    const struct {
        int from;
        int to;
        QStringList order;
    } cases[] = {
        {2, 0, {"c", "a", "b"}}, {0, 3, {"b", "c", "a"}}, {0, 2, {"b", "a", "c"}},
        {1, 1, {"a", "b", "c"}}, {5, 0, {"a", "b", "c"}},
    };
    for (const auto &c : cases) {
        QList<EMImageModel> images{picture("a", 1), picture("b", 2), picture("c", 3)};
        RecordImages::move(images, c.from, c.to);
        EXPECT_EQ(uuids(images), c.order) << c.from << " -> " << c.to;
        EXPECT_EQ(images.size(), 3);
    }
    // A move changes list position only: "c" comes first and still carries sequence 3, so sequence
    // must not be read as an index.
    QList<EMImageModel> images{picture("a", 1), picture("b", 2), picture("c", 3)};
    RecordImages::move(images, 2, 0);
    EXPECT_EQ(images[0].sequence, 3);
}

// The comparison is by uuid, not by index, so the second "a" at index 2 counts as default too.
// Index 3 is past the end and gives false.
TEST(RecordImages, DefaultIsTheFirstPictureOfItsUuid)
{
    const QList<EMImageModel> images{picture("a"), picture("b"), picture("a")};
    EXPECT_TRUE(RecordImages::isDefault(images, 0));
    EXPECT_FALSE(RecordImages::isDefault(images, 1));
    EXPECT_TRUE(RecordImages::isDefault(images, 2));
    EXPECT_FALSE(RecordImages::isDefault(images, 3));
}

TEST(RecordImages, CountLabelAndTitle)
{
    EXPECT_EQ(RecordImages::countLabel(0), "0 images");
    EXPECT_EQ(RecordImages::countLabel(1), "1 image");
    EXPECT_EQ(RecordImages::countLabel(3), "3 images");
    EXPECT_EQ(RecordImages::sectionTitle(2), "Images (2/3)");
}

TEST(RecordImages, AddedPictureHasAVersion4UuidAndReplacingKeepsItsIdentity)
{
    ImageUploadModel upload = ImageUploadModel::empty();
    upload.base64String = "AAAA";
    upload.fileName = "pump.jpg";
    // The upload has no file type yet, and the added picture keeps it empty instead of deriving
    // one from "pump.jpg". Id 0 marks a picture that has no stored id, and the JSON date drops the
    // time of day.
    const EMImageModel added = RecordImages::added(upload, QDateTime(QDate(2026, 5, 6), QTime(7, 8)));
    EXPECT_EQ(QUuid::fromString(added.uuid).version(), QUuid::Random);
    EXPECT_EQ(added.id, 0);
    EXPECT_EQ(added.sequence, 3);
    EXPECT_EQ(added.fileType, "");
    EXPECT_EQ(added.toJson()["DateCreated"], "2026-05-06");

    EMImageModel loaded = picture("img-1", 2);
    loaded.id = 40;
    loaded.description = "old";
    loaded.imageThumbURL = "https://host/images/img-1.jpg";
    upload.fileType = "jpeg";
    // Uuid, id, sequence and thumbnail URL stay with the loaded picture, while the file type and
    // data come from the upload. The description "old" does not survive.
    const EMImageModel replaced = RecordImages::replaced(loaded, upload);
    EXPECT_EQ(replaced.uuid, "img-1");
    EXPECT_EQ(replaced.id, 40);
    EXPECT_EQ(replaced.sequence, 2);
    EXPECT_EQ(replaced.imageThumbURL, loaded.imageThumbURL);
    EXPECT_EQ(replaced.description, "");
    EXPECT_EQ(replaced.fileType, "jpeg");
    EXPECT_EQ(replaced.fileData, "AAAA");

    QList<EMImageModel> list{picture("x"), loaded};
    // The match is by uuid and the result says whether one was found. Here index 1 is overwritten
    // in place; an unknown uuid returns false.
    EXPECT_TRUE(RecordImages::replaceByUuid(list, replaced));
    EXPECT_EQ(list[1].fileData, "AAAA");
    EXPECT_FALSE(RecordImages::replaceByUuid(list, picture("none")));
}

TEST(RecordImages, UploadModelCarriesBytesOnlyForAPicture)
{
    // A real encoded PNG is needed, because the bytes are handed over only when the data is
    // recognised as a picture.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    // The buffer writes straight into png without owning it, so png has to outlive it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    EMImageModel good = picture("g");
    good.fileData = QString::fromLatin1(png.toBase64());
    EXPECT_EQ(RecordImages::uploadModelOf(good).bytesImage, png);
    EXPECT_EQ(RecordImages::uploadModelOf(good).hasDescription, false);
    EMImageModel broken = picture("b");
    broken.fileData = "bm90IGEgcGljdHVyZQ==";
    EXPECT_FALSE(RecordImages::uploadModelOf(broken).bytesImage.has_value());
    // Data that is no picture loses only its bytes; the base64 text is still passed on unchanged.
    EXPECT_EQ(RecordImages::uploadModelOf(broken).base64String, broken.fileData);
}

TEST(SpecRowFields, FieldChecks)
{
    using SpecRowFields::Field;
    using SpecRowFields::Kind;
    // These indexes follow the order of ElectricalSpecRows::fields(), so reordering the fields
    // means updating them here.
    const Field voltage = ElectricalSpecRows::fields()[0];
    const Field phase = ElectricalSpecRows::fields()[1];
    const Field power = ElectricalSpecRows::fields()[5];
    const Field plug = ElectricalSpecRows::fields()[7];
    // Integers may have blanks around them and must fit a signed 64-bit value: 9223372036854775807
    // passes and one more fails. Numbers accept exponents and a bare leading point, but must be
    // finite decimals, so 1e400, which overflows a double, is refused along with inf, nan and hex.
    // Empty text passes only for the plug field.
    const struct {
        Field field;
        QString text;
        std::optional<QString> error;
    } cases[] = {
        {voltage, "230", std::nullopt},
        {voltage, " -12 ", std::nullopt},
        {voltage, "230.5", "Enter a valid integer"},
        {voltage, "", "Enter a valid integer"},
        {voltage, "9223372036854775807", std::nullopt},
        {voltage, "9223372036854775808", "Enter a valid integer"},
        {phase, "2", std::nullopt},
        {phase, "x", "Enter a valid number"},
        {power, "", "Enter a valid number"},
        {power, "1.5e3", std::nullopt},
        {power, ".5", std::nullopt},
        {power, "1e400", "Enter a valid number"},
        {power, "inf", "Enter a valid number"},
        {power, "nan", "Enter a valid number"},
        {power, "0x10", "Enter a valid number"},
        {plug, "", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpecRowFields::fieldError(c.field, c.text), c.error)
            << c.field.label.toStdString() << " '" << c.text.toStdString() << "'";
}


TEST(SpecRowFields, NewRowsCarryIdZeroAndTheEditorsEquipmentEditedRowsKeepTheirs)
{
    QList<EmElectricalSpecsModel> rows;
    const QStringList fresh = ElectricalSpecRows::texts(EmElectricalSpecsModel{});
    // A default row's texts can be fed straight back into store. The yes/no value is not among
    // them, which is why store takes it as a separate last argument.
    EXPECT_EQ(fresh, (QStringList{"0", "0", "0", "0.0", "0.0", "0.0", "0.0", ""}));
    // Index -1 appends a row. The result is empty on success and set on refusal, hence
    // ASSERT_FALSE for a store that should work.
    ASSERT_FALSE(SpecRowFields::store<ElectricalSpecRows>(rows, -1, 17, fresh, false));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].id, 0);
    EXPECT_EQ(rows[0].equipmentId, 17);
    const QList<SpecRowFields::CardLine> lines = ElectricalSpecRows::cardLines(rows[0]);
    EXPECT_EQ(lines[1].label + ": " + lines[1].value, QStringLiteral("Phase: 0\u03A6"));
    EXPECT_EQ(lines.last().value, "No");

    // Both ids are set to differ from the 17 passed below, so the checks show that an edit keeps
    // the row's own equipment id and ignores the argument.
    rows[0].id = 5;
    rows[0].equipmentId = 3;
    QStringList edited = fresh;
    edited[0] = "480";
    ASSERT_FALSE(SpecRowFields::store<ElectricalSpecRows>(rows, 0, 17, edited, true));
    EXPECT_EQ(rows[0].id, 5);
    EXPECT_EQ(rows[0].equipmentId, 3);
    EXPECT_EQ(rows[0].voltageVac, 480);
    EXPECT_TRUE(rows[0].vfdInstalled);

    // A refused store leaves the rows as they were: the voltage stays 480 after "480.5". Index 4
    // in a one-row list is refused as well, not treated as an append.
    edited[0] = "480.5";
    EXPECT_TRUE(SpecRowFields::store<ElectricalSpecRows>(rows, 0, 17, edited, true));
    EXPECT_TRUE(SpecRowFields::store<ElectricalSpecRows>(rows, 4, 17, fresh, true));
    EXPECT_EQ(rows[0].voltageVac, 480);
}

// Capacity and unit are separate texts, at 5 and 6, joined into one card line. The joining space
// stays even when the unit is empty, giving "12.5 ", and the JSON carries the capacity as a plain
// number.
TEST(SpecRowFields, CapacityLineEndsWithItsUnit)
{
    const struct {
        QString unit;
        QString line;
    } cases[] = {{"lbs/hr", "12.5 lbs/hr"}, {"", "12.5 "}};
    for (const auto &c : cases) {
        QList<EmMechanicalSpecsModel> rows;
        QStringList texts = MechanicalSpecRows::texts(EmMechanicalSpecsModel{});
        texts[5] = "12.5";
        texts[6] = c.unit;
        ASSERT_FALSE(SpecRowFields::store<MechanicalSpecRows>(rows, -1, 0, texts, false));
        EXPECT_EQ(MechanicalSpecRows::cardLines(rows[0])[5].value, c.line);
        EXPECT_EQ(rows[0].toJson()["capacity_throughput"], 12.5);
    }
}
