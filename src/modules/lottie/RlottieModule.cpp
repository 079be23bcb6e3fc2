/*
 * Parses Lottie JSON with rlottie and hands it out as a LottieAnimation that draws single frames
 * into a QImage. The load step turns away animations without frames, frame rate or area, so the
 * wrapper's methods work on a parsed animation without checking again.
 */
#include "RlottieModule.h"

#include <rlottie.h>

namespace {

class RlottieAnimation : public LottieAnimation {
public:
    explicit RlottieAnimation(std::unique_ptr<rlottie::Animation> animation)
        : m_animation(std::move(animation))
    {
    }

    int frameCount() const override { return int(m_animation->totalFrame()); }
    double frameRate() const override { return m_animation->frameRate(); }

    QSize size() const override
    {
        size_t width = 0, height = 0;
        m_animation->size(width, height);
        return QSize(int(width), int(height));
    }

    void render(int frame, QImage &target) override
    {
        // The surface draws straight into the image's own memory, so the target must have 32-bit
        // pixels. The stride is given in bytes, not pixels.
        rlottie::Surface surface(reinterpret_cast<uint32_t *>(target.bits()), size_t(target.width()),
                                 size_t(target.height()), size_t(target.bytesPerLine()));
        m_animation->renderSync(size_t(frame), surface);
    }

private:
    std::unique_ptr<rlottie::Animation> m_animation;
};

} // namespace

std::shared_ptr<LottieAnimation> RlottieModule::load(const QByteArray &json)
{
    // The final false turns rlottie's model cache off for this load.
    auto animation =
        rlottie::Animation::loadFromData(json.toStdString(), std::string(), std::string(), false);
    if (!animation || animation->totalFrame() == 0 || animation->frameRate() <= 0)
        return nullptr;
    auto loaded = std::make_shared<RlottieAnimation>(std::move(animation));
    // A size counts as empty when either side is zero, so 512 x 0 is refused too.
    return loaded->size().isEmpty() ? nullptr : loaded;
}

#include "moc_RlottieModule.cpp"
