#include "LoginPinMobile.h"

#include "CardScroller.h"
#include "LoginCard.h"
#include "LoginLook.h"
#include "LoginPinForm.h"

#include <QVBoxLayout>

LoginPinMobile::LoginPinMobile(const QString &employeeId, const QString &pin, QWidget *parent)
    : LoginBackdrop(phoneGradient, {}, parent)
{
    auto *card = new LoginCard(20, 20, 3);
    card->body()->addWidget(new LoginPinForm(employeeId, pin, card));
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LoginLook::backButton(this), 0, Qt::AlignLeft);
    layout->addWidget(new CardScroller(card, CardScroller::inset(16), 24, this), 1);
}
