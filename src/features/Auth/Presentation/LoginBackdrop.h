#pragma once

#include "CardScroller.h"

#include <QWidget>

#include <functional>

class QPainter;

// What the sign-in pages draw behind their content: the background picture box (over the primary colour,
// or over nothing) with the primary colour laid over it, either as the phone gradient or flat at a given
// opacity, plus optional decorations. Layouts put their content into `content()`.
class LoginBackdrop : public QWidget {
    Q_OBJECT
public:
    using Decoration = std::function<void(QPainter &, const QRectF &)>;

    static constexpr qreal phoneGradient = -1;

    // `flatOpacity` < 0: the phone gradient, over the picture alone.
    explicit LoginBackdrop(qreal flatOpacity, Decoration decoration = {}, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }

protected:
    // Fills `content()` with `card` centred in a scroll view, below the back control when `withBack`.
    void placeCard(QWidget *card, CardWidth width, int verticalMargin, bool withBack = false);

private:
    QWidget *m_content;
};
