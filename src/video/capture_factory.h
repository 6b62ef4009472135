#pragma once
// Which camera a table opens. The environment variable DROVASH_VIDEO_SOURCE=test-pattern makes
// it a test pattern in the player's colour; anything else, or nothing, means the real camera.
// A missing camera never turns into the test pattern: opening it answers non-zero.

#include "video/video_capture.h"

#include <QColor>
#include <QString>

#include <memory>

class QWidget;

namespace drovash {

class Clock;

enum class CaptureSource { Camera, TestPattern };

// "test-pattern" selects the test pattern; every other text the camera.
CaptureSource ParseCaptureSource(const QString &text);
// The source DROVASH_VIDEO_SOURCE asks for.
CaptureSource CaptureSourceFromEnvironment();

struct CaptureSettings {
    CaptureSource source = CaptureSource::Camera;
    QString playerName;       // written on the test pattern
    QColor patternColour;     // the pattern's colour; invalid: taken from the name
    bool manualTimer = false; // the test pattern's frame timer is stepped by hand
};

std::unique_ptr<VideoCapture> MakeCapture(const CaptureSettings &settings, const Clock &clock,
                                          QWidget *previewParent = nullptr);

} // namespace drovash
