/*
 * Lies as a child over the covered widget, renders that widget's children into a transparent image
 * and paints the blocks found in it instead. The picture is taken one event loop turn after
 * creation and after each resize of the covered widget.
 */
#include "SkeletonCover.h"

#include "lib/ui/SkeletonDelegate.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

SkeletonCover::SkeletonCover(QWidget *covered) : QWidget(covered), m_covered(covered)
{
    setObjectName(QStringLiteral("skeletonCover"));
    covered->installEventFilter(this);
    setGeometry(covered->rect());
    raise();
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void SkeletonCover::refresh()
{
    if (!m_covered || m_covered->size().isEmpty())
        return;
    QImage image(m_covered->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The cover is itself a child of the widget being rendered, so it hides meanwhile or it would
    // end up in the image. DrawChildren leaves out the widget's own background, which keeps the
    // gaps transparent.
    hide();
    m_covered->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    show();
    raise();
    m_blocks = SkeletonDelegate::blocksOf(image);
    update();
}

bool SkeletonCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_covered && event->type() == QEvent::Resize) {
        setGeometry(m_covered->rect());
        QTimer::singleShot(0, this, [this] { refresh(); });
    }
    return QWidget::eventFilter(watched, event);
}

void SkeletonCover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(Qt::NoPen);
    p.setBrush(SkeletonDelegate::boneColor(palette()));
    for (const QRectF &block : m_blocks)
        p.drawRoundedRect(block, 4, 4);
}

void SkeletonCover::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void SkeletonCover::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

#include "moc_SkeletonCover.cpp"
