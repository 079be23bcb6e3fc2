/*
 * Puts a painted brand half and the form's card side by side with a thin rule between them. The
 * form submits through the busy overlay here and shows no divider above its footer. BrandHalf and
 * Rule read the theme's colours at every paint, so a repaint is enough to pick up new ones, and
 * neither fills its background, which leaves the backdrop visible behind them.
 */
#include "LoginPageTabletLandscape.h"

#include "CardScroller.h"
#include "LoginCard.h"
#include "LoginPageForm.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The brand half: a diagonal line pattern, two circles of the secondary colour and the brand column.
class BrandHalf : public QWidget {
public:
    explicit BrandHalf(QWidget *parent) : QWidget(parent)
    {
        auto *column = new QVBoxLayout(this);
        column->setSpacing(8);
        column->addStretch();
        BrandLook::addBrand(column,
                            {.logoSize = 150,
                             .barWidth = 48,
                             .barHeight = 3,
                             .bar = BrandLook::Brand::Bar::AboveProduct,
                             .productSize = 44,
                             .productSpacing = 8,
                             .companySize = 15},
                            this);
        column->addStretch();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const auto c = currentThemeColors();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect();
        p.setClipRect(area);
        BrandLook::paintDiagonalLines(p, area, 36, BrandLook::withAlpha(c.onPrimary, 0.04));
        p.setPen(Qt::NoPen);
        p.setBrush(BrandLook::withAlpha(c.secondary, 0.15));
        // Reaches 80 past the right and top edges: in a half 500 wide it spans 300 to 580, and the
        // clip cuts it at 500.
        p.drawEllipse(QRectF(area.right() + 80 - 280, area.top() - 80, 280, 280));
        p.setBrush(BrandLook::withAlpha(c.secondary, 0.08));
        // The counterpart at the lower left, 60 past both edges: in a half 600 high it spans 460
        // to 660 downwards and -60 to 140 across.
        p.drawEllipse(QRectF(area.left() - 60, area.bottom() + 60 - 200, 200, 200));
    }
};

// The 3-wide rule between the halves: the secondary colour fading out at both ends.
class Rule : public QWidget {
public:
    explicit Rule(QWidget *parent) : QWidget(parent) { setFixedWidth(3); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor s = currentThemeColors().secondary;
        QLinearGradient g(0, 0, 0, height());
        // The end stops are the same colour with alpha 0. On a rule 600 high the colour is full at
        // 300 and half as strong at 150 and 450.
        g.setColorAt(0, BrandLook::withAlpha(s, 0));
        g.setColorAt(0.5, s);
        g.setColorAt(1, BrandLook::withAlpha(s, 0));
        QPainter(this).fillRect(rect(), g);
    }
};

} // namespace

LoginPageTabletLandscape::LoginPageTabletLandscape(LoginPageForm *form, QWidget *parent)
    : LoginBackdrop(0.82, {}, parent)
{
    auto *card = new LoginCard(20, 20, 4);
    form->arrange(LoginPageForm::Submit::AfterOverlay, LoginPageForm::Footer::RightAlignedNoDivider);
    card->body()->addWidget(form);
    auto *formHalf = new CardScroller(card, {.inset = 40}, 40, this);

    auto *row = new QHBoxLayout(content());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Equal stretch factors share what the rule leaves, as far as minimum widths allow: at 1023
    // wide, 510 for each half.
    row->addWidget(new BrandHalf(this), 1);
    row->addWidget(new Rule(this));
    row->addWidget(formHalf, 1);
}

#include "moc_LoginPageTabletLandscape.cpp"
