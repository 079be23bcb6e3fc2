/*
 * Checks how a width maps to a screen class and how the builder swaps layouts when that class
 * changes. Each factory counts its calls and names its label, so a test can tell which layout is
 * on show and how often one was built.
 */
#include "widgets/ResponsiveBuilder.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

TEST(ScreenSize, BoundariesBelongToTheWiderClass)
{
    EXPECT_EQ(screenSizeOf(599), ScreenSize::mobile);
    // Fractional widths are not rounded up: 599.9 stays below the limit of 600.
    EXPECT_EQ(screenSizeOf(599.9), ScreenSize::mobile);
    EXPECT_EQ(screenSizeOf(600), ScreenSize::tabletPortrait);
    EXPECT_EQ(screenSizeOf(899.9), ScreenSize::tabletPortrait);
    EXPECT_EQ(screenSizeOf(900), ScreenSize::tabletLandscape);
    EXPECT_EQ(screenSizeOf(1279), ScreenSize::tabletLandscape);
    EXPECT_EQ(screenSizeOf(1280), ScreenSize::desktop);
}

TEST(ResponsiveBuilder, BuildsTheLayoutOfTheWidthClassAndSwitchesOnResize)
{
    int built = 0;
    auto named = [&built](const char *name) {
        return [&built, name]() -> QWidget * {
            ++built;
            auto *label = new QLabel;
            label->setObjectName(QLatin1String(name));
            return label;
        };
    };
    ResponsiveBuilder builder(named("mobile"), named("tabletPortrait"), named("tabletLandscape"),
                              named("desktop"));
    builder.resize(1280, 800);
    builder.show();
    ASSERT_TRUE(builder.current());
    EXPECT_EQ(builder.current()->objectName(), QStringLiteral("desktop"));
    builder.resize(1279, 800);
    EXPECT_EQ(builder.current()->objectName(), QStringLiteral("tabletLandscape"));
    builder.resize(1000, 800);
    EXPECT_EQ(builder.current()->objectName(), QStringLiteral("tabletLandscape"));
    builder.resize(599, 800);
    EXPECT_EQ(builder.current()->objectName(), QStringLiteral("mobile"));
    // Replaced layouts must be gone from the builder by now, not just hidden.
    EXPECT_EQ(builder.findChildren<QLabel *>().size(), 1);
    // Four widths give three builds: 1280 builds desktop, 1279 tabletLandscape, 1000 stays in that
    // class and reuses it, and 599 builds mobile.
    EXPECT_EQ(built, 3);
}

} // namespace
