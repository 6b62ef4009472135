#include "video/video_show.h"

#include "video/frame_codec.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace drovash {

VideoShow::VideoShow(int index, QWidget *parent) : QWidget(parent), index_(index) {
    // The pane reports the pointer over it without a button held.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoShow::DrawFrame(const QByteArray &frame) {
    ShowPicture(DecodeFrame(frame));
}

void VideoShow::ShowPicture(const QImage &picture) {
    if (picture.isNull())
        return;
    picture_ = QPixmap::fromImage(picture);
    dimmed_ = false;
    update();
}

void VideoShow::SetDimmed(bool on) {
    if (dimmed_ == on)
        return;
    dimmed_ = on;
    update();
}

void VideoShow::SetKeepAspect(bool on) {
    keepAspect_ = on;
    update();
}

void VideoShow::SetSmooth(bool on) {
    smooth_ = on;
    update();
}

void VideoShow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    QRect target = rect();
    if (keepAspect_) {
        const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        target =
            QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    }
    painter.drawPixmap(target, picture_);
    if (dimmed_)
        painter.fillRect(target, QColor(0, 0, 0, 150));
}

// The pane takes its presses so they do not reach the table below it; a click is a left press
// released over the pane.
void VideoShow::mousePressEvent(QMouseEvent *event) {
    event->accept();
}

void VideoShow::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit PaneClicked(index_);
}

void VideoShow::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    emit PaneMouseMoved(index_);
}

} // namespace drovash
