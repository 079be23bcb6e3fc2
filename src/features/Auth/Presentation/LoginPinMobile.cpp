/*
 * Builds the PIN page for phones by putting the PIN form into a card over the gradient backdrop.
 */
#include "LoginPinMobile.h"

#include "LoginCard.h"
#include "LoginPinForm.h"

#include <QVBoxLayout>

LoginPinMobile::LoginPinMobile(const QString &employeeId, const QString &pin, QWidget *parent)
    : LoginBackdrop(phoneGradient, {}, parent)
{
    auto *card = new LoginCard(20, 20, 3);
    card->body()->addWidget(new LoginPinForm(employeeId, pin, card));
    // On a screen 360 wide, 16 a side leaves a card of 328.
    placeCard(card, CardScroller::inset(16), 24, true);
}
