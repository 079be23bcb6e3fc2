#include "ClientFixture.h"
#include "GalleryScreens.h"
#include "GalleryWindow.h"
#include "TestUtils.h"
#include "WidthCheck.h"

#include "app/MyApp.h"
#include "core/theme/ThemeNotifier.h"
#include "lib/state/ProviderContainer.h"
#include "widgets/RouteStack.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>

namespace {

using GalleryWindow::settleLayouts;

// An unbroken value, as a long name or address typed in one piece.
const QString longValue = QStringLiteral("Wide").repeated(125);

// Lets the window lay out what the last step changed.
// Types the long value into every editable text field on show, as a user would paste it.
void fillTextFields(QWidget &window)
{
    QList<QWidget *> roots{&window};
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(top) && top->isVisible())
            roots << top;
    for (QWidget *root : roots) {
        for (QLineEdit *field : root->findChildren<QLineEdit *>())
            if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
                field->selectAll();
                field->insert(longValue);
            }
        for (QTextEdit *field : root->findChildren<QTextEdit *>())
            if (field->isVisible() && !field->isReadOnly())
                field->setPlainText(longValue);
        for (QPlainTextEdit *field : root->findChildren<QPlainTextEdit *>())
            if (field->isVisible() && !field->isReadOnly())
                field->setPlainText(longValue);
    }
}

void closeDialogs()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible())
            dialog->close();
}

// Every colour a theme writes: its style sheet's and its palette's, as style sheets write them.
QSet<QString> themeColours(const AppTheme &theme)
{
    QSet<QString> colours;
    static const QRegularExpression written(QStringLiteral(R"(rgba\(\d+, \d+, \d+, \d+\))"));
    for (const QRegularExpressionMatch &match : written.globalMatch(theme.styleSheet))
        colours << match.captured();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        colours << AppThemeBuilder::css(theme.qpalette.color(QPalette::Active, QPalette::ColorRole(role)));
    return colours;
}

// The widgets on show that still carry a colour of the theme before a switch that the theme after it does
// not have: a style sheet or a filled ground written once, when the widget was made.
QStringList staleColours(QWidget &window, const AppTheme &before, const AppTheme &after)
{
    const QSet<QString> stale = themeColours(before) - themeColours(after);
    QStringList faults;
    QList<QWidget *> shown = window.findChildren<QWidget *>();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(top) && top->isVisible())
            shown << top << top->findChildren<QWidget *>();
    for (QWidget *widget : shown) {
        if (!widget->isVisible())
            continue;
        QStringList kept;
        for (const QString &colour : stale) {
            if (widget->styleSheet().contains(colour))
                kept << QStringLiteral("style sheet ") + colour;
        }
        // A panel filled from its palette (style sheets fill theirs themselves).
        if (widget->autoFillBackground() && widget->styleSheet().isEmpty()) {
            const QString colour = AppThemeBuilder::css(widget->palette().color(QPalette::Window));
            if (stale.contains(colour))
                kept << QStringLiteral("ground ") + colour;
        }
        if (!kept.isEmpty())
            faults << QStringLiteral("%1 %2: %3")
                          .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
                               kept.join(QStringLiteral(", ")));
    }
    return faults;
}

// Shows the gallery's page in `window` at the gallery's first size, as the gallery draws it.
void showScreen(MyApp &window, const ScreenGallery::Screen &screen)
{
    window.resize(ScreenGallery::sizes().front());
    GalleryWindow::pushAndShow(window, screen);
    settleLayouts();
    if (screen.state)
        screen.state(window.navigator()->currentPage());
}

struct Look {
    bool dark;
    bool longValues;
};

class ScreenWidth : public ClientFixture, public ::testing::WithParamInterface<Look> {
protected:
    ScreenWidth() { storeServer(); }

    // The page in a run and a root window of its own, as the gallery draws it, then at each width.
    void expectFits(const ScreenGallery::Screen &screen)
    {
        ProviderContainer run;
        ASSERT_TRUE(TestUtils::await(run.read(themeProvider).setDarkMode(GetParam().dark)));
        {
            MyApp window;
            showScreen(window, screen);
            if (GetParam().longValues)
                fillTextFields(window);
            // Narrowest first: a page opened narrow must follow the window as it widens.
            for (const QSize &size : ScreenGallery::sizes()) {
                window.resize(size);
                settleLayouts();
                const QStringList faults = WidthCheck::overflows(window, size.width());
                EXPECT_TRUE(faults.isEmpty()) << screen.name.toStdString() << " at " << size.width()
                                              << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
            }
            closeDialogs();
        }
        settleLayouts();
    }
};

// Every page of the gallery, its sheets and dialogs included, fits each width: nothing is cut off at the
// right edge, nothing scrolls sideways that is not meant to, and no page widens the window.
TEST_P(ScreenWidth, EveryGalleryPageFitsEachWidth)
{
    for (const ScreenGallery::Screen &screen : galleryScreens(sim))
        expectFits(screen);
}

class ThemeFollow : public ClientFixture {
protected:
    ThemeFollow() { storeServer(); }
};

// Every page of the gallery made in one brightness takes the other at once: nothing on show keeps a
// colour of the theme it was made in (a card's ground, a border, a text).
TEST_F(ThemeFollow, EveryGalleryPageTakesASwitchedThemeWhole)
{
    for (const ScreenGallery::Screen &screen : galleryScreens(sim)) {
        ProviderContainer run;
        ThemeNotifier &theme = run.read(themeProvider);
        ASSERT_TRUE(TestUtils::await(theme.setDarkMode(false)));
        MyApp window;
        showScreen(window, screen);
        settleLayouts();
        for (const bool dark : {true, false}) {
            const AppTheme before = currentTheme();
            ASSERT_TRUE(TestUtils::await(theme.setDarkMode(dark)));
            // The window takes the theme a turn later, under its cross-fade.
            const QColor ground = currentTheme().qpalette.color(QPalette::Window);
            ASSERT_TRUE(TestUtils::waitUntil([&] {
                return QApplication::palette().color(QPalette::Window) == ground &&
                       !window.findChild<QWidget *>(QStringLiteral("crossFadeSnapshot"));
            }));
            settleLayouts();
            const QStringList faults = staleColours(window, before, currentTheme());
            EXPECT_TRUE(faults.isEmpty()) << screen.name.toStdString() << (dark ? " to dark" : " to light")
                                          << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        }
        closeDialogs();
        settleLayouts();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ScreenWidth,
                         ::testing::Values(Look{false, false}, Look{true, false}, Look{false, true},
                                           Look{true, true}),
                         [](const ::testing::TestParamInfo<Look> &info) {
                             return std::string(info.param.dark ? "Dark" : "Light") +
                                    (info.param.longValues ? "LongValues" : "SampleValues");
                         });

} // namespace
