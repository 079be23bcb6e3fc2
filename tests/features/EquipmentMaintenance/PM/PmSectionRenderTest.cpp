// Procedure sections drawn read-only, as the details screens show them.

#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionRender.h"
#include "PmSectionsFixture.h"
#include "core/theme/AppThemeBuilder.h"
#include "core/theme/ThemeNotifier.h"
#include "features/EquipmentMaintenance/Model/PmCalloutLook.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmImageViewer.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmPictureView.h"
#include "features/EquipmentMaintenance/Presentation/PMSchedule/PmSectionLooks.h"
#include "lib/ui/PanZoomImageView.h"

#include <QLabel>

namespace {

// Puts a section on a page as a read-only widget and looks up its parts by object name. Laying it
// out on a page matters here, since several tests check real heights, widths and painted colours.
class PmSectionRenderTest : public PmSectionsFixture {
protected:
    PmSectionRender *render(const EmPMSectionModel &s) { return showOnPage(new PmSectionRender(s)); }
    PmSectionRender *render(const QString &type, const QString &content)
    {
        return render(section(type, content));
    }
    // Only labels not hidden within the given widget are listed, so a caption or hint that exists
    // but is hidden counts as absent.
    static QStringList texts(QWidget *in, const char *name)
    {
        QStringList shown;
        for (QLabel *label : in->findChildren<QLabel *>(QLatin1String(name)))
            if (label->isVisibleTo(in))
                shown << label->text();
        return shown;
    }
    // The colour of the callout's ground, right of its message.
    static QColor groundOf(PmCalloutBox *box)
    {
        // The sample is taken from the painted image, 4 pixels in from the right edge at half
        // height, so a message long enough to reach that spot would spoil it.
        return box->grab().toImage().pixelColor(box->width() - 4, box->height() / 2);
    }
};

TEST_F(PmSectionRenderTest, SectionsThatSayNothingTakeNoSpace)
{
    // The caption is set but no picture data is, and a caption alone is not enough for the section
    // to be drawn.
    EmPMSectionModel captionOnly = section("image", "");
    captionOnly.imageDescription = QStringLiteral("Guard removed");
    // Besides empty content, this covers unreadable checklists, a callout holding only blanks, and
    // a type the renderer does not know. Even a "danger" level does not make a blank message worth
    // drawing.
    const EmPMSectionModel cases[] = {
        section("checklist", "[]"),       section("checklist", "[1,2]"),
        section("checklist", "not json"), section("callout", R"({"level":"danger","text":"   "})"),
        section("callout", "not json"),   captionOnly,
        section("video", "clip.mp4"),
    };
    for (const EmPMSectionModel &s : cases) {
        PmSectionRender *shown = render(s);
        EXPECT_TRUE(shown->drawsNothing()) << s.type.toStdString() << " " << s.content.toStdString();
        // Drawing nothing is not enough: any height left over would show as a gap between the
        // neighbouring sections.
        EXPECT_EQ(shown->height(), 0);
    }
}

TEST_F(PmSectionRenderTest, ChecklistItemsAsStoredEachWithATickBox)
{
    PmSectionRender *shown = render("checklist", R"(["Check the oil",""])");
    // An empty item keeps its row and its tick box, so the steps shown match the stored list one
    // for one.
    EXPECT_EQ(texts(shown, "checklistItem"), QStringList({"Check the oil", ""}));
    EXPECT_EQ(shown->findChildren<QLabel *>("checklistTick").size(), 2);
}

TEST_F(PmSectionRenderTest, CalloutsInTheirLevelsLook)
{
    const AppColorScheme &c = currentThemeColors();
    const struct {
        QString content;
        QColor ground;
        QString message;
    } cases[] = {
        {R"({"text":"Wear gloves"})", c.secondaryContainer, "Wear gloves"},
        {R"({"level":"warning","text":"  Hot surface"})", c.errorContainer, "  Hot surface"},
        {R"({"level":"critical","text":"<b>Stop</b>"})", c.secondaryContainer, "<b>Stop</b>"},
    };
    for (const auto &e : cases) {
        PmSectionRender *shown = render("callout", e.content);
        auto *box = shown->findChild<PmCalloutBox *>("calloutBox");
        ASSERT_TRUE(box);
        // A ground colour may be partly transparent, so the expected colour is first blended over
        // the window colour behind the box. Comparing with the bare theme colour would fail in
        // that case.
        EXPECT_EQ(groundOf(box), AppThemeBuilder::blend(e.ground, box->palette().color(QPalette::Window)))
            << e.content.toStdString();
        EXPECT_EQ(box->message()->text(), e.message);
        // Plain text makes "<b>Stop</b>" appear as typed. Left to detect the format itself, a
        // label would take it for markup and show a bold word without the tags.
        EXPECT_EQ(box->message()->textFormat(), Qt::PlainText);
    }
}

TEST_F(PmSectionRenderTest, CaptureBoxesWithTheirReadingBox)
{
    // Content of the wrong shape, such as "[]" for a number field, is drawn like an empty one.
    // Unlike an empty checklist, an empty capture box is still drawn, with its default title and
    // reading box.
    const struct {
        QString type, content;
        QStringList lines;
        QString box;
    } cases[] = {
        {"measurement", "{}", {"Measurement"}, QStringLiteral("—")},
        {"measurement",
         R"({"label":"Belt tension","expected":"50-60","unit":"lbs","note":""})",
         {"Belt tension", "Expected: 50-60 lbs"},
         "lbs"},
        {"number_input",
         QStringLiteral(R"({"label":"Motor temperature","unit":"°C","min":"40","max":""})"),
         {"Motor temperature", QStringLiteral("Acceptable range: 40 – ? °C")},
         QStringLiteral("°C")},
        {"number_input", "{}", {"Reading"}, "value"},
        {"number_input", "[]", {"Reading"}, "value"},
    };
    for (const auto &e : cases) {
        PmSectionRender *shown = render(e.type, e.content);
        // Titles come first and then the lines, so an empty case must give its title alone, with
        // no second label visible.
        QStringList lines = texts(shown, "captureTitle") + texts(shown, "captureLine");
        EXPECT_EQ(lines, e.lines) << e.content.toStdString();
        auto *box = shown->findChild<PmValueBox *>("readingBox");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), e.box);
        EXPECT_EQ(box->size(), QSize(64, 30));
    }
}

