/*
 * Builds the PIN page for wide windows by putting the PIN form into a card over the backdrop.
 */
#include "LoginPinDesktop.h"

#include "LoginCard.h"
#include "LoginPinForm.h"

#include <QVBoxLayout>

LoginPinDesktop::LoginPinDesktop(const QString &employeeId, const QString &pin, QWidget *parent)
    : LoginBackdrop(0.78, {}, parent)
{
    auto *card = new LoginCard(20, 20, 4);
    card->body()->addWidget(new LoginPinForm(employeeId, pin, card));
    // At 600 wide the factor 0.9 gives 540, which the upper limit cuts to 460.
    placeCard(card, CardScroller::fraction(0.9, 300, 460), 56, true);
}
