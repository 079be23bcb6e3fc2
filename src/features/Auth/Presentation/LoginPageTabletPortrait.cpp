#include "LoginPageTabletPortrait.h"

#include "LoginCard.h"
#include "LoginLook.h"
#include "LoginPageForm.h"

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
    LoginLook::addBrand(column, {96, 32, 2.5, LoginLook::Brand::Bar::BelowProduct, 32, 6, 13}, band);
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
    placeCard(card, CardScroller::fraction(0.82, 300, 520), 48);
}
