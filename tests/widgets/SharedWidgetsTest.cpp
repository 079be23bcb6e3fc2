/*
 * Exercises the shared widgets as they appear on screen: their sizes, painted pixels, focus,
 * signals and the answers of their dialogs. The fixture's container holds the theme, the
 * background choice and the preferences; the widgets are not handed it, yet have to follow what a
 * test changes in it. Pictures and animations arrive after construction or after a first paint, so
 * tests poll with TestUtils::waitUntil instead of checking at once. Input files are written below
 * TestUtils::homeDir(), and some animation tests save a prepared frame next to theirs before the
 * logo is built. The order of override, build, show and change therefore matters in many of the
 * tests.
 */
#include "app/MyApp.h"
#include "core/logging/AppLogNotifier.h"
#include "core/settings/SharedPreferences.h"
#include "core/theme/BackgroundImageNotifier.h"
#include "core/theme/ThemeNotifier.h"
#include "core/utils/DateTimeText.h"
#include "lib/ui/MessageBarHost.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BackgroundDecorationBox.h"
#include "widgets/BhgLogoLottie.h"
#include "widgets/BrandLook.h"
#include "widgets/DetailsCard.h"
#include "widgets/DisplayField.h"
#include "widgets/FormTextArea.h"
#include "widgets/GalleryImagePicker.h"
#include "widgets/NetworkImagePaint.h"
#include "widgets/NoAccessView.h"
#include "widgets/RouteStack.h"
#include "widgets/SegmentedSelector.h"
#include "widgets/TimeAgoWidget.h"

#include "TestUtils.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtMath>

#include <rlottie.h>

#include <gtest/gtest.h>

namespace {

// Google Test builds a new fixture object for each test, so each starts with a container of its
// own. As a member it also outlives the widgets that a test body keeps on its stack.
class SharedWidgetsTest : public ::testing::Test {
protected:
    ProviderContainer container;
};

// grab() paints the widget even if it was never shown, so a call also serves to force a paint. The
// point indexes image pixels, which equal widget coordinates only at a device pixel ratio of 1.
QRgb pixelAt(QWidget &widget, QPoint point)
{
    return widget.grab().toImage().pixel(point);
}

// What the widget itself paints, over no background.
int paintedAlphaAt(QWidget &widget, QPoint point)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without the DrawWindowBackground flag the image stays transparent wherever the widget paints
    // nothing, so alpha 0 means unpainted and 255 fully covered.
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return qAlpha(image.pixel(point));
}

TEST_F(SharedWidgetsTest, AppBarHeightFollowsTheBottomStrip)
{
    AppBarSubPage plain(QStringLiteral("Equipment Maintenance"), QStringLiteral("Equipments"));
    EXPECT_EQ(plain.preferredHeight(), 56);
    EXPECT_EQ(plain.sizeHint().height(), 56);
    EXPECT_EQ(plain.findChild<QLabel *>(QStringLiteral("appBarCaption"))->text(),
              QStringLiteral("Equipment Maintenance"));
    EXPECT_EQ(plain.findChild<QLabel *>(QStringLiteral("appBarTitle"))->text(), QStringLiteral("Equipments"));

    auto *strip = new QWidget;
    strip->setFixedHeight(96);
    auto *action = new QPushButton(QStringLiteral("Add"));
    action->setObjectName(QStringLiteral("addAction"));
    AppBarSubPage withStrip(QStringLiteral("Manage Clients"), QStringLiteral("Client List"), nullptr,
                            {action}, strip);
    withStrip.resize(800, withStrip.preferredHeight());
    withStrip.show();
    // The bar keeps its own 56 and adds the strip's fixed height: 56 + 96 = 152.
    EXPECT_EQ(withStrip.preferredHeight(), 152);
    EXPECT_EQ(withStrip.height(), 152);
    EXPECT_TRUE(action->isVisible());
    EXPECT_GT(action->x(), 400);
}

// A page with its own bar and no leading control of its own.
QWidget *pageWithBar(const QString &title)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Order Fulfillment"), title));
    layout->addStretch();
    return page;
}

