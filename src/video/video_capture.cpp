/*
 * Holds what every camera shares: the preview pane, the switches, the quality setting and the
 * one-time opening answer. A subclass calls BeginOpening, then Deliver for each picture. Deliver
 * answers the first picture with 0, then previews it and encodes it.
 */
#include "video/video_capture.h"

#include "video/frame_codec.h"
#include "video/video_show.h"

#include <QImage>

namespace drovash {

int QualityForSetting(int setting) {
    switch (setting) {
    case 1:
        return 40;
    case 3:
        return 75;
    default:
        return kNormalQuality;
    }
}

VideoCapture::VideoCapture(QWidget *previewParent) : preview_(new VideoShow(0, previewParent)) {
    connect(preview_, &VideoShow::PaneMouseMoved, this, &VideoCapture::MouseMoved);
}

// The preview may already have gone with its parent window.
VideoCapture::~VideoCapture() {
    // The QPointer reads null then, and deleting null does nothing.
    delete preview_.data();
}

VideoShow *VideoCapture::Preview() const {
    return preview_;
}

QByteArray VideoCapture::CaptureFormat() const {
    return EncodeCaptureFormat({kFrameWidth, kFrameHeight, kJpegCodec, kFramesPerSecond});
}

void VideoCapture::ResetCapture() {
    CloseCapture();
    setting_ = kNormalSetting;
    previewOn_ = true;
    streamOn_ = true;
    mirrored_ = false;
}

void VideoCapture::Answer(int result) {
    // The guard lets repeated Deliver calls emit Opened only once per opening.
    if (!opening_)
        return;
    opening_ = false;
    emit Opened(result);
}

void VideoCapture::Deliver(const QImage &picture) {
    const QImage fitted = FitToFrame(picture);
    // An unusable picture neither answers the opening nor sends a frame.
    if (fitted.isNull())
        return;
    Answer(0);
    // Mirroring touches only the preview; the frame sent out is never mirrored.
    if (previewOn_ && preview_)
        preview_->ShowPicture(mirrored_ ? fitted.mirrored(true, false) : fitted);
    if (!streamOn_)
        return;
    const QByteArray frame = EncodeFrame(fitted, QualityForSetting(setting_));
    if (!frame.isEmpty())
        emit FrameCaptured(frame);
}

} // namespace drovash
