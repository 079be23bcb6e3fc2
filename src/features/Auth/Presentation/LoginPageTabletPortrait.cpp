#include "LoginPageTabletPortrait.h"

#include "CardScroller.h"
#include "LoginCard.h"
#include "LoginLook.h"
#include "LoginPageForm.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *brandBand(QWidget *parent)
{
    const auto c = LoginLook::colors();
    auto *band = new QWidget(parent);
    band->setAutoFillBackground(true);
    QPalette pal = band->palette();
    pal.setColor(QPalette::Window, c.primary);
    band->setPalette(pal);
    auto *column = new QVBoxLayout(band);
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(6);
    column->addWidget(LoginLook::logo(96, band), 0, Qt::AlignHCenter);
    column->addWidget(LoginLook::label(LoginLook::productName, LoginLook::condensedFont(32, QFont::Bold, 6),
                                       c.onPrimary, band),
                      0, Qt::AlignHCenter);
    column->addWidget(LoginLook::accentBar(32, 2.5, band), 0, Qt::AlignHCenter);
    column->addWidget(LoginLook::label(LoginLook::companyName, LoginLook::textFont(13, QFont::Medium, 1),
                                       LoginLook::withAlpha(c.onPrimary, 0.85), band),
                      0, Qt::AlignHCenter);
    return band;
}

} // namespace

LoginPageTabletPortrait::LoginPageTabletPortrait(const QString &employeeId, const QString &ipAddress,
                                                 QWidget *parent)
    : LoginBackdrop(0.78, {}, parent)
{
    auto *card = new LoginCard(20, 20, 4);
    card->body()->addWidget(brandBand(card));
    card->body()->addWidget(new LoginPageForm(employeeId, ipAddress, LoginPageForm::Submit::AtOnce,
                                              LoginPageForm::Footer::RightAligned, card));
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CardScroller(card, CardScroller::fraction(0.82, 300, 520), 48, this));
}
