#pragma once

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

// The card of the sign-in pages: the surface colour, rounded corners, a drop shadow and a thin accent
// strip along its top edge. Content goes into `body()`, below the strip.
class LoginCard : public QWidget {
    Q_OBJECT
public:
    LoginCard(qreal topRadius, qreal bottomRadius, int stripHeight, QWidget *parent = nullptr);
    ~LoginCard() override;

    QVBoxLayout *body() const { return m_body; }
    // The card's shape in `rect`.
    QPainterPath outline(const QRectF &rect) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class Shadow;

    qreal m_topRadius;
    qreal m_bottomRadius;
    int m_stripHeight;
    QVBoxLayout *m_body;
    QPointer<Shadow> m_shadow; // a sibling under the card, while it has a parent
};
