#pragma once
// frmOtherExit: the notice that the table cannot go on, drawn from the
// table's art, with the way back to the hall (imgOK) and the way to stay a
// while (imgCancel).

#include "panels/skin_window.h"

#include <functional>

class QLabel;

namespace drovash {

class ModalVeil;
class PictureBox;
class PictureCache;

class OtherExitDialog : public SkinWindow {
public:
    explicit OtherExitDialog(PictureCache &pictures, QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    PictureBox *imgOK = nullptr;
    PictureBox *imgCancel = nullptr;

    // Shows the notice centred over the table window. A notice longer than
    // the text area's lines makes the dialog taller, the buttons below it.
    // A modal notice keeps the table's clicks and keys until it is answered.
    void ShowNotice(const QString &text, const QWidget *over, bool modal);

    std::function<void()> Confirmed;
    std::function<void()> Cancelled;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter is imgOK, Esc imgCancel.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FitText();
    void Answer(const std::function<void()> &then);

    PictureCache &pictures_;
    ModalVeil *veil_ = nullptr;
    bool modal_ = false;
};

} // namespace drovash
