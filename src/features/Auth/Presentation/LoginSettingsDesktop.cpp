#include "LoginSettingsDesktop.h"

#include "CardScroller.h"
#include "LoginCard.h"
#include "LoginSettingsForm.h"

#include <QVBoxLayout>

LoginSettingsDesktop::LoginSettingsDesktop(const QString &address, const QString &path, QWidget *parent)
    : LoginBackdrop(0.78, {}, parent)
{
    auto *card = new LoginCard(20, 20, 4);
    card->body()->addWidget(new LoginSettingsForm(address, path, card));
    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CardScroller(card, CardScroller::fraction(0.9, 300, 480), 48, this));
}
