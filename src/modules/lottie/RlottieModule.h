/*
 * Declares the Qt plugin class that loads Lottie animations behind the LottieModule interface.
 */
#pragma once

#include "core/animation/LottieModule.h"

#include <QObject>

// The animation module's entry: rlottie.
class RlottieModule : public QObject, public LottieModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID LottieModule_iid)
    Q_INTERFACES(LottieModule)
public:
    std::shared_ptr<LottieAnimation> load(const QByteArray &json) override;
};
