#pragma once

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

// The skeleton effect over a whole form: covers the widget it is given, draws each of its texts, icons and
// pictures as a block in the bone colour of SkeletonDelegate, and takes every click meant for it.
class SkeletonCover : public QWidget {
    Q_OBJECT
public:
    explicit SkeletonCover(QWidget *covered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refresh();

    QPointer<QWidget> m_covered;
    QList<QRectF> m_blocks;
};
