// Each section type edited in its tile, and what the tile writes back.

#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmBlockTile.h"
#include "PmSectionsFixture.h"
#include "features/EquipmentMaintenance/Model/PmCalloutLook.h"
#include "features/EquipmentMaintenance/Model/PmSectionContent.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmPictureView.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionLooks.h"
#include "widgets/BHGImageUpload.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtMath>

namespace {

// Edits PM sections in a real tile and compares what the tile hands back with the expected
// content. tileOf() shows a new tile and empties the list of written sections, the tile's callback
// appends to that list on each write, and the tests read its last entry. The lookup helpers search
// only the current tile, so a test has to call tileOf() first. takePicture() leaves the tile for
// the upload page and returns once the tile has written the new picture.
class PmBlockTileTest : public PmSectionsFixture {
protected:
    PmBlockTile *tileOf(const EmPMSectionModel &s)
    {
        // Cleared before the tile is built, so a write made by merely opening the tile would show
        // up in the list.
        written.clear();
        tile = showOnPage(new PmBlockTile(
            s, [this](const EmPMSectionModel &w) { written << w; }, [] {}));
        return tile;
    }
    PmBlockTile *tileOf(const QString &type, const QString &content)
    {
        return tileOf(section(type, content));
    }
    QString lastContent() const { return written.isEmpty() ? QString() : written.last().content; }
    // QLineEdit is the default type, so in("numMin") finds a line edit and other widgets need
    // their type named. The result is null when the current tile has no such child.
    template <typename W = QLineEdit> W *in(const char *name)
    {
        return tile->findChild<W *>(QLatin1String(name));
    }
    QStringList shown(const char *name)
    {
        QStringList texts;
        // Several rows share one object name, so all matches are gathered. isVisibleTo(tile)
        // leaves out labels hidden inside the tile without depending on whether the window itself
        // is on screen.
        for (QLabel *label : tile->findChildren<QLabel *>(QLatin1String(name)))
            if (label->isVisibleTo(tile))
                texts << label->text();
        return texts;
    }
    QList<QLineEdit *> taskFields()
    {
        QList<QLineEdit *> fields;
        for (QLineEdit *edit : tile->findChildren<QLineEdit *>("taskField"))
            if (edit->isVisibleTo(tile))
                fields << edit;
        return fields;
    }
    // Takes a picture of `size` through the upload page and waits for the tile to write it.
    void takePicture(const char *button, QSize size)
    {
        const QString file = dir.filePath(QStringLiteral("picture.png"));
        QFile picture(file);
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly) && picture.write(pictureFile(size)) > 0);
        // Closing flushes the bytes to disk, so the upload page reads a whole file when it is
        // chosen below.
        picture.close();
        // Counted before the upload starts, so the wait at the end sees the write caused by this
        // picture and not an earlier one.
        const qsizetype before = written.size();
        QTest::mouseClick(in<QPushButton>(button), Qt::LeftButton);
        ASSERT_TRUE(TestUtils::waitUntil([this] { return pageAs<BHGImageUpload>() != nullptr; }));
        auto *upload = pageAs<BHGImageUpload>();
        // The caption belongs to the tile's own imageDescription field, so the upload page must
        // not ask for a second one.
        EXPECT_FALSE(upload->findChild<QLineEdit *>("descriptionField")->isVisible());
        EXPECT_FALSE(upload->finalImage().has_value());
        QTest::mouseClick(on("uploadPanel"), Qt::LeftButton);
        ASSERT_TRUE(TestUtils::chooseInFilePicker(file));
        // The chosen file is taken up with a delay; saving waits until its name shows on the page.
        ASSERT_TRUE(TestUtils::waitUntil([&] { return upload->fileName() == "picture.png"; }));
        click("uploadSave");
        ASSERT_TRUE(TestUtils::waitUntil([this] { return pageAs<BHGImageUpload>() == nullptr; }));
        QTRY_VERIFY(written.size() > before);
    }

    PmBlockTile *tile = nullptr;
    QList<EmPMSectionModel> written;
    QTemporaryDir dir;
};

TEST_F(PmBlockTileTest, TextsAreWrittenAsTyped)
{
    const struct {
        QString type;
        const char *field;
    } cases[] = {{"header", "sectionHeading"}, {"divider", "dividerLabel"}};
    for (const auto &c : cases) {
        tileOf(c.type, "");
        QTest::keyClicks(in(c.field), " Guard  ");
        // One leading and two trailing spaces come back unchanged: the content is not trimmed.
        EXPECT_EQ(lastContent(), " Guard  ");
        EXPECT_EQ(written.last().imageData, std::nullopt);
    }
    // The tile is still the divider from the last case. Its preview trims the label that was
    // written with its spaces.
    EXPECT_EQ(in<PmDividerRule>("dividerPreview")->shownLabel(), "Guard");
    tileOf("text", "");
    QTest::keyClicks(in<QPlainTextEdit>("textContent"), "Line 1");
    QTest::keyClick(in<QPlainTextEdit>("textContent"), Qt::Key_Return);
    QTest::keyClicks(in<QPlainTextEdit>("textContent"), "Line 2");
    EXPECT_EQ(lastContent(), "Line 1\nLine 2");
}

