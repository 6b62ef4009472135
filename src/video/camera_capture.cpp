#include "video/camera_capture.h"

#include "state/clock.h"
#include "video/frame_codec.h"

namespace drovash {

CameraCapture::CameraCapture(const Clock &clock, DeviceMaker device, QWidget *previewParent,
                             int openWaitMs)
    : VideoCapture(previewParent), clock_(clock), makeDevice_(std::move(device)),
      pacer_(1.0 / kFramesPerSecond) {
    openDeadline_.setSingleShot(true);
    openDeadline_.setInterval(openWaitMs);
    connect(&openDeadline_, &QTimer::timeout, this, &CameraCapture::OpeningFailed);
}

CameraCapture::~CameraCapture() {
    CloseCapture();
}

int CameraCapture::OpenCapture() {
    CloseCapture();
    if (!device_ && makeDevice_)
        device_ = makeDevice_();
    if (!device_)
        return kNoCamera;
    const bool started =
        device_->Start({.wanted = [this] { return Wanted(); },
                        .picture = [this](const QImage &picture) { Deliver(picture); },
                        .failed = [this] { OpeningFailed(); }});
    if (!started)
        return kNoCamera;
    BeginOpening();
    running_ = true;
    pacer_.Reset();
    openDeadline_.start();
    return 0;
}

// The first picture always goes out: it answers the opening (the deadline then finds
// nothing to answer), and the pace counts from it.
bool CameraCapture::Wanted() {
    if (!running_)
        return false;
    const bool paced = pacer_.Take(clock_.Now());
    return IsOpening() || paced;
}

// A camera that fails or stays silent while opening is let go again.
void CameraCapture::OpeningFailed() {
    if (!IsOpening())
        return;
    CloseCapture();
    BeginOpening();
    Answer(kSilentCamera);
}

void CameraCapture::StopCapture() {
    running_ = false;
    openDeadline_.stop();
    CancelOpening();
    if (device_)
        device_->Stop();
}

void CameraCapture::CloseCapture() {
    StopCapture();
    if (device_)
        device_->Close();
}

} // namespace drovash
