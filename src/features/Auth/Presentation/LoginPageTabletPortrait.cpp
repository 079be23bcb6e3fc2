/*
 * Puts a band with the brand and the sign-in form into one card on the backdrop. The band is added
 * to the card before the form, and the form is set to submit at once, with "Settings" and the
 * address at the right.
 */
#include "LoginPageTabletPortrait.h"

#include "LoginCard.h"
#include "LoginPageForm.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QVBoxLayout>

namespace {

QWidget *brandBand(QWidget *parent)
{
    const auto c = currentThemeColors();
    auto *band = new QWidget(parent);
    // A plain QWidget paints its palette's Window colour only with this on, so the band needs both
    // the flag and the palette entry to appear in the primary colour.
    band->setAutoFillBackground(true);
    QPalette pal = band->palette();
    pal.setColor(QPalette::Window, c.primary);
    band->setPalette(pal);
    auto *column = new QVBoxLayout(band);
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(6);
    BrandLook::addBrand(column,
                        {.logoSize = 96,
                         .barWidth = 32,
                         .barHeight = 2.5,
                         .bar = BrandLook::Brand::Bar::BelowProduct,
                         .productSize = 32,
                         .productSpacing = 6,
                         .companySize = 13},
                        band);
    return band;
}

} // namespace

LoginPageTabletPortrait::LoginPageTabletPortrait(LoginPageForm *form, QWidget *parent)
    : LoginBackdrop(0.78, {}, parent)
{
    auto *card = new LoginCard(20, 20, 4);
    card->body()->addWidget(brandBand(card));
    form->arrange(LoginPageForm::Submit::AtOnce, LoginPageForm::Footer::RightAligned);
    card->body()->addWidget(form);
    placeCard(card, {.factor = 0.82, .minWidth = 300, .maxWidth = 520}, 48);
}

#include "moc_LoginPageTabletPortrait.cpp"
