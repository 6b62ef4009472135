/*
 * Picks the capture a table uses: a test pattern built from the settings, or a camera capture.
 */
#include "video/capture_factory.h"

#include "video/camera_capture.h"
#include "video/camera_plugin_loader.h"
#include "video/test_pattern_capture.h"

#include <QtGlobal>

namespace drovash {

CaptureSource ParseCaptureSource(const QString &text) {
    // Only "test-pattern" after trimming matches, in exact case; empty text selects the camera.
    return text.trimmed() == QLatin1String("test-pattern") ? CaptureSource::TestPattern
                                                           : CaptureSource::Camera;
}

CaptureSource CaptureSourceFromEnvironment() {
    return ParseCaptureSource(qEnvironmentVariable("DROVASH_VIDEO_SOURCE"));
}

std::unique_ptr<VideoCapture> MakeCapture(const CaptureSettings &settings, const Clock &clock,
                                          QWidget *previewParent) {
    if (settings.source == CaptureSource::TestPattern)
        return std::make_unique<TestPatternCapture>(settings.playerName, settings.patternColour,
                                                    clock, settings.manualTimer, previewParent);
    // The plugin is loaded only when the camera capture first asks for its device.
    return std::make_unique<CameraCapture>(
        clock, [] { return LoadCameraDevice(CameraPluginFile()); }, previewParent);
}

} // namespace drovash