TEST_F(PmBlockTileTest, LongerTextsGrowTheirFieldUpToItsLimit)
{
    const struct {
        QString type;
        const char *field;
        int fewest, most;
    } cases[] = {{"text", "textContent", 3, 5}, {"callout", "calloutMessage", 2, 4}};
    for (const auto &c : cases) {
        tileOf(c.type, "");
        auto *edit = in<QPlainTextEdit>(c.field);
        // The lines that show whole between the document's margins, with the theme's padding and border.
        const auto linesShown = [edit] {
            // The document margin lies above and below the text, hence twice, and is rounded up to
            // whole pixels. The integer division then counts full lines only: 50 pixels of room at
            // a line spacing of 16 give 3.
            const int room = edit->viewport()->height() - 2 * qCeil(edit->document()->documentMargin());
            return room / edit->fontMetrics().lineSpacing();
        };
        EXPECT_EQ(linesShown(), c.fewest);
        QTest::keyClicks(edit, "1");
        for (int line = 2; line <= c.most; ++line) {
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, QString::number(line));
        }
        QTRY_COMPARE(linesShown(), c.most);
        // One line past the limit must not make the field taller.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "beyond");
        QTRY_COMPARE(linesShown(), c.most);
    }
}

TEST_F(PmBlockTileTest, ChecklistRowsAreNumberedAndWrittenWhole)
{
    // A new checklist starts with one empty row, and showing it writes nothing; the first write
    // comes with the first key.
    tileOf(EmPMSectionModel::ofType("checklist", 1));
    EXPECT_EQ(shown("taskLabel"), QStringList{"Task 1"});
    EXPECT_TRUE(written.isEmpty());
    QTest::keyClicks(taskFields()[0], "A");
    EXPECT_EQ(lastContent(), R"(["A"])");

    tileOf(EmPMSectionModel::ofType("checklist", 1));
    QTest::mouseClick(in<QPushButton>("addChecklistItem"), Qt::LeftButton);
    // Empty rows are written too, so the list has one entry for each row on screen.
    EXPECT_EQ(lastContent(), R"(["",""])");

    tileOf("checklist", R"(["One","Two","Three"])");
    // Each row has its own "removeTask" button, so the search starts from the row that holds the
    // second field.
    QTest::mouseClick(taskFields()[1]->parentWidget()->findChild<QToolButton *>("removeTask"),
                      Qt::LeftButton);
    // The numbers close up after a removal: "Three" moves from the third row to the second and is
    // now labelled "Task 2".
    EXPECT_EQ(shown("taskLabel"), QStringList({"Task 1", "Task 2"}));
    EXPECT_EQ(taskFields()[1]->text(), "Three");
    EXPECT_EQ(lastContent(), R"(["One","Three"])");
}

// The user types a task, presses "Add Item" and types on: the keys go into the new row.
TEST_F(PmBlockTileTest, AddItemPutsTheCursorInTheNewRow)
{
    tileOf(EmPMSectionModel::ofType("checklist", 1));
    // Keyboard focus exists only in an active window; without this QApplication::focusWidget()
    // could be null.
    tile->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tile->window()));
    taskFields()[0]->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "Drain oil");
    TestUtils::click(in<QPushButton>("addChecklistItem"));
    ASSERT_EQ(taskFields().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), taskFields()[1]);
    // The keys go to whatever has the focus, not to a chosen field. Had the focus stayed on the
    // button, the two spaces in this text would have pressed it twice and made four rows.
    QTest::keyClicks(QApplication::focusWidget(), "Fit new filter");
    EXPECT_EQ(taskFields().size(), 2) << "no space pressed the button again";
    EXPECT_EQ(lastContent(), R"(["Drain oil","Fit new filter"])");
}

TEST_F(PmBlockTileTest, CalloutsKeepTheirLevelUntilTheUserPicks)
{
    // Content that does not parse opens as an "info" callout with an empty message, and the
    // preview shows its hint in place of the text.
    tileOf("callout", "not json");
    EXPECT_EQ(in<QComboBox>("calloutLevel")->currentData().toString(), "info");
    EXPECT_EQ(shown("calloutBadge"), QStringList{"INFO"});
    EXPECT_EQ(in<PmCalloutBox>("calloutPreview")->message()->text(),
              QStringLiteral("Preview — enter a message above"));
    QTest::keyClicks(in<QPlainTextEdit>("calloutMessage"), "W");
    EXPECT_EQ(lastContent(), R"({"level":"info","text":"W"})");
    EXPECT_EQ(in<PmCalloutBox>("calloutPreview")->message()->text(), "W");

    // A level outside the five: shown, looked as "info", kept while the message changes.
    tileOf("callout", R"({"level":"critical","text":"Stop"})");
    EXPECT_EQ(in<QComboBox>("calloutLevel")->currentIndex(), -1);
    EXPECT_EQ(shown("calloutBadge"), QStringList{"CRITICAL"});
    // An unknown level has no colours of its own, so the badge must carry those of "info" although
    // its text says "CRITICAL".
    const PmCalloutLook info = PmCalloutLook::of("info", currentThemeColors());
    EXPECT_TRUE(
        in<QLabel>("calloutBadge")->styleSheet().contains(AppThemeBuilder::css(info.badgeBackground)));
    QTest::keyClicks(in<QPlainTextEdit>("calloutMessage"), "!");
    // The cursor stands at the start of the loaded message, so "!" lands before "Stop". The
    // unknown level is written back unchanged.
    EXPECT_EQ(lastContent(), R"({"level":"critical","text":"!Stop"})");
    // With no entry selected (index -1), the Down key lands on the first entry, "info". Only this
    // pick may replace "critical" in the content.
    QComboBox *chooser = in<QComboBox>("calloutLevel");
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down); // a keyboard choice is a user's pick
    EXPECT_EQ(lastContent(), R"({"level":"info","text":"!Stop"})");
}

