// The real cameras come from the camera module, which loads on first use only: a run that never opens a
// camera never maps Qt Multimedia.

#include "core/camera/CameraService.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

bool multimediaMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// A loaded library stays mapped for the rest of the process, so whether the process started without it is
// read once, before any case (or a repeat of this one) can load the module.
const bool multimediaMappedAtStart = multimediaMapped();

} // namespace

TEST(CameraModule, LoadsOnFirstUseAndReportsAMissingCameraAsAFailure)
{
    ASSERT_FALSE(multimediaMappedAtStart);
    QtCameraService service;
    const QList<CameraInfo> cameras = service.cameras();
    EXPECT_TRUE(multimediaMapped());

    std::unique_ptr<CameraFrameSource> source = service.open(QByteArrayLiteral("no such camera"), false);
    QSignalSpy failed(source.get(), &CameraFrameSource::failed);
    source->start();
    if (cameras.isEmpty()) { // a build machine: no camera at all
        ASSERT_EQ(failed.count(), 1);
        const auto error = failed.first().first().value<CameraError>();
        EXPECT_EQ(error.kind, CameraError::Kind::General);
        EXPECT_EQ(error.message, QStringLiteral("No camera"));
    }
    EXPECT_FALSE(source->hasTorch());
    source->stop();
}
