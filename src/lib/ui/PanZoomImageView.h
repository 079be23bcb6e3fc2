#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>

// A picture fitted whole into the view, which the user zooms with the wheel (or Ctrl + plus / minus)
// between minScale and maxScale times the fitted size and pans by dragging.
class PanZoomImageView : public QWidget {
    Q_OBJECT
public:
    static constexpr double minScale = 0.5;
    static constexpr double maxScale = 6.0;

    explicit PanZoomImageView(const QImage &image, QWidget *parent = nullptr);

    double scale() const { return m_scale; }
    // Clamped to minScale..maxScale.
    void setScale(double scale);
    QPointF offset() const { return m_offset; }
    // Where the picture stands now.
    QRectF pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    double m_scale = 1.0;
    QPointF m_offset;
    std::optional<QPointF> m_dragFrom;
};