TEST_F(SharedWidgetsTest, AppBarOffersBackOnlyAboveAnotherPage)
{
    MyApp app;
    app.resize(800, 600);
    app.show();
    RouteStack *navigator = app.navigator();
    QWidget *first = pageWithBar(QStringLiteral("Orders"));
    navigator->replace(first);
    QCoreApplication::processEvents();
    // The back button of the first page exists but is hidden: findChild() has to return it for
    // this line to work. Only a bar with a leading control of its own has no such button, as
    // checked at the end of the test.
    EXPECT_FALSE(first->findChild<QWidget *>(QStringLiteral("appBarBack"))->isVisible());

    QWidget *pushed = pageWithBar(QStringLiteral("Order View"));
    navigator->push(pushed);
    QCoreApplication::processEvents();
    auto *back = pushed->findChild<QToolButton *>(QStringLiteral("appBarBack"));
    ASSERT_TRUE(back);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return back->isVisible(); }));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(TestUtils::waitUntil([&] { return navigator->currentPage() == first; }));
    EXPECT_EQ(navigator->depth(), 1);

    auto *leading = new QPushButton(QStringLiteral("Close"));
    AppBarSubPage withLeading(QStringLiteral("Manage Clients"), QStringLiteral("Client"), leading);
    EXPECT_EQ(withLeading.findChild<QWidget *>(QStringLiteral("appBarBack")), nullptr);
}

TEST_F(SharedWidgetsTest, AppBarIsTheThemeColourUnderWhiteAndFollowsTheTheme)
{
    AppBarSubPage bar(QStringLiteral("Equipment Maintenance"), QStringLiteral("Add Holiday"));
    bar.resize(400, 56);
    // Navy 0x1B2A3B under white at 13 % (alpha 33 of 255).
    EXPECT_EQ(bar.backgroundColor(), QColor(57, 70, 84));
    // The reported colour and the painted one have to agree. For red, 0x1B is 27, and 27 + (255 -
    // 27) * 33 / 255 is about 56.5, which rounds to 57.
    EXPECT_EQ(QColor(pixelAt(bar, {200, 50})), QColor(57, 70, 84));

    // The bar was built before this switch, so it must react to the change and not keep the
    // colours it read when it was constructed.
    ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setDarkMode(true)));
    // Dark app bars use the surface 0x121417.
    EXPECT_EQ(bar.backgroundColor(), QColor(49, 50, 53));
    // The same blend on the dark surface: red 0x12 is 18, and 18 + (255 - 18) * 33 / 255 is about
    // 48.7, so 49.
    EXPECT_EQ(QColor(pixelAt(bar, {200, 50})), QColor(49, 50, 53));
}

TEST_F(SharedWidgetsTest, TextFieldsSizedForTheirLinesShowThemWholeFocusedOrNot)
{
    // The theme's field look (padding, border), as the root window sets it.
    qApp->setStyleSheet(AppThemeBuilder::build(AppColorPalette::navy, false).styleSheet);
    for (int lines = 1; lines <= 4; ++lines) {
        SCOPED_TRACE(lines);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *area = new FormTextArea(QStringLiteral("notes"), QStringLiteral("notes"),
                                      QStringLiteral("Notes"), lines);
        auto *line = new QLineEdit;
        line->setFixedHeight(BrandLook::fieldHeight(line, 1));
        column->addWidget(area);
        column->addWidget(line);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QPlainTextEdit *edit = area->textEdit();
        // Exactly as many lines as it is sized for: every one fits, so nothing scrolls.
        edit->setPlainText(QStringLiteral("line\n").repeated(lines - 1) + QStringLiteral("line"));
        // The focused field's border is its widest.
        for (QWidget *focused : {static_cast<QWidget *>(line), static_cast<QWidget *>(edit)}) {
            focused->setFocus();
            ASSERT_TRUE(TestUtils::waitUntil([&] { return focused->hasFocus(); }));
            // Gives the style and the layout a pass to apply the focused look before anything is
            // measured.
            QApplication::processEvents();
            // The document keeps its margin above and below the text, so a margin of 4 takes 8
            // from the viewport. Rounding a fractional margin up makes the room come out too small
            // rather than too large, which keeps the check strict.
            const int room = edit->viewport()->height() - 2 * qCeil(edit->document()->documentMargin());
            EXPECT_GE(room, lines * edit->fontMetrics().lineSpacing());
            EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0) << "a scroll bar though every line fits";
            // initFrom() copies the widget's state, focus included, so the style answers with the
            // text area for the border drawn at this moment.
            QStyleOptionFrame option;
            option.initFrom(line);
            const QRect text = line->style()->subElementRect(QStyle::SE_LineEditContents, &option, line);
            EXPECT_GE(text.height(), line->fontMetrics().height());
        }
    }
}

