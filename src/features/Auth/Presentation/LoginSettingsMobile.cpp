#include "LoginSettingsMobile.h"

#include "CardScroller.h"
#include "LoginCard.h"
#include "LoginSettingsForm.h"

#include <QVBoxLayout>

LoginSettingsMobile::LoginSettingsMobile(const QString &address, const QString &path, QWidget *parent)
    : LoginBackdrop(phoneGradient, {}, parent)
{
    auto *card = new LoginCard(20, 20, 3);
    card->body()->addWidget(new LoginSettingsForm(address, path, card));
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CardScroller(card, CardScroller::inset(16), 24, this));
}
