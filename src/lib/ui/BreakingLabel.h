#pragma once

#include <QLabel>

// A plain-text label that wraps at word boundaries and breaks a word longer than its width (a pasted
// reference, a run of letters), so the whole text shows at any width and asks for the height it needs.
class BreakingLabel : public QLabel {
    Q_OBJECT
public:
    explicit BreakingLabel(const QString &text = {}, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out in `width` and draws it at `origin` when a painter is given; returns its height.
    int layOut(int width, QPainter *painter = nullptr, QPointF origin = {}) const;
};
