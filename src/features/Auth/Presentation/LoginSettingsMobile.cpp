/*
 * Builds the server setup page for phones by putting the setup form into a card over the gradient
 * backdrop.
 */
#include "LoginSettingsMobile.h"

#include "LoginCard.h"
#include "LoginSettingsForm.h"

#include <QVBoxLayout>

LoginSettingsMobile::LoginSettingsMobile(const QString &address, const QString &path, QWidget *parent)
    : LoginBackdrop(phoneGradient, {}, parent)
{
    auto *card = new LoginCard(20, 20, 3);
    card->body()->addWidget(new LoginSettingsForm(address, path, card));
    // On a screen 360 wide, 16 a side leaves a card of 328.
    placeCard(card, CardScroller::inset(16), 24);
}
