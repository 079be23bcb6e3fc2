#pragma once

// The client of ClientFixture with its root window, for driving the screens as a user does: real widgets
// offscreen, real HTTPS to 127.0.0.1.

#include "ClientFixture.h"
#include "TestUtils.h"
#include "app/MyApp.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/ui/MessageBarHost.h"
#include "widgets/RouteStack.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <functional>

class MessageDialog;

class ScreenFixture : public ClientFixture {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // Opens the root window (1024 x 768), which starts on the splash.
    void SetUp() override;

    RouteStack &navigator() { return *app->navigator(); }
    QWidget *page() { return navigator().currentPage(); }
    template <typename W> W *pageAs() { return qobject_cast<W *>(page()); }
    // The named widget on the page on show; fails the test when there is none.
    template <typename W = QWidget> W *on(const char *name)
    {
        W *widget = page() ? page()->findChild<W *>(QLatin1String(name)) : nullptr;
        EXPECT_TRUE(widget) << "no " << name << " on the page on show";
        return widget;
    }
    // The named widget shown on the page on show, if any.
    template <typename W = QWidget> W *shownOn(const char *name)
    {
        for (W *candidate : page() ? page()->findChildren<W *>(QLatin1String(name)) : QList<W *>())
            if (candidate->isVisible())
                return candidate;
        return nullptr;
    }
    // Puts a blank page in the splash's place: the splash hands over by replacing the top page, which would
    // otherwise be a page the test pushed.
    void replaceSplash() { navigator().replace(new QWidget); }
    void click(const char *name);
    void type(const char *name, const QString &text);
    void expectBarSeen(const QString &text, const QStringList &bottomControls = {})
    {
        TestUtils::expectBarSeen(app.get(), text, bottomControls);
    }
    // Stores the navy theme, light or dark, and waits until the window shows it.
    void setTheme(bool dark)
    {
        auto &theme = container.read(themeProvider);
        ASSERT_TRUE(TestUtils::await(theme.setPalette(AppColorPalette::navy)));
        ASSERT_TRUE(TestUtils::await(theme.setDarkMode(dark)));
        const QColor window =
            AppThemeBuilder::build(AppColorPalette::navy, dark).qpalette.color(QPalette::Window);
        ASSERT_TRUE(TestUtils::waitUntil([&] {
            return QApplication::palette().color(QPalette::Window) == window &&
                   !app->findChild<QWidget *>(QStringLiteral("crossFadeSnapshot"));
        }));
    }
    // Runs `step` in the light and the dark theme at a desktop, a phone and the narrowest width, the window
    // resized to each and no message bar on show.
    void atEachLook(const std::function<void(int width)> &step)
    {
        for (const bool dark : {false, true}) {
            setTheme(dark);
            SCOPED_TRACE(dark ? "dark" : "light");
            for (const int width : {1440, 420, 360}) {
                SCOPED_TRACE(width);
                app->resize(width, 800);
                app->messageBars()->dismiss(true);
                step(width);
            }
        }
    }
    // The alert on show, if any.
    MessageDialog *alert();
    QString alertText();
    std::unique_ptr<MyApp> app;
    QStringList bars;
    // The status text of each showing of the global busy overlay, in order.
    QStringList overlays;

private:
    // The sign-in page's delay as the fixture found it, given back when it goes.
    std::chrono::milliseconds m_foundSubmitDelay;
};
