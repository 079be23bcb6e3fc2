/*
 * Checks the built themes at three levels: colour roles and contrast as plain numbers, the style
 * sheet by drawing real widgets and comparing pictures pixel by pixel, and fonts and the arrow
 * picture by asking Qt and the file system. The drawing tests put a theme's sheet, and in two of
 * them its palette, on the whole application and reset them at the end, so a test that leaves
 * early can affect the next. The focus tests also need a window system that can make their page
 * the active window.
 */
#include "core/theme/AppThemeBuilder.h"
#include "TestUtils.h"
#include "core/theme/AppFonts.h"
#include "core/theme/ColorContrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QString hex(const QColor &c)
{
    // Eight digits with leading zeros keep the alpha visible, as in 0x1FC0392B. The upper-casing
    // also turns the prefix into 0X, which the last step puts back.
    return QStringLiteral("0x%1")
        .arg(c.rgba(), 8, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QLatin1String("0X"), QLatin1String("0x"));
}

// One expected colour. The member pointer selects the role to compare, so a single loop can serve
// different fields; the role text is there only for the failure message.
struct RoleCase {
    AppColorPalette palette;
    bool dark;
    const char *role;
    QColor AppColorScheme::*member;
    QRgb expected;
};

// Derived colours of the schemes, worked out by hand from the HSL lightness rules.
const RoleCase kRoleCases[] = {
    {AppColorPalette::navy, false, "primary", &AppColorScheme::primary, 0xFF1B2A3B},
    {AppColorPalette::navy, false, "primaryContainer", &AppColorScheme::primaryContainer, 0xFF0E161F},
    {AppColorPalette::navy, false, "secondaryContainer", &AppColorScheme::secondaryContainer, 0x1FC0392B},
    {AppColorPalette::navy, false, "onSecondaryContainer", &AppColorScheme::onSecondaryContainer, 0xFF581A14},
    {AppColorPalette::navy, false, "tertiary", &AppColorScheme::tertiary, 0xFF436892},
    {AppColorPalette::navy, false, "tertiaryContainer", &AppColorScheme::tertiaryContainer, 0xFF9DB6D2},
    {AppColorPalette::navy, false, "onTertiaryContainer", &AppColorScheme::onTertiaryContainer, 0xFF1B2A3B},
    {AppColorPalette::navy, false, "inversePrimary", &AppColorScheme::inversePrimary, 0xFF7A9BC2},
    {AppColorPalette::navy, false, "surface", &AppColorScheme::surface, 0xFFF9F8F6},
    {AppColorPalette::navy, false, "error", &AppColorScheme::error, 0xFFB00020},
    {AppColorPalette::navy, true, "primary", &AppColorScheme::primary, 0xFF6189B7},
    {AppColorPalette::navy, true, "secondary", &AppColorScheme::secondary, 0xFFDD7469},
    {AppColorPalette::navy, true, "primaryContainer", &AppColorScheme::primaryContainer, 0xFF131E2A},
    {AppColorPalette::navy, true, "onPrimaryContainer", &AppColorScheme::onPrimaryContainer, 0xFFD1DDEA},
    {AppColorPalette::navy, true, "secondaryContainer", &AppColorScheme::secondaryContainer, 0xFF4B1611},
    {AppColorPalette::navy, true, "onSecondaryContainer", &AppColorScheme::onSecondaryContainer, 0xFFFFFFFF},
    {AppColorPalette::navy, true, "tertiary", &AppColorScheme::tertiary, 0xFF8BA9CA},
    {AppColorPalette::navy, true, "tertiaryContainer", &AppColorScheme::tertiaryContainer, 0xFF030507},
    {AppColorPalette::navy, true, "onTertiaryContainer", &AppColorScheme::onTertiaryContainer, 0xFFF4F7FA},
    {AppColorPalette::navy, true, "inversePrimary", &AppColorScheme::inversePrimary, 0xFF1B2A3B},
    {AppColorPalette::navy, true, "surface", &AppColorScheme::surface, 0xFF121417},
    {AppColorPalette::navy, true, "onPrimary", &AppColorScheme::onPrimary, 0xFF000000},
    {AppColorPalette::forest, false, "tertiary", &AppColorScheme::tertiary, 0xFF40966A},
    {AppColorPalette::forest, true, "secondary", &AppColorScheme::secondary, 0xFFF4D149},
    {AppColorPalette::slate, false, "onSecondaryContainer", &AppColorScheme::onSecondaryContainer,
     0xFF9B341B},
    {AppColorPalette::slate, true, "secondaryContainer", &AppColorScheme::secondaryContainer, 0xFF8E3019},
    {AppColorPalette::crimson, false, "tertiaryContainer", &AppColorScheme::tertiaryContainer, 0xFFF4B2BC},
    {AppColorPalette::crimson, true, "primary", &AppColorScheme::primary, 0xFFE9667B},
    {AppColorPalette::classic, false, "primaryContainer", &AppColorScheme::primaryContainer, 0xFF371F7F},
    {AppColorPalette::classic, true, "tertiaryContainer", &AppColorScheme::tertiaryContainer, 0xFF2A1862},
    {AppColorPalette::facebook, false, "tertiaryContainer", &AppColorScheme::tertiaryContainer, 0xFFFFFFFF},
    {AppColorPalette::facebook, true, "primaryContainer", &AppColorScheme::primaryContainer, 0xFF1259C1},
};

