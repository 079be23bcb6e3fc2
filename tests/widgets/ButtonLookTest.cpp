#include "core/theme/AppThemeBuilder.h"
#include "core/theme/ColorContrast.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/FocusRing.h"

#include "TestUtils.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace {

struct RingCase {
    const char *name;
    const char *role; // of the button; null for a tool button in the app bar
    bool checked;
};

// Pixels that changed when the control took the focus and stand out at 3:1 both from what was there and
// from the ground around the control: a ring that reads only against the control's fill is lost on the page.
int ringPixels(const QImage &before, const QImage &after, const QColor &ground)
{
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (ColorContrast::ratio(QColor(before.pixel(x, y)), QColor(after.pixel(x, y))) >=
                    ColorContrast::largeTextOrIcon &&
                ColorContrast::ratio(ground, QColor(after.pixel(x, y))) >= ColorContrast::largeTextOrIcon)
                ++count;
    return count;
}

// Dresses `window` in `theme` as the application's window is, its controls ringed as there.
void dress(QWidget &window, const AppTheme &theme)
{
    window.setPalette(theme.qpalette);
    window.setStyleSheet(theme.styleSheet);
    FocusRing::follow(&window);
}

// How many pixels around `control` change, standing out at 3:1 from `ground`, when it takes the focus by Tab
// from `other`, in `window` shown 400 by 200. Grabbed from the window, so that a control without a fill of
// its own shows the ground under it; with the room around it where a ring may be drawn outside it.
int ringPixelsOnFocus(QWidget &window, QWidget *other, QWidget *control, std::optional<QColor> ground = {})
{
    window.resize(400, 200);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    const int margin = FocusRing::room + 2;
    const QRect area = QRect(control->mapTo(&window, QPoint(0, 0)), control->size())
                           .adjusted(-margin, -margin, margin, margin);
    const QImage before = window.grab(area).toImage();
    control->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(control->hasFocus());
    // By default the ground is the bare corner of the area.
    return ringPixels(before, window.grab(area).toImage(), ground.value_or(QColor(before.pixel(0, 0))));
}

class FocusRingTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(FocusRingTest, AFocusedControlShowsARingAtThreeToOne)
{
    // The run's theme: a ring drawn outside the control paints in it.
    ProviderContainer container;
    ThemeNotifier &themes = container.read(themeProvider);
    ASSERT_TRUE(TestUtils::await(themes.setPalette(AppColorPalette::navy)));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_TRUE(TestUtils::await(themes.setDarkMode(dark)));
        QWidget window;
        dress(window, themes.theme());
        auto *bar = new QWidget(&window);
        bar->setProperty("role", QStringLiteral("appBar"));
        bar->setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QHBoxLayout(bar);
        auto *other = new QLineEdit(bar);
        layout->addWidget(other);
        QAbstractButton *control = nullptr;
        if (GetParam().role) {
            // Out of the app bar: the page's own ground.
            auto *button = new QPushButton(QStringLiteral("Save"), &window);
            button->setProperty("role", QString::fromLatin1(GetParam().role));
            button->setCheckable(GetParam().checked);
            button->setChecked(GetParam().checked);
            button->move(20, 80);
            control = button;
        } else {
            auto *button = new QToolButton(bar);
            button->setText(QStringLiteral("Back"));
            button->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(button);
            control = button;
        }
        control->adjustSize();
        bar->adjustSize();
        // Around at least half of the control.
        EXPECT_GE(ringPixelsOnFocus(window, other, control), control->width() + control->height())
            << "control " << control->width() << "x" << control->height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusRingTest,
    ::testing::Values(RingCase{"filled", "filled", false}, RingCase{"elevated", "elevated", false},
                      RingCase{"text", "text", false}, RingCase{"dangerText", "dangerText", false},
                      RingCase{"outlined", "outlined", false}, RingCase{"chip", "chip", false},
                      RingCase{"selectedChip", "chip", true}, RingCase{"appBarTool", nullptr, false}),
    [](const ::testing::TestParamInfo<RingCase> &info) { return std::string(info.param.name); });

// A ring drawn where the focus colour does not read (the drawer, a bar of the brand's colour, a backdrop of
// any shade) takes the ink its area names, and reads at 3:1 there in both themes.
TEST(FocusRingTest, ARingOnAGroundOfItsOwnTakesTheInkOfItsArea)
{
    ProviderContainer container;
    ThemeNotifier &themes = container.read(themeProvider);
    ASSERT_TRUE(TestUtils::await(themes.setPalette(AppColorPalette::navy)));
    const struct {
        const char *name;
        QColor (*ground)(const AppTheme &);
        FocusRing::Ink ink;
    } grounds[] = {
        {"drawer", [](const AppTheme &t) { return t.drawerBackground; },
         [](const AppTheme &t) { return t.drawerForeground; }},
        {"brand bar", [](const AppTheme &t) { return t.brand; },
         [](const AppTheme &t) { return AppThemeBuilder::inkOn(t.brand); }},
        {"mid grey, any shade", [](const AppTheme &) { return QColor(0x77, 0x77, 0x77); },
         [](const AppTheme &) { return QColor(); }},
    };
    for (const bool dark : {false, true})
        for (const auto &ground : grounds) {
            SCOPED_TRACE(std::string(ground.name) + (dark ? " dark" : " light"));
            ASSERT_TRUE(TestUtils::await(themes.setDarkMode(dark)));
            const AppTheme &theme = themes.theme();
            QWidget window;
            dress(window, theme);
            auto *area = new QWidget(&window);
            area->setObjectName(QStringLiteral("area"));
            area->setAttribute(Qt::WA_StyledBackground);
            area->setStyleSheet(
                QStringLiteral("#area { background: %1; }").arg(AppThemeBuilder::css(ground.ground(theme))));
            area->setGeometry(0, 0, 400, 200);
            FocusRing::setInkWithin(area, ground.ink);
            auto *other = new QLineEdit(area);
            auto *button = new QPushButton(QStringLiteral("Save"), area);
            button->setProperty("role", QStringLiteral("filled"));
            button->adjustSize();
            button->move(20, 80);
            EXPECT_GE(ringPixelsOnFocus(window, other, button, ground.ground(theme)),
                      button->width() + button->height());
        }
}

// A disabled outlined button (FORCE CRASH) must not look enabled: nothing in it stands out from the page as
// enabled text does.
TEST(ButtonLook, ADisabledOutlinedButtonLooksDisabledInBothForms)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const AppTheme theme = AppThemeBuilder::build(AppColorPalette::navy, dark);
        QWidget window;
        window.setPalette(theme.qpalette);
        window.setStyleSheet(theme.styleSheet);
        auto *button = new QPushButton(QStringLiteral("FORCE CRASH"), &window);
        button->setProperty("role", QStringLiteral("outlined"));
        button->setEnabled(false);
        button->adjustSize();
        window.show();
        const QImage image = window.grab(button->geometry()).toImage();
        double strongest = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                strongest = std::max(strongest,
                                     ColorContrast::ratio(QColor(image.pixel(x, y)), theme.colors.surface));
        EXPECT_LT(strongest, ColorContrast::bodyText);
    }
}

} // namespace
