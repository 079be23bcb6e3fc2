/*
 * Builds the server setup page for wide windows by putting the setup form into a card over the
 * backdrop.
 */
#include "LoginSettingsDesktop.h"

#include "LoginCard.h"
#include "LoginSettingsForm.h"

#include <QVBoxLayout>

LoginSettingsDesktop::LoginSettingsDesktop(const QString &address, const QString &path, QWidget *parent)
    : LoginBackdrop(0.78, {}, parent)
{
    auto *card = new LoginCard(20, 20, 4);
    card->body()->addWidget(new LoginSettingsForm(address, path, card));
    // At 600 wide the factor 0.9 gives 540, which the upper limit cuts to 480.
    placeCard(card, CardScroller::fraction(0.9, 300, 480), 48);
}