// The stand-in for a record without a picture is a light block in the light theme and a dark one in the
// dark theme, never a bright block among dark tiles.
TEST_F(SharedWidgetsTest, TheNoImagePictureTakesTheThemesBrightness)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // drawContained() is given no theme, so the picture has to take its brightness from the
        // theme set here.
        ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setDarkMode(dark)));
        QImage canvas(160, 120, QImage::Format_ARGB32);
        // Pixels the picture does not touch stay transparent black and count as lightness 0. To
        // pass 0.6 in the light theme it therefore has to cover more than 60 % of the canvas,
        // besides being light.
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        NetworkImagePaint::drawContained(painter, QRectF(canvas.rect()), NetworkImagePaint::Asset::NoImage);
        painter.end();
        double lightness = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                lightness += canvas.pixelColor(x, y).lightnessF();
        lightness /= canvas.width() * canvas.height();
        if (dark)
            EXPECT_LT(lightness, 0.4);
        else
            EXPECT_GT(lightness, 0.6);
    }
}

TEST_F(SharedWidgetsTest, DisplayFieldShowsValueOrChild)
{
    DisplayField empty(QStringLiteral("Location"));
    EXPECT_EQ(empty.label(), QStringLiteral("Location"));
    ASSERT_TRUE(empty.valueLabel());
    // With no value given the label is still made, only with empty text, so valueLabel() is not
    // null here.
    EXPECT_EQ(empty.valueLabel()->text(), QString());
    EXPECT_EQ(empty.valueLabel()->font().pixelSize(), 15);

    DisplayField valued(QStringLiteral("Room"), QStringLiteral("Cooler 2"));
    EXPECT_EQ(valued.valueLabel()->text(), QStringLiteral("Cooler 2"));

    auto *child = new QLabel(QStringLiteral("child"));
    DisplayField both(QStringLiteral("Room"), QStringLiteral("hidden value"), child);
    both.resize(300, both.sizeHint().height());
    both.show();
    // A child takes the place of the value: no value label is made, valueLabel() returns null, and
    // the text passed beside the child appears in no label at all.
    EXPECT_EQ(both.valueLabel(), nullptr);
    EXPECT_TRUE(child->isVisible());
    for (QLabel *label : both.findChildren<QLabel *>())
        EXPECT_NE(label->text(), QStringLiteral("hidden value"));
}

TEST_F(SharedWidgetsTest, LongValuesStayWithinAPhoneWideColumn)
{
    // An unbroken name and a long address, accepted as typed: the card and the field give way to the
    // column, the value wraps or is cut at their edge, and the card's tooltip has it whole.
    const QString name = QStringLiteral("W").repeated(500);
    // 12 characters repeated 167 times make 2004, with spaces to wrap at; the name above has 500
    // without a single break.
    const QString address = QStringLiteral("Long Street ").repeated(167);
    QWidget column;
    auto *layout = new QVBoxLayout(&column);
    auto *card = new DetailsCard(QStringLiteral("detailsCard"),
                                 {{QStringLiteral("Name"), name}, {QStringLiteral("Address"), address}},
                                 DetailsCardLooks::panel);
    layout->addWidget(card);
    auto *field = new DisplayField(QStringLiteral("Customer"), name);
    layout->addWidget(field);
    column.resize(360, 800);
    column.show();
    QApplication::processEvents();
    // A window with a layout cannot be made narrower than the layout's minimum, so too wide a
    // child would widen the column itself. The check against column.width() below would then still
    // hold, which is why the minimum is compared with the fixed 360 first.
    EXPECT_LE(column.minimumSizeHint().width(), 360);
    // QRect::right() is the last column inside the rectangle, x + width - 1, so a child that fills
    // the column exactly ends at column.width() - 1.
    for (QWidget *shown : {static_cast<QWidget *>(card), static_cast<QWidget *>(field)})
        EXPECT_LE(shown->geometry().right(), column.width() - 1) << shown->metaObject()->className();
    QStringList tips;
    // findChildren() goes through siblings in the order they were added, so the tooltips are
    // expected in the order of the rows.
    for (QLabel *value : card->findChildren<QLabel *>(QStringLiteral("detailValue")))
        tips << value->toolTip();
    EXPECT_EQ(tips, (QStringList{name, address}));
}

