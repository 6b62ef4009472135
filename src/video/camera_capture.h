#pragma once
// The local camera on Qt Multimedia. Opening answers with the first real picture, or fails when
// the camera reports an error or stays silent for a bounded time, so a camera that is missing,
// busy or silent answers non-zero instead of showing nothing. Nothing waits meanwhile.
// Pictures come as fast as the camera films; frames go out at about ten a second.

#include "video/frame_pacer.h"
#include "video/video_capture.h"

#include <QTimer>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

namespace drovash {

class Clock;

class CameraCapture final : public VideoCapture {
    Q_OBJECT
public:
    // What opening answers when it fails: no camera at all, or one that is busy, fails or
    // sends no picture in time.
    static constexpr int kNoCamera = 1;
    static constexpr int kSilentCamera = 2;

    CameraCapture(const Clock &clock, QWidget *previewParent = nullptr, int openWaitMs = 2000);
    ~CameraCapture() override;

    int OpenCapture() override;
    void StopCapture() override;
    void CloseCapture() override;

private:
    void OnVideoFrame(const QVideoFrame &frame);
    void OpeningFailed();

    const Clock &clock_;
    // Made only when a camera is there: the media back end is not woken without one.
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    QTimer openDeadline_;
    bool running_ = false;
    FramePacer pacer_;
};

} // namespace drovash
