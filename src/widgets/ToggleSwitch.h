#pragma once

#include <QCheckBox>

// An on/off choice drawn as a switch: a rounded track with a knob at its left (off) or right (on), the
// text beside it. A check box underneath, so Space, clicks on the text and `toggled` work as they do there;
// the colours are the theme's (brand track when on, outline when off) and the focus ring its focus colour.
class ToggleSwitch : public QCheckBox {
    Q_OBJECT
public:
    explicit ToggleSwitch(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
