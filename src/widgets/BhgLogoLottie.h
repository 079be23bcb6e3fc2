#pragma once

#include <QCoroTask>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

class LottieAnimation;

// The company logo, animated once from our vector animation: laid out at height height() / 0.8 and clipped
// to its top height() pixels (size hint: height `size`; a smaller or larger size scales the logo). From its
// first paint until the animation's next frame it shows the frame prepared beside the animation
// ("<name>.first.png", decoded on a worker and shown when in); the animation loads on a worker after that
// paint, with the animation module (rlottie). An animation without a prepared frame, or one that cannot be
// loaded, leaves the still logo at the widget's height.
class BhgLogoLottie : public QWidget {
    Q_OBJECT
public:
    static QString defaultAnimation(); // ":/assets/lotties/bhglogo_lottie.json"
    static QString stillImage();       // ":/assets/images/logoicon2.png"
    static QString preparedFirstFrame(const QString &animationPath);

    explicit BhgLogoLottie(qreal size, QWidget *parent = nullptr,
                           const QString &animationPath = defaultAnimation());
    ~BhgLogoLottie() override;

    // Both false until the first paint has started the animation.
    bool isAnimated() const { return m_animation != nullptr; }
    bool isFinished() const { return m_finished; }
    int frameCount() const;
    int currentFrame() const { return m_frame; }
    QSize sizeHint() const override;
    // Tests play the animation faster.
    void setFrameInterval(int ms) { m_frameInterval = ms; }

Q_SIGNALS:
    // The animation reached its last frame (at once after the first paint for the still logo).
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> loadPreparedFrame();
    QCoro::Task<> loadAnimation();
    void begin();
    void finish();
    void advance();
    void render();
    QRectF canvasRect() const;

    qreal m_size;
    QString m_animationPath;
    std::shared_ptr<LottieAnimation> m_animation;
    QPixmap m_still;
    QSize m_canvas;      // the animation's own canvas, as prepared (empty: none prepared)
    QImage m_frameImage; // the prepared first frame until the animation renders its own
    QTimer m_timer;
    int m_frameInterval = 0; // 0: the animation's own frame rate
    int m_frame = 0;
    bool m_begun = false;
    bool m_finished = false;
};
