#include "BackgroundDecorationBox.h"

#include "lib/zone/Zone.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <qcorofuture.h>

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
    m_wanted = BackgroundImageNotifier::pictureFor(m_background->state());
    Zone::spawn(loadPicture(m_wanted, size() * devicePixelRatioF(), ++m_request));
}

QCoro::Task<> BackgroundDecorationBox::loadPicture(QString file, QSize pixels, int request)
{
    QPointer<BackgroundDecorationBox> self(this);
    const QImage decoded = co_await m_background->coverPicture(file, pixels);
    // A later request (another choice or size) replaces this one.
    if (!self || request != m_request || decoded.isNull())
        co_return;
    // Cover: scaled until both sides are filled, its middle shown; painting only copies pixels.
    QFuture<QImage> scaled = QtConcurrent::run([decoded, pixels] {
        return decoded.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    });
    const QImage picture = co_await scaled;
    if (!self || request != m_request)
        co_return;
    m_picture = picture;
    m_offset = QPoint((picture.width() - pixels.width()) / 2, (picture.height() - pixels.height()) / 2);
    m_shown = file;
    update();
}

void BackgroundDecorationBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshPicture();
}

void BackgroundDecorationBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The colour shows only where the picture does not cover the box (none yet, or one of an older size).
    const qreal dpr = devicePixelRatioF();
    const bool covered = !m_picture.hasAlphaChannel() &&
                         m_picture.rect().contains(QRect(m_offset, (QSizeF(size()) * dpr).toSize()));
    if (m_color && !covered)
        painter.fillRect(event->rect(), *m_color);
    // A copy that has gone since is replaced by the built-in picture, decoded outside this paint.
    if (BackgroundImageNotifier::pictureFor(m_background->state()) != m_wanted)
        QTimer::singleShot(0, this, Zone::wrap([this] { refreshPicture(); }));
    if (!m_picture.isNull()) {
        painter.drawImage(
            event->rect(), m_picture,
            QRectF(QPointF(event->rect().topLeft()) * dpr + m_offset, QSizeF(event->rect().size()) * dpr));
    }
}

#include "moc_BackgroundDecorationBox.cpp"
