#include "video/camera_capture.h"

#include "state/clock.h"
#include "video/frame_codec.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace drovash {

namespace {

// The smallest format that still fills a frame: less to convert for each picture.
QCameraFormat SmallestFittingFormat(const QCameraDevice &device) {
    QCameraFormat best;
    for (const QCameraFormat &format : device.videoFormats()) {
        const QSize size = format.resolution();
        if (size.width() < kFrameWidth || size.height() < kFrameHeight)
            continue;
        if (best.isNull() ||
            size.width() * size.height() < best.resolution().width() * best.resolution().height())
            best = format;
    }
    return best;
}

} // namespace

CameraCapture::CameraCapture(const Clock &clock, QWidget *previewParent, int openWaitMs)
    : VideoCapture(previewParent), clock_(clock), pacer_(1.0 / kFramesPerSecond) {
    openDeadline_.setSingleShot(true);
    openDeadline_.setInterval(openWaitMs);
    connect(&openDeadline_, &QTimer::timeout, this, &CameraCapture::OpeningFailed);
}

CameraCapture::~CameraCapture() {
    CloseCapture();
}

int CameraCapture::OpenCapture() {
    CloseCapture();
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return kNoCamera;
    if (!session_) {
        sink_ = std::make_unique<QVideoSink>();
        connect(sink_.get(), &QVideoSink::videoFrameChanged, this, &CameraCapture::OnVideoFrame);
        session_ = std::make_unique<QMediaCaptureSession>();
        session_->setVideoSink(sink_.get());
    }
    camera_ = std::make_unique<QCamera>(device);
    const QCameraFormat format = SmallestFittingFormat(device);
    if (!format.isNull())
        camera_->setCameraFormat(format);
    session_->setCamera(camera_.get());
    // Queued: an error raised inside start() answers after OpenCapture has returned.
    connect(camera_.get(), &QCamera::errorOccurred, this, &CameraCapture::OpeningFailed,
            Qt::QueuedConnection);
    BeginOpening();
    running_ = true;
    pacer_.Reset();
    openDeadline_.start();
    camera_->start();
    return 0;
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
    if (camera_)
        camera_->stop();
}

void CameraCapture::CloseCapture() {
    StopCapture();
    if (session_)
        session_->setCamera(nullptr);
    camera_.reset();
}

void CameraCapture::OnVideoFrame(const QVideoFrame &frame) {
    if (!running_ || !frame.isValid())
        return;
    // The first picture always goes out: it answers the opening (the deadline then finds
    // nothing to answer).
    if (IsOpening() || pacer_.Take(clock_.Now()))
        Deliver(frame.toImage());
}

} // namespace drovash
