/*
 * Checks that the settings and sign-in pages show the icons they should, by comparing pixels. A
 * case opens a page and passes a table of widgets, icon names and colour roles to expectIcons().
 * That takes the picture the widget holds, draws the named icon in the theme's colour at the same
 * size and compares the two.
 */
#include "ScreenFixture.h"

#include "core/theme/ThemeNotifier.h"
#include "features/Auth/Presentation/LoginConnectionBanner.h"
#include "features/Auth/Presentation/LoginPage.h"
#include "features/Auth/Presentation/LoginPin.h"
#include "features/Auth/Presentation/LoginSettings.h"
#include "features/SystemSettings/Presentation/SystemsSettingsPage.h"
#include "lib/ui/MaterialIcon.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

using TestUtils::waitUntil;

namespace {

// QImage's == also compares formats for images like these, so both sides are brought to one format
// first.
QImage pixels(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Where a screen shows an icon: a label's picture, a button's icon or a field's leading action.
QImage shownIcon(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QPixmap shown = label->pixmap();
        return pixels(shown);
    }
    // Buttons and fields are rendered at 24 x 24, the size named() uses for them; with another
    // size here the images could never be equal.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return pixels(button->icon().pixmap(QSize(24, 24)));
    // A field without an action gives a null image, which expectIcons() reports as "no icon".
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return field->actions().isEmpty() ? QImage()
                                          : pixels(field->actions().first()->icon().pixmap(QSize(24, 24)));
    return {};
}

// One fully opaque pixel is enough; faint, half-transparent ones do not count. A null image has no
// rows and gives false. The check is needed beside the comparison, since two blank pictures would
// also be equal.
bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
    return false;
}

QImage named(QWidget *widget, const QString &name, const QColor &colour)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QPixmap shown = label->pixmap();
        // A pixmap's width is in device pixels, while the icon is asked for by its logical size: a
        // 48 pixel picture at ratio 2 is drawn as size 24 at ratio 2.
        const qreal ratio = shown.devicePixelRatio();
        return pixels(MaterialIcon::pixmap(name, colour, int(shown.width() / ratio), ratio));
    }
    return pixels(MaterialIcon::icon(name, colour).pixmap(QSize(24, 24)));
}

using Role = QColor AppColorScheme::*;
// One expected icon. The colour is a pointer to a member of the colour scheme, so a row names a
// role and expectIcons() reads its value from the theme in use.
struct Expected {
    const char *widget;
    const char *child; // a child of `widget` holding the icon, or nullptr
    const char *icon;
    Role colour;
};

class ScreenIcons : public ScreenFixture {
protected:
    void expectIcons(std::initializer_list<Expected> rows)
    {
        const AppColorScheme &c = container.read(themeProvider).theme().colors;
        for (const Expected &row : rows) {
            QWidget *widget = on(row.widget);
            if (widget && row.child)
                widget = widget->findChild<QWidget *>(QLatin1String(row.child));
            // Catches a missing widget and a missing child alike. An ASSERT leaves only this
            // helper: the rows after it are skipped, but the calling case goes on.
            ASSERT_TRUE(widget) << row.widget;
            const QImage shown = shownIcon(widget);
            ASSERT_FALSE(shown.isNull()) << row.widget << ": no icon";
            EXPECT_TRUE(hasInk(shown)) << row.widget << ": nothing drawn";
            EXPECT_EQ(shown, named(widget, QLatin1String(row.icon), c.*row.colour))
                << row.widget << " should show \"" << row.icon << "\"";
        }
    }
};

TEST_F(ScreenIcons, SystemSettingsShowTheNamedIcons)
{
    navigator().push(new SystemsSettingsPage);
    const AppTheme &theme = container.read(themeProvider).theme();
    // The section entries draw their glyph on a tinted square (the frame both settings pages share).
    for (const char *entry : {"sectionConnectivity", "sectionSecurity"})
        EXPECT_TRUE(hasInk(shownIcon(on(entry)))) << entry;
    expectIcons({
        {"appLogEntry", nullptr, "bug_report", &AppColorScheme::onSurfaceVariant},
        {"serverAddressTile", "icon", "computer", &AppColorScheme::onSurfaceVariant},
        {"apiPathTile", "icon", "route", &AppColorScheme::onSurfaceVariant},
        {"testSaveIcon", nullptr, "wifi_find", &AppColorScheme::onSurfaceVariant},
    });
    // The security section is made when it is chosen.
    click("sectionSecurity");
    ASSERT_TRUE(waitUntil([this] { return page()->findChild<QWidget *>(QStringLiteral("autoLogoutTile")); }));
    expectIcons({
        {"autoLogoutTile", "icon", "timer", &AppColorScheme::onSurfaceVariant},
        {"autoLogoutTile", "chevron", "chevron_right", &AppColorScheme::onSurfaceVariant},
    });
    // The back arrow takes the app bar's colour, whatever the form.
    EXPECT_EQ(shownIcon(on("backButton")),
              named(on("backButton"), QStringLiteral("arrow_back"), theme.appBarForeground));
}

TEST_F(ScreenIcons, SignInPagesShowTheNamedIcons)
{
    storeServer();
    // The dropped connection check brings the banner to its error state, the one whose icon is
    // compared below.
    sim.setFault(QStringLiteral("/Authenticate/ConnectionCheck"), GatewaySim::Fault::dropped());
    navigator().replaceNamed(QStringLiteral("/login"));
    ASSERT_TRUE(waitUntil([this] {
        auto *login = pageAs<LoginPage>();
        return login && login->connStatus() == LoginConnectionBanner::ConnStatus::error;
    }));
    expectIcons({
        {"bannerErrorIcon", nullptr, "wifi_off", &AppColorScheme::onErrorContainer},
        {"employeeIdField", nullptr, "badge", &AppColorScheme::primary},
        {"settingsButton", nullptr, "settings", &AppColorScheme::primary},
    });

    navigator().push(new LoginPin(QStringLiteral("1001")));
    expectIcons({
        {"clearPinButton", nullptr, "backspace", &AppColorScheme::primary},
        {"backButton", nullptr, "arrow_back", &AppColorScheme::onPrimary},
    });

    navigator().push(new LoginSettings);
    expectIcons({
        {"serverAddressField", nullptr, "dns", &AppColorScheme::primary},
        {"apiPathField", nullptr, "link", &AppColorScheme::primary},
        {"connectButton", nullptr, "wifi", &AppColorScheme::onPrimary},
    });
}

} // namespace
