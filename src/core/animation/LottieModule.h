#pragma once

// rlottie is a module of its own (libtarnel_lottie.so), loaded on a worker after the window's first paint,
// while the prepared first frame of the splash shows: it costs milliseconds at every start otherwise. This
// header is all the client and the module share; it holds no code of either.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtPlugin>

#include <memory>

class LottieAnimation {
public:
    virtual ~LottieAnimation() = default;
    virtual int frameCount() const = 0;
    virtual double frameRate() const = 0;
    virtual QSize size() const = 0;
    // Draws the frame over the whole target (ARGB32, premultiplied).
    virtual void render(int frame, QImage &target) = 0;
};

class LottieModule {
public:
    virtual ~LottieModule() = default;
    // Null when the data is not an animation with frames, a frame rate and a size. Any thread may call.
    virtual std::shared_ptr<LottieAnimation> load(const QByteArray &json) = 0;
};

#define LottieModule_iid "tarnel.LottieModule/1"
Q_DECLARE_INTERFACE(LottieModule, LottieModule_iid)
