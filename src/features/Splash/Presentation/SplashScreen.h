#pragma once

#include "core/models/BaseResult.h"

#include <QCoroTask>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <optional>
#include <utility>

struct AppTheme;
class QGraphicsOpacityEffect;
class QPainter;
class QVariantAnimation;

// The durations of the intro; tests pass short ones.
struct SplashTimings {
    std::chrono::milliseconds beforeLogo{80};
    std::chrono::milliseconds logo{900};
    std::chrono::milliseconds hold{2800};
    std::chrono::milliseconds text{1400};
    std::chrono::milliseconds exit{500};
    std::chrono::milliseconds transition{400};
};

// The first page of the run: the branded intro, then, once the start-up result is known, the sign-in page
// (a server address is stored: Status 1) or the server setup page (anything else, a failed result too).
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QCoro::Task<BaseResult> startupResult, SplashTimings timings = {},
                          QWidget *parent = nullptr);
    ~SplashScreen() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> startSequence(QCoro::Task<BaseResult> startupResult);
    static QCoro::Task<std::optional<BaseResult>> resolveInit(QCoro::Task<BaseResult> startupResult);
    // `changes` names the part of the page a step of the animation repaints (none: it repaints nothing).
    QVariantAnimation *animation(std::chrono::milliseconds duration, qreal from, qreal to, bool repeat,
                                 QRect (SplashScreen::*changes)() const);
    int textTop() const;
    QRect textArea() const;
    QRect dividerArea() const;
    QRect dotsArea() const;
    void showLogo();
    void placeLogo();
    // The gradient, lines and circles behind everything.
    static void drawBackdrop(QPainter &p, const QRectF &area, const AppTheme &theme, qreal dpr);
    // The backdrop as an opaque image of the page's size, kept for the frames after the first.
    const QImage &backdrop(const AppTheme &theme);

    SplashTimings m_timings;
    QWidget *m_logo;
    QGraphicsOpacityEffect *m_logoOpacity;
    qreal m_shown = 1; // falls to 0 as the splash leaves
    QVariantAnimation *m_logoRun;
    QVariantAnimation *m_textRun;
    QVariantAnimation *m_exitRun;
    QVariantAnimation *m_shimmer;
    QVariantAnimation *m_dots;
    QImage m_backdrop;
    std::pair<QColor, QColor> m_backdropColours;
    bool m_painted = false;
};