TEST_F(PmSectionRenderTest, HeadersTextsAndDividers)
{
    // A header without text is still drawn and keeps at least the height of one line, unlike the
    // sections that take no space.
    PmSectionRender *header = render("header", "");
    EXPECT_FALSE(header->drawsNothing());
    EXPECT_GE(header->findChild<QLabel *>("sectionHeader")->height(),
              header->findChild<QLabel *>("sectionHeader")->fontMetrics().height());
    EXPECT_EQ(texts(render("text", "Line 1\n  Line 2"), "sectionText"), QStringList{"Line 1\n  Line 2"});
    // A divider's label is trimmed, and one made of blanks leaves a plain rule.
    const std::pair<QString, QString> dividers[] = {{"   ", ""}, {"  End of checks ", "End of checks"}};
    for (const auto &[content, label] : dividers)
        EXPECT_EQ(render("divider", content)->findChild<PmDividerRule *>("dividerRule")->shownLabel(), label);
}

TEST_F(PmSectionRenderTest, PicturesWithCaptionOrTheBrokenBox)
{
    // The two broken cases fail at different steps: the first is a valid data URI whose bytes are
    // no picture, the second is no data URI at all. Both must end in the same broken box.
    const struct {
        QString uri, caption;
        bool broken;
        QStringList captions;
    } cases[] = {
        {pictureUri(), "   ", false, {}},
        {pictureUri(), "Guard in place", false, {"Guard in place"}},
        {"data:image/png;base64," + QString::fromLatin1(QByteArray("no picture").toBase64()), "", true, {}},
        {"not a data uri", "", true, {}},
    };
    for (const auto &e : cases) {
        EmPMSectionModel s = section("image", "");
        s.imageData = e.uri;
        s.imageDescription = e.caption;
        PmSectionRender *shown = render(s);
        auto *picture = shown->findChild<PmPictureView *>("sectionPicture");
        ASSERT_TRUE(picture);
        // The picture may not be ready when the widget is shown. Waiting for either outcome keeps
        // a broken one from running into the timeout, and isBroken can be trusted only after that.
        QTRY_VERIFY(!picture->picture().isNull() || picture->isBroken());
        EXPECT_EQ(picture->isBroken(), e.broken) << e.uri.left(40).toStdString();
        // A broken picture has a fixed height, while a good one is expected at half the width it
        // is given. The layout may settle late, hence the wait.
        QTRY_COMPARE(picture->height(), e.broken ? PmPictureView::boxHeight : picture->width() / 2);
        EXPECT_EQ(texts(shown, "pictureCaption"), e.captions);
        // The hint to zoom goes with a good picture only, as a broken one has nothing to enlarge.
        EXPECT_EQ(texts(shown, "zoomHint").size(), e.broken ? 0 : 1);
    }
}

