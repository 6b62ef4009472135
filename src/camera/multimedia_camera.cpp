/*
 * Feeds pictures from the system's default camera to the handlers. Each Start closes the previous
 * camera and makes a new QCamera with the smallest format that fits a frame. The sink and capture
 * session are made once and kept. Frames reach OnVideoFrame through the sink and go on as images
 * while the handlers want them. Close stops the camera and detaches it before freeing it, and the
 * destructor closes.
 */
#include "camera/multimedia_camera.h"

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
    // This stays null when no format fits. Start then leaves the camera on its own default format.
    QCameraFormat best;
    for (const QCameraFormat &format : device.videoFormats()) {
        const QSize size = format.resolution();
        // A format too small in either dimension is skipped.
        if (size.width() < kFrameWidth || size.height() < kFrameHeight)
            continue;
        // Only a strictly smaller area replaces the best format, so among equal areas the first
        // one is kept.
        if (best.isNull() ||
            size.width() * size.height() < best.resolution().width() * best.resolution().height())
            best = format;
    }
    return best;
}

} // namespace

MultimediaCamera::MultimediaCamera() = default;

MultimediaCamera::~MultimediaCamera() {
    Close();
}

bool MultimediaCamera::Start(Handlers handlers) {
    // Closing first frees an earlier camera, so each Start begins from no camera.
    Close();
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    // Without a device, Start fails and keeps the handlers it had.
    if (device.isNull())
        return false;
    handlers_ = std::move(handlers);
    if (!session_) {
        sink_ = std::make_unique<QVideoSink>();
        connect(sink_.get(), &QVideoSink::videoFrameChanged, this, &MultimediaCamera::OnVideoFrame);
        session_ = std::make_unique<QMediaCaptureSession>();
        session_->setVideoSink(sink_.get());
    }
    camera_ = std::make_unique<QCamera>(device);
    const QCameraFormat format = SmallestFittingFormat(device);
    if (!format.isNull())
        camera_->setCameraFormat(format);
    session_->setCamera(camera_.get());
    // Queued: an error raised inside start() is told after Start has returned.
    connect(
        camera_.get(), &QCamera::errorOccurred, this,
        [this] {
            // The failure handler is optional.
            if (handlers_.failed)
                handlers_.failed();
        },
        Qt::QueuedConnection);
    camera_->start();
    return true;
}

void MultimediaCamera::Stop() {
    if (camera_)
        camera_->stop();
}

void MultimediaCamera::Close() {
    Stop();
    // The session lets go of the camera before the camera is destroyed.
    if (session_)
        session_->setCamera(nullptr);
    camera_.reset();
}

void MultimediaCamera::OnVideoFrame(const QVideoFrame &frame) {
    // Frames are dropped after Close, when they are invalid, or when no wanted handler is set or
    // it returns false.
    if (!camera_ || !frame.isValid() || !handlers_.wanted || !handlers_.wanted())
        return;
    handlers_.picture(frame.toImage());
}

} // namespace drovash
