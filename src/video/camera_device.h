#pragma once
// The camera itself, on Qt Multimedia, lives in a plugin of its own
// (camera/), loaded when a table first opens it: a table whose player never
// films does not load the media libraries, nor their codecs and sound
// server clients. CameraCapture keeps everything else: the opening's
// answer, its deadline and the pace of the frames.

#include <QImage>
#include <QtPlugin>

#include <functional>
#include <memory>

namespace drovash {

class CameraDevice {
public:
    struct Handlers {
        // Asked for each picture the camera films: is this one wanted? Only
        // then is it converted and handed to `picture`.
        std::function<bool()> wanted;
        std::function<void(const QImage &)> picture;
        // The camera failed or was lost. Called from the event loop, never
        // from inside Start.
        std::function<void()> failed;
    };

    virtual ~CameraDevice() = default;
    // Starts filming with the system's default camera, at the smallest format
    // that still fills a frame. False at once when there is no camera.
    virtual bool Start(Handlers handlers) = 0;
    // Pictures stop; the camera stays claimed.
    virtual void Stop() = 0;
    // The camera is let go.
    virtual void Close() = 0;
};

class CameraPlugin {
public:
    virtual ~CameraPlugin() = default;
    virtual std::unique_ptr<CameraDevice> MakeDevice() = 0;
};

} // namespace drovash

#define DrovashCameraPlugin_iid "org.drovash.CameraPlugin/1"
Q_DECLARE_INTERFACE(drovash::CameraPlugin, DrovashCameraPlugin_iid)
