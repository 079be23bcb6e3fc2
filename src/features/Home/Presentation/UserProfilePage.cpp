/*
 * Builds the account page once, in its constructor, from the session's user at that moment. A
 * header bar with the back button sits above a scroll area whose column holds the round picture,
 * the name and the labelled fields. The name and the field values are plain strings copied here,
 * so a later change of the session's user does not reach a page already made. The picture alone is
 * drawn through a theme callback, because its ring takes the theme's primary colour.
 */
#include "UserProfilePage.h"

#include "core/session/UserSession.h"
#include "core/theme/ThemeNotifier.h"
#include "features/Home/Model/HomePages.h"
#include "features/Home/State/SelectedAppDrawerMenu.h"
#include "widgets/AppBarSubPage.h"
#include "widgets/BrandLook.h"
#include "widgets/DisplayField.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The picture in a circle of radius 48 with a ring 3 wide in `ring`.
QPixmap avatar(const QColor &ring, qreal dpr)
{
    // The side is 2 * (48 + 3) = 102. The inner square below starts at 3 and is 96 wide, so it
    // ends at 99 and leaves 3 for the ring on both sides; changing one number means changing the
    // others.
    constexpr int avatarSize = 2 * (48 + 3);
    // Allocated in device pixels: at a ratio of 1.5 this is 153 by 153. Setting the same ratio on
    // the pixmap lets the painting below keep using 0 to 102.
    QPixmap pixmap(QSize(avatarSize, avatarSize) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap's content is undefined, so the corners outside the circle must be cleared
    // before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    painter.drawEllipse(QRectF(0, 0, avatarSize, avatarSize));
    QPainterPath circle;
    const QRectF inner(3, 3, 96, 96);
    circle.addEllipse(inner);
    // Set after the full disc is drawn: the clip keeps the square picture inside the inner circle,
    // so the disc's edge stays visible as the ring.
    painter.setClipPath(circle);
    painter.drawImage(inner, QImage(QStringLiteral(":/assets/images/imgbg.jpg")));
    return pixmap;
}

} // namespace

UserProfilePage::UserProfilePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("userProfilePage"));

    auto *back = AppBarSubPage::backButton(QStringLiteral("profileBackButton"),
                                           [] { AppShell::show(AppPage::of<Pages::HomePage>()); });

    // Without a user the page is still built: the names and the fields' values fall back to empty
    // strings, and the joined name is then a single space.
    const auto &user = UserSession::current().user();
    const QString first = user ? user->FirstName : QString();
    const QString last = user ? user->LastName : QString();

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("profileAvatar"));
    followTheme(picture, [picture](const AppTheme &theme) {
        picture->setPixmap(avatar(theme.colors.primary, picture->devicePixelRatioF()));
    });
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto *name = BrandLook::label(first + QLatin1Char(' ') + last, BrandLook::textFont(22, QFont::Bold),
                                  &AppColorScheme::onSurface);
    name->setObjectName(QStringLiteral("profileName"));
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(name);
    const std::pair<QString, QString> fields[] = {
        {QStringLiteral("Full Name"), first + QLatin1Char(' ') + last},
        {QStringLiteral("Employee ID"), user ? user->EmployeeID : QString()},
        {QStringLiteral("Profile / Role"), user ? user->ProfileCode : QString()},
    };
    for (const auto &[label, value] : fields)
        column->addWidget(new DisplayField(label, value));
    column->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the column take the width of the viewport; otherwise it would stay at its own preferred
    // size.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarSubPage(QStringLiteral("Account"), QStringLiteral("My Profile"), back));
    layout->addWidget(scroll, 1);
}

#include "moc_UserProfilePage.cpp"
