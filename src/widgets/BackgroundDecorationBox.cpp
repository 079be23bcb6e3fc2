#include "BackgroundDecorationBox.h"

#include "lib/zone/Zone.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

BackgroundDecorationBox::BackgroundDecorationBox(QWidget *child, std::optional<QColor> color,
                                                 std::optional<int> width, QWidget *parent)
    : QWidget(parent), m_child(child), m_color(color)
{
    setObjectName(QStringLiteral("backgroundDecorationBox"));
    setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Expanding);
    if (width)
        setFixedWidth(*width);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child)
        layout->addWidget(child);
    m_background =
        ProviderContainer::current().watch(backgroundImageProvider, this, [this] { refreshPicture(); });
}

void BackgroundDecorationBox::refreshPicture()
{
    if (width() <= 0 || height() <= 0)
        return;
    update();
    m_shown = BackgroundImageNotifier::pictureFor(m_background->state());
    const QSize pixels = size() * devicePixelRatioF();
    const QImage picture = m_background->coverPicture(m_shown, pixels);
    if (picture.isNull()) {
        m_picture = QImage();
        return;
    }
    // Cover: scaled until both sides are filled, its middle shown; painting only copies pixels.
    m_picture = picture.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    m_offset = QPoint((m_picture.width() - pixels.width()) / 2, (m_picture.height() - pixels.height()) / 2);
}

void BackgroundDecorationBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshPicture();
}

void BackgroundDecorationBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_color)
        painter.fillRect(rect(), *m_color);
    // A copy that has gone since is replaced by the built-in picture, decoded outside this paint.
    if (BackgroundImageNotifier::pictureFor(m_background->state()) != m_shown)
        QTimer::singleShot(0, this, Zone::wrap([this] { refreshPicture(); }));
    if (!m_picture.isNull()) {
        const qreal dpr = devicePixelRatioF();
        painter.drawImage(
            event->rect(), m_picture,
            QRectF(QPointF(event->rect().topLeft()) * dpr + m_offset, QSizeF(event->rect().size()) * dpr));
    }
}
