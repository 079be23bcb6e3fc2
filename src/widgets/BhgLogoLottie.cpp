#include "BhgLogoLottie.h"

#include "core/animation/LottieModule.h"
#include "core/platform/LoadableModule.h"
#include "core/utils/Json.h"
#include "lib/zone/Zone.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

constexpr qreal shownPart = 0.8; // the top 80 % of the animation's height shows

LottieModule *lottieModule()
{
    // Loaded on a worker: the message handler is safe there, the run log is not.
    return LoadableModule::loadOnce<LottieModule>(QStringLiteral("lottie"), [](const QString &problem) {
               qWarning().noquote() << "The animation module cannot be loaded:" << problem;
           }).module;
}

// On a worker: null when the file, the module or the animation is missing.
std::shared_ptr<LottieAnimation> readAnimation(const QString &path)
{
    QFile file(path);
    LottieModule *module = file.open(QIODevice::ReadOnly) ? lottieModule() : nullptr;
    return module ? module->load(file.readAll()) : nullptr;
}

// The canvas an animation declares ("w", "h"), read without setting the animation up; empty when the file
// or its prepared first frame is missing or the size unreadable.
QSize preparedCanvas(const QString &animationPath, const QString &firstFrame)
{
    QFile file(animationPath);
    if (!QFile::exists(firstFrame) || !file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<Json> json = JsonUtil::tryParse(file.readAll());
    if (!json || !json->is_object())
        return {};
    try {
        return QSize(int(JsonUtil::readNumber(*json, "w")), int(JsonUtil::readNumber(*json, "h")));
    } catch (const JsonUtil::JsonReadError &) {
        return {};
    }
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

QString BhgLogoLottie::preparedFirstFrame(const QString &animationPath)
{
    const QFileInfo info(animationPath);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".first.png");
}

BhgLogoLottie::BhgLogoLottie(qreal size, QWidget *parent, const QString &animationPath)
    : QWidget(parent), m_size(size), m_animationPath(animationPath),
      m_canvas(preparedCanvas(animationPath, preparedFirstFrame(animationPath)))
{
    setObjectName(QStringLiteral("bhgLogoLottie"));
    if (m_canvas.isEmpty())
        m_still = QPixmap(stillImage());
    connect(&m_timer, &QTimer::timeout, this, Zone::wrap([this](auto &&...) { advance(); }));
    setFixedSize(sizeHint());
}

QCoro::Task<> BhgLogoLottie::loadPreparedFrame()
{
    QPointer<BhgLogoLottie> self(this);
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (canvasRect().size() * dpr).toSize();
    // Decoded and scaled on a worker: a PNG of the canvas inflates for milliseconds, too long for a paint.
    QFuture<QImage> decoding = QtConcurrent::run([path = preparedFirstFrame(m_animationPath), pixels] {
        const QImage frame(path);
        return frame.isNull() ? frame
                              : frame.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
    QImage frame = co_await decoding;
    // A frame of the animation, or the still logo, may have come first.
    if (!self || !m_frameImage.isNull() || !m_still.isNull() || frame.isNull())
        co_return;
    frame.setDevicePixelRatio(dpr);
    m_frameImage = std::move(frame);
    update();
}

BhgLogoLottie::~BhgLogoLottie() = default;

int BhgLogoLottie::frameCount() const
{
    return m_animation ? m_animation->frameCount() : 0;
}

QSize BhgLogoLottie::sizeHint() const
{
    const int height = int(std::lround(m_size));
    if (!m_canvas.isEmpty())
        return {int(std::lround(m_size / shownPart * m_canvas.width() / m_canvas.height())), height};
    if (m_still.isNull() || m_still.height() == 0)
        return {height, height};
    return {int(std::lround(m_size * m_still.width() / m_still.height())), height};
}

QRectF BhgLogoLottie::canvasRect() const
{
    return QRectF(0, 0, width(), height() / shownPart);
}

QCoro::Task<> BhgLogoLottie::loadAnimation()
{
    QPointer<BhgLogoLottie> self(this);
    // A still logo has no animation to load.
    QFuture<std::shared_ptr<LottieAnimation>> loading =
        QtConcurrent::run([path = m_animationPath, wanted = m_still.isNull()] {
            return wanted ? readAnimation(path) : nullptr;
        });
    std::shared_ptr<LottieAnimation> animation = co_await loading;
    if (!self)
        co_return;
    m_animation = std::move(animation);
    begin();
}

void BhgLogoLottie::begin()
{
    if (!m_animation) {
        m_frameImage = QImage();
        if (m_still.isNull())
            m_still = QPixmap(stillImage());
        update();
        finish();
        return;
    }
    // Frame 0 is on show already, prepared; rlottie renders from the next one.
    m_timer.setInterval(m_frameInterval > 0 ? m_frameInterval
                                            : int(std::lround(1000.0 / m_animation->frameRate())));
    m_timer.start();
}

void BhgLogoLottie::finish()
{
    m_timer.stop();
    m_finished = true;
    Q_EMIT finished();
}

void BhgLogoLottie::advance()
{
    if (m_frame + 1 >= frameCount()) {
        finish();
        return;
    }
    ++m_frame;
    render();
}

void BhgLogoLottie::render()
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (canvasRect().size() * dpr).toSize();
    if (pixels.isEmpty())
        return;
    if (m_frameImage.size() != pixels || m_frameImage.format() != QImage::Format_ARGB32_Premultiplied)
        m_frameImage = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_frameImage.fill(Qt::transparent);
    m_animation->render(m_frame, m_frameImage);
    m_frameImage.setDevicePixelRatio(dpr);
    update();
}

void BhgLogoLottie::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A frame of the animation is redrawn at the new size rather than stretched.
    if (m_animation && m_frame > 0)
        render();
}

void BhgLogoLottie::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_still.isNull()) {
        // The still keeps its own proportions, centred, at the widget's height.
        const qreal width = qreal(height()) * m_still.width() / std::max(1, m_still.height());
        painter.drawPixmap(QRectF((this->width() - width) / 2, 0, width, height()), m_still, m_still.rect());
    } else if (!m_frameImage.isNull()) {
        // Drawn from the top at its own size (a scaled draw would go through Qt's threaded smooth
        // scaling on every frame); the widget's height clips the lower fifth away.
        painter.drawImage(QPointF(0, 0), m_frameImage);
    }
    if (!m_begun) {
        // Nothing of the logo is read before the window's first paint.
        m_begun = true;
        if (!m_canvas.isEmpty())
            Zone::spawn(loadPreparedFrame());
        Zone::spawn(loadAnimation());
    }
}

#include "moc_BhgLogoLottie.cpp"
