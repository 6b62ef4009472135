#pragma once
// vcap1: the local camera. It hands out each captured picture as a frame (see frame_codec.h)
// and shows it in its preview pane over the local player's picture.
//
// The three switches, written True, True, False before opening: show the pictures in the
// preview, send frames out (FrameCaptured), mirror the preview like a looking-glass. The capture
// setting is the quality step of the frames: 1 low, 2 normal, 3 high; other values count as
// normal.

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QImage;
class QWidget;

namespace drovash {

class VideoShow;

class VideoCapture : public QObject {
    Q_OBJECT
public:
    // The preview pane is made a child of previewParent; without one it is a window of its own.
    explicit VideoCapture(QWidget *previewParent = nullptr);
    ~VideoCapture() override;

    QByteArray CaptureFormat() const;
    int CaptureSetting() const { return setting_; }
    void SetCaptureSetting(int setting) { setting_ = setting; }

    void SetPreviewOn(bool on) { previewOn_ = on; }
    void SetStreamOn(bool on) { streamOn_ = on; }
    void SetMirrored(bool on) { mirrored_ = on; }

    // Closes the source and sets the switches and the setting back to how they start.
    void ResetCapture();
    // Starts opening the source without waiting for it: non-zero when it fails at once (no
    // source at all). After a 0 the answer comes later as Opened, once: 0 with the first picture,
    // anything else when the source is busy, fails or stays silent. Frames flow only after that
    // 0. Closing while opening cancels the answer.
    virtual int OpenCapture() = 0;
    // Frames stop; the source stays claimed.
    virtual void StopCapture() = 0;
    // The source is let go.
    virtual void CloseCapture() = 0;
    bool IsOpening() const { return opening_; }

    // The preview pane (view index 0); its position, size and visibility are the caller's.
    VideoShow *Preview() const;

signals:
    void Opened(int result);
    void FrameCaptured(const QByteArray &frame);
    void MouseMoved();

protected:
    // One picture from the source: scaled, shown in the preview and sent out as the switches say.
    // The first one after opening answers the opening first.
    void Deliver(const QImage &picture);
    void BeginOpening() { opening_ = true; }
    // The opening's answer, given once; nothing when no opening waits for it.
    void Answer(int result);
    void CancelOpening() { opening_ = false; }

private:
    QPointer<VideoShow> preview_;
    int setting_ = kNormalSetting;
    bool previewOn_ = true;
    bool streamOn_ = true;
    bool mirrored_ = false;
    bool opening_ = false;

    static constexpr int kNormalSetting = 2;
};

// The JPEG quality of a capture setting.
int QualityForSetting(int setting);

} // namespace drovash
