#pragma once
// The system's default camera on Qt Multimedia. The media back end wakes
// only when a camera is there.

#include "video/camera_device.h"

#include <QObject>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

namespace drovash {

class MultimediaCamera final : public QObject, public CameraDevice {
    Q_OBJECT
public:
    MultimediaCamera();
    ~MultimediaCamera() override;

    bool Start(Handlers handlers) override;
    void Stop() override;
    void Close() override;

private:
    void OnVideoFrame(const QVideoFrame &frame);

    Handlers handlers_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
};

} // namespace drovash
