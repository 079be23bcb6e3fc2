#include "BhgLogoLottie.h"

#include "lib/zone/Zone.h"

#include <QFile>
#include <QPainter>

#include <rlottie.h>

#include <cmath>

namespace {

constexpr qreal kShownPart = 0.8; // the top 80 % of the animation's height shows

std::unique_ptr<rlottie::Animation> loadAnimation(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto animation =
        rlottie::Animation::loadFromData(file.readAll().toStdString(), std::string(), std::string(), false);
    if (animation && animation->totalFrame() > 0 && animation->frameRate() > 0) {
        size_t width = 0, height = 0;
        animation->size(width, height);
        if (width > 0 && height > 0)
            return animation;
    }
    return nullptr;
}

} // namespace

QString BhgLogoLottie::defaultAnimation()
{
    return QStringLiteral(":/assets/lotties/bhglogo_lottie.json");
}

QString BhgLogoLottie::stillImage()
{
    return QStringLiteral(":/assets/images/logoicon2.png");
}

BhgLogoLottie::BhgLogoLottie(qreal size, QWidget *parent, const QString &animationPath)
    : QWidget(parent), m_size(size), m_animation(loadAnimation(animationPath))
{
    setObjectName(QStringLiteral("bhgLogoLottie"));
    if (m_animation) {
        size_t width = 0, height = 0;
        m_animation->size(width, height);
        m_animationSize = QSize(int(width), int(height));
        m_timer.setInterval(int(std::lround(1000.0 / m_animation->frameRate())));
        connect(&m_timer, &QTimer::timeout, this, Zone::wrap([this](auto &&...) { advance(); }));
    } else {
        m_still = QPixmap(stillImage());
    }
    setFixedSize(sizeHint());
}

BhgLogoLottie::~BhgLogoLottie() = default;

int BhgLogoLottie::frameCount() const
{
    return m_animation ? int(m_animation->totalFrame()) : 0;
}

QSize BhgLogoLottie::sizeHint() const
{
    const int height = int(std::lround(m_size));
    if (m_animation) {
        const qreal laidOut = m_size / kShownPart;
        return {int(std::lround(laidOut * m_animationSize.width() / m_animationSize.height())), height};
    }
    if (m_still.isNull() || m_still.height() == 0)
        return {height, height};
    return {int(std::lround(m_size * m_still.width() / m_still.height())), height};
}

void BhgLogoLottie::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    if (!m_animation) {
        m_finished = true;
        Q_EMIT finished();
        return;
    }
    render();
    m_timer.start();
}

void BhgLogoLottie::advance()
{
    if (m_frame + 1 >= frameCount()) {
        m_timer.stop();
        m_finished = true;
        Q_EMIT finished();
        return;
    }
    ++m_frame;
    render();
}

void BhgLogoLottie::render()
{
    const qreal dpr = devicePixelRatioF();
    const int fullHeight = int(std::lround(m_size / kShownPart * dpr));
    const int fullWidth = int(std::lround(width() * dpr));
    if (fullWidth <= 0 || fullHeight <= 0)
        return;
    if (m_frameImage.size() != QSize(fullWidth, fullHeight))
        m_frameImage = QImage(fullWidth, fullHeight, QImage::Format_ARGB32_Premultiplied);
    m_frameImage.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t *>(m_frameImage.bits()), size_t(fullWidth),
                             size_t(fullHeight), size_t(m_frameImage.bytesPerLine()));
    m_animation->renderSync(size_t(m_frame), surface);
    m_frameImage.setDevicePixelRatio(dpr);
    update();
}

void BhgLogoLottie::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_animation) {
        // Drawn from the top; the widget's height clips the lower fifth away.
        if (!m_frameImage.isNull())
            painter.drawImage(QPointF(0, 0), m_frameImage);
        return;
    }
    if (!m_still.isNull())
        painter.drawPixmap(rect(), m_still);
}
