#pragma once

#include <QWidget>

class QVBoxLayout;

// The card of the sign-in pages: the surface colour, rounded corners, a drop shadow and a thin accent
// strip along its top edge. Content goes into `body()`, below the strip.
class LoginCard : public QWidget {
    Q_OBJECT
public:
    LoginCard(qreal topRadius, qreal bottomRadius, int stripHeight, QWidget *parent = nullptr);

    QVBoxLayout *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_topRadius;
    qreal m_bottomRadius;
    int m_stripHeight;
    QVBoxLayout *m_body;
};