TEST_F(PmSectionRenderTest, DoubleClickOpensTheZoomingViewer)
{
    EmPMSectionModel s = section("image", "");
    s.imageData = pictureUri();
    s.imageDescription = QStringLiteral("Guard in place");
    PmSectionRender *shown = render(s);
    auto *picture = shown->findChild<PmPictureView *>("sectionPicture");
    // The double click needs a loaded picture to open, so the test waits for it first.
    QTRY_VERIFY(!picture->picture().isNull());
    QTest::mouseDClick(picture, Qt::LeftButton);
    QTRY_VERIFY(shown->viewer() && shown->viewer()->isVisible());
    PmImageViewer *viewer = shown->viewer();
    // Over the app window, as the photo viewer: not a screen of its own.
    QWidget *window = shown->window();
    EXPECT_EQ(viewer->geometry(), window->geometry());
    EXPECT_FALSE(viewer->windowState() & Qt::WindowFullScreen);
    // The window is resized while the viewer is open, because matching it once at opening would
    // not show that the viewer follows.
    window->resize(window->width() + 40, window->height() + 30);
    QTRY_VERIFY(viewer->geometry() == window->geometry()); // it follows the window
    EXPECT_EQ(viewer->findChild<QLabel *>("sectionImageCaption")->text(), "Guard in place");
    PanZoomImageView *zoom = viewer->view();
    // The scale is held between 0.5 and 6: asking for 10 gives 6, asking for 0.1 gives 0.5, and 2
    // lies within the range and is kept.
    for (const auto &[asked, kept] : {std::pair{10.0, 6.0}, {0.1, 0.5}, {2.0, 2.0}}) {
        zoom->setScale(asked);
        EXPECT_EQ(zoom->scale(), kept);
    }
    QTest::mouseClick(viewer->findChild<QWidget *>("sectionImageClose"), Qt::LeftButton);
    // Once closed, the section reports no viewer any more. The viewer and zoom pointers taken
    // above must not be used from here on.
    QTRY_VERIFY(!shown->viewer());
}

// The viewer's caption and close button stand on a backing that reads on a light picture as on a dark one.
TEST_F(PmSectionRenderTest, TheViewersCaptionAndCloseReadOnAnyPicture)
{
    for (const QColor ground : {QColor(Qt::white), QColor(Qt::black)}) {
        SCOPED_TRACE(ground.name().toStdString());
        // The picture has the window's own size and a single colour, white or black, which are the
        // two extremes the caption and button can have behind them.
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(ground);
        QWidget window;
        window.resize(800, 600);
        window.show();
        // The viewer is declared after the window that is its parent, so it is destroyed first. In
        // the other order the window would try to delete an object that lives on the stack.
        PmImageViewer viewer(picture, QStringLiteral("Guard in place"), &window);
        viewer.show();
        QTRY_VERIFY(viewer.isVisible());
        auto *caption = viewer.findChild<QLabel *>(QStringLiteral("sectionImageCaption"));
        auto *close = viewer.findChild<QWidget *>(QStringLiteral("sectionImageClose"));
        ASSERT_TRUE(caption && close);
        ASSERT_TRUE(caption->isVisible() && close->isVisible());
        // Contrast is measured on what is actually painted, so it includes the backing and not
        // just the colours set. The caption is held to a higher ratio than the button.
        EXPECT_GE(TestUtils::drawnContrast(*caption, caption->rect()), 4.5);
        EXPECT_GE(TestUtils::drawnContrast(*close, close->rect()), 3.0);
    }
}

} // namespace
