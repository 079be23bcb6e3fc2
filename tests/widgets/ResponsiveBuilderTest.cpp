/*
 * Checks how a width picks a screen class and how ResponsiveBuilder moves one form between frames
 * as its width crosses a class limit. namedFrame gives each frame its class name as object name,
 * so a test can tell which frame is current. The builder has to keep the same form object
 * throughout, with its text and focus, and delete it when it is destroyed itself.
 */
#include "widgets/ResponsiveBuilder.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The fractional widths guard against rounding: 599.9 taken as 600 would already count as
// tabletPortrait.
TEST(ScreenSize, BoundariesBelongToTheWiderClass)
{
    EXPECT_EQ(screenSizeOf(599), ScreenSize::mobile);
    EXPECT_EQ(screenSizeOf(599.9), ScreenSize::mobile);
    EXPECT_EQ(screenSizeOf(600), ScreenSize::tabletPortrait);
    EXPECT_EQ(screenSizeOf(899.9), ScreenSize::tabletPortrait);
    EXPECT_EQ(screenSizeOf(900), ScreenSize::tabletLandscape);
    EXPECT_EQ(screenSizeOf(1279), ScreenSize::tabletLandscape);
    EXPECT_EQ(screenSizeOf(1280), ScreenSize::desktop);
}

// A frame names its width class and holds the form in its layout.
QWidget *namedFrame(ScreenSize size, QWidget *form)
{
    // Indexed by the enumerator's integer value, so the order has to follow that of ScreenSize.
    static const char *const names[] = {"mobile", "tabletPortrait", "tabletLandscape", "desktop"};
    auto *frame = new QWidget;
    frame->setObjectName(QLatin1String(names[int(size)]));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(QLatin1String(names[int(size)])));
    layout->addWidget(form);
    return frame;
}

TEST(ResponsiveBuilder, FramesTheOneFormByWidthClassAndKeepsWhatWasTyped)
{
    auto *form = new QLineEdit;
    form->setObjectName(QStringLiteral("form"));
    ResponsiveBuilder builder(form, namedFrame);
    builder.resize(390, 800);
    builder.show();
    builder.activateWindow();
    // A widget has focus only in the active window, so the hasFocus() checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&builder));
    form->setFocus();
    QTest::keyClicks(form, QStringLiteral("1201"));

    struct Case {
        int width;
        const char *frame;
    } cases[] = {
        {599, "mobile"},          {600, "tabletPortrait"},   {899, "tabletPortrait"},
        {900, "tabletLandscape"}, {1279, "tabletLandscape"}, {1280, "desktop"},
        {1440, "desktop"},        {899, "tabletPortrait"},   {599, "mobile"},
    };
    for (const Case &c : cases) {
        QPointer<QWidget> before = builder.frame();
        builder.resize(c.width, 800);
        ASSERT_TRUE(builder.frame()) << c.width;
        EXPECT_EQ(builder.frame()->objectName(), QLatin1String(c.frame)) << c.width;
        EXPECT_EQ(builder.findChildren<QLineEdit *>().size(), 1) << "one form, never a copy";
        EXPECT_TRUE(builder.frame()->isAncestorOf(form)) << c.width;
        EXPECT_TRUE(form->isVisible()) << c.width;
        EXPECT_EQ(form->text(), QStringLiteral("1201")) << c.width;
        EXPECT_TRUE(form->hasFocus()) << c.width;
        // Nothing runs the event loop after the resize, so a replaced frame has to be gone by the
        // time resize() returns.
        if (before != builder.frame()) {
            EXPECT_TRUE(before.isNull()) << "the old frame goes at " << c.width;
        }
    }
}

TEST(ResponsiveBuilder, TheFormGoesWithTheBuilder)
{
    QPointer<QWidget> form = new QLineEdit;
    {
        ResponsiveBuilder builder(form, namedFrame);
        builder.resize(700, 600);
        builder.show();
    }
    EXPECT_TRUE(form.isNull());
}

} // namespace
