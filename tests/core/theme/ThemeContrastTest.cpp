#include "core/theme/AppThemeBuilder.h"
#include "core/theme/ColorContrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

namespace {

TEST(ColorContrastTest, RatiosFollowTheWcagFormula)
{
    struct Case {
        QRgb a, b;
        double expected;
    } cases[] = {
        {0xFF000000, 0xFFFFFFFF, 21.0}, // the extremes
        {0xFFFFFFFF, 0xFF000000, 21.0}, // order does not matter
        {0xFF1B2A3B, 0xFF1B2A3B, 1.0},  // a colour on itself
        {0xFF777777, 0xFFFFFFFF, 4.48}, // the classic grey just short of 4.5
        {0xFF767676, 0xFFFFFFFF, 4.54}, // and the one just over it
        {0x00FFFFFF, 0xFF000000, 21.0}, // alpha is not part of the luminance
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ColorContrast::ratio(QColor::fromRgba(c.a), QColor::fromRgba(c.b)), c.expected, 0.01)
            << std::hex << c.a << " on " << c.b;
    EXPECT_DOUBLE_EQ(ColorContrast::relativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(ColorContrast::relativeLuminance(Qt::white), 1.0);
}

using Pick = QColor (*)(const AppTheme &);
#define ROLE(expr)                                                                                           \
    [](const AppTheme &t) -> QColor {                                                                        \
        [[maybe_unused]] const AppColorScheme &c = t.colors;                                                 \
        return expr;                                                                                         \
    }

QColor over(const QColor &top, const QColor &bottom)
{
    return AppThemeBuilder::blend(top, bottom);
}

QColor withOpacity(const QColor &color, double opacity)
{
    return AppThemeBuilder::withOpacity(color, opacity);
}

struct Pair {
    const char *what;
    Pick ink;
    Pick ground;
    double minimum;
};

constexpr double text = ColorContrast::bodyText;
constexpr double large = ColorContrast::largeTextOrIcon;

// What the screens write on what, by theme role. Translucent inks are laid over their ground.
const Pair kPairs[] = {
    {"body text on the page", ROLE(c.onSurface), ROLE(c.surface), text},
    {"secondary text on the page", ROLE(c.onSurfaceVariant), ROLE(c.surface), text},
    {"body text on a card", ROLE(c.onSurface), ROLE(t.cardBackground), text},
    {"secondary text on a card", ROLE(c.onSurfaceVariant), ROLE(t.cardBackground), text},
    {"typed text in a field", ROLE(c.onSurface), ROLE(t.textFieldFill), text},
    {"hint in a field", ROLE(c.onSurfaceVariant), ROLE(t.textFieldFill), text},
    {"field label, text button, section header", ROLE(c.primary), ROLE(c.surface), text},
    {"error under a field", ROLE(c.error), ROLE(c.surface), text},
    {"on primary", ROLE(c.onPrimary), ROLE(c.primary), text},
    {"on secondary", ROLE(c.onSecondary), ROLE(c.secondary), text},
    {"on tertiary", ROLE(c.onTertiary), ROLE(c.tertiary), text},
    {"on error", ROLE(c.onError), ROLE(c.error), text},
    {"on primary container", ROLE(c.onPrimaryContainer), ROLE(c.primaryContainer), text},
    {"on secondary container", ROLE(c.onSecondaryContainer), ROLE(over(c.secondaryContainer, c.surface)),
     text},
    {"on tertiary container", ROLE(c.onTertiaryContainer), ROLE(c.tertiaryContainer), text},
    {"on error container", ROLE(c.onErrorContainer), ROLE(c.errorContainer), text},
    {"on inverse surface (tooltips)", ROLE(c.onInverseSurface), ROLE(c.inverseSurface), text},
    {"selected text", ROLE(t.qpalette.color(QPalette::HighlightedText)),
     ROLE(t.qpalette.color(QPalette::Highlight)), text},
    {"filled button, selected chip", ROLE(c.onPrimary), ROLE(t.brand), text},
    {"chip", ROLE(t.brand), ROLE(over(withOpacity(t.brand, AppThemeBuilder::chipTint), c.surface)), text},
    {"app bar", ROLE(t.appBarForeground), ROLE(t.appBarBackground), text},
    {"module page bar title", ROLE(t.subPageBarForeground), ROLE(t.subPageBarBackground), text},
    {"module page bar caption", ROLE(t.subPageBarCaption), ROLE(t.subPageBarBackground), text},
    {"message bar", ROLE(Qt::white), ROLE(t.messageBarBackground), text},
    {"drawer entry", ROLE(t.drawerForeground), ROLE(t.drawerBackground), text},
    {"hovered drawer entry", ROLE(t.drawerForeground), ROLE(t.drawerHovered), text},
    {"selected drawer entry", ROLE(t.drawerForeground), ROLE(t.drawerSelected), text},
    {"selected drawer sub-entry", ROLE(t.drawerForeground), ROLE(t.drawerSubSelected), text},
    {"drawer sign-out", ROLE(t.drawerSignOut), ROLE(t.drawerBackground), text},
    {"connection banner", ROLE(c.onSurface), ROLE(c.surface), text},
    {"unreachable-server banner and its Settings button", ROLE(c.onErrorContainer), ROLE(c.errorContainer),
     text},
    {"brand texts on the sign-in backdrop", ROLE(c.onPrimary), ROLE(c.primary), text},
    {"splash product name and version", ROLE(t.onBrandBackdrop), ROLE(t.brandBackdrop), text},
    {"splash company line", ROLE(t.brandAccentText), ROLE(t.brandBackdrop), text},
    {"splash company line at the deep end", ROLE(t.brandAccentText),
     ROLE(over(withOpacity(Qt::black, 0.4), t.brandBackdrop)), text},
    {"outline on the page", ROLE(c.outline), ROLE(c.surface), large},
    {"outline on a card", ROLE(c.outline), ROLE(t.cardBackground), large},
    {"field border", ROLE(c.outline), ROLE(t.textFieldFill), large},
    {"icon on the page", ROLE(c.onSurfaceVariant), ROLE(c.surface), large},
    {"icon on a card", ROLE(c.onSurfaceVariant), ROLE(t.cardBackground), large},
    {"icon in a field", ROLE(c.primary), ROLE(t.textFieldFill), large},
    {"lock of the no-access view", ROLE(c.outline), ROLE(c.surface), large},
};
#undef ROLE

TEST(ThemeContrastTest, EveryPairReadsInEveryPaletteLightAndDark)
{
    for (const AppPaletteInfo &info : AppPaletteInfo::all()) {
        for (bool dark : {false, true}) {
            const AppTheme theme = AppThemeBuilder::build(info.palette, dark);
            for (const Pair &pair : kPairs) {
                const QColor ground = pair.ground(theme);
                const QColor ink = over(pair.ink(theme), ground);
                const double ratio = ColorContrast::ratio(ink, ground);
                EXPECT_GE(ratio, pair.minimum)
                    << info.key.toStdString() << (dark ? " dark: " : " light: ") << pair.what << ", "
                    << ink.name().toStdString() << " on " << ground.name().toStdString();
            }
        }
    }
}

// The contrast of the text drawn in the middle of a widget: there the most common colour is the ground,
// and the pixel that differs most from it is the ink (the stems of bold text are fully inked).
double drawnContrast(QWidget &widget)
{
    // Grabbed from the window, so that a translucent background is seen over the page as on screen.
    const QRect middle(widget.width() / 4, widget.height() / 4, widget.width() / 2, widget.height() / 2);
    const QImage image = widget.window()
                             ->grab(middle.translated(widget.pos()))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    const QColor ground =
        QColor::fromRgb(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                            return a.second < b.second;
                        })->first);
    double best = 1;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
        best = std::max(best, ColorContrast::ratio(QColor::fromRgb(*it), ground));
    return best;
}

