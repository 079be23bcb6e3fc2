/*
 * Puts a form on a LoginCard and the card on the backdrop, with the measurements taken from a
 * CardFrameLayout.
 */
#include "CardFrame.h"

#include "LoginCard.h"

#include <QVBoxLayout>

CardFrame::CardFrame(QWidget *form, const CardFrameLayout &layout, QWidget *parent)
    : LoginBackdrop(layout.backdropOpacity, {}, parent)
{
    // Created without a parent, the card has no shadow yet; it gets one when placeCard reparents
    // it.
    auto *card = new LoginCard(20, 20, layout.stripHeight);
    card->body()->addWidget(form);
    placeCard(card, layout.width, layout.verticalMargin, layout.withBack);
}

std::function<QWidget *(ScreenSize, QWidget *)> CardFrame::builder(Layouts layouts)
{
    // The layouts are captured by value, so the builder may outlive its caller; the size's number
    // is the index.
    return [layouts](ScreenSize size, QWidget *form) { return new CardFrame(form, layouts[int(size)]); };
}

#include "moc_CardFrame.cpp"
