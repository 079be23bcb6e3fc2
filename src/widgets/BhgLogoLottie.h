#pragma once

#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace rlottie {
class Animation;
}

// The company logo, animated once from our vector animation: laid out at height size / 0.8 and clipped to
// its top `size` pixels. When the animation cannot be loaded, the still logo is shown at height `size`.
class BhgLogoLottie : public QWidget {
    Q_OBJECT
public:
    static QString defaultAnimation(); // ":/assets/lotties/bhglogo_lottie.json"
    static QString stillImage();       // ":/assets/images/logoicon2.png"

    explicit BhgLogoLottie(qreal size, QWidget *parent = nullptr,
                           const QString &animationPath = defaultAnimation());
    ~BhgLogoLottie() override;

    bool isAnimated() const { return m_animation != nullptr; }
    bool isFinished() const { return m_finished; }
    int frameCount() const;
    int currentFrame() const { return m_frame; }
    QSize sizeHint() const override;
    // Tests play the animation faster.
    void setFrameInterval(int ms) { m_timer.setInterval(ms); }

Q_SIGNALS:
    // The animation reached its last frame (emitted at once for the still logo).
    void finished();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();
    void render();

    qreal m_size;
    std::unique_ptr<rlottie::Animation> m_animation;
    QSize m_animationSize; // the animation's own canvas
    QPixmap m_still;
    QImage m_frameImage;
    QTimer m_timer;
    int m_frame = 0;
    bool m_started = false;
    bool m_finished = false;
};
