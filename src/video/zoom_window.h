#pragma once
// frm_Local, frm_Remote1, frm_Remote2: a video stream enlarged into a small window drawn on the
// table window, in three sizes, with close / larger / smaller command images and dragged by its
// background inside the table.

#include "display/table_layout.h"
#include "display/table_windows.h"
#include "video/zoom_geometry.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>

class QByteArray;
class QImage;

namespace drovash {

class PictureBox;
class PictureCache;
class VideoShow;

class ZoomWindowForm : public QWidget {
    Q_OBJECT
public:
    // Drawn on the table's main window `owner`, above the table's pieces.
    ZoomWindowForm(ZoomWindow which, PictureCache &pictures, Units units, QWidget *owner);

    // Loads the window at the medium opening size on the table window, whose rectangle in the
    // coordinates the window is placed in is `tableFrame`, and shows it. An open window is unloaded
    // first, so every opening starts fresh.
    void Open(const QRect &tableFrame);
    // Hides and unloads the window: the next Open starts fresh, with a new, empty pane.
    void Close();
    // Where the table window stands now: each size step places the window by it, as the table
    // may have moved since the opening.
    void FollowTable(std::function<QRect()> tableFrame) { followTable_ = std::move(tableFrame); }

    ZoomWindow Which() const { return which_; }
    ZoomSize Size() const { return size_; }
    bool IsOpen() const { return open_; }
    // The picture number of the background shown.
    int BackgroundId() const { return backgroundId_; }

    // The pane; a new one after each Close.
    VideoShow &Pane() { return *pane_; }
    // Paints a frame into the pane.
    void DrawFrame(const QByteArray &frame);
    // Paints a frame, shows the pane and brings it to the front.
    void ShowFrame(const QByteArray &frame);
    // The same with a picture decoded already.
    void ShowPicture(const QImage &picture);

    // Close, larger, smaller.
    std::array<PictureBox *, 3> ImgCmd{};

signals:
    // The window took another size; its owner then repaints the pane with the newest frame.
    void SizeChanged(int which);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void MakePane();
    void Apply(ZoomSize size, bool opening);
    void Step(ZoomSize size);
    void OnCommand(std::size_t index, Qt::MouseButton button);

    ZoomWindow which_;
    PictureCache &pictures_;
    Units units_;
    WindowDrag drag_;
    VideoShow *pane_ = nullptr;
    QRect tableFrame_;
    std::function<QRect()> followTable_;
    ZoomSize size_ = ZoomSize::Medium;
    bool open_ = false;
    int backgroundId_ = 0;
    QPixmap background_;
};

} // namespace drovash
