/*
 * Swaps the faces of the table's buttons and phrase links while the pointer is over them. Moving
 * over a control raises its hover flag and shows its hover face; moving over the table surface or
 * bottom pane lowers the button flags, and moving over the location picture lowers the link flags,
 * restoring normal faces. The flags make each face change happen once per entry instead of on
 * every mouse move. The optional HideInformation callback runs over the top bar and on every
 * button reset.
 */
#include "display/hover.h"

#include "display/hover_faces.h"
#include "display/main_form.h"
#include "display/picture_box.h"
#include "display/picture_cache.h"
#include "display/picture_ids.h"

namespace drovash {
namespace {

// Raises a flag once; true when it was down (the face must change).
bool Raise(bool &flag) {
    // Raise and Lower report whether the flag actually changed, which is what decides whether a
    // face is redrawn.
    if (flag)
        return false;
    flag = true;
    return true;
}

bool Lower(bool &flag) {
    if (!flag)
        return false;
    flag = false;
    return true;
}

} // namespace

HoverFaces::HoverFaces(MainForm &form, PictureCache &pictures, const PictureIds &ids)
    : form_(form), pictures_(pictures), ids_(ids) {
    Connect();
}

void HoverFaces::Connect() {
    // Each lambda keeps its own index by value, so one handler serves every button of a row by
    // position.
    for (int i = 0; i < 9; ++i)
        QObject::connect(form_.AnNiu[static_cast<std::size_t>(i)], &PictureBox::mouseMoved,
                         [this, i] { AnNiuMouseMove(i); });
    for (int j = 0; j < 6; ++j)
        QObject::connect(form_.Operation[static_cast<std::size_t>(j)], &PictureBox::mouseMoved,
                         [this, j] { OperationMouseMove(j); });
    for (int k = 0; k < 4; ++k)
        QObject::connect(form_.btnJiaofen[static_cast<std::size_t>(k)], &PictureBox::mouseMoved,
                         [this, k] { BidMouseMove(k); });
    QObject::connect(form_.imgword1, &PictureBox::mouseMoved, [this] { WordMouseMove(1); });
    QObject::connect(form_.imgword2, &PictureBox::mouseMoved, [this] { WordMouseMove(2); });
    for (PictureBox *surface : {form_.Pic1, form_.imgDilan})
        QObject::connect(surface, &PictureBox::mouseMoved, [this] { ResetButtons(); });
    QObject::connect(form_.imgDinglan, &PictureBox::mouseMoved, [this] {
        // HideInformation may be empty, so it is checked before each call.
        if (HideInformation)
            HideInformation();
    });
    QObject::connect(form_.imgLocation, &PictureBox::mouseMoved, [this] { ResetLinks(); });
}

void HoverFaces::SetFace(PictureBox *button, int id) {
    button->SetPicture(pictures_.Picture(id));
}

void HoverFaces::AnNiuMouseMove(int i) {
    // Out-of-range indices are ignored; a flag already up means the hover face is showing, so
    // further moves over the button do nothing.
    if (i < 0 || i > 8 || !Raise(AnNiuHover[static_cast<std::size_t>(i)]))
        return;
    // The hover face is the entry one past the button's normal face in its picture list: normal
    // face 4 gives hover face 5.
    SetFace(form_.AnNiu[static_cast<std::size_t>(i)],
            PictureAt(ids_.AnNiuPicId, AnNiuNormalFace(i) + 1));
}

void HoverFaces::OperationMouseMove(int j) {
    if (j < 0 || j > 5 || !Raise(OperationHover[static_cast<std::size_t>(j)]))
        return;
    SetFace(form_.Operation[static_cast<std::size_t>(j)],
            PictureAt(ids_.OperationPicId, OperationNormalFace(j) + 1));
}

void HoverFaces::BidMouseMove(int k) {
    if (k < 0 || k > 3 || !Raise(BidHover[static_cast<std::size_t>(k)]))
        return;
    // The fourth bid button has no bid face of its own and borrows Operation button 2's faces.
    const int face = k < 3 ? PictureAt(ids_.BidPicId, BidNormalFace(k) + 1)
                           : PictureAt(ids_.OperationPicId, OperationNormalFace(2) + 1);
    SetFace(form_.btnJiaofen[static_cast<std::size_t>(k)], face);
}

void HoverFaces::WordMouseMove(int link) {
    // A link changes face only when its flag was down, and only the link being hovered is touched.
    if (link == 1 && Raise(Word1Hover))
        SetFace(form_.imgword1, Word1HoverPicture);
    else if (link == 2 && Raise(Word2Hover))
        SetFace(form_.imgword2, Word2HoverPicture);
}

// Only buttons whose flag was up go back to their normal face, so moving over the surface redraws
// nothing once every face is normal.
void HoverFaces::ResetButtons() {
    for (int i = 0; i < 9; ++i)
        if (Lower(AnNiuHover[static_cast<std::size_t>(i)]))
            SetFace(form_.AnNiu[static_cast<std::size_t>(i)],
                    PictureAt(ids_.AnNiuPicId, AnNiuNormalFace(i)));
    for (int j = 0; j < 6; ++j)
        if (Lower(OperationHover[static_cast<std::size_t>(j)]))
            SetFace(form_.Operation[static_cast<std::size_t>(j)],
                    PictureAt(ids_.OperationPicId, OperationNormalFace(j)));
    for (int k = 0; k < 4; ++k)
        if (Lower(BidHover[static_cast<std::size_t>(k)]))
            SetFace(form_.btnJiaofen[static_cast<std::size_t>(k)],
                    k < 3 ? PictureAt(ids_.BidPicId, BidNormalFace(k))
                          : PictureAt(ids_.OperationPicId, OperationNormalFace(2)));
    // This runs on every reset, even when no face changed.
    if (HideInformation)
        HideInformation();
}

// The links are reset only from the location picture, not together with the buttons.
void HoverFaces::ResetLinks() {
    if (Lower(Word1Hover))
        SetFace(form_.imgword1, Word1Picture);
    if (Lower(Word2Hover))
        SetFace(form_.imgword2, Word2Picture);
}

} // namespace drovash