TEST_F(PmBlockTileTest, CapturePreviewsFollowTheFields)
{
    tileOf(EmPMSectionModel::ofType("measurement", 1));
    QTest::keyClicks(in("measureUnit"), "lbs");
    // A unit alone is not enough for a preview; it appears once there is an expected value.
    EXPECT_FALSE(in<PmCaptureBox>("measurementPreview")->isVisible());
    QTest::keyClicks(in("measureExpected"), "55");
    EXPECT_TRUE(in<PmCaptureBox>("measurementPreview")->isVisible());
    EXPECT_EQ(shown("captureLine"), QStringList{"Expected: 55 lbs"});
    EXPECT_EQ(in<PmValueBox>("previewBox")->text(), "lbs");
    EXPECT_EQ(lastContent(), R"({"label":"","expected":"55","unit":"lbs","note":""})");

    tileOf(EmPMSectionModel::ofType("number_input", 1));
    QTest::keyClicks(in("numMax"), "80");
    EXPECT_EQ(shown("captureTitle"), QStringList{"Reading"});
    // Only the maximum is set, so the missing minimum shows as "?". The empty label and unit
    // likewise fall back to "Reading" and "value".
    EXPECT_EQ(shown("captureLine"), QStringList{QStringLiteral("Acceptable range: ? – 80")});
    EXPECT_EQ(in<PmValueBox>("previewBox")->text(), "value");
    // Each pair is the keys typed and the text the field keeps. Keys are judged one at a time: in
    // "1e3" the "e" is dropped and "13" remains, which is also the minimum written at the end.
    const std::pair<QString, QString> typedMin[] = {{"abc", ""}, {"-5.5", "-5.5"}, {"1e3", "13"}};
    for (const auto &[keys, kept] : typedMin) {
        in("numMin")->clear();
        QTest::keyClicks(in("numMin"), keys);
        EXPECT_EQ(in("numMin")->text(), kept) << keys.toStdString();
    }
    EXPECT_EQ(lastContent(), R"({"label":"","unit":"","min":"13","max":"80"})");
}

TEST_F(PmBlockTileTest, APictureIsTakenShrunkToJpegWithItsCaption)
{
    tileOf(EmPMSectionModel::ofType("image", 1));
    EXPECT_TRUE(in<QPushButton>("addPicture")->isVisible());
    takePicture("addPicture", QSize(4000, 3000));
    const QString uri = written.last().imageData.value_or(QString());
    ASSERT_TRUE(uri.startsWith("data:image/jpeg;base64,"));
    const QByteArray bytes = *PmSectionContent::pictureBytes(uri);
    // JPEG data begins with the bytes FF D8, so this checks the picture itself and not just the
    // type named in the URI.
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));
    // The longer side is brought to 1280 and the other follows in proportion: 3000 * 1280 / 4000 =
    // 960.
    EXPECT_EQ(QImage::fromData(bytes).size(), QSize(1280, 960));
    EXPECT_EQ(written.last().imageDescription, "");
    EXPECT_EQ(written.last().content, "");
    // The tile may show the picture later than it writes it, so the check is repeated until it is
    // there.
    QTRY_VERIFY(!in<PmPictureView>("tilePicture")->picture().isNull());
    EXPECT_FALSE(in<QPushButton>("addPicture")->isVisible());

    EmPMSectionModel captioned = section("image", "");
    captioned.imageData = pictureUri();
    captioned.imageDescription = QStringLiteral("Guard in place");
    tileOf(captioned);
    // Changing the picture must leave the caption alone, both in the written section and in its
    // field.
    takePicture("changePicture", QSize(200, 100));
    EXPECT_EQ(written.last().imageDescription, "Guard in place");
    EXPECT_EQ(in("imageDescription")->text(), "Guard in place");
    // A picture already small enough keeps its size; it is not enlarged to 1280.
    EXPECT_EQ(QImage::fromData(*PmSectionContent::pictureBytes(*written.last().imageData)).size(),
              QSize(200, 100));
}

} // namespace