TEST(AppThemeBuilderTest, SchemeRolesFollowTheLightnessRules)
{
    for (const RoleCase &c : kRoleCases) {
        const AppTheme theme = AppThemeBuilder::build(c.palette, c.dark);
        // The member pointer is applied to the built scheme: the first row reads
        // theme.colors.primary and expects 0xFF1B2A3B. fromRgba is needed because the plain QColor
        // constructor from a QRgb drops the alpha, which would spoil rows such as the light navy
        // secondaryContainer with alpha 0x1F.
        EXPECT_EQ(hex(theme.colors.*c.member), hex(QColor::fromRgba(c.expected)))
            << AppPaletteInfo::of(c.palette).key.toStdString() << (c.dark ? " dark " : " light ") << c.role;
        EXPECT_EQ(theme.colors.isDark, c.dark);
    }
}

TEST(AppThemeBuilderTest, LightnessStaysInRangeAndAlphaIsKept)
{
    // A positive amount lightens and a negative one darkens, added to the HSL lightness and held
    // between 0 and 1. Black plus 0.5 gives lightness 0.5, which is 0x80 in each channel; white
    // plus 0.5 would be 1.5 and stays at 1.
    struct Case {
        QRgb color;
        double amount;
        QRgb expected;
    } cases[] = {
        {0xFFFFFFFF, 0.5, 0xFFFFFFFF},  // lighten(white, 0.5) is white
        {0xFF000000, -0.5, 0xFF000000}, // darken(black, 0.5) is black
        {0xFF000000, 0.5, 0xFF808080},  // lighten(black, 0.5) is mid grey (black has no saturation)
        {0xFFFFFFFF, -0.5, 0xFF808080}, // and darken(white, 0.5) too
        {0xFF808080, 0.0, 0xFF808080},  // a grey (no hue) comes back as it was
        {0x801B2A3B, 1.0, 0x80FFFFFF},  // alpha survives
        {0xFFC0392B, -1.0, 0xFF000000},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(hex(AppThemeBuilder::lighten(QColor::fromRgba(c.color), c.amount)),
                  hex(QColor::fromRgba(c.expected)));
        // The same row with its sign turned round, so darkening by an amount must equal lightening
        // by its negative.
        EXPECT_EQ(hex(AppThemeBuilder::darken(QColor::fromRgba(c.color), -c.amount)),
                  hex(QColor::fromRgba(c.expected)));
    }
}

