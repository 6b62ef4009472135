#include "video/camera_capture.h"

#include "state/clock.h"
#include "video/frame_codec.h"

#include <QCamera>
#include <QCameraDevice>
#include <QEventLoop>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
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
    : VideoCapture(previewParent), clock_(clock), openWaitMs_(openWaitMs),
      pacer_(1.0 / kFramesPerSecond) {}

CameraCapture::~CameraCapture() {
    CloseCapture();
}

int CameraCapture::OpenCapture() {
    // Asked again while the wait below runs: that camera is not free yet.
    if (opening_)
        return kSilentCamera;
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

    // OpenCapture answers at once, so it waits here for the first picture, letting the
    // camera's events run, but never longer than openWaitMs_.
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    connect(camera_.get(), &QCamera::errorOccurred, &wait, &QEventLoop::quit);
    delivered_ = false;
    opening_ = &wait;
    camera_->start();
    if (!delivered_ && camera_->error() == QCamera::NoError) {
        deadline.start(openWaitMs_);
        // Other events run meanwhile, and one of them may end the table and this camera.
        const QPointer<CameraCapture> alive(this);
        wait.exec();
        if (!alive)
            return kSilentCamera;
    }
    opening_ = nullptr;
    if (!delivered_) {
        CloseCapture();
        return kSilentCamera;
    }
    running_ = true;
    pacer_.Reset();
    return 0;
}

void CameraCapture::StopCapture() {
    running_ = false;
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
    if (opening_) {
        delivered_ = frame.isValid();
        if (delivered_)
            opening_->quit();
        return;
    }
    if (!running_ || !frame.isValid())
        return;
    if (pacer_.Take(clock_.Now()))
        Deliver(frame.toImage());
}

} // namespace drovash
