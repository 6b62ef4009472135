/*
 * Paints the table window's own frame and title bar from skin pictures and swaps the close and
 * minimise buttons' faces as the pointer moves. The constructor connects the buttons', the drag
 * strip's and the form's pointer signals at once. A move over a button, a press or a release over
 * it sets its face and clears ButtonsNormal; a move over the strip or the frame restores both
 * normal faces and sets it. PaintFrame sizes everything from the form's current size, so it has to
 * run after that size is set.
 */
#include "display/window_frame.h"

#include "display/frame_geometry.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"

#include <QIcon>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace drovash {
namespace {

enum class Face { Normal, Hover, Pressed };

// Close buttons take the close_ skins, any other button the min_ skins.
const char *FaceOf(bool close, Face face) {
    switch (face) {
    case Face::Hover:
        return close ? "close_hover" : "min_hover";
    case Face::Pressed:
        return close ? "close_pressed" : "min_pressed";
    case Face::Normal:
        break;
    }
    return close ? "close_normal" : "min_normal";
}

} // namespace

WindowFrame::WindowFrame(MainForm &form, PictureCache &pictures)
    : form_(form), pictures_(pictures) {
    Connect();
}

void WindowFrame::Connect() {
    for (PictureBox *button : {form_.ImgClose, form_.ImgMin}) {
        QObject::connect(button, &PictureBox::mouseMoved,
                         [this, button] { ButtonMouseMove(button); });
        QObject::connect(button, &PictureBox::clicked,
                         [this, button](Qt::MouseButton) { ButtonMouseDown(button); });
        QObject::connect(button, &PictureBox::released, [this, button](Qt::MouseButton, bool over) {
            ButtonMouseUp(button, over);
        });
    }
    QObject::connect(form_.LbMove, &PictureBox::mouseMoved, [this] { SurroundMouseMove(); });
    QObject::connect(&form_, &MainForm::mouseMoved, [this] { SurroundMouseMove(); });
}

void WindowFrame::SetFace(PictureBox *button, const char *face) {
    button->SetPicture(pictures_.Skin(face));
}

void WindowFrame::PaintFrame(bool framedWidth, bool framedHeight) {
    const QPixmap &close = pictures_.Skin(FaceOf(true, Face::Normal));
    const QPixmap &minimise = pictures_.Skin(FaceOf(false, Face::Normal));
    // The frame pieces, icon, buttons, drag strip and caption all come from the form's size and
    // the two normal button pictures' sizes.
    const FrameGeometry g = FrameGeometryFor(form_.size(), framedWidth, framedHeight,
                                             close.deviceIndependentSize().toSize(),
                                             minimise.deviceIndependentSize().toSize());
    form_.SetFrame(pictures_.Skin("frame"), g.pieces);

    const QIcon icon = form_.windowIcon();
    form_.imgIcon->setGeometry(g.icon);
    // Without a window icon, imgIcon keeps its old picture but is hidden.
    if (!icon.isNull())
        form_.imgIcon->SetPicture(icon.pixmap(g.icon.size(), form_.devicePixelRatioF()));
    form_.imgIcon->setVisible(g.titleBar && !icon.isNull());

    form_.ImgClose->SetPicture(close);
    form_.ImgClose->setGeometry(g.close);
    form_.ImgMin->SetPicture(minimise);
    form_.ImgMin->setGeometry(g.minimise);
    // Both buttons have just been given their normal faces.
    ButtonsNormal = true;
    form_.LbMove->setGeometry(g.dragStrip);
    form_.lcaption->move(g.caption);
    // The caption spans from its left edge to the minimise button's left, never below 0, as high
    // as the close button.
    form_.lcaption->resize(std::max(0, g.minimise.left() - g.caption.x()), g.close.height());
    for (QWidget *control : std::initializer_list<QWidget *>{form_.lcaption, form_.LbMove,
                                                             form_.ImgMin, form_.ImgClose}) {
        control->setVisible(g.titleBar);
        // Raised in list order, so the close button ends on top.
        control->raise();
    }
}

void WindowFrame::ButtonMouseMove(PictureBox *button) {
    // Only the first move after both faces are normal sets a hover face; moving straight from one
    // button onto the other leaves the second in its normal face until the strip or frame sees the
    // pointer.
    if (!ButtonsNormal)
        return;
    SetFace(button, FaceOf(button == form_.ImgClose, Face::Hover));
    ButtonsNormal = false;
}

void WindowFrame::ButtonMouseDown(PictureBox *button) {
    SetFace(button, FaceOf(button == form_.ImgClose, Face::Pressed));
    ButtonsNormal = false; // a press without a move before it still needs undoing
}

// Let go over the button, it lights up again; let go elsewhere, the pressed
// face stays until the pointer crosses the strip or the frame.
void WindowFrame::ButtonMouseUp(PictureBox *button, bool over) {
    if (over)
        SetFace(button, FaceOf(button == form_.ImgClose, Face::Hover));
}

void WindowFrame::SurroundMouseMove() {
    // Nothing to undo, so the move costs no picture loads.
    if (ButtonsNormal)
        return;
    SetFace(form_.ImgClose, FaceOf(true, Face::Normal));
    SetFace(form_.ImgMin, FaceOf(false, Face::Normal));
    ButtonsNormal = true;
}

} // namespace drovash
