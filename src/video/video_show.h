#pragma once
// vshow1: one video pane. It keeps the picture of the newest frame, decoded once when the frame
// arrives, and paints it scaled into the pane. Its index is the view it shows (1 left, 2 right).

#include <QPixmap>
#include <QWidget>

class QByteArray;
class QImage;

namespace drovash {

class VideoShow : public QWidget {
    Q_OBJECT
public:
    explicit VideoShow(int index, QWidget *parent = nullptr);

    int Index() const { return index_; }

    // Shows the frame; an undecodable frame leaves the last picture in place.
    void DrawFrame(const QByteArray &frame);
    // Shows a picture already decoded (the local preview).
    void ShowPicture(const QImage &picture);
    bool HasPicture() const { return !picture_.isNull(); }
    // A stream that stopped: its last picture stays, dimmed, until the next picture comes.
    void SetDimmed(bool on);
    bool IsDimmed() const { return dimmed_; }

    // The pane's two switches, both on in the enlarged windows: keep the picture's aspect
    // (bars around it instead of stretching it) and scale it smoothly.
    void SetKeepAspect(bool on);
    void SetSmooth(bool on);

signals:
    void PaneClicked(int index);
    void PaneMouseMoved(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int index_ = 0;
    QPixmap picture_;
    bool keepAspect_ = false;
    bool smooth_ = false;
    bool dimmed_ = false;
};

} // namespace drovash
