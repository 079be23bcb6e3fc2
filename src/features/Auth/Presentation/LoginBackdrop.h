#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// What the sign-in pages draw behind their content: the background picture box with the primary colour
// laid over it, either as the phone gradient or flat at a given opacity, plus optional decorations.
class LoginBackdrop : public QWidget {
    Q_OBJECT
public:
    using Decoration = std::function<void(QPainter &, const QRectF &)>;

    // `flatOpacity` < 0: the phone gradient.
    explicit LoginBackdrop(qreal flatOpacity, Decoration decoration = {}, QWidget *parent = nullptr);

    static constexpr qreal phoneGradient = -1;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_flatOpacity;
    Decoration m_decoration;
};
