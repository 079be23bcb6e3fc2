#include "LoginPinDesktop.h"

#include "CardScroller.h"
#include "LoginCard.h"
#include "LoginLook.h"
#include "LoginPinForm.h"

#include <QVBoxLayout>

LoginPinDesktop::LoginPinDesktop(const QString &employeeId, const QString &pin, QWidget *parent)
    : LoginBackdrop(0.78, {}, parent)
{
    auto *card = new LoginCard(20, 20, 4);
    card->body()->addWidget(new LoginPinForm(employeeId, pin, card));
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LoginLook::backButton(this), 0, Qt::AlignLeft);
    layout->addWidget(new CardScroller(card, CardScroller::fraction(0.9, 300, 460), 56, this), 1);
}
