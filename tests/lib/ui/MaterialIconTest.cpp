/*
 * Checks the icon font and the pictures made from it: names map to code points, glyphs are drawn
 * in the requested colour, and equal requests share one drawing. inkOf() reduces a pixmap to a
 * pixel count and its most opaque colour, so colour and fading can be checked without a reference
 * image. An unknown name must give a null result and one warning that names it.
 */
#include "lib/ui/MaterialIcon.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>

namespace {

// Pixels of the glyph: how many are drawn, and the colour of the most opaque one.
struct Ink {
    int pixels = 0;
    // Stays invalid when the pixmap has no drawn pixel.
    QColor strongest;
};

Ink inkOf(const QPixmap &pixmap)
{
    // Brings the picture to one known format with alpha, whatever the pixmap used.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++ink.pixels;
            // The first drawn pixel is taken as it is; later ones replace it only when more
            // opaque, so among equals the first stays.
            if (!ink.strongest.isValid() || pixel.alpha() > ink.strongest.alpha())
                ink.strongest = pixel;
        }
    }
    return ink;
}

TEST(MaterialIconTest, FontLoadsOnceAndHoldsTheGlyphsOfTheScreens)
{
    const QString family = MaterialIcon::family();
    ASSERT_FALSE(family.isEmpty());
    EXPECT_EQ(MaterialIcon::family(), family);
    EXPECT_TRUE(QFontDatabase::families().contains(family));
    const QFontMetrics metrics{QFont(family)};
    for (const char *name : {"wifi_off", "shield", "timer", "backspace", "badge", "settings", "dns", "wifi",
                             "bug_report", "arrow_back", "computer", "route", "wifi_find", "link", "person",
                             "lock_outline", "chevron_right"}) {
        const auto codepoint = MaterialIcon::codepoint(QLatin1String(name));
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(codepoint) << name;
        EXPECT_TRUE(metrics.inFontUcs4(*codepoint)) << name;
        EXPECT_FALSE(MaterialIcon::icon(QLatin1String(name), Qt::black).isNull()) << name;
    }
}

TEST(MaterialIconTest, NamesMapToTheFontsCodePointsAndVariantsToTheRegularGlyph)
{
    struct Case {
        const char *name;
        char32_t expected;
    } cases[] = {
        {"wifi_off", 0xe648},          {"timer", 0xe425},
        {"arrow_back", 0xe5c4},        {"lock_outline", 0xe899}, // a name of its own, not a variant of "lock"
        {"thumb_up_outlined", 0xe8dc},                           // the regular "thumb_up"
        {"settings_sharp", 0xe8b8},    {"shield_rounded", 0xe9e0},
    };
    // Compared as optionals, so a name without a code point shows up as a mismatch and is never
    // dereferenced.
    for (const Case &c : cases)
        EXPECT_EQ(MaterialIcon::codepoint(QLatin1String(c.name)), std::optional<char32_t>(c.expected))
            << c.name;
}

TEST(MaterialIconTest, GlyphIsDrawnInTheGivenColourAndFadedWhenDisabled)
{
    const QColor colour(0x1B, 0x2A, 0x3B);
    const QPixmap pixmap = MaterialIcon::pixmap(QStringLiteral("timer"), colour, 24);
    EXPECT_EQ(pixmap.size(), QSize(24, 24));
    const Ink ink = inkOf(pixmap);
    // More than 24 pixels is more than a single full row of the 24 x 24 picture.
    EXPECT_GT(ink.pixels, 24) << "a glyph, not a dot";
    // Edge pixels are partly transparent from smoothing; the most opaque one lies inside the glyph
    // and carries the colour unblended.
    EXPECT_EQ(ink.strongest.rgb(), colour.rgb());
    EXPECT_EQ(ink.strongest.alpha(), 255);

    const QIcon icon = MaterialIcon::icon(QStringLiteral("timer"), colour);
    // Disabled, even the strongest pixel must stay below about half of the full 255.
    EXPECT_LT(inkOf(icon.pixmap(QSize(24, 24), QIcon::Disabled)).strongest.alpha(), 128);
    // A scale of 2 doubles the pixels: 24 becomes 48 each way.
    EXPECT_EQ(MaterialIcon::pixmap(QStringLiteral("timer"), colour, 24, 2).size(), QSize(48, 48));
}

TEST(MaterialIconTest, EachLookIsDrawnOnceAndSharedByLaterPaints)
{
    const QColor colour(0x1B, 0x2A, 0x3B);
    const QPixmap first = MaterialIcon::pixmap(QStringLiteral("timer"), colour, 24);
    // Equal cache keys mean that both pixmaps share the same data, not merely that they look
    // alike.
    EXPECT_EQ(MaterialIcon::pixmap(QStringLiteral("timer"), colour, 24).cacheKey(), first.cacheKey());
    const QIcon icon = MaterialIcon::icon(QStringLiteral("timer"), colour);
    EXPECT_EQ(icon.pixmap(QSize(24, 24)).cacheKey(), first.cacheKey())
        << "a new icon of the same look shares it";
    // Another colour, size or mode is another drawing.
    EXPECT_NE(MaterialIcon::pixmap(QStringLiteral("timer"), Qt::red, 24).cacheKey(), first.cacheKey());
    EXPECT_NE(MaterialIcon::pixmap(QStringLiteral("timer"), colour, 20).cacheKey(), first.cacheKey());
    EXPECT_NE(icon.pixmap(QSize(24, 24), QIcon::Disabled).cacheKey(), first.cacheKey());
}

// Global because a Qt message handler is a plain function pointer: the lambda installed below
// cannot capture a local list.
QStringList g_warnings;

TEST(MaterialIconTest, UnknownNameGivesNoIconAndSaysWhich)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { g_warnings << message; });
    const QIcon icon = MaterialIcon::icon(QStringLiteral("no_such_icon"), Qt::black);
    const QPixmap pixmap = MaterialIcon::pixmap(QStringLiteral("fire"), Qt::black, 24);
    // The handler applies to the whole process, so the previous one goes back before the checks.
    // The codepoint() call below comes after this, so nothing it might log is counted.
    qInstallMessageHandler(previous);

    EXPECT_FALSE(MaterialIcon::codepoint(QStringLiteral("no_such_icon")));
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(pixmap.isNull());
    // One warning for each of the two calls above. Fatal, because the lines below index the list.
    ASSERT_EQ(g_warnings.size(), 2);
    EXPECT_TRUE(g_warnings[0].contains(QStringLiteral("\"no_such_icon\""))) << g_warnings[0].toStdString();
    EXPECT_TRUE(g_warnings[1].contains(QStringLiteral("\"fire\""))) << g_warnings[1].toStdString();
}

} // namespace
