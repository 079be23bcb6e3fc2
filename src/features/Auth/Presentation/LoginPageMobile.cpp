/*
 * Shows the brand and the form's card in one vertically scrolling column over the phone gradient.
 * LoginBackdrop receives the gradient and paintTopCircle, and the scroll area on top is left
 * unfilled so that they stay visible.
 */
#include "LoginPageMobile.h"

#include "LoginCard.h"
#include "LoginPageForm.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A circle 200 across, centred sideways, with its top 60 above the area: its centre lies 40 below
// the upper edge and the part above is cut off.
void paintTopCircle(QPainter &p, const QRectF &area)
{
    p.setPen(Qt::NoPen);
    p.setBrush(BrandLook::withAlpha(currentThemeColors().secondary, 0.12));
    p.drawEllipse(QRectF(area.center().x() - 100, area.top() - 60, 200, 200));
}

} // namespace

LoginPageMobile::LoginPageMobile(LoginPageForm *form, QWidget *parent)
    : LoginBackdrop(phoneGradient, paintTopCircle, parent)
{
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page grow to the viewport's height, which gives the stretches around the brand room
    // to push the card to the bottom.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(6);
    column->addStretch();
    BrandLook::addBrand(column,
                        {.logoSize = 110,
                         .barWidth = 40,
                         .barHeight = 2.5,
                         .bar = BrandLook::Brand::Bar::BelowProduct,
                         .productSize = 34,
                         .productSpacing = 6,
                         .companySize = 13},
                        page);
    column->addStretch();
    auto *card = new LoginCard(28, 20, 3, page);
    form->arrange(LoginPageForm::Submit::AtOnce, LoginPageForm::Footer::Row);
    card->body()->addWidget(form);
    column->addWidget(card);
    scroll->setWidget(page);
    // Has to come after setWidget(), which turns the background fill on.
    page->setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

#include "moc_LoginPageMobile.cpp"
