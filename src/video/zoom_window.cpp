/*
 * The enlarged window for one view: a frameless child of the owner, with a background picked by
 * size, a smoothed pane that keeps the aspect, and three command images (close, larger, smaller).
 * Open always starts at Medium, placed from the table frame it is given. Step reads the table
 * frame again through followTable_ when that is set, applies the new layout and emits SizeChanged.
 * Close hides the window and swaps in a fresh pane, so the next Open shows no old picture. Frames
 * reach the pane through DrawFrame, or through ShowFrame and ShowPicture, which also show and
 * raise it. A press on the background drags the window.
 */
#include "video/zoom_window.h"

#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "video/video_show.h"

#include <QMouseEvent>
#include <QPainter>

namespace drovash {

namespace {

constexpr int CloseId = 531;
constexpr int LargerId = 532;
constexpr int SmallerId = 533;

QString FormName(ZoomWindow which) {
    switch (which) {
    case ZoomWindow::Left:
        return QStringLiteral("frm_Remote1");
    case ZoomWindow::Right:
        return QStringLiteral("frm_Remote2");
    case ZoomWindow::Local:
        break;
    }
    return QStringLiteral("frm_Local");
}

// Medium, small, large; the pictures of the small screen set follow those of the large one.
int BackgroundPicture(ZoomSize size, Units units) {
    // Example: a large window on the small screen set takes picture 543 + 2 = 545.
    const int first = units.Small() ? 543 : 540;
    switch (size) {
    case ZoomSize::Small:
        return first + 1;
    case ZoomSize::Large:
        return first + 2;
    case ZoomSize::Medium:
        break;
    }
    return first;
}

} // namespace

ZoomWindowForm::ZoomWindowForm(ZoomWindow which, PictureCache &pictures, Units units,
                               QWidget *owner)
    : QWidget(owner, Qt::FramelessWindowHint), which_(which), pictures_(pictures), units_(units) {
    // Hidden until Open, so making the window never shows it.
    hide();
    setObjectName(FormName(which));
    // The order sets the indexes OnCommand acts on: 0 close, 1 larger, 2 smaller.
    const std::array<int, 3> commandIds{CloseId, LargerId, SmallerId};
    for (std::size_t i = 0; i < ImgCmd.size(); ++i) {
        ImgCmd[i] = new PictureBox(QStringLiteral("ImgCmd%1").arg(i), this);
        ImgCmd[i]->SetPicture(pictures.Picture(commandIds[i]));
        ImgCmd[i]->show();
        connect(ImgCmd[i], &PictureBox::clicked, this,
                [this, i](Qt::MouseButton button) { OnCommand(i, button); });
    }
    MakePane();
}

void ZoomWindowForm::MakePane() {
    // The pane's index is the ZoomWindow value: 0 local, 1 left, 2 right.
    pane_ = new VideoShow(static_cast<int>(which_), this);
    pane_->setObjectName(QStringLiteral("vshow1"));
    pane_->SetKeepAspect(true);
    pane_->SetSmooth(true);
    pane_->show();
}

void ZoomWindowForm::Open(const QRect &tableFrame) {
    // Reopening an open window closes it first, so the pane is replaced and the size reset.
    if (open_)
        Close();
    tableFrame_ = tableFrame;
    // This is the only call with opening true, so only a fresh open uses the medium opening rule
    // for the command images.
    Apply(ZoomSize::Medium, true);
    open_ = true;
    ShowOnTable(*this);
}

void ZoomWindowForm::Close() {
    hide();
    open_ = false;
    // Reset so a later Step compares against Medium.
    size_ = ZoomSize::Medium;
    // An unloaded window keeps nothing of the stream it showed. The old pane goes once control
    // is back in the event loop, as a close may come from one of its own signals.
    pane_->hide();
    // Detached so the old pane stops painting and taking events while its deletion waits.
    pane_->setParent(nullptr);
    pane_->deleteLater();
    MakePane();
}

void ZoomWindowForm::Apply(ZoomSize size, bool opening) {
    size_ = size;
    // The id is kept alongside the picture taken from the cache.
    backgroundId_ = BackgroundPicture(size, units_);
    background_ = pictures_.Picture(backgroundId_);
    const ZoomLayout layout = ZoomGeometry(size, opening, units_);
    setFixedSize(layout.window);
    // Every size change places the window again from tableFrame_, so a dragged window jumps back
    // beside the table.
    move(ZoomPlace(which_, size, tableFrame_, layout.window));
    pane_->setGeometry(layout.pane);
    for (std::size_t i = 0; i < ImgCmd.size(); ++i)
        ImgCmd[i]->setGeometry(layout.commands[i]);
    update();
}

void ZoomWindowForm::Step(ZoomSize size) {
    // Larger of Large or Smaller of Small gives the same size, so nothing changes and no signal
    // goes out.
    if (size == size_)
        return;
    // Without followTable_, the frame given at Open is used.
    if (followTable_)
        tableFrame_ = followTable_();
    Apply(size, false);
    emit SizeChanged(static_cast<int>(which_));
}

void ZoomWindowForm::OnCommand(std::size_t index, Qt::MouseButton button) {
    // Only left clicks act; other buttons do nothing.
    if (button != Qt::LeftButton)
        return;
    switch (index) {
    case 0:
        Close();
        break;
    case 1:
        Step(Larger(size_));
        break;
    case 2:
        Step(Smaller(size_));
        break;
    default:
        break;
    }
}

void ZoomWindowForm::DrawFrame(const QByteArray &frame) {
    // Leaves the pane's visibility as it is, unlike ShowFrame.
    pane_->DrawFrame(frame);
}

void ZoomWindowForm::ShowFrame(const QByteArray &frame) {
    DrawFrame(frame);
    pane_->show();
    pane_->raise();
}

void ZoomWindowForm::ShowPicture(const QImage &picture) {
    pane_->ShowPicture(picture);
    pane_->show();
    pane_->raise();
}

void ZoomWindowForm::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    if (background_.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawPixmap(rect(), background_);
}

// A left press on the background drags the window; the pane and the command images take their
// own presses.
void ZoomWindowForm::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    event->accept();
    drag_.Press(event->position().toPoint());
}

void ZoomWindowForm::mouseMoveEvent(QMouseEvent *event) {
    // The drag follows only while the left button is held.
    if (event->buttons() & Qt::LeftButton)
        drag_.Follow(*this, event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void ZoomWindowForm::mouseReleaseEvent(QMouseEvent *event) {
    // Ends the drag on the left button's release, then passes the event on.
    if (event->button() == Qt::LeftButton)
        drag_.Release();
    QWidget::mouseReleaseEvent(event);
}

} // namespace drovash