TEST(AppThemeBuilderTest, ReadableOnMovesLightnessOnlyAsFarAsNeeded)
{
    // The direction in which the colour has to move to reach the contrast. None means the input
    // must come back exactly.
    enum Move { None, Lighter, Darker };
    struct Case {
        const char *what;
        QRgb color, background;
        double minimum;
        Move move;
    } cases[] = {
        {"already readable: unchanged", 0xFF1A1C1E, 0xFFF9F8F6, 4.5, None},
        {"white on a yellow accent: deepened", 0xFFFFFFFF, 0xFFD4AC0D, 4.5, Darker},
        {"red accent on navy: lightened", 0xFFC0392B, 0xFF1B2A3B, 4.5, Lighter},
        {"green accent on blue: lightened", 0xFF42B72A, 0xFF1464D8, 4.5, Lighter},
        {"icons ask for less", 0xFF808080, 0xFFFFFFFF, 3.0, None},
    };
    for (const Case &c : cases) {
        const QColor color = QColor::fromRgba(c.color);
        const QColor background = QColor::fromRgba(c.background);
        const QColor readable = AppThemeBuilder::readableOn(color, background, c.minimum);
        EXPECT_GE(ColorContrast::ratio(readable, background), c.minimum) << c.what;
        // Only lightness may change. For white and greys Qt reports a hue of -1, so this also
        // catches a tint appearing in a colour that had none.
        EXPECT_NEAR(readable.hslHueF(), color.hslHueF(), 0.02) << c.what;
        switch (c.move) {
        case None:
            EXPECT_EQ(hex(readable), hex(color)) << c.what;
            break;
        case Lighter: // a step back toward the colour would not read
            // Stepping back by 0.03 must fall below the minimum, which limits how far the result
            // may overshoot: a jump straight to white would have enough contrast but fail here.
            EXPECT_LT(ColorContrast::ratio(AppThemeBuilder::darken(readable, 0.03), background), c.minimum)
                << c.what;
            break;
        case Darker:
            EXPECT_LT(ColorContrast::ratio(AppThemeBuilder::lighten(readable, 0.03), background), c.minimum)
                << c.what;
            break;
        }
    }
    // As far as white when nothing less reaches the contrast asked for.
    EXPECT_EQ(hex(AppThemeBuilder::readableOn(QColor(0x80, 0x80, 0x80), Qt::black, 21)),
              QStringLiteral("0xFFFFFFFF"));
}

TEST(AppThemeBuilderTest, ComponentColoursFollowBrightness)
{
    const AppTheme light = AppThemeBuilder::build(AppColorPalette::crimson, false);
    EXPECT_EQ(hex(light.brand), QStringLiteral("0xFF7B1223"));
    EXPECT_EQ(hex(light.accent), QStringLiteral("0xFFF39C12"));
    EXPECT_EQ(hex(light.appBarBackground), QStringLiteral("0xFF7B1223"));
    EXPECT_EQ(hex(light.appBarForeground), QStringLiteral("0xFFFFFFFF"));
    EXPECT_EQ(hex(light.cardBackground), QStringLiteral("0xFFFFFFFF"));
    EXPECT_EQ(hex(light.drawerBackground), QStringLiteral("0xFF7B1223"));
    // The Qt palette has to agree with the scheme, as widgets drawn without a sheet rule take
    // their colours from it.
    EXPECT_EQ(light.qpalette.color(QPalette::Window), light.colors.surface);
    EXPECT_EQ(light.qpalette.color(QPalette::Highlight), light.colors.primary);
    // The brand colour as the sheet writes it: 0x7B, 0x12 and 0x23 are 123, 18 and 35, and the
    // alpha is written as 255.
    EXPECT_TRUE(light.styleSheet.contains(QStringLiteral("rgba(123, 18, 35, 255)")));

    const AppTheme dark = AppThemeBuilder::build(AppColorPalette::crimson, true);
    EXPECT_EQ(hex(dark.brand), QStringLiteral("0xFFE9667B"));
    EXPECT_EQ(hex(dark.accent), QStringLiteral("0xFFF7C069"));
    // In the light theme the app bar and drawer have the brand colour; in the dark one they turn
    // to near-black tones while the brand itself gets lighter.
    EXPECT_EQ(hex(dark.appBarBackground), QStringLiteral("0xFF121417"));
    EXPECT_EQ(hex(dark.cardBackground), QStringLiteral("0xFF2A2D30"));
    EXPECT_EQ(hex(dark.drawerBackground), QStringLiteral("0xFF1A1D21"));
    EXPECT_EQ(dark.qpalette.color(QPalette::WindowText), dark.colors.onSurface);
    EXPECT_NE(light.styleSheet, dark.styleSheet);
}

