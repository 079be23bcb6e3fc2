#include "LoginPageDesktop.h"

#include "LoginCard.h"
#include "LoginPageForm.h"
#include "widgets/BrandLook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// `_BrandPanel`: the primary colour with a grid pattern, a circle and the brand column.
class BrandPanel : public QWidget {
public:
    explicit BrandPanel(QWidget *parent) : QWidget(parent)
    {
        setFixedWidth(210);
        auto *column = new QVBoxLayout(this);
        column->setSpacing(8);
        column->addStretch();
        QLabel *company = BrandLook::addBrand(column,
                                              {.logoSize = 100,
                                               .barWidth = 28,
                                               .barHeight = 3,
                                               .bar = BrandLook::Brand::Bar::AboveProduct,
                                               .productSize = 34,
                                               .productSpacing = 6,
                                               .companySize = 13,
                                               .company = QStringLiteral("Brackett Harvest\nGroup")},
                                              this);
        company->setAlignment(Qt::AlignHCenter);
        column->addStretch();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const auto c = BrandLook::colors();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect();
        // The card's rounded corners on the left stay round.
        QPainterPath corners;
        corners.addRoundedRect(area.adjusted(0, -4, 24, 0), 20, 20);
        p.setClipPath(corners);
        p.fillRect(area, c.primary);
        p.setPen(QPen(BrandLook::withAlpha(c.onPrimary, 0.04), 1));
        for (qreal x = 0; x < area.width(); x += 28)
            p.drawLine(QPointF(x, 0), QPointF(x, area.height()));
        for (qreal y = 0; y < area.height(); y += 28)
            p.drawLine(QPointF(0, y), QPointF(area.width(), y));
        BrandLook::paintDiagonalLines(p, area, 56, BrandLook::withAlpha(c.onPrimary, 0.025));
        p.setPen(Qt::NoPen);
        p.setBrush(BrandLook::withAlpha(c.secondary, 0.18));
        p.drawEllipse(QRectF(area.right() + 40 - 150, area.top() - 40, 150, 150));
    }
};

} // namespace

LoginPageDesktop::LoginPageDesktop(LoginPageForm *form, QWidget *parent) : LoginBackdrop(0.78, {}, parent)
{
    auto *card = new LoginCard(20, 20, 4);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(new BrandPanel(card));
    form->arrange(LoginPageForm::Submit::AfterOverlay, LoginPageForm::Footer::RightAligned);
    row->addWidget(form, 1);
    card->body()->addLayout(row);
    placeCard(card, {.factor = 0.9, .minWidth = 320, .maxWidth = 620}, 48);
}
