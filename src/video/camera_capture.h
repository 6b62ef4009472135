#pragma once
// The local camera. Opening answers with the first real picture, or fails when the camera
// reports an error or stays silent for a bounded time, so a camera that is missing, busy or
// silent answers non-zero instead of showing nothing. Nothing waits meanwhile.
// Pictures come as fast as the camera films; frames go out at about ten a second.

#include "video/camera_device.h"
#include "video/frame_pacer.h"
#include "video/video_capture.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace drovash {

class Clock;

class CameraCapture final : public VideoCapture {
    Q_OBJECT
public:
    // What opening answers when it fails: no camera at all, or one that is busy, fails or
    // sends no picture in time.
    static constexpr int kNoCamera = 1;
    static constexpr int kSilentCamera = 2;

    // `device` makes the camera device at the first opening; null: there is none.
    using DeviceMaker = std::function<std::unique_ptr<CameraDevice>()>;

    CameraCapture(const Clock &clock, DeviceMaker device, QWidget *previewParent = nullptr,
                  int openWaitMs = 2000);
    ~CameraCapture() override;

    int OpenCapture() override;
    void StopCapture() override;
    void CloseCapture() override;

private:
    bool Wanted();
    void OpeningFailed();

    const Clock &clock_;
    DeviceMaker makeDevice_;
    std::unique_ptr<CameraDevice> device_;
    QTimer openDeadline_;
    bool running_ = false;
    FramePacer pacer_;
};

} // namespace drovash