TEST(ThemeContrastTest, StyledButtonsReadAsDrawn)
{
    for (const AppPaletteInfo &info : AppPaletteInfo::all()) {
        for (bool dark : {false, true}) {
            const AppTheme theme = AppThemeBuilder::build(info.palette, dark);
            qApp->setPalette(theme.qpalette);
            qApp->setStyleSheet(theme.styleSheet);
            QWidget page;
            page.setAutoFillBackground(true);
            page.resize(300, 400);
            const auto button = [&page](const char *role, bool checked) {
                auto *b = new QPushButton(QStringLiteral("NEXT"), &page);
                b->setProperty("role", role);
                b->setCheckable(checked);
                b->setChecked(checked);
                QFont bold = b->font();
                bold.setBold(true);
                b->setFont(bold);
                b->setGeometry(QRect(QPoint(0, 80 * page.children().size()), b->sizeHint()));
                return b;
            };
            for (QPushButton *b : {button("filled", false), button("chip", false), button("chip", true)}) {
                EXPECT_GE(drawnContrast(*b), ColorContrast::bodyText)
                    << info.key.toStdString() << (dark ? " dark " : " light ")
                    << b->property("role").toString().toStdString() << (b->isChecked() ? " checked" : "");
            }
        }
    }
    qApp->setStyleSheet({});
    qApp->setPalette(QPalette());
}

} // namespace
