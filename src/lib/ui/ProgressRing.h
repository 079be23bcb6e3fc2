#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class QPainter;

// An indeterminate progress indicator: a three-quarter ring that turns while the widget is shown.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    // `color` invalid: the palette's highlight (the theme's primary).
    explicit ProgressRing(int size, qreal lineWidth, QColor color = {}, QWidget *parent = nullptr);

    // Degrees the ring has turned; advances only while the ring is on screen.
    int angle() const { return m_angle; }
    bool isTurning() const { return m_turn.isActive(); }

    // Draws the ring at `angle` inside `box`; the busy overlays draw theirs with it too.
    static void paint(QPainter &painter, const QRectF &box, const QColor &color, qreal lineWidth, int angle);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    qreal m_lineWidth;
    int m_angle = 0;
    QTimer m_turn;
};
