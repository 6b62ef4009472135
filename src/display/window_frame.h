#pragma once
// The table window's own frame: painted from the skin picture, with close and
// minimise buttons that light up under the pointer. The buttons only report
// moves over themselves, so one flag says both show their normal faces, and
// the drag strip and the bare frame put those faces back.

namespace drovash {

class MainForm;
class PictureBox;
class PictureCache;

class WindowFrame {
public:
    WindowFrame(MainForm &form, PictureCache &pictures);

    // True while both buttons show their normal faces.
    bool ButtonsNormal = true;

    // Paints the frame in the framed directions and places the title bar
    // (shown only with the top band).
    void PaintFrame(bool framedWidth, bool framedHeight);

    // The pointer's events on the two buttons, the drag strip and the frame.
    void ButtonMouseMove(PictureBox *button);
    void ButtonMouseDown(PictureBox *button);
    void ButtonMouseUp(PictureBox *button, bool over);
    void SurroundMouseMove();

private:
    void Connect();
    void SetFace(PictureBox *button, const char *face);

    MainForm &form_;
    PictureCache &pictures_;
};

} // namespace drovash
