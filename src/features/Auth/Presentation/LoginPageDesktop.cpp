#include "LoginPageDesktop.h"

#include "LoginCard.h"
#include "LoginPageForm.h"
#include "core/theme/ThemeNotifier.h"
#include "widgets/BrandLook.h"
#include "widgets/PictureAhead.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <tuple>

namespace {

// One cell of the panel's grid (lines every 28 pixels), which fills the panel as a brush: each line drawn
// the panel's whole length was filled row by row across Qt's painting threads, ten times as slow.
QPixmap gridCell(const AppColorScheme &c, qreal dpr)
{
    constexpr int side = 28;
    QPixmap cell((QSizeF(side, side) * dpr).toSize());
    cell.setDevicePixelRatio(dpr);
    cell.fill(c.primary);
    QPainter p(&cell);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(BrandLook::withAlpha(c.onPrimary, 0.04), 1));
    // Each line straddles a cell edge: its halves on either side are drawn at both edges.
    for (const int at : {0, side}) {
        p.drawLine(QPointF(at, 0), QPointF(at, side));
        p.drawLine(QPointF(0, at), QPointF(side, at));
    }
    return cell;
}

// The brand panel: the primary colour with a grid pattern, a circle and the brand column.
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
    void resizeEvent(QResizeEvent *) override { m_ahead.sizeChanged(); }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.drawPixmap(event->rect(), pattern(),
                     QRectF(QPointF(event->rect().topLeft()) * devicePixelRatioF(),
                            QSizeF(event->rect().size()) * devicePixelRatioF()));
    }

private:
    // Drawn once per size and colours: the panel repaints under every frame of what moves above it (the
    // busy overlay's spinner).
    const QPixmap &pattern()
    {
        const auto c = currentThemeColors();
        const qreal dpr = devicePixelRatioF();
        const std::tuple key{size(), dpr, c.primary, c.onPrimary, c.secondary};
        if (key == m_patternKey && !m_pattern.isNull())
            return m_pattern;
        m_patternKey = key;
        m_pattern = QPixmap((QSizeF(size()) * dpr).toSize());
        m_pattern.setDevicePixelRatio(dpr);
        m_pattern.fill(Qt::transparent);
        QPainter p(&m_pattern);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect();
        // The card's rounded corners on the left stay round.
        QPainterPath corners;
        corners.addRoundedRect(area.adjusted(0, -4, 24, 0), 20, 20);
        p.setClipPath(corners);
        p.fillRect(area, QBrush(gridCell(c, dpr)));
        BrandLook::paintDiagonalLines(p, area, 56, BrandLook::withAlpha(c.onPrimary, 0.025));
        p.setPen(Qt::NoPen);
        p.setBrush(BrandLook::withAlpha(c.secondary, 0.18));
        p.drawEllipse(QRectF(area.right() + 40 - 150, area.top() - 40, 150, 150));
        return m_pattern;
    }

    QPixmap m_pattern;
    std::tuple<QSize, qreal, QColor, QColor, QColor> m_patternKey;
    PictureAhead m_ahead{this, [this] { pattern(); }};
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

#include "moc_LoginPageDesktop.cpp"