TEST_F(SharedWidgetsTest, SegmentedChoicesAreDrawnAndClickableAtEveryWidthAndPlace)
{
    // Side by side where they fit, stacked where a long store name does not; bare in a form's column (the
    // client form) or inside a labelled field (the new order's customer type), in a page that scrolls.
    const struct Case {
        const char *name;
        int width;
        bool inField;
        QString second;
    } cases[] = {
        {"bare, wide", 1024, false, QStringLiteral("Company")},
        {"bare, phone", 360, false, QStringLiteral("Company")},
        {"in a field, wide", 1024, true, QStringLiteral("Oakline Market Zizir")},
        {"in a field, phone", 360, true, QStringLiteral("Oakline Market Zizir")},
        {"in a field, long name on a phone", 360, true, QStringLiteral("Oakline Market Zizir ").repeated(3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The first choice carries the value 2 and the second 1, so a selector that reported a
        // position instead of the value would fail the last check.
        auto *selector = new SegmentedSelector(
            {{QStringLiteral("first"), QStringLiteral("person"), QStringLiteral("Customer"), 2},
             {QStringLiteral("second"), QStringLiteral("store"), c.second, 1}});
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->addWidget(new QLabel(QStringLiteral("Customer Type")));
        column->addWidget(c.inField
                              ? new DisplayField(QStringLiteral("Customer Type"), std::nullopt, selector)
                              : static_cast<QWidget *>(selector));
        column->addWidget(new QLabel(QStringLiteral("below")));
        column->addStretch();
        page.resize(c.width, 600);
        page.show();
        ASSERT_TRUE(TestUtils::waitUntil([&] { return selector->isVisible(); }));
        // The spy starts after the page is shown, so it counts the signals of the two clicks and
        // none from building the selector.
        QSignalSpy chosen(selector, &SegmentedSelector::chosen);
        // Ending on the first segment makes the expected value 2; had only the click on the second
        // one worked, value() would be 1.
        for (const char *name : {"second", "first"}) {
            auto *segment = selector->findChild<QPushButton *>(QLatin1String(name));
            ASSERT_TRUE(segment);
            EXPECT_GE(segment->height(), 40) << name;
            // Checked in the selector's coordinates first, then mapped into the page's: a segment
            // may lie inside its selector while the selector itself reaches past the page.
            EXPECT_TRUE(selector->rect().contains(segment->geometry())) << name;
            EXPECT_TRUE(page.rect().contains(QRect(segment->mapTo(&page, QPoint()), segment->size())))
                << name;
            EXPECT_TRUE(TestUtils::click(segment)) << name;
        }
        EXPECT_EQ(chosen.count(), 2);
        EXPECT_EQ(selector->value(), 2);
    }
}

TEST_F(SharedWidgetsTest, NoAccessViewShowsItsMessage)
{
    NoAccessView standard;
    EXPECT_EQ(standard.message(), QStringLiteral("You don't have permission to view this page."));
    // The colour is compared with the current theme's entry and not with a fixed one, so the test
    // does not depend on which theme is active.
    EXPECT_EQ(standard.findChild<QLabel *>(QStringLiteral("noAccessMessage"))
                  ->palette()
                  .color(QPalette::WindowText),
              currentThemeColors().onSurfaceVariant); // the theme's secondary text, whichever theme is on
    NoAccessView custom(QStringLiteral("No entry."));
    EXPECT_EQ(custom.message(), QStringLiteral("No entry."));
}

TEST_F(SharedWidgetsTest, LogoAnimationShowsTheTopOfItsCanvasAndPlaysOnceAfterItsFirstPaint)
{
    BhgLogoLottie logo(100);
    // The square canvas is laid out 125 high (100 / 0.8), so 125 wide, and clipped to 100.
    EXPECT_EQ(logo.size(), QSize(125, 100));
    QSignalSpy finished(&logo, &BhgLogoLottie::finished);
    // A short interval lets the whole animation run within the wait below.
    logo.setFrameInterval(1);
    logo.show();
    EXPECT_FALSE(logo.isAnimated()) << "nothing of the animation is loaded before the first paint";

    ASSERT_TRUE(TestUtils::waitUntil([&] { return logo.isFinished(); }));
    EXPECT_EQ(logo.frameCount(), 27);
    EXPECT_EQ(finished.count(), 1);
    // Frames count from 0, so the last of 27 is 26; the logo stays on it and does not go back to
    // the start.
    EXPECT_EQ(logo.currentFrame(), 26);
    // The logo's navy disc sits in the middle of the shown part.
    EXPECT_EQ(paintedAlphaAt(logo, {62, 50}), 255);
    // Another pass of the event loop gives a frame timer still running the chance to finish a
    // second time.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(SharedWidgetsTest, PreparedFirstFrameIsTheAnimationsFirstFrame)
{
    const QImage prepared(BhgLogoLottie::preparedFirstFrame(BhgLogoLottie::defaultAnimation()));
    ASSERT_FALSE(prepared.isNull());
    QFile file(BhgLogoLottie::defaultAnimation());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The last argument turns rlottie's model cache off, so the data read from the file is parsed
    // here.
    const auto animation =
        rlottie::Animation::loadFromData(file.readAll().toStdString(), std::string(), std::string(), false);
    ASSERT_TRUE(animation);
    size_t width = 0, height = 0;
    animation->size(width, height);
    // The loops below read both images at the same coordinates, so a difference in size has to end
    // the test before them.
    ASSERT_EQ(prepared.size(), QSize(int(width), int(height)));

    QImage rendered(prepared.size(), QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    // The surface wraps the image's own memory, so renderSync() draws straight into `rendered`,
    // which has to stay alive and unshared until then. rlottie writes premultiplied ARGB, hence
    // the image format, and takes the stride in bytes.
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(rendered.bits()), width, height,
                             size_t(rendered.bytesPerLine()));
    animation->renderSync(0, surface);
    // Both images are brought to the same unpremultiplied format, or translucent pixels would
    // differ in their colour channels though they look alike.
    const QImage expected = rendered.convertToFormat(QImage::Format_ARGB32);
    const QImage actual = prepared.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            // A difference of up to 2 per channel is allowed for rounding: 200 against 198 passes,
            // 200 against 197 does not. A pixel counts once, however many of its channels are off.
            differing += std::abs(qAlpha(a) - qAlpha(e)) > 2 || std::abs(qRed(a) - qRed(e)) > 2 ||
                         std::abs(qGreen(a) - qGreen(e)) > 2 || std::abs(qBlue(a) - qBlue(e)) > 2;
        }
    EXPECT_EQ(differing, 0) << "render frame 0 of the animation again into the prepared PNG";
}

TEST_F(SharedWidgetsTest, PreparedFrameShowsOnceDecodedUntilTheAnimationMovesOn)
{
    // The logo's own animation beside a red prepared frame: the frame is decoded off the paint and shown
    // when it arrives; the animation's next frame comes a second later.
    const QString path = TestUtils::homeDir() + QStringLiteral("/red-first.json");
    // QFile::copy() refuses to overwrite, so a file left at this path would make the copy below
    // fail.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(BhgLogoLottie::defaultAnimation(), path));
    QImage frame(400, 400, QImage::Format_ARGB32);
    frame.fill(Qt::red);
    // The logo looks for its prepared frame at a path derived from the animation's, so the frame
    // has to be saved there before the logo is built. Red tells it apart from anything the
    // animation draws at this point.
    ASSERT_TRUE(frame.save(BhgLogoLottie::preparedFirstFrame(path)));

    BhgLogoLottie logo(100, nullptr, path);
    logo.setFrameInterval(1000);
    logo.show();
    // Each try paints the logo anew, so the wait ends with the first paint that has the decoded
    // frame. The point is the middle of the 125 by 100 widget.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return paintedAlphaAt(logo, {62, 50}) == 255; }));
    EXPECT_EQ(QColor(pixelAt(logo, {62, 50})), QColor(Qt::red));
    EXPECT_EQ(logo.currentFrame(), 0);
}

TEST_F(SharedWidgetsTest, MissingAnimationLeavesTheStillLogoAtTheRequestedHeight)
{
    BhgLogoLottie logo(96, nullptr, QStringLiteral(":/assets/lotties/missing.json"));
    // Without a canvas to read there is nothing to clip, so the still logo is as wide as it is
    // high. An animation with a square canvas would be 96 / 0.8 = 120 wide.
    EXPECT_EQ(logo.height(), 96);
    EXPECT_EQ(logo.width(), 96);
    QSignalSpy finished(&logo, &BhgLogoLottie::finished);
    logo.show();
    EXPECT_EQ(paintedAlphaAt(logo, {48, 48}), 255);
    // finished() is emitted even though nothing could play, so code that waits for the animation
    // to end goes on.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return finished.count() == 1; }));
    EXPECT_FALSE(logo.isAnimated());
}

TEST_F(SharedWidgetsTest, BrokenAnimationFallsBackToo)
{
    const QString path = TestUtils::homeDir() + QStringLiteral("/broken.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text breaks off after a key, so it is not valid JSON and no canvas size can be taken
    // from it.
    file.write("{\"v\":\"5.5.2\",\"layers\":");
    file.close();
    QImage frame(200, 100, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    // The prepared frame itself is readable, but transparent and twice as wide as high. The square
    // size and the opaque centre below show that it is passed over when its animation is broken.
    ASSERT_TRUE(frame.save(BhgLogoLottie::preparedFirstFrame(path)));
    BhgLogoLottie logo(56, nullptr, path);
    EXPECT_EQ(logo.size(), QSize(56, 56));
    // The logo was never shown, so the still picture has to be there for the first paint, without
    // a wait.
    EXPECT_EQ(paintedAlphaAt(logo, {28, 28}), 255);
}

TEST_F(SharedWidgetsTest, AnimationThatCannotPlayShowsItsPreparedFrameThenTheStill)
{
    // Its canvas is readable, but it has no frames.
    const QString path = TestUtils::homeDir() + QStringLiteral("/frameless.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"v\":\"5.5.2\",\"w\":200,\"h\":100,\"layers\":[]}");
    file.close();
    QImage frame(200, 100, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    ASSERT_TRUE(frame.save(BhgLogoLottie::preparedFirstFrame(path)));

    BhgLogoLottie logo(56, nullptr, path);
    // A height of 56 gives a canvas 56 / 0.8 = 70 high, and at 200 by 100 that is 140 wide; the
    // widget is then clipped to 56.
    EXPECT_EQ(logo.size(), QSize(140, 56)) << "laid out at the canvas's proportions";
    // The prepared frame is fully transparent, so alpha 0 means that the still logo has not been
    // drawn yet. The logo is never shown in this test: this render is the one paint it gets before
    // the wait.
    EXPECT_EQ(paintedAlphaAt(logo, {70, 28}), 0);
    ASSERT_TRUE(TestUtils::waitUntil([&] { return logo.isFinished(); }));
    EXPECT_FALSE(logo.isAnimated());
    // The still logo is 56 square, so in a width of 140 it runs from x = 42 to 98, with 70 in its
    // middle.
    EXPECT_EQ(paintedAlphaAt(logo, {70, 28}), 255) << "the still logo, centred at the widget's height";
}

TEST_F(SharedWidgetsTest, BackgroundBoxDrawsTheChosenPictureWhenItArrives)
{
    const QString picked = TestUtils::homeDir() + QStringLiteral("/red.png");
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(picked));
    // A change of picture reaches the box some time after the notifier's state, so each step waits
    // for shownPicture() before it looks at pixels.
    auto shows = [](BackgroundDecorationBox &box, const QString &file) {
        return TestUtils::waitUntil([&] { return box.shownPicture() == file; });
    };

    auto *child = new QLabel(QStringLiteral("Sign in"));
    BackgroundDecorationBox box(child, QColor(Qt::blue));
    box.resize(300, 500);
    box.show();
    EXPECT_TRUE(shows(box, BackgroundImageNotifier::builtInImage()));
    EXPECT_EQ(box.child(), child);

    auto &bg = container.read(backgroundImageProvider);
    // A coroutine that answers at once with the file takes the place of the dialog. The choice is
    // stored under the notifier's own path, which is why the box then reports customImagePath()
    // and not `picked`.
    TestUtils::await(bg.pickAndSave([picked]() -> QCoro::Task<std::optional<QString>> { co_return picked; }));
    EXPECT_TRUE(shows(box, BackgroundImageNotifier::customImagePath()));
    EXPECT_EQ(QColor(pixelAt(box, {5, 5})), QColor(255, 0, 0));

    // true selects the built-in picture and false the stored one; switching to the built-in keeps
    // the stored file, so switching back needs no new pick.
    TestUtils::await(bg.setActive(true));
    EXPECT_TRUE(shows(box, BackgroundImageNotifier::builtInImage()));
    EXPECT_NE(QColor(pixelAt(box, {5, 5})), QColor(255, 0, 0));

    TestUtils::await(bg.setActive(false));
    EXPECT_TRUE(shows(box, BackgroundImageNotifier::customImagePath()));
    QFile::remove(BackgroundImageNotifier::customImagePath());
    // The colour is not used: the grab makes the box paint after its file has gone, and the box
    // then has to return to the built-in picture.
    pixelAt(box, {5, 5});
    EXPECT_TRUE(shows(box, BackgroundImageNotifier::builtInImage()));
    EXPECT_NE(QColor(pixelAt(box, {5, 5})), QColor(255, 0, 0));
}

TEST_F(SharedWidgetsTest, BackgroundThatCannotBeDecodedLeavesTheEarlierPictureAndIsLogged)
{
    const QString picked = TestUtils::homeDir() + QStringLiteral("/red.png");
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(picked));
    const QString broken = TestUtils::homeDir() + QStringLiteral("/broken.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content opens like a JPEG and goes on as plain text, so it can be picked and stored, and
    // fails only when it is decoded.
    file.write("\xFF\xD8\xFF not a picture after all");
    file.close();

    BackgroundDecorationBox box(nullptr, QColor(Qt::blue));
    box.resize(300, 500);
    box.show();
    auto &bg = container.read(backgroundImageProvider);
    TestUtils::await(bg.pickAndSave([picked]() -> QCoro::Task<std::optional<QString>> { co_return picked; }));
    // The red picture has to be on screen before the broken one is picked, or there would be no
    // earlier picture to keep.
    ASSERT_TRUE(TestUtils::waitUntil([&] { return QColor(pixelAt(box, {5, 5})) == QColor(255, 0, 0); }));

    TestUtils::await(bg.pickAndSave([broken]() -> QCoro::Task<std::optional<QString>> { co_return broken; }));
    ASSERT_TRUE(TestUtils::waitUntil([] { return !TestUtils::runLog().state().isEmpty(); }));
    const AppLogEntry entry = TestUtils::runLog().state().first();
    EXPECT_EQ(entry.tag, QStringLiteral("Background"));
    EXPECT_EQ(entry.message, QStringLiteral("Could not read the picture."));
    // The details name the stored copy, not the file the user picked.
    EXPECT_TRUE(entry.details && entry.details->startsWith(BackgroundImageNotifier::customImagePath()));
    EXPECT_EQ(QColor(pixelAt(box, {5, 5})), QColor(255, 0, 0));
}

TEST_F(SharedWidgetsTest, TimeAgoRefreshesItsWords)
{
    // Noon keeps the 30 seconds before and after it within one day, whatever time the test runs
    // at.
    QDateTime now(QDate::currentDate(), QTime(12, 0));
    TimeAgoWidget recent(DateTimeText::toIso(now.addSecs(-30)));
    // The clock captures `now` by reference, so assigning to it moves the widget's time without
    // waiting.
    recent.setClock([&now] { return now; });
    recent.setRefreshInterval(5);
    recent.show();
    EXPECT_TRUE(recent.isToday());
    EXPECT_EQ(recent.dayText(), QStringLiteral("Today"));
    EXPECT_EQ(recent.wordsText(), QStringLiteral("a few seconds ago"));
    EXPECT_EQ(recent.findChild<QLabel *>(QStringLiteral("timeAgoWords"))->font().pixelSize(), 10);

    // The text is now 30 + 30 = 60 seconds old, and the change has to come from the widget's own
    // refresh, as refresh() is not called here.
    now = now.addSecs(30);
    EXPECT_TRUE(TestUtils::waitUntil([&] { return recent.wordsText() == QStringLiteral("a minute ago"); }));

    recent.hide();
    now = now.addSecs(600);
    // Gives a refresh timer still running time to fire. The text is 660 seconds old by now, so
    // unchanged words mean that a hidden widget does not refresh.
    QTest::qWait(30);
    EXPECT_EQ(recent.wordsText(), QStringLiteral("a minute ago"));
}

TEST_F(SharedWidgetsTest, TimeAgoOfAnEarlierDayShowsTheDate)
{
    const QDateTime now(QDate(2024, 3, 8), QTime(9, 30));
    // A date without a time counts from midnight: from 2024-03-05 to 09:30 on the 8th is 3 days
    // and 9.5 hours, worded as 3 days. A later day gets words for the future, and text that is no
    // date is shown as it is, with no words.
    struct Case {
        QString text;
        const char *day;
        const char *words;
    } cases[] = {
        {QStringLiteral("2024-03-05T09:30:00.000"), "2024-03-05", "3 days ago"},
        {QStringLiteral("2024-03-05"), "2024-03-05", "3 days ago"},
        {QStringLiteral("2024-03-08T07:30:00"), "Today", "2 hours ago"},
        {QStringLiteral("2024-03-09T09:30:00"), "2024-03-09", "in a day"},
        {QStringLiteral("not a date"), "not a date", ""},
    };
    for (const Case &c : cases) {
        TimeAgoWidget widget(c.text);
        widget.setClock([now] { return now; });
        // The widget is not shown here, so its texts are brought up to the fixed clock by hand.
        widget.refresh();
        EXPECT_EQ(widget.dayText(), QString::fromLatin1(c.day)) << c.text.toStdString();
        EXPECT_EQ(widget.wordsText(), QString::fromLatin1(c.words)) << c.text.toStdString();
    }
}

// Runs `task` until the picker it opens over `window` shows, answers it (a file, or cancel), and returns
// the task's value.
template <typename T> T answerPicker(QWidget &window, QCoro::Task<T> task, const std::optional<QString> &file)
{
    struct Outcome {
        // T may itself be an optional, as it is for the file picker, so the outer one tells a task
        // still running from one that ended with no file.
        std::optional<T> value;
    };
    // Shared with the coroutine, which may still be suspended when this function returns early or
    // its wait runs out.
    auto outcome = std::make_shared<Outcome>();
    // The task and the outcome go in as parameters because those are kept in the coroutine's
    // frame. Captures would live in the lambda object, which is gone at the end of this statement
    // while the coroutine still waits for the dialog.
    [](QCoro::Task<T> t, std::shared_ptr<Outcome> out) -> QCoro::Task<> {
        out->value.emplace(co_await std::move(t));
    }(std::move(task), outcome);
    QFileDialog *dialog = nullptr;
    EXPECT_TRUE(TestUtils::waitUntil([&] {
        dialog = window.findChild<QFileDialog *>(QStringLiteral("galleryImagePicker"));
        return dialog && dialog->isVisible();
    }));
    // The EXPECT above does not stop the function, and ASSERT cannot be used where a value is
    // returned, so a dialog that never came is handled here.
    if (!dialog)
        return T{};
    if (file) {
        dialog->selectFile(*file);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog *>(dialog)->accept();
    } else {
        dialog->reject();
    }
    EXPECT_TRUE(TestUtils::waitUntil([&] { return outcome->value.has_value(); }));
    return outcome->value.value_or(T{});
}

TEST_F(SharedWidgetsTest, GalleryPickerReturnsTheChosenFileOrNothing)
{
    const QString picture = TestUtils::homeDir() + QStringLiteral("/pick.png");
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    QWidget window;
    window.show();
    EXPECT_EQ(answerPicker(window, GalleryImagePicker::pick(&window), picture), picture);
    // A cancelled dialog gives nullopt and not an empty path.
    EXPECT_EQ(answerPicker(window, GalleryImagePicker::pick(&window), std::nullopt), std::nullopt);
}

TEST_F(SharedWidgetsTest, BackgroundPickThatCannotBeStoredIsShownAndChangesNothing)
{
    // The override comes before the app and the box are built, so that they read the preferences
    // that cannot be written.
    container.overrideProvider(sharedPrefsProvider,
                               [](ProviderContainer &) { return TestUtils::unwritablePreferences(); });
    const QString picture = TestUtils::homeDir() + QStringLiteral("/red.png");
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(picture));
    MyApp app;
    QStringList bars;
    QObject::connect(app.messageBars(), &MessageBarHost::barShown, &app,
                     [&](const QString &text) { bars << text; });
    auto *box = new BackgroundDecorationBox(nullptr, QColor(Qt::blue));
    app.navigator()->replace(box);
    app.resize(400, 600);
    app.show();

    // The value returned is the message of the failure; the same text has to appear in exactly one
    // message bar.
    const auto failure = answerPicker(app, GalleryImagePicker::pickBackground(&app), picture);
    EXPECT_EQ(failure, QStringLiteral("Could not save the background choice."));
    EXPECT_EQ(bars, QStringList{QStringLiteral("Could not save the background choice.")});
    // No stored picture and the built-in one active: the failed save leaves no trace of the pick
    // in the state.
    EXPECT_EQ(container.read(backgroundImageProvider).state(), (BgImageState{std::nullopt, true}));
    EXPECT_TRUE(
        TestUtils::waitUntil([&] { return box->shownPicture() == BackgroundImageNotifier::builtInImage(); }));
    EXPECT_NE(QColor(pixelAt(*box, {5, 5})), QColor(255, 0, 0));
}

// The marks of the cart banner and the hub's notices come from a font the machine has, not as empty boxes.
TEST_F(SharedWidgetsTest, NoticeMarksDrawAsGlyphs)
{
    // Some of the marks lie beyond 16 bits and take two QChars, so they are held as char32_t and
    // converted with fromUcs4().
    for (const char32_t mark : {U'\u2705', U'\U0001F4CA', U'\U0001F464', U'\U0001F504', U'\u274C'}) {
        const QString text = QString::fromUcs4(&mark, 1) + QStringLiteral(" Reconnected!");
        QTextLayout layout(text, QApplication::font());
        layout.beginLayout();
        // glyphRuns() has nothing to return until the layout has at least one line.
        layout.createLine();
        layout.endLayout();
        // Font fallback may split the text into several runs, each with its own font, so all are
        // checked. Glyph index 0 is the one a font uses for a missing character.
        for (const QGlyphRun &run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << "U+" << std::hex << quint32(mark) << " has no glyph";
    }
}

} // namespace
