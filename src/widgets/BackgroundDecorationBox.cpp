#include "BackgroundDecorationBox.h"

#include <QFileInfo>
#include <QPainter>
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
    m_background = ProviderContainer::current().watch(backgroundImageProvider, this, [this] { update(); });
}

const QPixmap &BackgroundDecorationBox::pictureAt(const QString &path)
{
    // The user's copy keeps its name when replaced, so the file's time tells a new picture apart.
    const QDateTime stamp = QFileInfo(path).lastModified();
    if (path != m_cachedPath || stamp != m_cachedStamp) {
        m_cached = QPixmap(path);
        m_cachedPath = path;
        m_cachedStamp = stamp;
    }
    return m_cached;
}

void BackgroundDecorationBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_color)
        painter.fillRect(rect(), *m_color);
    m_shown = BackgroundImageNotifier::pictureFor(m_background->state());
    const QPixmap &picture = pictureAt(m_shown);
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    // Cover: scale until both sides are filled, then crop the middle.
    const qreal scale = std::max(qreal(width()) / picture.width(), qreal(height()) / picture.height());
    const QSizeF source(width() / scale, height() / scale);
    const QRectF sourceRect((picture.width() - source.width()) / 2, (picture.height() - source.height()) / 2,
                            source.width(), source.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(rect()), picture, sourceRect);
}
