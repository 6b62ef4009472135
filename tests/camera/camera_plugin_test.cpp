// The camera plugin loads from its file and makes a device; on a machine without a camera the
// device says so at once, and the capture opening it answers non-zero.

#include "camera/multimedia_camera.h"
#include "state/clock.h"
#include "video/camera_capture.h"
#include "video/camera_plugin_loader.h"

#include <QCameraDevice>
#include <QMediaDevices>

#include <gtest/gtest.h>

namespace drovash {
namespace {

bool MachineHasACamera() {
    return !QMediaDevices::videoInputs().isEmpty();
}

TEST(CameraPlugin, LoadsFromItsFileAndMakesADevice) {
    EXPECT_NE(LoadCameraDevice(QStringLiteral(DROVASH_CAMERA_PLUGIN)), nullptr);
    EXPECT_EQ(LoadCameraDevice(QStringLiteral("/nonexistent/drovash-camera.so")), nullptr);
}

TEST(CameraPlugin, WithoutACameraTheDeviceAndTheCaptureSaySoAtOnce) {
    if (MachineHasACamera())
        GTEST_SKIP() << "this machine has a camera";
    MultimediaCamera device;
    bool told = false;
    EXPECT_FALSE(device.Start({.wanted = [] { return true; },
                               .picture = [](const QImage &) {},
                               .failed = [&told] { told = true; }}));
    device.Stop();
    device.Close();
    EXPECT_FALSE(told);

    ManualClock clock;
    CameraCapture capture(clock,
                          [] { return LoadCameraDevice(QStringLiteral(DROVASH_CAMERA_PLUGIN)); });
    EXPECT_EQ(capture.OpenCapture(), CameraCapture::kNoCamera);
}

} // namespace
} // namespace drovash
