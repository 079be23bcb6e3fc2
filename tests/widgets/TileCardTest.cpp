// A tile card copied from the cache is the card drawn directly, whatever look was drawn before it, its
// priority strip included.

#include "widgets/TileCard.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

struct CardLook {
    const char *name;
    QSize size;
    QColor line;
    qreal lineWidth;
    QColor fill;
    QColor strip = {};
};

QImage drawn(const CardLook &look, bool direct)
{
    QImage image(look.size + QSize(20, 10), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card(QPointF(8, 3), QSizeF(look.size));
    if (direct) {
        p.setPen(QPen(look.line, look.lineWidth));
        p.setBrush(look.fill);
        QPainterPath outline;
        outline.addRoundedRect(card.adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
        p.drawPath(outline);
        if (look.strip.isValid()) {
            p.setClipPath(outline);
            p.fillRect(QRectF(card.left(), card.top(), 5, card.height()), look.strip);
        }
    } else {
        // As a view's painter is: smoothing asked, which a copy at its own size must not need.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        paintTileCard(&p, card, look.line, look.lineWidth, look.fill, look.strip);
    }
    return image;
}

// Each look in turn and then again: a card kept for one size, colour or line never answers for another.
TEST(TileCardTest, ACachedCardIsTheCardOfItsLook)
{
    const CardLook looks[] = {{"light", {300, 60}, QColor(200, 200, 210), 0.5, Qt::white},
                              {"tinted", {300, 60}, QColor(200, 200, 210), 0.5, QColor(225, 235, 250)},
                              {"dark", {300, 60}, QColor(70, 70, 80), 0.5, QColor(30, 30, 34)},
                              {"selected", {300, 60}, QColor(40, 90, 200), 1.5, QColor(225, 235, 250)},
                              {"taller", {300, 90}, QColor(200, 200, 210), 0.5, Qt::white},
                              {"high priority", {300, 90}, QColor(200, 200, 210), 0.5, Qt::white, Qt::red},
                              {"low priority", {300, 90}, QColor(200, 200, 210), 0.5, Qt::white, Qt::green}};
    for (int round = 0; round < 2; ++round) {
        for (const CardLook &look : looks) {
            const QImage direct = drawn(look, true);
            const QImage cached = drawn(look, false);
            int worst = 0;
            for (int y = 0; y < direct.height(); ++y)
                for (int x = 0; x < direct.width(); ++x) {
                    const QColor a = direct.pixelColor(x, y), b = cached.pixelColor(x, y);
                    worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                      std::abs(a.blue() - b.blue())});
                }
            // Antialiased edges blended once or twice differ by rounding only.
            EXPECT_LE(worst, 2) << look.name << ", round " << round;
        }
    }
}

} // namespace
