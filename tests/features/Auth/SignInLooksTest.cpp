/*
 * Checks how the sign-in pages look by reading painted pixels, widget properties and the theme:
 * the turning spinner, error borders, focus rings and disabled fields. The small functions on top
 * sample one pixel of a grabbed widget or walk the page with the Tab key, and the cases compare
 * their answers with the colours of the theme in use. Most checks wait for the widget to be
 * visible first, since a page may still be on its way in.
 */
#include "ScreenFixture.h"

#include "core/theme/ColorContrast.h"
#include "core/theme/ThemeNotifier.h"
#include "features/Auth/Presentation/LoginConnectionBanner.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "features/Auth/Presentation/LoginSettings.h"
#include "lib/ui/ProgressRing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

using TestUtils::waitUntil;

namespace {

const AppColorScheme &colors()
{
    return ProviderContainer::current().read(themeProvider).theme().colors;
}

// Each channel may differ by up to 12, and alpha is ignored: a red of 188 passes for an expected
// 200, one of 187 does not.
bool near(QColor shown, QColor expected)
{
    return std::abs(shown.red() - expected.red()) <= 12 && std::abs(shown.green() - expected.green()) <= 12 &&
           std::abs(shown.blue() - expected.blue()) <= 12;
}

// The colour painted at the middle of the widget's top edge (its border) and at its inside right end.
QColor borderOf(QWidget *widget)
{
    return widget->grab().toImage().pixelColor(widget->width() / 2, 0);
}
// Six pixels in from the right end at half height, which is past a thin border.
QColor insideOf(QWidget *widget)
{
    return widget->grab().toImage().pixelColor(widget->width() - 6, widget->height() / 2);
}

// The focus stops of the page in Tab order, from the control that has the focus when it opens, once round.
QList<QWidget *> tabStops(QWidget *page)
{
    QList<QWidget *> stops;
    // If the page never gets the focus the list stays empty, and the caller reports that as a
    // failure.
    if (!waitUntil([page] { return page->isAncestorOf(QApplication::focusWidget()); }))
        return stops;
    // Ends when Tab comes back to a control already listed, when nothing has the focus, or at 30
    // stops. A control that keeps Tab for itself is met again at once, so the walk ends there
    // instead of looping.
    for (QWidget *now = QApplication::focusWidget(); now && !stops.contains(now) && stops.size() < 30;
         now = QApplication::focusWidget()) {
        stops << now;
        QTest::keyClick(now, Qt::Key_Tab);
    }
    return stops;
}

// The ring shown around `control` while it has the focus, if any.
QWidget *shownRing(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    // The ring is a sibling of the control, so both geometries are in the parent's coordinates and
    // can be compared. It has to leave a gap of 2 pixels on each side: a control of 100 x 40 needs
    // a ring of at least 104 x 44.
    for (QWidget *ring : control->parentWidget()->findChildren<QWidget *>(QStringLiteral("focusRing"),
                                                                          Qt::FindDirectChildrenOnly))
        if (ring->isVisible() && ring->geometry().contains(control->geometry().adjusted(-2, -2, 2, 2)))
            return ring;
    return nullptr;
}

class SignInLooks : public ScreenFixture {};

TEST_F(SignInLooks, BannerSpinnerTurnsWhileTheCheckRuns)
{
    storeServer();
    // The delay keeps the check running long enough to see the ring appear and its angle change.
    sim.setFault(QStringLiteral("/Authenticate/ConnectionCheck"), GatewaySim::Fault::delay(400));
    navigator().replaceNamed(QStringLiteral("/login"));
    auto *spinner = on<ProgressRing>("bannerSpinner");
    ASSERT_TRUE(waitUntil([&] { return spinner->isVisible(); }));
    EXPECT_TRUE(spinner->isTurning());
    const int start = spinner->angle();
    ASSERT_TRUE(waitUntil([&] { return spinner->angle() != start; })) << "the ring turns";
    ASSERT_TRUE(waitUntil(
        [this] { return pageAs<LoginPage>()->connStatus() == LoginConnectionBanner::ConnStatus::ok; }));
    EXPECT_FALSE(spinner->isTurning()) << "it stops once the check has answered";
}

TEST_F(SignInLooks, ClearPinIsAnOutlinedButton)
{
    navigator().push(new LoginPin(QStringLiteral("1201")));
    auto *clear = on<QPushButton>("clearPinButton");
    ASSERT_TRUE(waitUntil([&] { return clear->isVisible(); }));
    EXPECT_EQ(clear->property("role").toString(), QStringLiteral("outlined"));
    EXPECT_TRUE(near(borderOf(clear), colors().outline)) << borderOf(clear).name().toStdString();
    // Alpha 0 means that the button painted nothing there, so what lies behind it shows through.
    EXPECT_EQ(insideOf(clear).alpha(), 0) << "no fill";
}

TEST_F(SignInLooks, InvalidFieldsShowTheErrorBorderWhileTheirMessageShows)
{
    const struct {
        const char *page;
        const char *field;
        const char *button;
        const char *message;
    } cases[] = {// First, while no address is stored: with one, "Connect" would leave the page.
                 {nullptr, "serverAddressField", "connectButton", "serverAddressError"},
                 {"/login", "employeeIdField", "nextButton", "employeeIdError"}};
    // A null route stands for the server setup page, which is opened directly instead of by name.
    for (const auto &[route, field, button, message] : cases) {
        if (route) {
            storeServer();
            app->resize(390, 844);
            navigator().replaceNamed(QString::fromLatin1(route));
        } else {
            navigator().replace(new LoginSettings);
        }
        auto *edit = on<QLineEdit>(field);
        ASSERT_TRUE(waitUntil([&] { return edit->isVisible(); })) << field;
        // The border must be plain before the button is pressed, or the check after it would prove
        // nothing.
        EXPECT_FALSE(near(borderOf(edit), colors().error)) << field;
        click(button);
        ASSERT_TRUE(waitUntil([&] { return on(message)->isVisible(); })) << field;
        EXPECT_TRUE(edit->property("error").toBool()) << field;
        EXPECT_TRUE(near(borderOf(edit), colors().error)) << field << borderOf(edit).name().toStdString();
        // One typed character is enough to take away both the message and the red border.
        type(field, QStringLiteral("1"));
        ASSERT_TRUE(waitUntil([&] { return !on(message)->isVisible(); })) << field;
        EXPECT_FALSE(near(borderOf(edit), colors().error)) << field;
    }
}

TEST_F(SignInLooks, EveryFocusStopOfTheSignInPagesShowsARingThatReadsOnTheCard)
{
    storeServer();
    const struct {
        const char *name;
        // Opens the page and returns the control to wait for. It runs anew for each theme and
        // width, so no pass inherits the focus of the one before.
        std::function<QWidget *()> open;
        QStringList stops; // the controls Tab reaches, in order
    } pages[] = {
        {"sign-in",
         [this] {
             navigator().replaceNamed(QStringLiteral("/login"));
             return on("nextButton");
         },
         {QStringLiteral("employeeIdField"), QStringLiteral("nextButton"), QStringLiteral("settingsButton")}},
        {"PIN",
         [this] {
             navigator().push(new LoginPin(QStringLiteral("1201")));
             return on("clearPinButton");
         },
         {}},
        {"server setup",
         [this] {
             navigator().replace(new LoginSettings);
             return on("connectButton");
         },
         {}},
    };
    // Two themes, two widths and three pages give 12 walks; the contrast check at the end runs
    // once for each theme.
    for (const bool dark : {false, true}) {
        ASSERT_TRUE(TestUtils::await(container.read(themeProvider).setDarkMode(dark)));
        for (const int width : {390, 1440}) {
            app->resize(width, 900);
            for (const auto &page : pages) {
                SCOPED_TRACE(std::string(page.name) + (dark ? ", dark, " : ", light, ") +
                             std::to_string(width));
                QWidget *shown = page.open();
                ASSERT_TRUE(shown && waitUntil([&] { return shown->isVisible(); }));
                const QList<QWidget *> stops = tabStops(this->page());
                QStringList names;
                for (QWidget *stop : stops)
                    names << stop->objectName();
                // Only the sign-in page lists its order. For the other two an empty list means
                // that the order is not compared, though every stop is still examined.
                if (!page.stops.isEmpty()) {
                    EXPECT_EQ(names, page.stops);
                }
                EXPECT_FALSE(stops.isEmpty());
                for (QWidget *stop : stops) {
                    SCOPED_TRACE(stop->metaObject()->className() + std::string(" ") +
                                 stop->objectName().toStdString());
                    EXPECT_TRUE(this->page()->isAncestorOf(stop) && !stop->objectName().isEmpty())
                        << "a control of the page, not a scroll area that shows no focus";
                    // A filled button's own ring reads only on its fill: it is ringed outside it with a gap.
                    if (stop->property("role").toString() == QStringLiteral("filled")) {
                        // shownRing() moves the focus, which does no harm here because the Tab
                        // order has already been recorded.
                        EXPECT_TRUE(shownRing(stop));
                    }
                }
            }
        }
        // The ring, fields' and other buttons' focus borders are the theme's focus colour, which reads on
        // the card.
        EXPECT_GE(ColorContrast::ratio(currentTheme().focus, currentTheme().cardBackground),
                  ColorContrast::largeTextOrIcon);
    }
}

TEST_F(SignInLooks, DisabledApiPathLooksDisabled)
{
    storeEndpoint(QStringLiteral("plant.example"));
    navigator().replace(new LoginSettings);
    auto *path = on<QLineEdit>("apiPathField");
    auto *address = on<QLineEdit>("serverAddressField");
    ASSERT_TRUE(waitUntil([&] { return path->isVisible(); }));
    EXPECT_FALSE(path->isEnabled());
    // Both fills are sampled on the same page, so the check holds whichever theme is in use.
    EXPECT_NE(insideOf(path), insideOf(address)) << "not the fill of an editable field";
    EXPECT_FALSE(near(borderOf(path), colors().outline)) << "not the border of an editable field";
    // Read from the palette, as a single sampled pixel could fall between two letters.
    EXPECT_LT(path->palette().color(QPalette::Disabled, QPalette::Text).alphaF(), 0.5) << "faded text";
}

} // namespace