TEST(AppThemeBuilderTest, PaletteKeysMatchExactly)
{
    // Keys are compared with their letter case, and an unknown or empty one gives navy. The
    // "Slate" row is the one that shows this: "Navy" would give navy whether case counted or not.
    struct Case {
        const char *key;
        AppColorPalette expected;
    } cases[] = {
        {"navy", AppColorPalette::navy},       {"forest", AppColorPalette::forest},
        {"slate", AppColorPalette::slate},     {"crimson", AppColorPalette::crimson},
        {"classic", AppColorPalette::classic}, {"facebook", AppColorPalette::facebook},
        {"Navy", AppColorPalette::navy},       {"Slate", AppColorPalette::navy},
        {"", AppColorPalette::navy},           {"purple", AppColorPalette::navy},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppPaletteInfo::fromKey(QString::fromLatin1(c.key)), c.expected) << c.key;
    // An assertion, because the next line reads index 5 and needs six entries.
    ASSERT_EQ(AppPaletteInfo::all().size(), 6);
    EXPECT_EQ(AppPaletteInfo::all().at(5).label, QStringLiteral("Facebook"));
}

} // namespace

namespace {

// Global because Qt's message handler is a plain function pointer and cannot carry a captured
// list. It has to be cleared before each use.
QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Keeps warnings and anything more severe, and drops debug and info messages.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

TEST(AppThemeBuilderTest, StyleSheetParsesInBothBrightnesses)
{
    for (bool dark : {false, true}) {
        const AppTheme theme = AppThemeBuilder::build(AppColorPalette::classic, dark);
        g_warnings.clear();
        // Installed before the sheet is set, because Qt reports a sheet it cannot parse as a
        // warning at that moment. It stays until the widgets have been shown and events processed,
        // as some complaints come only when rules are applied to a widget.
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        qApp->setStyleSheet(theme.styleSheet);
        QWidget window;
        auto *field = new QLineEdit(&window);
        // Set before the window is shown. Qt matches property selectors when it polishes a widget,
        // and a later change would not restyle it by itself.
        field->setProperty("error", true);
        auto *button = new QPushButton(QStringLiteral("Save"), &window);
        button->setProperty("role", "filled");
        window.show();
        QCoreApplication::processEvents();
        // Put back before the expectations, so their own output does not end up in the list.
        qInstallMessageHandler(previous);
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
        // Nothing in the test sets a height, so reaching 50 pixels shows that the sheet's sizes
        // were applied to the button.
        EXPECT_GE(button->height(), 50);
        qApp->setStyleSheet({});
    }
}

// Adds up the differences of red, green and blue, ignoring alpha, and the sum must stay below the
// tolerance. With 24, differences of 10, 8 and 5 pass as 23, while 10, 8 and 6 do not.
bool nearColour(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <
           tolerance;
}

// The pixels of the right half where `drawn` differs from `plain`, a picture of the same size.
QRect differingRight(const QImage &drawn, const QImage &plain)
{
    // Starts as a null rectangle, which a union ignores, and grows to enclose the differing
    // pixels. It stays empty when the halves are equal. One stray pixel far from the arrow
    // stretches it, which the limits checked by the caller then reveal.
    QRect box;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = drawn.width() / 2; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != plain.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// A drop-down has a text field's rounded border in every state (at rest, failed, focused): beside a line
// edit of its size its right end differs only by an arrow in the on-surface-variant role, whole and clear of
// the border, with a long choice's text stopping short of it.
TEST(AppThemeBuilderTest, ADropDownHasTheFieldBorderAndAWholeArrowInside)
{
    const QSize size(240, 56);
    // The least distance of the arrow from the picture's edges: the border's width and two pixels
    // more.
    const int inset = AppThemeBuilder::fieldBorder + 2;
    const struct {
        const char *what;
        bool failed, focused;
    } states[] = {{"at rest", false, false}, {"failed", true, false}, {"focused", false, true}};
    for (bool dark : {false, true}) {
        const AppTheme theme = AppThemeBuilder::build(AppColorPalette::navy, dark);
        const QColor arrow = theme.colors.onSurfaceVariant;
        // The arrow is a graphic, so it has to reach 3:1 against the field's fill, not the 4.5:1
        // asked of text.
        EXPECT_GE(ColorContrast::ratio(arrow, theme.textFieldFill), 3.0);
        qApp->setPalette(theme.qpalette);
        qApp->setStyleSheet(theme.styleSheet);
        for (const auto &state : states) {
            SCOPED_TRACE(testing::Message() << (dark ? "dark " : "light ") << state.what);
            QWidget page;
            page.setAutoFillBackground(true);
            page.resize(300, 300);
            auto *field = new QLineEdit(&page);
            auto *dropDown = new QComboBox(&page);
            dropDown->addItem(QStringLiteral("Closed"));
            auto *longDropDown = new QComboBox(&page);
            longDropDown->addItem(QStringLiteral("Packer seal bar cleaning and sanitation of the line"));
            int top = 0;
            // The three widgets get the same size, since their pictures are compared pixel by
            // pixel. At 56 high and 80 apart they start at 0, 80 and 160 and do not overlap on the
            // page.
            for (QWidget *w : std::initializer_list<QWidget *>{field, dropDown, longDropDown}) {
                w->setProperty("error", state.failed);
                w->setGeometry(QRect(QPoint(0, top), size));
                top += 80;
            }
            page.show();
            page.activateWindow();
            // Qt gives keyboard focus only to a widget in the active window, so without this wait
            // the focused state might never be reached.
            ASSERT_TRUE(TestUtils::waitUntil([&page] { return QApplication::activeWindow() == &page; }));
            // Brings one widget into the wanted focus state, waits until it is there, and takes
            // its picture. Focusing the next widget takes the focus from the one before, so the
            // pictures must be taken one after the other. The clearing is needed as well, since an
            // activated window may hand its focus to a child.
            const auto drawn = [&state](QWidget *w) {
                if (state.focused)
                    w->setFocus();
                else
                    w->clearFocus();
                EXPECT_TRUE(TestUtils::waitUntil([&] { return w->hasFocus() == state.focused; }));
                return w->grab().toImage();
            };
            const QImage plain = drawn(field);
            const QImage shown = drawn(dropDown);
            const QImage long_ = drawn(longDropDown);
            // The comparison reads the same coordinates in both pictures, so a different size has
            // to stop the test.
            ASSERT_EQ(shown.size(), plain.size());

            const QRect mark = differingRight(shown, plain);
            ASSERT_FALSE(mark.isEmpty()) << "no arrow";
            // The search begins at the middle, 120 for a picture 240 wide. A mark starting there
            // may go on further left, so it must begin clear of that line to count as a separate
            // arrow.
            EXPECT_GE(mark.left(), shown.width() / 2 + inset) << "the arrow is not alone at the right end";
            // QRect::right() is the last column inside the rectangle, so the limit is counted from
            // width - 1, or 239 for a width of 240.
            EXPECT_LE(mark.right(), shown.width() - 1 - inset);
            EXPECT_GE(mark.top(), inset);
            EXPECT_LE(mark.bottom(), shown.height() - 1 - inset);
            EXPECT_GE(mark.width(), 8) << "a clipped arrow";
            EXPECT_LE(mark.height(), 16) << "a frame, not an arrow";
            // One pixel close to the role colour is enough, because the arrow's smoothed edges are
            // mixtures with the fill.
            bool inRole = false;
            for (int y = mark.top(); y <= mark.bottom(); ++y)
                for (int x = mark.left(); x <= mark.right(); ++x)
                    inRole = inRole || nearColour(shown.pixelColor(x, y), arrow, 24);
            EXPECT_TRUE(inRole) << "no pixel of the arrow in " << arrow.name().toStdString();

            // A strip of full height from 4 pixels left of the arrow to the right edge. With the
            // arrow starting at 210 of 240, it starts at 206 and is 30 + 4 = 34 wide. The short
            // choice has no text there, so equal strips mean that the long text ends before it.
            const QRect beside = QRect(mark.left() - 4, 0, shown.width() - mark.left() + 4, shown.height());
            EXPECT_TRUE(long_.copy(beside) == shown.copy(beside)) << "a long choice runs under the arrow";
        }
    }
    // Sheet and palette belong to the application, not to the page, so they would carry over into
    // later tests.
    qApp->setStyleSheet({});
    qApp->setPalette(QPalette());
}

// A button of the theme's roles shows its focus by its ring alone: inside the ring nothing changes, no box
// of the style's own is drawn round its text.
TEST(AppThemeBuilderTest, AFocusedRoleButtonChangesOnlyItsRing)
{
    // The ring and, at the rounded corners, the inner edge of its arc.
    const int ring = 5;
    for (bool dark : {false, true}) {
        const AppTheme theme = AppThemeBuilder::build(AppColorPalette::navy, dark);
        qApp->setPalette(theme.qpalette);
        qApp->setStyleSheet(theme.styleSheet);
        for (const char *role : {"text", "dangerText", "outlined", "chip"}) {
            SCOPED_TRACE(testing::Message() << (dark ? "dark " : "light ") << role);
            QWidget page;
            page.setAutoFillBackground(true);
            page.resize(300, 120);
            // Holds the focus while the button is pictured at rest. It is created first because
            // Tab follows the order of creation, so one press moves on to the button under test.
            auto *other = new QPushButton(QStringLiteral("Other"), &page);
            other->move(20, 80);
            auto *button = new QPushButton(QStringLiteral("View less"), &page);
            button->setProperty("role", role);
            button->move(20, 20);
            // The size is taken after the role is set, so the hint includes the sheet's padding
            // and font for that role.
            button->resize(button->sizeHint());
            page.show();
            page.activateWindow();
            ASSERT_TRUE(TestUtils::waitUntil([&page] { return QApplication::activeWindow() == &page; }));
            other->setFocus();
            ASSERT_TRUE(TestUtils::waitUntil([&] { return other->hasFocus(); }));
            const QImage rest = button->grab().toImage();
            // By the keyboard, as the style draws its own focus box only then.
            TestUtils::pressKey(Qt::Key_Tab);
            ASSERT_TRUE(TestUtils::waitUntil([&] { return button->hasFocus(); }));
            const QImage focused = button->grab().toImage();
            ASSERT_EQ(rest.size(), focused.size());
            // Some pixel has to differ, and the count below allows none inside the ring. Together
            // they place the change in the outer band.
            EXPECT_NE(rest, focused) << "no ring";
            int changed = 0;
            // Leaves out a band of 5 pixels on each side: for a button of 100 by 40, columns 5 to
            // 94 and rows 5 to 34 are compared.
            for (int y = ring; y < rest.height() - ring; ++y)
                for (int x = ring; x < rest.width() - ring; ++x)
                    changed += rest.pixel(x, y) != focused.pixel(x, y) ? 1 : 0;
            EXPECT_EQ(changed, 0) << "pixels inside the ring changed";
        }
    }
    qApp->setStyleSheet({});
    qApp->setPalette(QPalette());
}

} // namespace

namespace {

TEST(AppFontsTest, MissingFamiliesFallBackToTheSystemSansSerif)
{
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    EXPECT_EQ(AppFonts::resolve(QStringLiteral("No Such Family 123")), system);
    // The wanted families may or may not be installed where the test runs, so either the family
    // itself or the system's is accepted.
    for (const QString &family :
         {AppFonts::condensedFamily(), AppFonts::textFamily(), AppFonts::displayFamily()})
        EXPECT_TRUE(QFontDatabase::hasFamily(family) || family == system) << family.toStdString();
}

TEST(AppFontsTest, TextStylesHaveTheirSizesWeightsAndFamilies)
{
    // Rows name the condensed or the text family by a flag, not by name, because either may have
    // fallen back to the system font. If both did, the family check cannot tell them apart.
    struct Case {
        AppTextStyle style;
        bool condensed;
        int weight;
        int size;
        qreal spacing;
    } cases[] = {
        {AppTextStyle::displayLarge, true, 700, 57, -0.25}, {AppTextStyle::headlineSmall, true, 600, 24, 0},
        {AppTextStyle::titleLarge, true, 600, 22, 0.5},     {AppTextStyle::titleMedium, false, 600, 16, 0},
        {AppTextStyle::bodyMedium, false, 400, 14, 0},      {AppTextStyle::labelLarge, false, 700, 14, 0.5},
        {AppTextStyle::labelSmall, false, 600, 11, 0.5},
    };
    for (const Case &c : cases) {
        const QFont font = AppFonts::font(c.style);
        EXPECT_EQ(font.family(), c.condensed ? AppFonts::condensedFamily() : AppFonts::textFamily());
        EXPECT_EQ(font.weight(), c.weight);
        // QFont returns -1 here for a font sized in points, so this also proves that the size was
        // set in pixels.
        EXPECT_EQ(font.pixelSize(), c.size);
        EXPECT_DOUBLE_EQ(font.letterSpacing(), c.spacing);
    }
}

} // namespace

// The drop-down's arrow is a picture in the user's own runtime folder, not in the shared temporary one, which
// kept it after a killed run; where it cannot be written the sheet keeps Qt's own arrow.
TEST(AppThemeBuilderTest, TheDropDownArrowLivesInTheUsersRuntimeFolder)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Finds the url inside the down-arrow rule. Excluding the closing brace keeps the match within
    // that one block, so a picture from a later rule is not taken by mistake.
    const QRegularExpression arrowRule(QStringLiteral(R"re(QComboBox::down-arrow\s*\{[^}]*url\("([^"]+)"\))re"));
    const QRegularExpressionMatch match =
        arrowRule.match(AppThemeBuilder::build(AppColorPalette::classic, false).styleSheet);
    ASSERT_TRUE(match.hasMatch());
    const QFileInfo picture(match.captured(1));
    EXPECT_EQ(picture.path(), runtime + QStringLiteral("/tarnel"));
    EXPECT_TRUE(picture.isReadable());
    // Qt's permission flags use one hex digit per class of user, so 0x0077 selects read, write and
    // execute for group and others. None of them may be set.
    EXPECT_EQ((QFile::permissions(picture.path()) & 0x0077).toInt(), 0) << "the folder is the user's alone";

    // A runtime folder where the client's folder cannot be made (a file stands in its place).
    const QString blocked = TestUtils::homeDir() + QStringLiteral("/blocked-runtime");
    ASSERT_TRUE(QDir().mkpath(blocked));
    // Owner-only access is what a runtime folder should have, so the file placed inside is the
    // only obstacle.
    ASSERT_TRUE(QFile::setPermissions(blocked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QFile file(blocked + QStringLiteral("/tarnel"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The variable holds for the whole process. It is changed just for this one build and put back
    // before the expectations.
    qputenv("XDG_RUNTIME_DIR", blocked.toLocal8Bit());
    const QString sheet = AppThemeBuilder::build(AppColorPalette::classic, false).styleSheet;
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    // Both combo box rules are left out together, so Qt draws the drop-down and its arrow in its
    // own way.
    EXPECT_FALSE(sheet.contains(QStringLiteral("down-arrow")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("QComboBox::drop-down")));
}
